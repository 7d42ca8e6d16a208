/*
 * Chooses the presenter that alerts go through: the one installed by setCurrent, or else one sheet
 * presenter that shows each alert as an AlertSheet. The installed pointer is not owned, so its
 * owner must keep it alive while it is installed.
 */
#include "platform/Alert.h"
#include "platform/AlertSheet.h"

namespace {

class SheetAlertPresenter : public AlertPresenter {
public:
    void present(QWidget* over, const Alert& alert) override { AlertSheet::show(over, alert); }
};

AlertPresenter* installedPresenter = nullptr;

} // namespace

AlertPresenter& AlertPresenter::current()
{
    static SheetAlertPresenter sheet;
    return installedPresenter ? *installedPresenter : sheet;
}

void AlertPresenter::setCurrent(AlertPresenter* presenter)
{
    installedPresenter = presenter;
}
