#include "export/ExportRunner.h"

#include "export/ExportExecutor.h"
#include "platform/services/LaterAnswer.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

namespace {

// One queue for the application's life; it goes with the application.
QThreadPool& exportQueue()
{
    static QPointer<QThreadPool> queue;
    if (!queue) {
        queue = new QThreadPool(QCoreApplication::instance());
        queue->setMaxThreadCount(1);
        // A picture being drawn at quit is finished while the fonts it needs are still there.
        QThreadPool* pool = queue;
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, pool, [pool] { pool->waitForDone(); });
    }
    return *queue;
}

} // namespace

namespace ExportRunner {

void start(ExportJob job, QObject* context, Answer done)
{
    runLater(
        &exportQueue(), [job = std::move(job)] { return ExportExecutor::run(job); }, context,
        std::move(done));
}

void waitForDone()
{
    exportQueue().waitForDone();
}

} // namespace ExportRunner
