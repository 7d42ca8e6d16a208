/*
 * Loads the print module on demand and hands it the chart as PrintablePages. That object gives the
 * page layout and draws the pages with the export executor. Failures from loading or printing are
 * shown as alerts over the given window.
 */
#include "export/ui/Printing.h"

#include "export/ExportExecutor.h"
#include "export/ui/PrintModule.h"
#include "platform/Alert.h"
#include "platform/LazyModule.h"

#include <QCoreApplication>

namespace {

// The printer's own texts, where they were before printing became a module.
QString tr(const char* text)
{
    // Uses the "ChartPrinter" context so existing translations of these texts still apply.
    return QCoreApplication::translate("ChartPrinter", text);
}

class ChartPages : public PrintablePages {
public:
    explicit ChartPages(ChartScene scene)
        : m_scene(std::make_shared<const ChartScene>(std::move(scene)))
    {
    }

    QPageLayout pageLayout(const PagedPdf::Layout& layout) const override
    {
        return PagedPdf::pageLayout(*m_scene, layout);
    }

    // The print dialog asks for its pages and waits for them, so this job runs here.
    Result<void> print(QPagedPaintDevice& device, const PagedPdf::Layout& layout) const override
    {
        // Runs the page job synchronously on the calling thread and returns its result to the
        // dialog.
        return ExportExecutor::paintPages(ExportJob::toPages(m_scene, layout), device);
    }

private:
    std::shared_ptr<const ChartScene> m_scene;
};

void alert(QWidget* over, const QString& title, const QString& message)
{
    AlertPresenter::current().present(
        over, Alert { title, message, { AlertAction { tr("OK"), AlertAction::Style::Default, {} } } });
}

} // namespace

Result<PrintModule*> Printing::module()
{
    // Static, so the module is located once, on the first call, and reused afterwards.
    static LazyModule loaded(QStringLiteral("kinvora-print"));
    const Result<PrintModule*> printing = loaded.as<PrintModule>();
    if (!printing)
        return Failure(tr("Printing could not be loaded: %1").arg(printing.error()));
    return printing;
}

std::shared_ptr<const PrintablePages> Printing::pagesOf(const ChartScene& scene)
{
    return std::make_shared<const ChartPages>(scene);
}

void Printing::showPrintPreview(QWidget* parent, const ChartScene& scene)
{
    const Result<PrintModule*> printing = module();
    if (!printing) {
        alert(parent, tr("Not Printed"), printing.error());
        return;
    }
    (*printing)->showPrintPreview(parent, pagesOf(scene),
        [](QWidget* over, const QString& message) { alert(over, tr("Not Printed"), message); });
}
