#include "platform/StartupProbe.h"
#include "platform/FirstFrame.h"

#include <QCoreApplication>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

void reportFirstFrame(qint64 launch)
{
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    const double ms
        = double(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - launch) / 1e6;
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
}

} // namespace

void StartupProbe::watch(QWidget* screen)
{
    bool ok = false;
    const qint64 launch = qEnvironmentVariable("KINVORA_STARTUP_T0").toLongLong(&ok);
    if (!ok || !screen)
        return;
    // After the paint, queued, so the frame is on the screen (the backing store is flushed) first.
    FirstFrame::whenPainted(screen, [launch] {
        reportFirstFrame(launch);
        QCoreApplication::exit(0);
    });
}
