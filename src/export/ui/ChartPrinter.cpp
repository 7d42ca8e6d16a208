#include "export/ui/ChartPrinter.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ChartPrinter", text);
}

} // namespace

void ChartPrinter::prepare(QPrinter& printer, const ChartScene& scene, const PagedPdf::Layout& layout)
{
    // The layout keeps its own margins on every device, so the printer's are not added to them.
    printer.setFullPage(true);
    printer.setDocName(tr("Family chart"));
    printer.setPageLayout(PagedPdf::pageLayout(scene, layout));
}

Result<void> ChartPrinter::print(QPrinter& printer, const ChartScene& scene, const PagedPdf::Layout& layout)
{
    QPainter painter;
    if (!painter.begin(&printer))
        return Failure(tr("The printer could not be started."));
    const bool done = PagedPdf::paintPages(painter, printer, scene, layout);
    const bool ended = painter.end();
    if (!done || !ended)
        return Failure(tr("The pages could not be printed."));
    return {};
}

void ChartPrinter::showPrintPreview(QWidget* parent, const ChartScene& scene)
{
    QPrinter printer(QPrinter::HighResolution);
    prepare(printer, scene);
    QPrintPreviewDialog dialog(&printer, parent);
    dialog.setWindowTitle(tr("Print"));
    dialog.setAccessibleName(tr("Print preview"));
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
        [&scene](QPrinter* target) { ChartPrinter::print(*target, scene); });
    dialog.exec();
}
