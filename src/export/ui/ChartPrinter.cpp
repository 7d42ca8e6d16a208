/*
 * Sets a printer up for the chart and draws the chart's pages on it, with the page layout computed
 * by PagedPdf. It also builds a print preview dialog with a poster choice in its tool bar. prepare
 * gives the printer its page before the dialog opens. The dialog's paint requests then call print
 * with a scene copy and a layout shared by the dialog's handlers. Changing the poster choice edits
 * that shared layout and prepares the printer again before refreshing the preview.
 */
#include "export/ui/ChartPrinter.h"

#include "platform/Alert.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QToolBar>

#include <memory>

namespace {

// A free function has no QObject::tr, so texts are translated under the "ChartPrinter" context.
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
    // The painter is ended even when painting failed, and either failure reports the same message.
    const bool ended = painter.end();
    if (!done || !ended)
        return Failure(tr("The pages could not be printed."));
    return {};
}

QList<ChartPrinter::PosterChoice> ChartPrinter::posterChoices()
{
    return { { tr("1 page"), QSize(1, 1) }, { tr("2 × 2 pages"), QSize(2, 2) },
        { tr("3 × 3 pages"), QSize(3, 3) } };
}

QPrintPreviewDialog* ChartPrinter::createPrintPreview(
    QWidget* parent, QPrinter* printer, const ChartScene& scene)
{
    // Uses the default layout, a single page, so the dialog first opens on the one-page choice.
    prepare(*printer, scene);
    auto* dialog = new QPrintPreviewDialog(printer, parent);
    dialog->setWindowTitle(tr("Print"));
    dialog->setAccessibleName(tr("Print preview"));
    // The scene and the chosen layout live as long as the dialog.
    auto shown = std::make_shared<const ChartScene>(scene);
    auto layout = std::make_shared<PagedPdf::Layout>();
    layout->paper = printer->pageLayout().pageSize().id();
    QObject::connect(
        dialog, &QPrintPreviewDialog::paintRequested, dialog, [dialog, shown, layout](QPrinter* target) {
            // The paper the user chose in the dialog's page setup is the one laid out on.
            layout->paper = target->pageLayout().pageSize().id();
            const Result<void> printed = ChartPrinter::print(*target, *shown, *layout);
            if (!printed)
                AlertPresenter::current().present(dialog->parentWidget(),
                    Alert { tr("Not Printed"), printed.error(),
                        { AlertAction { tr("OK"), AlertAction::Style::Default, {} } } });
        });

    auto* pages = new QComboBox(dialog);
    pages->setObjectName(QStringLiteral("PosterChoice"));
    pages->setAccessibleName(tr("Pages"));
    pages->setToolTip(tr("The chart on one page, or as a poster over several pages with cut marks"));
    for (const PosterChoice& choice : posterChoices())
        pages->addItem(choice.title, choice.pages);
    // Example: choosing "2 × 2 pages" stores QSize(2, 2), giving 2 columns and 2 rows. The printer
    // is then given the page that layout prefers.
    QObject::connect(pages, &QComboBox::currentIndexChanged, dialog, [dialog, printer, shown, layout, pages] {
        const QSize chosen = pages->currentData().toSize();
        layout->columns = chosen.width();
        layout->rows = chosen.height();
        layout->paper = printer->pageLayout().pageSize().id();
        // Each layout turns its pages as it draws the chart largest.
        prepare(*printer, *shown, *layout);
        if (auto* preview = dialog->findChild<QPrintPreviewWidget*>())
            preview->updatePreview();
    });
    // When the dialog has no tool bar to find, the choice is never shown.
    if (auto* bar = dialog->findChild<QToolBar*>()) {
        bar->addSeparator();
        bar->addWidget(pages);
    }
    return dialog;
}

void ChartPrinter::showPrintPreview(QWidget* parent, const ChartScene& scene)
{
    QPrinter printer(QPrinter::HighResolution);
    // Declared after the printer, so the dialog is destroyed before the printer it points to.
    std::unique_ptr<QPrintPreviewDialog> dialog(createPrintPreview(parent, &printer, scene));
    dialog->exec();
}
