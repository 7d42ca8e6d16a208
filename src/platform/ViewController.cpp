/*
 * The base of every screen: it runs viewDidLoad once, presents one screen at a time over the whole
 * window it sits in, and hands Esc to the topmost presented screen. Presenting links both screens,
 * parents the new one to the window, keeps it the window's size through an event filter and runs
 * the appear callbacks in order. Dismissing undoes the links, hides the screen and deletes it
 * later.
 */
#include "platform/ViewController.h"
#include "platform/ModalLayer.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"

#include <QAbstractButton>
#include <QEvent>
#include <QKeyEvent>
#include <QPropertyAnimation>

ViewController::ViewController(QWidget* parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_StyledBackground);
}

ViewController::~ViewController() = default;

NavigationController* ViewController::navigationController() const
{
    return m_navigationController.data();
}

DeviceOrientation* ViewController::deviceOrientation() const
{
    PhoneWindow* window = PhoneWindow::of(this);
    return window ? &window->device() : nullptr;
}

void ViewController::applyPreferredOrientation()
{
    if (DeviceOrientation* device = deviceOrientation())
        device->setValue(preferredOrientation());
}

void ViewController::setNavigationBarHidden(bool hidden)
{
    m_navigationItem.barHidden = hidden;
    if (m_navigationController && m_navigationController->topViewController() == this)
        m_navigationController->refreshNavigationBar();
}

ViewController* ViewController::topScreen()
{
    // Follows the presented chain: if A presents B and B presents C, A's top screen is C.
    return m_presented ? m_presented->topScreen() : this;
}

void ViewController::loadViewIfNeeded()
{
    if (m_viewLoaded)
        return;
    // The flag is set first, so a call from inside viewDidLoad does not run it again.
    m_viewLoaded = true;
    viewDidLoad();
}

void ViewController::presentViewController(ViewController* controller, bool animated)
{
    QWidget* host = window();
    // While this screen presents one, a second present is ignored.
    if (!controller || !host || m_presented)
        return;
    m_presented = controller;
    controller->m_presenting = this;
    controller->setParent(host);
    controller->setGeometry(host->rect());
    host->installEventFilter(controller);
    controller->loadViewIfNeeded();
    controller->applyPreferredOrientation();
    controller->viewWillAppear(animated);
    ModalLayer::cover(controller);
    controller->show();
    controller->raise();
    // The screen slides up from below the window over 250 ms; viewDidAppear is called as the slide
    // starts.
    if (animated) {
        auto* slide = new QPropertyAnimation(controller, "pos", controller);
        slide->setDuration(250);
        slide->setStartValue(QPoint(0, host->height()));
        slide->setEndValue(QPoint(0, 0));
        slide->setEasingCurve(QEasingCurve::OutCubic);
        slide->start(QAbstractAnimation::DeleteWhenStopped);
    }
    controller->viewDidAppear(animated);
}

void ViewController::dismissViewController(bool animated)
{
    // Called on the presented screen (or on its presenter, which dismisses what it presented).
    ViewController* presented = m_presented ? m_presented.data() : this;
    ViewController* presenter = presented->m_presenting;
    if (!presenter)
        return;
    presented->viewWillDisappear(animated);
    presenter->m_presented = nullptr;
    presented->m_presenting = nullptr;
    if (QWidget* host = presented->parentWidget())
        host->removeEventFilter(presented);
    presented->hide();
    presented->viewDidDisappear(animated);
    // The animated flag only reaches the callbacks: the screen is hidden at once and deleted when
    // control returns to the event loop.
    presented->deleteLater();
}

void ViewController::presentAlert(const Alert& alert)
{
    AlertPresenter::current().present(this, alert);
}

void ViewController::presentAlert(const QString& title, const QString& message, const QString& actionTitle)
{
    presentAlert(Alert { title, message, { AlertAction { actionTitle, AlertAction::Style::Default, {} } } });
}

bool ViewController::eventFilter(QObject* watched, QEvent* event)
{
    // A presented screen follows its window's size (orientation changes).
    if (m_presenting && watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

bool ViewController::pressEscapeButton()
{
    // An escape button set on the screen comes before the navigation bar's left button; a hidden
    // or disabled one leaves Esc unhandled.
    QAbstractButton* button = m_escapeButton ? m_escapeButton.data() : m_navigationItem.leftButton.data();
    if (!button || !button->isVisible() || !button->isEnabled())
        return false;
    button->click();
    return true;
}

void ViewController::keyPressEvent(QKeyEvent* event)
{
    // The screen on top hears Esc first: what this one presents, else this one.
    ViewController* top = topScreen();
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier
        && (top != this ? top->pressEscapeButton() : pressEscapeButton())) {
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}
