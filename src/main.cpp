#include "platform/Theme.h"
#include "shell/CommandLine.h"
#include "shell/ui/AppLaunch.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (isCommandLineInvocation(argc, argv))
        return runCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinvora Tree"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    Theme::apply();
    return runApp();
}
