/*
 * Lays a chart scene out on paper and writes it as a PDF, either fitted to one page or spread over
 * a columns x rows poster. pageLayout picks the orientation by comparing the scale sheetFor gives
 * for portrait and for landscape. paintPages then draws each page through the shared scene
 * painter, shifting the poster so the page shows its own window of the centred chart, clipped to
 * the printable area inside fixed margins. write checks its inputs, renders the whole PDF into a
 * memory buffer with that page layout, and only then copies the bytes to the output. paperForName,
 * paperNames and posterForText turn user text into Layout values.
 */
#include "export/PagedPdf.h"

#include "core/ScenePainter.h"
#include "export/SceneExporter.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QIODevice>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>

namespace {

// Puts the file's messages under the "PagedPdf" translation context, since no QObject here
// supplies tr.
QString tr(const char* text)
{
    return QCoreApplication::translate("PagedPdf", text);
}

// 72 points per inch over 25.4 mm per inch, so the 10 mm margin is about 28.35 points.
constexpr double pointsPerMm = 72.0 / 25.4;

struct Paper {
    const char* name;
    QPageSize::PageSizeId id;
};
// paperNames lists the papers in this order, and paperForName searches them in it.
constexpr Paper papers[]
    = { { "A4", QPageSize::A4 }, { "A3", QPageSize::A3 }, { "Letter", QPageSize::Letter } };

// The printable part of one page and the poster all pages' printable parts make.
struct Sheet {
    QSizeF printable;
    QSizeF poster;
    double scale = 0;
};

// Worked example, A4 portrait (595 x 842 points) at 2 x 1: printable is 538.3 x 785.3, and the
// poster is 2 * 538.3 - 28.35 = 1048.3 wide and 785.3 high. The scale is the smaller ratio, so the
// whole chart fits. A chart with no width or height keeps scale 0.
Sheet sheetFor(const QSizeF& page, const QSizeF& chart, const PagedPdf::Layout& layout)
{
    const double margin = PagedPdf::marginMm * pointsPerMm;
    const double overlap = PagedPdf::overlapMm * pointsPerMm;
    Sheet sheet;
    sheet.printable = QSizeF(page.width() - 2 * margin, page.height() - 2 * margin);
    sheet.poster = QSizeF(layout.columns * sheet.printable.width() - (layout.columns - 1) * overlap,
        layout.rows * sheet.printable.height() - (layout.rows - 1) * overlap);
    if (chart.width() > 0 && chart.height() > 0)
        sheet.scale = std::min(sheet.poster.width() / chart.width(), sheet.poster.height() / chart.height());
    return sheet;
}

// QPageSize reports portrait dimensions, and landscape swaps them.
QSizeF pageSizeIn(const QPageSize& size, QPageLayout::Orientation orientation)
{
    const QSizeF portrait = size.size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? portrait.transposed() : portrait;
}

// At each of the four printable corners, two lines run outward into the margin. Each starts 2
// points from the corner and is about 17 points long. Pen and clipping are restored for the
// caller.
void paintCutMarks(QPainter& painter, const QSizeF& printable)
{
    const double length = 0.6 * PagedPdf::marginMm * pointsPerMm;
    const double gap = 2;
    painter.save();
    painter.setPen(QPen(Qt::black, 0.25));
    painter.setClipping(false);
    for (const double x : { 0.0, printable.width() }) {
        for (const double y : { 0.0, printable.height() }) {
            const double outX = x == 0 ? -1 : 1;
            const double outY = y == 0 ? -1 : 1;
            painter.drawLine(QPointF(x + outX * gap, y), QPointF(x + outX * (gap + length), y));
            painter.drawLine(QPointF(x, y + outY * gap), QPointF(x, y + outY * (gap + length)));
        }
    }
    painter.restore();
}

} // namespace

std::optional<QPageSize::PageSizeId> PagedPdf::paperForName(const QString& name)
{
    for (const Paper& paper : papers) {
        if (name.compare(QLatin1String(paper.name), Qt::CaseInsensitive) == 0)
            return paper.id;
    }
    return std::nullopt;
}

QStringList PagedPdf::paperNames()
{
    QStringList names;
    for (const Paper& paper : papers)
        names << QLatin1String(paper.name);
    return names;
}

