// The least a Qt Widgets program does to show a window: one label. Prints the time
// from KINVORA_STARTUP_T0 to its first frame and the processor time used so far, as
// the app's start-up probe does, so first_frame.sh can put the app's start against it.
#include <QApplication>
#include <QLabel>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

namespace {

class FirstPaint : public QObject {
public:
    explicit FirstPaint(qint64 launch)
        : m_launch(launch)
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                const auto now = std::chrono::system_clock::now().time_since_epoch();
                const double ms
                    = double(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() - m_launch)
                    / 1e6;
                rusage usage {};
                ::getrusage(RUSAGE_SELF, &usage);
                const double cpuMs = (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3
                    + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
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

private:
    qint64 m_launch;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Kinvora Tree"));
    label.resize(390, 844);
    FirstPaint probe(qEnvironmentVariable("KINVORA_STARTUP_T0").toLongLong());
    label.installEventFilter(&probe);
    label.show();
    return app.exec();
}
