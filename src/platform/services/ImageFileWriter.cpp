#include "platform/services/ImageFileWriter.h"
#include "platform/services/LaterAnswer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImageWriter>
#include <QSaveFile>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("ImageFileWriter", text);
}
} // namespace

namespace ImageFileWriter {

Result<void> writePng(const QImage& image, const QString& fileName)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return Failure(
            tr("Could not write %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    QImageWriter writer(&file, "png");
    if (!writer.write(image)) {
        file.cancelWriting();
        return Failure(
            tr("Could not write %1: %2").arg(QDir::toNativeSeparators(fileName), writer.errorString()));
    }
    if (!file.commit())
        return Failure(
            tr("Could not write %1: %2").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    return {};
}

void writePngInBackground(
    const QImage& image, const QString& fileName, QObject* context, std::function<void(Result<void>)> done)
{
    answerLater(QtConcurrent::run([image, fileName] { return writePng(image, fileName); }), context, std::move(done));
}

QString temporaryPictureName()
{
    // Reserved by creating it, so two pictures never share a name; the program it is
    // handed to opens it later, so it stays.
    QTemporaryFile reserved(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                .filePath(QStringLiteral("Kinvora Tree XXXXXX.png")));
    reserved.setAutoRemove(false);
    if (!reserved.open())
        return QDir::temp().filePath(
            QStringLiteral("Kinvora Tree %1.png").arg(QDateTime::currentMSecsSinceEpoch()));
    return reserved.fileName();
}

} // namespace ImageFileWriter
