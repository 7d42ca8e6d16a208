/*
 * The keeper is set before the window exists, so the first entry form gets it.
 */
#include "shell/ui/AppWindow.h"
#include "shell/ui/AppFlow.h"

PhoneWindow* createAppWindow(const QString& keptFolder)
{
    auto* flow = new AppFlow;
    flow->setKeptFolder(keptFolder);
    return flow->createWindow();
}
