/*
 * Presses an action on the most recently recorded alert only, matching the title exactly; earlier
 * alerts are never searched.
 */
#include "support/fakes/FakeAlertPresenter.h"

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
