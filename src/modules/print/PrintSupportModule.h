#pragma once

#include "export/ui/PrintModule.h"

#include <QObject>

// The print module's root: printing through Qt Print Support (ChartPrinter).
class PrintSupportModule : public QObject, public PrintModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KinvoraPrintModule_iid)
    Q_INTERFACES(PrintModule)
public:
    void showPrintPreview(
        QWidget* parent, std::shared_ptr<const PrintablePages> pages, Failed failed) override;
};
