#pragma once

#include "core/Result.h"
#include "export/ExportJob.h"
#include "export/PagedPdf.h"

#include <QImage>
#include <QPagedPaintDevice>
#include <QString>

// Carries out export jobs. A file is written to a temporary file next to it and
// put in place only when every byte is on the disk; on any failure nothing is left
// at the file's name and the message names the cause ("No space left on device").
// Safe to run off the main thread.
namespace ExportExecutor {

// The image for an Image job (a null image for the others), or why nothing was made.
Result<QImage> run(const ExportJob& job);

// A PDF job written as paper pages (one page fitted, or a poster) instead of one
// page the chart's size; the job's scale does not apply.
Result<void> runPaged(const ExportJob& job, const PagedPdf::Layout& layout);

// Draws a paged job's pages on a device that makes pages itself (a printer), on the
// calling thread: a print preview asks for its pages and waits for them.
Result<void> paintPages(const ExportJob& job, QPagedPaintDevice& device);

} // namespace ExportExecutor
