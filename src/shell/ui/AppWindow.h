#pragma once

class PhoneWindow;

#include <QString>

// Builds the app's window through the app flow: the entry form at the root of the
// navigation stack. With a kept folder, the family typed is kept there after every
// change (the app does this; tests leave it out).
PhoneWindow* createAppWindow(const QString& keptFolder = QString());
