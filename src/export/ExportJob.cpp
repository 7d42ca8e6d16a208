/*
 * Factory functions that each fill in one kind of ExportJob: a file or device target, an in-memory
 * image, the preview's capture, the preview screen, or paper pages. Fields a factory does not set
 * keep the struct's defaults, such as a scale of 1 and a Chart subject. The factories only
 * describe the work; ExportExecutor carries it out.
 */
#include "export/ExportJob.h"
#include "core/ChartCapture.h"
#include "export/PreviewScreenImage.h"

ExportJob ExportJob::toFile(
    std::shared_ptr<const ChartScene> scene, const QString& fileName, ExportFormat format, double scale)
{
    ExportJob job;
    job.scene = std::move(scene);
    job.fileName = fileName;
    job.format = format;
    job.scale = scale;
    return job;
}

ExportJob ExportJob::toDevice(
    std::shared_ptr<const ChartScene> scene, QIODevice* device, ExportFormat format, double scale)
{
    ExportJob job;
    job.scene = std::move(scene);
    job.device = device;
    job.format = format;
    job.scale = scale;
    return job;
}

ExportJob ExportJob::toImage(std::shared_ptr<const ChartScene> scene, double scale, bool withBackground)
{
    ExportJob job;
    job.scene = std::move(scene);
    job.format = ExportFormat::Image;
    job.scale = scale;
    job.withBackground = withBackground;
    return job;
}

ExportJob ExportJob::toCapture(std::shared_ptr<const ChartScene> scene)
{
    ExportJob job;
    job.format = ExportFormat::Image;
    job.subject = Subject::Capture;
    job.withBackground = false;
    // The scale is read before scene is moved into the job, because the move leaves the parameter
    // empty.
    job.scale = scene ? ChartCapture::scaleFor(scene->scrollContentSize) : 0.0;
    job.scene = std::move(scene);
    return job;
}

ExportJob ExportJob::toPreviewScreen(
    const ChartCapture& capture, const QSizeF& root, const QRectF& chartFrame)
{
    ExportJob job;
    job.format = ExportFormat::Image;
    job.subject = Subject::PreviewScreen;
    job.scene = capture.scene;
    job.scale = capture.scale;
    // The screen carries the capture's picture as well, so the job can still draw when
    // capture.scene is null.
    job.screen = Screen { root, chartFrame, PreviewScreenImage::shownSize(capture), capture.imageName,
        capture.imageC };
    return job;
}

ExportJob ExportJob::toPages(std::shared_ptr<const ChartScene> scene, const PagedPdf::Layout& layout)
{
    ExportJob job;
    job.scene = std::move(scene);
    job.format = ExportFormat::Pdf;
    // No scale is set, because pages ignore it.
    job.pages = layout;
    return job;
}
