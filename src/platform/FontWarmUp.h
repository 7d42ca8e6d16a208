#pragma once

#include <condition_variable>
#include <mutex>
#include <thread>

// Gets the fonts ready on a second thread while the main thread starts up: the
// system's font configuration while the application connects to the display, then
// Qt's font database while the first screen is being made. Both are the largest
// steps before the first frame; whichever thread needs them first waits for the
// other (Qt's font database has a lock; fontconfig keeps one configuration).
class FontWarmUp {
public:
    FontWarmUp(); // before the application exists
    ~FontWarmUp();

    FontWarmUp(const FontWarmUp&) = delete;
    FontWarmUp& operator=(const FontWarmUp&) = delete;

    // The application exists: Qt's font database can be filled.
    void applicationReady();
    // Waits until it is done; before the application goes.
    void wait();

private:
    enum class Stage { ConfigurationOnly, Database, Stopped };
    void run();

    std::mutex m_mutex;
    std::condition_variable m_next;
    Stage m_stage = Stage::ConfigurationOnly;
    std::thread m_thread;
};
