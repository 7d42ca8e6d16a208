#pragma once

#include "core/Result.h"
#include "export/ui/PrintModule.h"

#include <QList>
#include <QSize>
#include <QString>

#include <memory>

class QPrinter;
class QPrintPreviewDialog;
class QWidget;

// Printing the chart: the desktop's print dialog with a preview, the pages laid
// out exactly as `render --paper` lays them (PagedPdf), drawn as vectors. The heart
// of the print module; the app reaches it through Printing.
namespace ChartPrinter {

// Gives the printer the page the chart is best drawn on (turned by its shape), so
// the dialog opens with it; the user may still change it there.
void prepare(QPrinter& printer, const PrintablePages& pages, const PagedPdf::Layout& layout = {});

// Draws the pages on the printer with the paper it has now.
Result<void> print(QPrinter& printer, const PrintablePages& pages, const PagedPdf::Layout& layout = {});

// What the preview offers besides one page: posters of columns x rows pages.
struct PosterChoice {
    QString title; // "1 page", "2 × 2 pages", ...
    QSize pages; // columns, rows
};
QList<PosterChoice> posterChoices();

// The print preview dialog for `pages` on `printer`, with a "Pages" choice in its tool
// bar (one page or a poster); the preview follows the choice at once. The caller runs
// it; `failed` (if set) hears why pages could not be printed.
QPrintPreviewDialog* createPrintPreview(QWidget* parent, QPrinter* printer,
    std::shared_ptr<const PrintablePages> pages, PrintModule::Failed failed = {});

// The print preview dialog over `parent`; prints when the user accepts it.
void showPrintPreview(
    QWidget* parent, std::shared_ptr<const PrintablePages> pages, PrintModule::Failed failed);

} // namespace ChartPrinter
