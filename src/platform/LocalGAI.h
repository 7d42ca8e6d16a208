#pragma once

#include "platform/GAI.h"

#include <QString>

#include <memory>
#include <vector>

class CrashReporter;

// The analytics service on this device only: its log is a text file in the
// app's log folder, and tracking uncaught exceptions arms the crash reporter.
// It opens no connection and records only its own configuration: never a name,
// a photo or anything else the user enters.
class LocalGAI : public GAI, private GAILogger {
public:
    LocalGAI(QString logDirectory, QString crashReportDirectory);
    ~LocalGAI() override;

    GAITracker* trackerWithTrackingId(const QString& trackingId) override;
    void setTrackUncaughtExceptions(bool track) override;
    GAILogger& logger() override { return *this; }

    void setLogLevel(int level) override;
    int logLevel() const override { return m_level; }

    QString logFilePath() const;
    QString previousCrashReport() const override;

private:
    void log(int level, const QString& message);

    QString m_logDirectory;
    QString m_crashReportDirectory;
    int m_level = GAILogger::Warning;
    std::vector<std::unique_ptr<GAITracker>> m_trackers;
    std::unique_ptr<CrashReporter> m_crashReporter;
};
