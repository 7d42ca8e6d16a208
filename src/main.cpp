#include "platform/PhoneWindow.h"
#include "platform/Theme.h"
#include "shell/CommandLine.h"
#include "shell/ui/AppWindow.h"

#include <QApplication>

int main(int argc, char** argv)
{
    if (isCommandLineInvocation(argc, argv))
        return runCommandLine(argc, argv);
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Kinvora Tree"));
    QApplication::setApplicationVersion(QStringLiteral(PROJECT_VERSION));
    Theme::apply();
    PhoneWindow* window = createAppWindow();
    window->show();
    const int status = QApplication::exec();
    delete window;
    return status;
}
