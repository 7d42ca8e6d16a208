/*
 * Sets a QPrinter up for the chart's pages and builds the print preview around it. prepare puts
 * the printer in full-page mode with the page layout that PrintablePages picks for a PagedPdf
 * layout, and print hands the drawing to the pages. The preview dialog shares the pages and one
 * Layout between its paint handler and a poster-size combo box. A choice in that box rewrites
 * columns, rows and paper, prepares the printer again and refreshes the preview.
 */
#include "modules/print/ChartPrinter.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include <memory>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("ChartPrinter", text);
}

} // namespace

void ChartPrinter::prepare(QPrinter& printer, const PrintablePages& pages, const PagedPdf::Layout& layout)
{
    // The layout keeps its own margins on every device, so the printer's are not added to them.
    printer.setFullPage(true);
    printer.setDocName(tr("Family chart"));
    printer.setPageLayout(pages.pageLayout(layout));
}

Result<void> ChartPrinter::print(
    QPrinter& printer, const PrintablePages& pages, const PagedPdf::Layout& layout)
{
    return pages.print(printer, layout);
}

QList<ChartPrinter::PosterChoice> ChartPrinter::posterChoices()
{
    return { { tr("1 page"), QSize(1, 1) }, { tr("2 × 2 pages"), QSize(2, 2) },
        { tr("3 × 3 pages"), QSize(3, 3) } };
}

QPrintPreviewDialog* ChartPrinter::createPrintPreview(QWidget* parent, QPrinter* printer,
    std::shared_ptr<const PrintablePages> printable, PrintModule::Failed failed)
{
    // This uses the one-page default layout before the dialog exists, so the dialog's page setup
    // starts from the chart's own page.
    prepare(*printer, *printable);
    auto* dialog = new QPrintPreviewDialog(printer, parent);
    dialog->setWindowTitle(tr("Print"));
    dialog->setAccessibleName(tr("Print preview"));
    // The pages and the chosen layout live as long as the dialog.
    const std::shared_ptr<const PrintablePages> shown = std::move(printable);
    // The paint handler and the combo box both hold this one Layout, so a poster size chosen in
    // the box is what the next paint draws. The paper is seeded from the printer as prepare left
    // it.
    auto layout = std::make_shared<PagedPdf::Layout>();
    layout->paper = printer->pageLayout().pageSize().id();
    QObject::connect(dialog, &QPrintPreviewDialog::paintRequested, dialog,
        [dialog, shown, layout, failed](QPrinter* target) {
            // The paper the user chose in the dialog's page setup is the one laid out on.
            layout->paper = target->pageLayout().pageSize().id();
            const Result<void> printed = ChartPrinter::print(*target, *shown, *layout);
            // A failure is reported only when a callback was given, and it is reported over the
            // dialog's parent, not over the dialog itself.
            if (!printed && failed)
                failed(dialog->parentWidget(), printed.error());
        });

    // Each item's data is the QSize of its choice; for example "2 × 2 pages" gives columns 2 and
    // rows 2 below.
    auto* pages = new QComboBox(dialog);
    pages->setObjectName(QStringLiteral("PosterChoice"));
    pages->setAccessibleName(tr("Pages"));
    pages->setToolTip(tr("The chart on one page, or as a poster over several pages with cut marks"));
    for (const PosterChoice& choice : posterChoices())
        pages->addItem(choice.title, choice.pages);
    QObject::connect(pages, &QComboBox::currentIndexChanged, dialog, [dialog, printer, shown, layout, pages] {
        const QSize chosen = pages->currentData().toSize();
        layout->columns = chosen.width();
        layout->rows = chosen.height();
        // The paper is read back from the printer before prepare, so a paper the user picked in
        // page setup is kept for the new layout.
        layout->paper = printer->pageLayout().pageSize().id();
        // Each layout turns its pages as it draws the chart largest.
        prepare(*printer, *shown, *layout);
        // The preview is refreshed only when the dialog holds a QPrintPreviewWidget; otherwise the
        // new layout shows on the next paint.
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            preview->updatePreview();
    });
    // The combo box is placed only if the dialog has a tool bar; otherwise it stays a child of the
    // dialog without a place.
    if (auto* bar = dialog->findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addWidget(pages);
    }
    return dialog;
}

void ChartPrinter::showPrintPreview(
    QWidget* parent, std::shared_ptr<const PrintablePages> pages, PrintModule::Failed failed)
{
    QPrinter printer(QPrinter::HighResolution);
    // The printer is declared first, so it is destroyed after the dialog that points to it; the
    // dialog itself is deleted as soon as exec returns.
    std::unique_ptr<QPrintPreviewDialog> dialog(
        createPrintPreview(parent, &printer, std::move(pages), std::move(failed)));
    dialog->exec();
}
