#pragma once

#include "platform/ViewController.h"

#include <QList>
#include <QPointer>

class NavigationBar;

// A stack of screens with a bar above the top one. Push and pop change the stack
// at once; the slide is only drawn, so callers can rely on the stack right away.
class NavigationController : public ViewController {
    Q_OBJECT
public:
    explicit NavigationController(ViewController* root, QWidget* parent = nullptr);

    void pushViewController(ViewController* controller, bool animated);
    ViewController* popViewController(bool animated);
    void popToRootViewController(bool animated);

    QList<ViewController*> viewControllers() const;
    qsizetype count() const { return m_stack.size(); }
    ViewController* topViewController() const;
    ViewController* topScreen() override;
    // Esc belongs to the screen on top of the stack.
    bool pressEscapeButton() override;

    NavigationBar* navigationBar() const { return m_bar; }
    // Re-reads the top screen's navigation item into the bar.
    void refreshNavigationBar();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutScreens();
    void slide(ViewController* controller, int fromX, int toX, bool deleteAfter);

    NavigationBar* m_bar;
    QWidget* m_content;
    QList<QPointer<ViewController>> m_stack;
};
