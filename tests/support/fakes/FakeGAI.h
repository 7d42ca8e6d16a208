/*
 * Stands in for the analytics service, logging each configuration call as a "name:value" string
 * and serving as its own logger.
 */
#pragma once

#include "platform/GAI.h"

#include <QStringList>

#include <memory>
#include <vector>

// Records the calls made to the analytics service, in order, and installs itself
// as the shared instance while it lives.
class FakeGAI : public GAI, private GAILogger {
public:
    FakeGAI() { setSharedInstance(this); }
    ~FakeGAI() override { setSharedInstance(nullptr); }

    GAITracker* trackerWithTrackingId(const QString& trackingId) override
    {
        m_calls.append(QStringLiteral("trackerWithTrackingId:") + trackingId);
        // Each call makes a new tracker, even for a repeated id; the fake owns them, so the
        // returned pointers stay valid until it is destroyed.
        m_trackers.push_back(std::make_unique<GAITracker>(trackingId));
        return m_trackers.back().get();
    }
    void setTrackUncaughtExceptions(bool track) override
    {
        // Booleans are logged as YES or NO, e.g. setTrackUncaughtExceptions:YES.
        m_calls.append(QStringLiteral("setTrackUncaughtExceptions:") + QLatin1String(track ? "YES" : "NO"));
    }
    GAILogger& logger() override { return *this; }
    QString previousCrashReport() const override { return m_previousCrashReport; }
    void setPreviousCrashReport(const QString& report) { m_previousCrashReport = report; }

    void setLogLevel(int level) override
    {
        m_level = level;
        m_calls.append(QStringLiteral("setLogLevel:%1").arg(level));
    }
    int logLevel() const override { return m_level; }

    const QStringList& calls() const { return m_calls; }

private:
    QStringList m_calls;
    QString m_previousCrashReport;
    std::vector<std::unique_ptr<GAITracker>> m_trackers;
    // Starts at Warning; only setLogLevel changes it, and logLevel reads it without logging
    // anything.
    int m_level = GAILogger::Warning;
};
