#pragma once

#include "platform/Alert.h"

// Records every alert instead of showing it, and can trigger an action.
class FakeAlertPresenter : public AlertPresenter {
public:
    FakeAlertPresenter() { setCurrent(this); }
    ~FakeAlertPresenter() override { setCurrent(nullptr); }

    void present(QWidget*, const Alert& alert) override { m_alerts.append(alert); }

    const QList<Alert>& alerts() const { return m_alerts; }
    QString lastMessage() const { return m_alerts.isEmpty() ? QString() : m_alerts.last().message; }
    void clear() { m_alerts.clear(); }
    // Runs the handler of the last alert's action with this title; false when there is none.
    bool trigger(const QString& actionTitle);

private:
    QList<Alert> m_alerts;
};
