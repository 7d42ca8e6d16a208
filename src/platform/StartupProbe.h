#pragma once

#include <QObject>

class QWidget;

// Measures start-up from outside: when KINVORA_STARTUP_T0 holds the launch time
// (nanoseconds since 1970, as `date +%s%N` prints it), the first frame painted
// with `screen` in it prints "first-frame-ms N cpu-ms M main-cpu-ms T" (M: the
// processor time used so far, T: the main thread's part of it) on standard output
// and quits.
class StartupProbe : public QObject {
    Q_OBJECT
public:
    // Does nothing unless the variable is set.
    static void watch(QWidget* screen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit StartupProbe(qint64 launchNanoseconds, QObject* parent);

    qint64 m_launch;
};
