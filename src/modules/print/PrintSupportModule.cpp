/*
 * Forwards the print module's preview request unchanged to ChartPrinter::showPrintPreview.
 */
#include "modules/print/PrintSupportModule.h"

#include "modules/print/ChartPrinter.h"

void PrintSupportModule::showPrintPreview(
    QWidget* parent, std::shared_ptr<const PrintablePages> pages, Failed failed)
{
    ChartPrinter::showPrintPreview(parent, std::move(pages), std::move(failed));
}
