#pragma once

#include "core/Result.h"
#include "export/ExportJob.h"

#include <QImage>

#include <functional>

class QObject;

// Where the app's export jobs run: off the window's thread, one at a time in the
// order they were started (so two large pictures are never in memory together),
// with the outcome handed back on the thread of `context`, through its event loop,
// and not at all once `context` is gone. Jobs under way when the application quits
// are finished first.
namespace ExportRunner {

using Answer = std::function<void(const Result<QImage>&)>;

void start(ExportJob job, QObject* context, Answer done);

// Waits until every job started has run.
void waitForDone();

} // namespace ExportRunner
