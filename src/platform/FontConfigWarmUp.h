#pragma once

#include <thread>

// Loads the system's font configuration on a second thread while the application
// connects to the display, so the first text laid out does not wait for it (it is
// the largest single step before the first frame). Does nothing where the platform
// has no fontconfig.
class FontConfigWarmUp {
public:
    FontConfigWarmUp();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

    // Waits until it is done; before the application's fonts are torn down.
    void wait();

private:
    std::thread m_thread;
};
