#pragma once

class PhoneWindow;

// Builds the app's window: the entry form at the root of the navigation stack.
PhoneWindow* createAppWindow();
