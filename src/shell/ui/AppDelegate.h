#pragma once

#include "platform/ApplicationDelegate.h"
#include "platform/DeviceOrientation.h"

#include <QObject>
#include <QPointer>

class PhoneWindow;

// The app's answers to its life cycle: launching configures analytics, becoming
// active puts the device in the orientation of the screen on top.
class AppDelegate : public QObject, public ApplicationDelegate {
    Q_OBJECT
public:
    explicit AppDelegate(QObject* parent = nullptr);

    PhoneWindow* window() const { return m_window; }
    // Also gives the window its desktop shortcuts (Ctrl+N/O/S on the entry form for the
    // family menu's New, Open and Save; Ctrl+Q closes the window, as its close button
    // does) and a title naming the family.
    void setWindow(PhoneWindow* window);

    // "Asha Rao's family — Kinvora Tree"; the app's name and version while no name is typed.
    static QString windowTitle(const QString& userName);

    bool applicationDidFinishLaunchingWithOptions(const QVariantMap& launchOptions) override;
    void applicationWillResignActive() override { }
    void applicationDidEnterBackground() override { }
    void applicationWillEnterForeground() override;
    void applicationDidBecomeActive() override;
    void applicationWillTerminate() override { }

    // The orientation on becoming active: landscape-right for a stack of exactly
    // three screens (the one that ends with the preview), portrait otherwise and
    // when there is no window.
    static Orientation orientationOnBecomingActive(const PhoneWindow* window);

private:
    void tellAboutEarlierCrash(const QString& report);
    void installShortcuts();
    void updateTitle();

    QPointer<PhoneWindow> m_window;
};
