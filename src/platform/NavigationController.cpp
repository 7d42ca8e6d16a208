/*
 * Keeps a stack of screens as children of a content widget under a NavigationBar, the last entry
 * being the top. Push and pop update the stack, the bar and every screen's geometry at once,
 * calling the appear and disappear callbacks in a fixed order. The slide animation only moves a
 * screen's position afterwards. A resize of the content widget, seen through an event filter,
 * refits all stacked screens to it.
 */
#include "platform/NavigationController.h"
#include "platform/NavigationBar.h"

#include <QPropertyAnimation>
#include <QResizeEvent>
#include <QVBoxLayout>

NavigationController::NavigationController(ViewController* root, QWidget* parent)
    : ViewController(parent)
    , m_bar(new NavigationBar(this))
    , m_content(new QWidget(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_bar);
    layout->addWidget(m_content, 1);
    // Screens are not in a layout, so this filter is what keeps them sized to the content area.
    m_content->installEventFilter(this);
    if (root)
        pushViewController(root, false);
}

QList<ViewController*> NavigationController::viewControllers() const
{
    QList<ViewController*> controllers;
    for (const auto& controller : m_stack)
        controllers.append(controller.data());
    return controllers;
}

ViewController* NavigationController::topViewController() const
{
    return m_stack.isEmpty() ? nullptr : m_stack.last().data();
}

ViewController* NavigationController::topScreen()
{
    // A presented controller wins over the stack; an empty stack answers with this controller
    // itself.
    if (presentedViewController())
        return presentedViewController()->topScreen();
    ViewController* top = topViewController();
    return top ? top->topScreen() : this;
}

bool NavigationController::pressEscapeButton()
{
    ViewController* top = topViewController();
    // Gives up when the stack is empty or its top is this controller, which would otherwise
    // recurse.
    return top && top != this && top->pressEscapeButton();
}

void NavigationController::pushViewController(ViewController* controller, bool animated)
{
    // A null controller or one already on the stack is ignored.
    if (!controller || m_stack.contains(controller))
        return;
    ViewController* previous = topViewController();
    controller->m_navigationController = this;
    controller->setParent(m_content);
    controller->loadViewIfNeeded();
    // Order: the old top hears willDisappear before the new one's willAppear; the stack, bar and
    // geometry change next; the old top is hidden and hears didDisappear before the new one's
    // didAppear.
    if (previous)
        previous->viewWillDisappear(animated);
    controller->applyPreferredOrientation();
    controller->viewWillAppear(animated);
    m_stack.append(controller);
    refreshNavigationBar();
    layoutScreens();
    controller->show();
    controller->raise();
    // The new screen starts one content-width to the right and slides to x = 0.
    if (animated && previous)
        slide(controller, m_content->width(), 0, false);
    if (previous) {
        previous->hide();
        previous->viewDidDisappear(animated);
    }
    controller->viewDidAppear(animated);
}

ViewController* NavigationController::popViewController(bool animated)
{
    // The root is never popped: with fewer than two screens nothing happens and nullptr comes
    // back.
    if (m_stack.size() < 2)
        return nullptr;
    ViewController* leaving = m_stack.takeLast();
    ViewController* below = topViewController();
    leaving->viewWillDisappear(animated);
    below->applyPreferredOrientation();
    below->viewWillAppear(animated);
    refreshNavigationBar();
    layoutScreens();
    below->show();
    // The leaving screen stays above the one below so it slides off on top; it is deleted after
    // the slide or later in the event loop.
    leaving->raise();
    leaving->viewDidDisappear(animated);
    below->viewDidAppear(animated);
    if (animated)
        slide(leaving, 0, m_content->width(), true);
    else
        leaving->deleteLater();
    return leaving;
}

void NavigationController::popToRootViewController(bool animated)
{
    // Drops every screen between the root and the top without callbacks, then pops the top.
    // Example: [A, B, C, D] becomes [A, D], then pop leaves [A].
    while (m_stack.size() > 2)
        m_stack.takeAt(1)->deleteLater();
    popViewController(animated);
}

void NavigationController::refreshNavigationBar()
{
    if (ViewController* top = topViewController())
        m_bar->showItem(top->navigationItem());
}

void NavigationController::slide(ViewController* controller, int fromX, int toX, bool deleteAfter)
{
    // Parented to the screen, so it goes if the screen is deleted first; it deletes itself when
    // stopped.
    auto* animation = new QPropertyAnimation(controller, "pos", controller);
    animation->setDuration(280);
    animation->setStartValue(QPoint(fromX, 0));
    animation->setEndValue(QPoint(toX, 0));
    animation->setEasingCurve(QEasingCurve::OutCubic);
    if (deleteAfter)
        connect(animation, &QAbstractAnimation::finished, controller, &QObject::deleteLater);
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void NavigationController::layoutScreens()
{
    for (const auto& controller : m_stack) {
        // A QPointer entry is null once its screen was deleted.
        if (controller)
            controller->setGeometry(m_content->rect());
    }
}

bool NavigationController::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_content && event->type() == QEvent::Resize)
        layoutScreens();
    return ViewController::eventFilter(watched, event);
}
