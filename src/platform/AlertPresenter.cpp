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

void AlertPresenter::setCurrent(AlertPresenter* presenter) { installedPresenter = presenter; }

bool FakeAlertPresenter::trigger(const QString& actionTitle)
{
    if (m_alerts.isEmpty())
        return false;
    for (const AlertAction& action : m_alerts.last().actions) {
        if (action.title == actionTitle) {
            if (action.handler)
                action.handler();
            return true;
        }
    }
    return false;
}
