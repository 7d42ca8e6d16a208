#pragma once

#include "core/ChartScene.h"
#include "core/Result.h"
#include "export/PagedPdf.h"

class QPrinter;
class QWidget;

// Printing the chart: the desktop's print dialog with a preview, the pages laid
// out exactly as `render --paper` lays them (PagedPdf), drawn as vectors.
namespace ChartPrinter {

// Gives the printer the page the chart is best drawn on (turned by its shape), so
// the dialog opens with it; the user may still change it there.
void prepare(QPrinter& printer, const ChartScene& scene, const PagedPdf::Layout& layout = {});

// Draws the pages on the printer with the paper it has now.
Result<void> print(QPrinter& printer, const ChartScene& scene, const PagedPdf::Layout& layout = {});

// The print preview dialog over `parent`; prints when the user accepts it.
void showPrintPreview(QWidget* parent, const ChartScene& scene);

} // namespace ChartPrinter
