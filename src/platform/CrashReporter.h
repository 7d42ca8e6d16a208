#pragma once

#include <QString>

// Leaves a short report in a folder when the process dies from an uncaught C++
// exception (std::terminate) or a fatal signal, so the next start can tell the
// user. The report file is opened up front: a dying process writes to it with
// async-signal-safe calls only. Reports hold the version, the time and the kind
// of failure; never what the user typed.
//
// One reporter is active per process; a clean exit removes its empty file.
class CrashReporter {
public:
    explicit CrashReporter(QString directory);
    ~CrashReporter();
    CrashReporter(const CrashReporter&) = delete;
    CrashReporter& operator=(const CrashReporter&) = delete;

    // Keeps the reports of earlier runs that crashed and arms the handlers.
    // False when the folder or the file cannot be made (the app runs on).
    bool install();

    // The report a crashed earlier run left, kept under its own name; empty when
    // the earlier runs ended normally.
    QString previousReport() const { return m_previousReport; }
    QString directory() const { return m_directory; }

private:
    void collectEarlierReports();

    QString m_directory;
    QString m_pendingPath;
    QString m_previousReport;
    bool m_installed = false;
};
