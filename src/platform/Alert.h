#pragma once

#include <QList>
#include <QString>

#include <functional>

class QWidget;

// A modal message with a title and one or more actions.
struct AlertAction {
    enum class Style { Default, Cancel, Destructive };
    QString title;
    Style style = Style::Default;
    std::function<void()> handler; // may be empty
};

struct Alert {
    QString title;
    QString message;
    QList<AlertAction> actions;
};

// Shows alerts. The app uses an in-window sheet; tests install a recording fake.
class AlertPresenter {
public:
    virtual ~AlertPresenter() = default;
    virtual void present(QWidget* over, const Alert& alert) = 0;

    static AlertPresenter& current();
    // Replaces the presenter (tests); nullptr restores the app's own.
    static void setCurrent(AlertPresenter* presenter);
};
