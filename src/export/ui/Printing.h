#pragma once

#include "core/ChartScene.h"
#include "core/Result.h"

#include <memory>

class PrintModule;
class PrintablePages;
class QWidget;

// Printing the chart, loaded on first use from its module (see PrintModule).
namespace Printing {

// The loaded module, or why it cannot be had (for the user).
Result<PrintModule*> module();

// The chart's pages as PagedPdf lays them out and draws them.
std::shared_ptr<const PrintablePages> pagesOf(const ChartScene& scene);

// The print preview dialog over `parent`; prints when the user accepts it, and says so
// when the pages could not be printed or printing cannot be loaded.
void showPrintPreview(QWidget* parent, const ChartScene& scene);

} // namespace Printing
