#pragma once

#include "export/ExportJob.h"

#include <QImage>
#include <QString>

// What an export gave: the image for an Image job, or the message that says why
// nothing was made (empty when it worked).
struct ExportOutcome {
    QImage image;
    QString error;
    bool ok() const { return error.isEmpty(); }
};

// Carries out export jobs. A file is written to a temporary file next to it and
// put in place only when every byte is on the disk; on any failure nothing is left
// at the file's name and the message names the cause ("No space left on device").
// Safe to run off the main thread.
namespace ExportExecutor {

ExportOutcome run(const ExportJob& job);

} // namespace ExportExecutor