// "0x3" matches the pattern but fails the range check, and "11x2" fails it too.
std::optional<QSize> PagedPdf::posterForText(const QString& text)
{
    static const QRegularExpression pattern(QStringLiteral("^([0-9]{1,2})[xX]([0-9]{1,2})$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    const int columns = match.captured(1).toInt();
    const int rows = match.captured(2).toInt();
    if (columns < 1 || rows < 1 || columns > maxPosterSide || rows > maxPosterSide)
        return std::nullopt;
    return QSize(columns, rows);
}

// Landscape is chosen only when it gives a strictly larger scale, so a tie stays portrait. Zero
// margins make the full page paintable, and paintPages adds its own margins.
QPageLayout PagedPdf::pageLayout(const ChartScene& scene, const Layout& layout)
{
    const QPageSize size(layout.paper);
    const QSizeF chart = SceneExporter::chartArea(scene).size();
    const double portrait = sheetFor(pageSizeIn(size, QPageLayout::Portrait), chart, layout).scale;
    const double landscape = sheetFor(pageSizeIn(size, QPageLayout::Landscape), chart, layout).scale;
    // Margins are drawn by paintPages itself, the same on every device.
    return QPageLayout(size, landscape > portrait ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0), QPageLayout::Point);
}

// Measured on the chosen page's full size, so it matches what paintPages draws on a device set to
// pageLayout().
double PagedPdf::chartScale(const ChartScene& scene, const Layout& layout)
{
    const QPageLayout page = pageLayout(scene, layout);
    return sheetFor(page.fullRect(QPageLayout::Point).size(), SceneExporter::chartArea(scene).size(), layout)
        .scale;
}

bool PagedPdf::paintPages(QPainter& painter, QPagedPaintDevice& device, const ChartScene& scene,
    const Layout& layout, bool withBackground)
{
    const QRectF area = SceneExporter::chartArea(scene);
    const QSizeF page = device.pageLayout().fullRect(QPageLayout::Point).size();
    const Sheet sheet = sheetFor(page, area.size(), layout);
    const double margin = marginMm * pointsPerMm;
    const double overlap = overlapMm * pointsPerMm;
    // The chart centred on the poster.
    const QPointF chartOrigin((sheet.poster.width() - area.width() * sheet.scale) / 2,
        (sheet.poster.height() - area.height() * sheet.scale) / 2);
    // Device units per point (72 for a PDF writer at 72 dpi, more for a printer).
    const double unit = device.logicalDpiX() / 72.0;
    // A full-page device paints from the paper's corner; one with margins from inside them.
    const QPointF deviceOrigin = device.pageLayout().paintRect(QPageLayout::Point).topLeft();

    // The device already holds the first page, so newPage is asked for only from the second page
    // on.
    bool first = true;
    for (int row = 0; row < layout.rows; ++row) {
        for (int column = 0; column < layout.columns; ++column) {
            if (!first && !device.newPage())
                return false;
            first = false;
            painter.save();
            painter.scale(unit, unit);
            // Point units are applied first, then the origin is moved to the printable corner,
            // cancelling any offset the device paints from.
            painter.translate(QPointF(margin, margin) - deviceOrigin);
            const QRectF printable(QPointF(0, 0), sheet.printable);
            const QPointF shownOrigin(
                column * (sheet.printable.width() - overlap), row * (sheet.printable.height() - overlap));
            painter.save();
            painter.setClipRect(printable);
            painter.translate(chartOrigin - shownOrigin);
            painter.scale(sheet.scale, sheet.scale);
            // Applied in reverse order to chart points: the chart area's corner goes to zero, is
            // scaled to paper, and is then placed in the poster and shifted to this page.
            painter.translate(-area.topLeft());
            // What this page shows of the chart, with a point to spare for edge lines.
            const QRectF shown = QRectF((shownOrigin - chartOrigin) / sheet.scale + area.topLeft(),
                                     sheet.printable / sheet.scale)
                                     .adjusted(-1, -1, 1, 1)
                & area;
            // The background covers the whole area but is clipped to this page's printable part.
            if (withBackground)
                ScenePainter::paintBackground(painter, area, scene.background);
            ScenePainter::paintScene(painter, scene, shown);
            // Dropping the clip here lets the cut marks reach into the margin.
            painter.restore();
            if (layout.isPoster())
                paintCutMarks(painter, sheet.printable);
            painter.restore();
        }
    }
    return true;
}

Result<void> PagedPdf::write(
    QIODevice* device, const ChartScene& scene, const Layout& layout, bool withBackground)
{
    if (!device || !device->isWritable())
        return Failure(tr("The output is not open for writing."));
    // These are the same bounds posterForText applies; a Layout built directly is checked again
    // here.
    if (layout.columns < 1 || layout.rows < 1 || layout.columns > maxPosterSide
        || layout.rows > maxPosterSide)
        return Failure(tr("A poster is 1 to %1 pages across and down.").arg(maxPosterSide));
    // Any failure from the exporter's check is returned as it is.
    if (auto allowed = SceneExporter::canExport(scene, 1.0, ExportFormat::Pdf); !allowed)
        return allowed;
    // The PDF writer does not report a device that stops taking bytes, so the file
    // is made in memory (vectors: small) and then written, every byte checked.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        const SceneExporter::RepeatablePdf repeatable;
        QPdfWriter writer(&pdf);
        writer.setCreator(QStringLiteral("Kinvora Tree"));
        writer.setTitle(tr("Family chart"));
        // At 72 dpi one device unit is one point, so paintPages' unit is 1.
        writer.setResolution(72);
        if (!writer.setPageLayout(pageLayout(scene, layout)))
            return Failure(tr("Could not set up the PDF's pages."));
        QPainter painter;
        if (!painter.begin(&writer))
            return Failure(tr("Could not start the PDF."));
        // The painter is ended before returning, so it is not left active on the writer.
        if (!paintPages(painter, writer, scene, layout, withBackground)) {
            painter.end();
            return Failure(tr("Could not add a page to the PDF."));
        }
        if (!painter.end())
            return Failure(tr("Could not write the PDF."));
    }
    // This runs after the block closes and the writer is gone, on the buffer's bytes.
    SceneExporter::applySourceDate(pdf.buffer());
    const QByteArray& bytes = pdf.data();
    // A write may take fewer bytes than offered, so the loop continues from done. Zero or -1 stops
    // it with the device's error.
    for (qint64 done = 0; done < bytes.size();) {
        const qint64 written = device->write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return Failure(tr("Could not write the PDF: %1").arg(device->errorString()));
        done += written;
    }
    return {};
}
