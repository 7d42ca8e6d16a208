#include "platform/FontWarmUp.h"
#include "platform/Theme.h"
#include "shell/ui/AppLaunch.h"

#include <QApplication>

// The window. The launcher entry starts this program, and so does `kinvora-tree`
// in its own place when it is given no command (see shell/WindowedApp).
int main(int argc, char** argv)
{
    // The launcher entry starts this program directly: the window keeps the class
    // the entry names (StartupWMClass), as when the command line starts it.
    if (qEnvironmentVariableIsEmpty("RESOURCE_NAME"))
        qputenv("RESOURCE_NAME", "kinvora-tree");
    FontWarmUp fonts;
    QApplication app(argc, argv);
    fonts.applicationReady();
    QApplication::setApplicationName(QStringLiteral("Kinvora Tree"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    Theme::apply();
    const int status = runApp();
    fonts.wait();
    return status;
}
