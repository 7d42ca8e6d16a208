#include "platform/StartupProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>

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
            const double ms = double(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - m_launch) / 1e6;
            std::printf("first-frame-ms %.1f\n", ms);
            std::fflush(stdout);
            QCoreApplication::exit(0);
        });
    }
    return QObject::eventFilter(watched, event);
}
