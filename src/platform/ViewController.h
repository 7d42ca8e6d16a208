#pragma once

#include "platform/Alert.h"
#include "platform/DeviceOrientation.h"

#include <QPointer>
#include <QWidget>

class NavigationController;
#include <QAbstractButton>

// How a screen presented modally covers the one that presents it.
enum class ModalPresentationStyle {
    FullScreen, // the presenter is hidden behind an opaque screen
    OverCurrentContext, // the presenter stays visible beneath the presented screen
};

// What a screen shows in the navigation bar while it is on top.
struct NavigationItem {
    QPointer<QAbstractButton> leftButton;
    QPointer<QAbstractButton> rightButton;
    QString title;
    bool barHidden = false;
    QColor barTintColor; // invalid: the bar's own colour
};

// A screen with a phone's life-cycle. The view is the widget itself; viewDidLoad
// runs once before the screen is first shown (or when the view is first asked for).
class ViewController : public QWidget {
    Q_OBJECT
public:
    explicit ViewController(QWidget* parent = nullptr);
    ~ViewController() override;

    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_viewLoaded; }

    virtual void viewDidLoad() { }
    virtual void viewWillAppear(bool /*animated*/) { }
    virtual void viewDidAppear(bool /*animated*/) { }
    virtual void viewWillDisappear(bool /*animated*/) { }
    virtual void viewDidDisappear(bool /*animated*/) { }
    virtual bool shouldAutorotate() const { return true; }
    // The orientation the screen needs; the navigation turns the device to it
    // whenever the screen comes on top.
    virtual Orientation preferredOrientation() const { return Orientation::Portrait; }
    // Turns the device of this screen's window to the screen's preferred orientation.
    void applyPreferredOrientation();
    // The device of the window the screen is shown in; nullptr before it is in one.
    DeviceOrientation* deviceOrientation() const;
    // The screen the user sees: what this one presents, or the top of a navigation stack.
    virtual ViewController* topScreen();

    NavigationController* navigationController() const;
    NavigationItem& navigationItem() { return m_navigationItem; }
    // Whether the bar shows belongs to this screen: it is applied whenever the screen
    // comes on top, and at once if it is on top now (never to the screen below).
    void setNavigationBarHidden(bool hidden);

    // Modal presentation: the presented screen covers this screen's window.
    void presentViewController(ViewController* controller, bool animated);
    void dismissViewController(bool animated);
    ModalPresentationStyle modalPresentationStyle() const { return m_modalStyle; }
    void setModalPresentationStyle(ModalPresentationStyle style) { m_modalStyle = style; }
    ViewController* presentedViewController() const { return m_presented; }
    ViewController* presentingViewController() const { return m_presenting; }

    // What Esc presses on this screen: the given button, else the bar's left button
    // (Back). Esc does nothing on a screen with neither.
    void setEscapeButton(QAbstractButton* button) { m_escapeButton = button; }
    // Presses it; false when there is none to press now.
    virtual bool pressEscapeButton();

    // Shows an alert over this screen through the installed presenter.
    void presentAlert(const Alert& alert);
    // The usual one-button alert.
    void presentAlert(const QString& title, const QString& message, const QString& actionTitle);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend class NavigationController;
    QPointer<NavigationController> m_navigationController;
    NavigationItem m_navigationItem;
    ModalPresentationStyle m_modalStyle = ModalPresentationStyle::FullScreen;
    QPointer<QAbstractButton> m_escapeButton;
    QPointer<ViewController> m_presented;
    QPointer<ViewController> m_presenting;
    bool m_viewLoaded = false;
};
