#include "shell/ui/AppWindow.h"
#include "shell/ui/AppFlow.h"

PhoneWindow* createAppWindow() { return (new AppFlow)->createWindow(); }
