#include "shell/ui/AppLaunch.h"
#include "platform/AppData.h"
#include "platform/ApplicationLifecycle.h"
#include "platform/FirstFrame.h"
#include "platform/LocalGAI.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/StartupProbe.h"
#include "platform/TerminationSignals.h"
#include "platform/services/AppLanguage.h"
#include "shell/ui/AppDelegate.h"
#include "shell/ui/AppWindow.h"
#include "shell/ui/FamilyFilesFlow.h"

#include <QApplication>
#include <QIcon>
#include <QPointer>
#include <QSettings>

#include <csignal>
#include <memory>

namespace {

// The language `--lang` asks for, else the one the user chose in the app, else the system's.
void startInChosenLanguage()
{
    QStringList arguments = QCoreApplication::arguments();
    const AppLanguage::LanguageOption option = AppLanguage::takeLanguageOption(arguments);
    const QString choice = option.given ? option.code : AppLanguage::savedChoice(QSettings());
    AppLanguage::use(AppLanguage::resolve(choice, AppLanguage::systemLanguages()));
}

} // namespace

int runApp()
{
    // Past a file-size limit a write should fail and be told, not end the app with the family in it.
    std::signal(SIGXFSZ, SIG_IGN);
    Q_INIT_RESOURCE(kinvora_app_icon); // the resource sits in a static library
    QGuiApplication::setDesktopFileName(QStringLiteral(KINVORA_APP_ID));
    startInChosenLanguage();
    LocalGAI analytics(AppData::logDirectory(), AppData::crashReportDirectory());
    GAI::setSharedInstance(&analytics);

    AppDelegate delegate;
    QSettings windowSettings; // outlives the window, which keeps its place in it
    std::unique_ptr<PhoneWindow> window(createAppWindow(AppData::autosaveDirectory()));
    window->keepPlaceIn(&windowSettings);
    delegate.setWindow(window.get());
    ApplicationLifecycle lifecycle(&delegate, window.get());
    lifecycle.launch();
    TerminationSignals::quitApplicationOnSignals();

    auto* navigation = qobject_cast<NavigationController*>(window->rootViewController());
    QWidget* firstScreen = navigation ? static_cast<QWidget*>(navigation->topViewController()) : window.get();
    // Once the window is up: its icon (drawn from SVG at four sizes), and the family kept
    // from the last run, offered back. Watched before the probe, which then sees the frame first.
    QPointer<FamilyFilesFlow> files = window->findChild<FamilyFilesFlow*>();
    FirstFrame::then(firstScreen, [files] {
        QGuiApplication::setWindowIcon(QIcon(QStringLiteral(":/" KINVORA_APP_ID ".svg")));
        if (files)
            files->offerKeptFamily();
    });
    StartupProbe::watch(firstScreen);
    window->show();
    const int status = QApplication::exec();
    window.reset();
    GAI::setSharedInstance(nullptr);
    return status;
}
