#include "platform/Theme.h"
#include "shell/ui/AppLaunch.h"

#include <QApplication>

// The window. `kinvora-tree` starts this program in its own place when it is given
// no command (see shell/WindowedApp).
int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinvora Tree"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    Theme::apply();
    return runApp();
}
