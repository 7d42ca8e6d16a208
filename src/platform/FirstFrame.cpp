/*
 * Runs work once, soon after a widget's first paint, or at an optional deadline if that comes
 * first. Each FirstFrame is the widget's child, so work never runs if the widget goes first. It
 * deletes itself after running.
 */
#include "platform/FirstFrame.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

FirstFrame::FirstFrame(
    QWidget* screen, std::function<void()> work, std::optional<std::chrono::milliseconds> latest)
    : QObject(screen)
    , m_work(std::move(work))
{
    screen->installEventFilter(this);
    if (latest)
        QTimer::singleShot(*latest, this, &FirstFrame::run);
}

void FirstFrame::then(QWidget* screen, std::function<void()> work, std::chrono::milliseconds latest)
{
    if (screen && work)
        new FirstFrame(screen, std::move(work), latest);
}

void FirstFrame::whenPainted(QWidget* screen, std::function<void()> work)
{
    if (screen && work)
        new FirstFrame(screen, std::move(work), std::nullopt);
}

bool FirstFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        // Queued so the work runs after the paint has finished, not inside it.
        QTimer::singleShot(0, this, &FirstFrame::run);
    }
    return QObject::eventFilter(watched, event);
}

void FirstFrame::run()
{
    if (!m_work)
        return;
    // Emptied before running, so the other trigger that fires later does nothing.
    const std::function<void()> work = std::exchange(m_work, {});
    deleteLater();
    work();
}
