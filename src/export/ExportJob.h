#pragma once

#include "core/ChartScene.h"
#include "export/ExportFormat.h"

#include <QString>

#include <memory>

class QIODevice;

// One export, described as a value: which chart, in what form, at what scale, and
// where it goes. The command line, the capture, Save and Share each fill one in and
// hand it to ExportExecutor; none of them writes files or draws by itself.
struct ExportJob {
    // The chart with its photos already in the photo buttons, and its background choice.
    std::shared_ptr<const ChartScene> scene;
    ExportFormat format = ExportFormat::Png;
    // Output pixels (or points) per chart point.
    double scale = 1.0;
    // Without it the chart is drawn alone: on a transparent ground for an image,
    // on nothing for SVG and PDF.
    bool withBackground = true;

    // Where the bytes go, for the file formats: a file written whole or not at all,
    // or else a device already open for writing. An Image job needs neither.
    QString fileName;
    QIODevice* device = nullptr;

    static ExportJob toFile(std::shared_ptr<const ChartScene> scene, const QString& fileName,
        ExportFormat format, double scale = 1.0);
    static ExportJob toDevice(
        std::shared_ptr<const ChartScene> scene, QIODevice* device, ExportFormat format, double scale = 1.0);
    static ExportJob toImage(
        std::shared_ptr<const ChartScene> scene, double scale = 1.0, bool withBackground = true);
};
