#pragma once

#include <QObject>

#include <chrono>

#include <functional>
#include <optional>

class QWidget;

// Start-up work the first frame does not need (the window icon, the family kept from
// the last run) waits until that frame is on the screen, so it does not hold it back.
class FirstFrame : public QObject {
    Q_OBJECT
public:
    // Runs `work` once on the main thread: after `screen` is first painted (queued, so
    // the frame is flushed first), or after `latest` if it is not painted by then (a
    // window started minimised). Never runs once `screen` is gone.
    static void then(QWidget* screen, std::function<void()> work,
        std::chrono::milliseconds latest = std::chrono::milliseconds(500));
    // The same without a time limit: only once `screen` is painted.
    static void whenPainted(QWidget* screen, std::function<void()> work);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    FirstFrame(QWidget* screen, std::function<void()> work, std::optional<std::chrono::milliseconds> latest);
    void run();

    std::function<void()> m_work;
};
