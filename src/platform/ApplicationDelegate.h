#pragma once

#include <QVariantMap>

// What the app does at the points of its life cycle; ApplicationLifecycle calls
// these as the application starts, gains and loses the user, and quits.
class ApplicationDelegate {
public:
    virtual ~ApplicationDelegate() = default;

    virtual bool applicationDidFinishLaunchingWithOptions(const QVariantMap& launchOptions) = 0;
    virtual void applicationWillResignActive() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;
    virtual void applicationDidBecomeActive() = 0;
    virtual void applicationWillTerminate() = 0;
};
