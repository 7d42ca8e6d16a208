/*
 * Handles the app as a whole for the phone window. It titles the window from the self row of the
 * form's record, installs keyboard shortcuts and applies language changes. It also starts the
 * analytics service, reports a crash from the previous run and sets the device orientation when
 * the app becomes active. Nothing that needs the window happens until setWindow is given one. The
 * family shortcuts, the title updates and the language handling exist only when that window holds
 * a FirstViewController with a family menu.
 */
#include "shell/ui/AppDelegate.h"
#include "core/RecordLayout.h"
#include "entry/ui/FirstViewController.h"
#include "platform/GAI.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/Retranslator.h"
#include "platform/services/AppLanguage.h"
#include "shell/AppConfiguration.h"

#include <QAction>
#include <QCoreApplication>
#include <QDebug>
#include <QSettings>
#include <QTimer>

namespace {

QString analyticsTrackingId()
{
    return AppConfiguration::current().trackingIdentifier;
}

// A navigation controller counts its stack, any other root counts its direct ViewController
// children, and no root counts 0.
qsizetype screenCount(const ViewController* root)
{
    if (!root)
        return 0;
    if (const auto* navigation = qobject_cast<const NavigationController*>(root))
        return navigation->count();
    return root->findChildren<ViewController*>(Qt::FindDirectChildrenOnly).size();
}

// With a navigation root, the top of its stack; otherwise the root itself.
ViewController* topScreen(PhoneWindow* window)
{
    ViewController* over = window->rootViewController();
    if (auto* navigation = qobject_cast<NavigationController*>(over))
        over = navigation->topViewController();
    return over;
}

} // namespace

AppDelegate::AppDelegate(QObject* parent)
    : QObject(parent)
{
}

void AppDelegate::setWindow(PhoneWindow* window)
{
    m_window = window;
    if (!m_window)
        return;
    installShortcuts();
    updateTitle();
}

QString AppDelegate::windowTitle(const QString& userName)
{
    const QString name = userName.simplified();
    // Example: "  Ann  " gives "Ann's family — " followed by the app's name. A blank name gives
    // the name and version, trimmed so that an empty version leaves no trailing space.
    if (name.isEmpty())
        return QStringLiteral("%1 %2")
            .arg(QCoreApplication::applicationName(), QCoreApplication::applicationVersion())
            .trimmed();
    return tr("%1's family — %2").arg(name, QCoreApplication::applicationName());
}

void AppDelegate::installShortcuts()
{
    // Quitting goes the way of the close button, so the family is kept as on any close.
    auto* quit = new QAction(tr("Quit"), m_window);
    // Spelled out: not every platform's key scheme has a Quit key.
    quit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    quit->setShortcutContext(Qt::WindowShortcut);
    m_window->addAction(quit);
    connect(quit, &QAction::triggered, m_window, &QWidget::close);

    auto* form = m_window->findChild<FirstViewController*>();
    FamilyMenu* menu = form ? form->familyMenu() : nullptr;
    if (!menu)
        return;
    // On the form itself: a shortcut only works while its widget is shown, so they
    // rest while another screen is on top or a layer (an alert, a sheet) covers it.
    const auto add
        = [form, menu](const QString& name, QKeySequence::StandardKey key, void (FamilyMenu::*request)()) {
              auto* action = new QAction(name, form);
              action->setShortcut(key);
              action->setShortcutContext(Qt::WindowShortcut);
              form->addAction(action);
              // The member pointer names one of the menu's signals, so this one helper emits
              // whichever of the three requests it was given.
              connect(action, &QAction::triggered, menu, [menu, request] {
                  // The open menu's own list answers the keys then.
                  if (!menu->isOpen())
                      emit(menu->*request)();
              });
          };
    add(tr("New Family"), QKeySequence::New, &FamilyMenu::newFamilyRequested);
    add(tr("Open Family"), QKeySequence::Open, &FamilyMenu::openFamilyRequested);
    add(tr("Save Family"), QKeySequence::Save, &FamilyMenu::saveFamilyRequested);
    // The title follows every record change, so typing in the self row renames the window.
    connect(form, &FirstViewController::recordChanged, this, &AppDelegate::updateTitle);
    // The menu shows the saved choice from the start, before any change is asked for.
    menu->setLanguageChoice(AppLanguage::savedChoice(QSettings()));
    connect(menu, &FamilyMenu::languageRequested, this, [this, menu](const QString& choice) {
        QSettings settings;
        AppLanguage::saveChoice(settings, choice);
        // The saved choice is resolved against the system's languages to a code; use reports
        // whether that translation loaded.
        const QString code = AppLanguage::resolve(choice, AppLanguage::systemLanguages());
        const bool loaded = AppLanguage::use(code);
        // The screens as they stand, typed names and all, only in the new words.
        Retranslator::retranslateAll();
        menu->setLanguageChoice(choice);
        updateTitle();
        // A failed load is told on the topmost screen, and the choice stays saved either way.
        if (!loaded && m_window) {
            if (ViewController* over = topScreen(m_window))
                over->presentAlert(tr("Language Not Available"),
                    tr("The translation could not be loaded; the app stays in English."), tr("OK"));
        }
    });
}

void AppDelegate::updateTitle()
{
    if (!m_window)
        return;
    const auto* form = m_window->findChild<FirstViewController*>();
    // With no form the list is empty, and value() returns an empty string for a missing row, which
    // gives the name-and-version title.
    const QStringList& names = form ? form->record().kinvoraVal : QStringList();
    m_window->setWindowTitle(windowTitle(names.value(RecordLayout::selfRow)));
}

bool AppDelegate::applicationDidFinishLaunchingWithOptions(const QVariantMap&)
{
    GAI* gai = GAI::sharedInstance();
    // Without an analytics service, launching goes on untouched; the result is true either way.
    if (!gai)
        return true;
    // The service keeps the tracker.
    gai->trackerWithTrackingId(analyticsTrackingId());
    gai->setTrackUncaughtExceptions(true);
    gai->logger().setLogLevel(GAILogger::Verbose);
    // Only a non-empty report from the previous run leads to the alert.
    if (const QString report = gai->previousCrashReport(); !report.isEmpty())
        tellAboutEarlierCrash(report);
    return true;
}

void AppDelegate::applicationWillEnterForeground()
{
    qInfo("applicationWillEnterForeground");
}

void AppDelegate::applicationDidBecomeActive()
{
    if (m_window)
        m_window->device().setValue(orientationOnBecomingActive(m_window));
}

Orientation AppDelegate::orientationOnBecomingActive(const PhoneWindow* window)
{
    // Three screens under the root turn the device to landscape right; any other count, or no
    // window, gives portrait.
    const qsizetype screens = window ? screenCount(window->rootViewController()) : 0;
    return screens == 3 ? Orientation::LandscapeRight : Orientation::Portrait;
}

void AppDelegate::tellAboutEarlierCrash(const QString&)
{
    // Once the event loop runs: the window is on screen and the alert lays out at its size.
    QTimer::singleShot(0, this, [this] {
        // The window may be gone by the time the timer fires.
        if (!m_window)
            return;
        // The topmost screen is looked up when the timer fires, not when it was scheduled.
        ViewController* over = m_window->rootViewController();
        if (auto* navigation = qobject_cast<NavigationController*>(over))
            over = navigation->topViewController();
        if (over)
            over->presentAlert(tr("Sorry about that"),
                tr("Kinvora Tree stopped unexpectedly last time. A report was kept on this device."),
                tr("OK"));
    });
}
