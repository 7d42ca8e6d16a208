/*
 * Turns an ExportJob into its output: an in-memory image, a file written whole through WholeFile,
 * a stream into a device already open, or paper pages. run first checks that there is something to
 * draw. It then sends paged jobs to runPaged and Image jobs to drawImage, and otherwise writes to
 * the file name, or to the device when there is no file name. Every path returns a Result whose
 * error is a translated message, and exports that make no picture succeed with a null QImage.
 */
#include "export/ExportExecutor.h"

#include "core/ChartCapture.h"
#include "core/WholeFile.h"
#include "export/PagedPdf.h"
#include "export/PreviewScreenImage.h"
#include "export/SceneExporter.h"

#include <QCoreApplication>
#include <QFileDevice>
#include <QPainter>

#include <functional>

namespace {

// These free functions have no QObject tr of their own, so they translate under the ExportExecutor
// context.
QString tr(const char* text)
{
    return QCoreApplication::translate("ExportExecutor", text);
}

// Any exporter's bytes go through the one file writer, so every file is checked and
// put in place whole (or streamed into a pipe or a device named as the output).
Result<QImage> writeFileWith(const QString& fileName, const std::function<Result<void>(QIODevice*)>& exporter)
{
    // A store error is reported with the file name in front; a file export makes no picture, so
    // success gives a null image.
    if (auto stored = WholeFile::store(fileName, [&exporter](QIODevice& file) { return exporter(&file); });
        !stored)
        return Failure(tr("cannot write %1: %2").arg(fileName, stored.error()));
    return QImage();
}

Result<QImage> writeFile(const ExportJob& job)
{
    return writeFileWith(job.fileName, [&job](QIODevice* file) {
        return SceneExporter::exportTo(file, job.format, *job.scene, job.scale, job.withBackground);
    });
}

Result<QImage> drawImage(const ExportJob& job)
{
    QImage image;
    switch (job.subject) {
    case ExportJob::Subject::Chart:
        return SceneExporter::renderImage(*job.scene, job.scale, job.withBackground);
    case ExportJob::Subject::Capture:
        // A scale of 0 is what toCapture gives when there is no scene or the chart has nothing to
        // show.
        if (job.scale <= 0)
            return Failure(tr("There is no chart to export."));
        image = ChartCapture::draw(*job.scene, job.scale);
        break;
    case ExportJob::Subject::PreviewScreen:
        if (!job.screen)
            return Failure(tr("There is no screen to draw the chart on."));
        // job.scene may be null here, because run lets a preview screen through without a scene
        // when it has a captured picture, and that picture is then drawn.
        image = PreviewScreenImage::render(*job.screen, job.scene.get(), job.screen->captured, job.scale);
        break;
    }
    // A null image after drawing is taken as a failure to allocate it.
    if (image.isNull())
        return Failure(tr("There is not enough memory to draw the picture."));
    return image;
}

Result<QImage> writeDevice(const ExportJob& job)
{
    if (auto written
        = SceneExporter::exportTo(job.device, job.format, *job.scene, job.scale, job.withBackground);
        !written)
        return Failure(WholeFile::causeOf(*job.device, written.error()));
    // A file device is flushed, so a write that fails only on flush is still reported, with
    // WholeFile's cause.
    if (auto* file = qobject_cast<QFileDevice*>(job.device); file && !file->flush())
        return Failure(WholeFile::causeOf(*file, file->errorString()));
    return QImage();
}

} // namespace

namespace ExportExecutor {

Result<QImage> run(const ExportJob& job)
{
    // A preview screen without its scene shows the captured picture itself.
    const bool drawsCapturedPicture
        = job.subject == ExportJob::Subject::PreviewScreen && job.screen && !job.screen->captured.isNull();
    // For example, a PreviewScreen job with no scene but a non-null captured picture passes here,
    // while any other job without a scene stops.
    if (!job.scene && !drawsCapturedPicture)
        return Failure(tr("There is no chart to export."));
    // Pages come before format and destination, and the paged Result<void> becomes a null image on
    // success.
    if (job.pages) {
        if (auto written = runPaged(job, *job.pages); !written)
            return Failure(written.error());
        return QImage();
    }
    // An Image job is checked before the file name and the device, so a job with both a file name
    // and a device writes only the file.
    if (job.format == ExportFormat::Image)
        return drawImage(job);
    if (!job.fileName.isEmpty())
        return writeFile(job);
    if (job.device)
        return writeDevice(job);
    return Failure(tr("The export has no file or device to write to."));
}

Result<void> runPaged(const ExportJob& job, const PagedPdf::Layout& layout)
{
    if (!job.scene)
        return Failure(tr("There is no chart to export."));
    if (job.format != ExportFormat::Pdf)
        return Failure(tr("Pages are written as PDF only."));
    // The lambda captures the job and the layout by reference, which is sound because it is only
    // called within this function.
    auto exporter
        = [&](QIODevice* device) { return PagedPdf::write(device, *job.scene, layout, job.withBackground); };
    if (!job.fileName.isEmpty()) {
        if (auto written = writeFileWith(job.fileName, exporter); !written)
            return Failure(written.error());
        return {};
    }
    if (!job.device)
        return Failure(tr("The export has no file or device to write to."));
    // A device is not written whole, so only WholeFile's cause is reported, without a file name.
    if (auto written = exporter(job.device); !written)
        return Failure(WholeFile::causeOf(*job.device, written.error()));
    return {};
}

Result<void> paintPages(const ExportJob& job, QPagedPaintDevice& device)
{
    if (!job.scene)
        return Failure(tr("There is no chart to export."));
    if (!job.pages)
        return Failure(tr("The export has no pages to draw."));
    QPainter painter;
    if (!painter.begin(&device))
        return Failure(tr("The printer could not be started."));
    const bool drawn = PagedPdf::paintPages(painter, device, *job.scene, *job.pages, job.withBackground);
    // end runs even when drawing failed, so the painter is closed before the result is reported.
    const bool ended = painter.end();
    if (!drawn || !ended)
        return Failure(tr("The pages could not be printed."));
    return {};
}

} // namespace ExportExecutor
