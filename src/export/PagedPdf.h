#pragma once

#include "core/ChartScene.h"
#include "core/Result.h"

#include <QPageLayout>
#include <QPageSize>
#include <QString>

#include <optional>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// The chart laid out on paper: fitted to one page, or spread as a poster over
// columns x rows pages that overlap a little, with cut marks at each page's
// printable corners. Drawn as vectors with the one scene painter, so the PDF
// writer and a printer get the same pages.
namespace PagedPdf {

struct Layout {
    QPageSize::PageSizeId paper = QPageSize::A4;
    int columns = 1;
    int rows = 1;

    int pageCount() const { return columns * rows; }
    bool isPoster() const { return pageCount() > 1; }
};

// Blank edge of every page (printers cannot reach it) and the band neighbouring
// poster pages share, for gluing.
inline constexpr double marginMm = 10;
inline constexpr double overlapMm = 10;
inline constexpr int maxPosterSide = 10;

// "A4", "A3" or "Letter", in any case.
std::optional<QPageSize::PageSizeId> paperForName(const QString& name);
QStringList paperNames();
// "CxR" (columns by rows, 1 to maxPosterSide each), e.g. "2x2" or "3X1".
std::optional<QSize> posterForText(const QString& text);

// The page the chart gets: landscape when that draws it larger (a chart wider than tall).
QPageLayout pageLayout(const ChartScene& scene, const Layout& layout);
// How many points of paper one chart point takes.
double chartScale(const ChartScene& scene, const Layout& layout);

// Draws every page on a device whose page layout is pageLayout(); the painter is
// active on it. False when the device refuses a new page.
bool paintPages(QPainter& painter, QPagedPaintDevice& device, const ChartScene& scene, const Layout& layout,
    bool withBackground = true);

// The whole PDF, written to a device open for writing.
Result<void> write(
    QIODevice* device, const ChartScene& scene, const Layout& layout, bool withBackground = true);

} // namespace PagedPdf
