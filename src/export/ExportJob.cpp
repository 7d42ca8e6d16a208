#include "export/ExportJob.h"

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
