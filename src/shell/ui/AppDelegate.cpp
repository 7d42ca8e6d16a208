#include "shell/ui/AppDelegate.h"
#include "platform/GAI.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "shell/AppConfiguration.h"

#include <QDebug>
#include <QTimer>

namespace {

QString analyticsTrackingId()
{
    return AppConfiguration::current().trackingIdentifier;
}

qsizetype screenCount(const ViewController* root)
{
    if (!root)
        return 0;
    if (const auto* navigation = qobject_cast<const NavigationController*>(root))
        return navigation->count();
    return root->findChildren<ViewController*>(Qt::FindDirectChildrenOnly).size();
}

} // namespace

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
{
}

bool AppDelegate::applicationDidFinishLaunchingWithOptions(const QVariantMap&)
{
    GAI* gai = GAI::sharedInstance();
    if (!gai)
        return true;
    // The service keeps the tracker.
    gai->trackerWithTrackingId(analyticsTrackingId());
    gai->setTrackUncaughtExceptions(true);
    gai->logger().setLogLevel(GAILogger::Verbose);
    if (const QString report = gai->previousCrashReport(); !report.isEmpty())
        tellAboutEarlierCrash(report);
    return true;
}

void AppDelegate::applicationWillEnterForeground() { qInfo("applicationWillEnterForeground"); }

void AppDelegate::applicationDidBecomeActive()
{
    if (m_window)
        m_window->device().setValue(orientationOnBecomingActive(m_window));
}

Orientation AppDelegate::orientationOnBecomingActive(const PhoneWindow* window)
{
    const qsizetype screens = window ? screenCount(window->rootViewController()) : 0;
    return screens == 3 ? Orientation::LandscapeRight : Orientation::Portrait;
}

void AppDelegate::tellAboutEarlierCrash(const QString&)
{
    // Once the event loop runs: the window is on screen and the alert lays out at its size.
    QTimer::singleShot(0, this, [this] {
        if (!m_window)
            return;
        ViewController* over = m_window->rootViewController();
        if (auto* navigation = qobject_cast<NavigationController*>(over))
            over = navigation->topViewController();
        if (over)
            over->presentAlert(tr("Sorry about that"),
                tr("Kinvora Tree stopped unexpectedly last time. A report was kept on this device."), tr("OK"));
    });
}
