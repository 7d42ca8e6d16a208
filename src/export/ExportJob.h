#pragma once

#include "core/ChartScene.h"
#include "export/ExportFormat.h"
#include "export/PagedPdf.h"

#include <QImage>
#include <QRectF>
#include <QSizeF>
#include <QString>

#include <memory>
#include <optional>

class QIODevice;
struct ChartCapture;

// One export, described as a value: which chart, in what form, at what scale, and
// where it goes. The command line, the preview's capture, Save, Share and printing
// each fill one in and hand it to ExportExecutor (the app through ExportRunner,
// off the window's thread); none of them writes files or draws by itself.
struct ExportJob {
    // What an Image job draws.
    enum class Subject {
        Chart, // the chart's area, as the command line exports it
        Capture, // the chart alone from the scroll content's origin, as the preview shows it
        PreviewScreen, // the preview screen: its background with the captured chart fitted in
    };

    // The preview screen a PreviewScreen job draws, in points.
    struct Screen {
        QSizeF root; // the screen's root view
        QRectF chartFrame; // the chart's image view in it
        QSizeF shown; // the size of the captured picture the screen shows
        QString background; // the background behind the chart
        QImage captured; // the captured picture, drawn as it is when there is no scene
    };

    // The chart with its photos already in the photo buttons, and its background choice.
    std::shared_ptr<const ChartScene> scene;
    ExportFormat format = ExportFormat::Png;
    Subject subject = Subject::Chart;
    // Output pixels (or points) per chart point; for a PreviewScreen job, the scale
    // the chart was captured at.
    double scale = 1.0;
    // Without it the chart is drawn alone: on a transparent ground for an image,
    // on nothing for SVG and PDF.
    bool withBackground = true;
    std::optional<Screen> screen;
    // Paper pages (one page fitted, or a poster) instead of one page the chart's size;
    // the scale does not apply.
    std::optional<PagedPdf::Layout> pages;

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
    // The preview's picture of the chart, at the largest scale up to 1 within the pixel
    // budget; a scale of 0 for a chart with nothing to show.
    static ExportJob toCapture(std::shared_ptr<const ChartScene> scene);
    // The chart on paper pages, for a device that makes the pages itself (a printer).
    static ExportJob toPages(std::shared_ptr<const ChartScene> scene, const PagedPdf::Layout& layout);
    // The picture Save and Share make of the preview screen showing `capture`.
    static ExportJob toPreviewScreen(
        const ChartCapture& capture, const QSizeF& root, const QRectF& chartFrame);
};
