#pragma once

// Runs the app in its window until it quits: the analytics service, the window
// from the main storyboard, and the delegate driven by the app's life cycle.
// Needs the QApplication to exist; returns the exit status.
int runApp();
