#include "platform/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

StartupProbe::StartupProbe(qint64 launchNanoseconds, QObject* parent)
    : QObject(parent)
    , m_launch(launchNanoseconds)
{
}

void StartupProbe::watch(QWidget* screen)
{
    bool ok = false;
    const qint64 launch = qEnvironmentVariable("KINVORA_STARTUP_T0").toLongLong(&ok);
    if (!ok || !screen)
        return;
    screen->installEventFilter(new StartupProbe(launch, screen));
}

bool StartupProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued, so the frame is on the screen (the backing store is flushed) first.
        QTimer::singleShot(0, this, [this] {
            const auto now = std::chrono::system_clock::now().time_since_epoch();
            const double ms
                = double(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - m_launch) / 1e6;
            rusage usage {};
            ::getrusage(RUSAGE_SELF, &usage);
            const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
            // The main thread's own share: the frame waits on it, while other threads may run beside it.
            timespec mainThread {};
            ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &mainThread);
            const double mainCpuMs = mainThread.tv_sec * 1e3 + mainThread.tv_nsec / 1e6;
            std::printf("first-frame-ms %.1f cpu-ms %.1f main-cpu-ms %.1f\n", ms, cpuMs, mainCpuMs);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}
