#pragma once

#include "core/ChartScene.h"
#include "core/Result.h"
#include "export/PagedPdf.h"

#include <QList>
#include <QSize>
#include <QString>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Printing the chart: the desktop's print dialog with a preview, the pages laid
// out exactly as `render --paper` lays them (PagedPdf), drawn as vectors.
namespace ChartPrinter {

// Gives the printer the page the chart is best drawn on (turned by its shape), so
// the dialog opens with it; the user may still change it there.
void prepare(QPrinter& printer, const ChartScene& scene, const PagedPdf::Layout& layout = {});

// Draws the pages on the printer with the paper it has now.
Result<void> print(QPrinter& printer, const ChartScene& scene, const PagedPdf::Layout& layout = {});

// What the preview offers besides one page: posters of columns x rows pages.
struct PosterChoice {
    QString title; // "1 page", "2 × 2 pages", ...
    QSize pages; // columns, rows
};
QList<PosterChoice> posterChoices();

// The print preview dialog for `scene` on `printer`, with a "Pages" choice in its tool
// bar (one page or a poster); the preview follows the choice at once. The caller runs it.
QPrintPreviewDialog* createPrintPreview(QWidget* parent, QPrinter* printer, const ChartScene& scene);

// The print preview dialog over `parent`; prints when the user accepts it, and says so
// when the pages could not be printed.
void showPrintPreview(QWidget* parent, const ChartScene& scene);

} // namespace ChartPrinter
