#pragma once

#include "platform/Alert.h"

#include <QPointer>
#include <QWidget>

// An alert drawn inside the window, as a phone shows it: a dimmed backdrop and a
// card with the title, the message and the actions. It blocks the screen beneath
// (the backdrop takes every click) until an action is chosen.
class AlertSheet : public QWidget {
    Q_OBJECT
public:
    static AlertSheet* show(QWidget* over, const Alert& alert);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    // Esc chooses the cancelling action (or the only one), as a tap beside a phone's alert would not.
    void keyPressEvent(QKeyEvent* event) override;

private:
    AlertSheet(QWidget* window, const Alert& alert);
    void choose(const AlertAction& action);

    QList<AlertAction> m_actions;
    QPointer<QWidget> m_firstButton;
};
