#pragma once

#include <utility>

#include <QString>

// The analytics service's log. Messages at or below the level are written.
class GAILogger {
public:
    enum LogLevel { None = 0, Error = 1, Warning = 2, Info = 3, Verbose = 4 };

    virtual ~GAILogger() = default;
    virtual void setLogLevel(int level) = 0;
    virtual int logLevel() const = 0;
};

// A tracker for one tracking identifier; the service owns it.
class GAITracker {
public:
    explicit GAITracker(QString trackingId)
        : m_trackingId(std::move(trackingId))
    {
    }
    QString trackingId() const { return m_trackingId; }

private:
    QString m_trackingId;
};

// The analytics service the app configures at launch. Every implementation keeps
// what it records on this device: nothing is sent anywhere, and no names or
// photos are recorded.
class GAI {
public:
    virtual ~GAI() = default;

    // The installed service, or nullptr when the app runs without analytics.
    static GAI* sharedInstance();
    // Installs the service (nullptr: none); the caller keeps ownership.
    static void setSharedInstance(GAI* instance);

    virtual GAITracker* trackerWithTrackingId(const QString& trackingId) = 0;
    // Crashes (uncaught exceptions, fatal signals) leave a report for the next start.
    virtual void setTrackUncaughtExceptions(bool track) = 0;
    virtual GAILogger& logger() = 0;

    // The crash report an earlier run left, once crash tracking is on; empty when
    // the earlier runs ended normally.
    virtual QString previousCrashReport() const = 0;
};
