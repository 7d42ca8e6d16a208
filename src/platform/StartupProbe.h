#pragma once

class QWidget;

// Measures start-up from outside: when KINVORA_STARTUP_T0 holds the launch time
// (nanoseconds since 1970, as `date +%s%N` prints it), the first frame painted
// with `screen` in it prints "first-frame-ms N cpu-ms M main-cpu-ms T" (M: the
// processor time used so far, T: the main thread's part of it) on standard output
// and quits.
namespace StartupProbe {

// Does nothing unless the variable is set.
void watch(QWidget* screen);

} // namespace StartupProbe
