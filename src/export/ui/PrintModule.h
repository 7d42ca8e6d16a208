#pragma once

#include "core/Result.h"
#include "export/PagedPdf.h"

#include <QPageLayout>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QPagedPaintDevice;
class QWidget;

// The chart's pages as the app lays them out and draws them (PagedPdf), for the
// print module, which knows printers but not charts.
class PrintablePages {
public:
    virtual ~PrintablePages() = default;
    // The page the chart is best drawn on in `layout` (turned by its shape).
    virtual QPageLayout pageLayout(const PagedPdf::Layout& layout) const = 0;
    // Draws every page on a device whose page layout is pageLayout(), or says why not.
    virtual Result<void> print(QPagedPaintDevice& device, const PagedPdf::Layout& layout) const = 0;
};

// Printing through Qt Print Support. It lives in its own module (modules/print),
// loaded through Printing when the user first prints, so the window starts without it.
class PrintModule {
public:
    // Hears why the pages could not be printed, with the window to say it over.
    using Failed = std::function<void(QWidget* over, const QString& message)>;

    virtual ~PrintModule() = default;
    // The print preview dialog over `parent`; prints when the user accepts it.
    virtual void showPrintPreview(QWidget* parent, std::shared_ptr<const PrintablePages> pages, Failed failed)
        = 0;
};

#define KinvoraPrintModule_iid "org.kinvora.tree.PrintModule/1"
Q_DECLARE_INTERFACE(PrintModule, KinvoraPrintModule_iid)
