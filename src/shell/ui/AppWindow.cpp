#include "shell/ui/AppWindow.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/Storyboard.h"
#include "shell/ui/ScreenRegistry.h"

PhoneWindow* createAppWindow()
{
    registerScreens();
    ViewController* first
        = Storyboard::main().instantiateViewController(QStringLiteral("FirstViewController")).valueOr(nullptr);
    auto* navigation = new NavigationController(first);
    return new PhoneWindow(navigation);
}
