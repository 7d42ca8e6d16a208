#pragma once

class PhoneWindow;

// Builds the app's window through the app flow: the entry form at the root of the
// navigation stack.
PhoneWindow* createAppWindow();
