/*
 * Registers three screen factories with the main storyboard, each under its class name. Each
 * factory call creates a new controller with no parent.
 */
#include "shell/ui/ScreenRegistry.h"
#include "chart/ui/TreeFrameViewController.h"
#include "entry/ui/FatherSiblingViewController.h"
#include "entry/ui/FirstViewController.h"
#include "platform/Storyboard.h"

void registerScreens()
{
    Storyboard& storyboard = Storyboard::main();
    storyboard.registerScreen(QStringLiteral("FirstViewController"), [] { return new FirstViewController; });
    storyboard.registerScreen(
        QStringLiteral("FatherSiblingViewController"), [] { return new FatherSiblingViewController; });
    storyboard.registerScreen(QStringLiteral("TreeFrameViewController"), [] { return new TreeFrameViewController; });
}
