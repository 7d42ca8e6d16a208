/*
 * Writes the analytics service's own messages to a text file in the log folder and turns crash
 * reports on or off through a CrashReporter it owns. Each message below the set level is appended
 * with a UTC time; the file is rotated once it passes a size limit.
 */
#include "platform/LocalGAI.h"
#include "platform/CrashReporter.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Past 512 KiB the log becomes analytics.log.1, and an older .1 is removed, so at most two files
// are kept.
constexpr qint64 maxLogSize = 512 * 1024;

const char* levelName(int level)
{
    switch (level) {
    case GAILogger::Error:
        return "error";
    case GAILogger::Warning:
        return "warning";
    case GAILogger::Info:
        return "info";
    default:
        return "verbose";
    }
}

} // namespace

LocalGAI::LocalGAI(QString logDirectory, QString crashReportDirectory)
    : m_logDirectory(std::move(logDirectory))
    , m_crashReportDirectory(std::move(crashReportDirectory))
{
}

LocalGAI::~LocalGAI() = default;

GAITracker* LocalGAI::trackerWithTrackingId(const QString& trackingId)
{
    // Each call makes a new tracker, even for the same identifier; all of them live as long as the
    // service.
    m_trackers.push_back(std::make_unique<GAITracker>(trackingId));
    log(GAILogger::Verbose, QStringLiteral("tracker created for %1 (kept on this device)").arg(trackingId));
    return m_trackers.back().get();
}

void LocalGAI::setTrackUncaughtExceptions(bool track)
{
    // Turning crash reports off destroys the reporter.
    if (!track) {
        m_crashReporter.reset();
        log(GAILogger::Verbose, QStringLiteral("crash reports off"));
        return;
    }
    // Already on: nothing is installed twice or logged again.
    if (m_crashReporter)
        return;
    m_crashReporter = std::make_unique<CrashReporter>(m_crashReportDirectory);
    if (!m_crashReporter->install()) {
        log(GAILogger::Warning, QStringLiteral("crash reports unavailable: their folder cannot be written"));
        return;
    }
    // File names only: a full path holds the user's login name.
    log(GAILogger::Verbose, QStringLiteral("crash reports on"));
    if (!m_crashReporter->previousReport().isEmpty())
        log(GAILogger::Error,
            QStringLiteral("the previous run crashed: %1")
                .arg(QFileInfo(m_crashReporter->previousReport()).fileName()));
}

void LocalGAI::setLogLevel(int level)
{
    // Out-of-range levels are clamped, e.g. 9 → Verbose (4) and −1 → None (0). The change itself
    // is logged at Info, so it is written only when the new level is Info or Verbose.
    m_level = qBound(int(GAILogger::None), level, int(GAILogger::Verbose));
    log(GAILogger::Info, QStringLiteral("log level %1").arg(levelName(m_level)));
}

QString LocalGAI::logFilePath() const
{
    return m_logDirectory + QStringLiteral("/analytics.log");
}

QString LocalGAI::previousCrashReport() const
{
    return m_crashReporter ? m_crashReporter->previousReport() : QString();
}

void LocalGAI::log(int level, const QString& message)
{
    // A message more detailed than the level, or one whose folder cannot be made, is dropped
    // without error.
    if (level > m_level || !QDir().mkpath(m_logDirectory))
        return;
    QFile file(logFilePath());
    // The old .1 is removed first so the rename can succeed; the file name is then set back so
    // this message starts a new file.
    if (file.size() > maxLogSize) {
        QFile::remove(logFilePath() + QStringLiteral(".1"));
        file.rename(logFilePath() + QStringLiteral(".1"));
        file.setFileName(logFilePath());
    }
    if (!file.open(QIODevice::Append | QIODevice::Text))
        return;
    // Each line holds the UTC time with milliseconds, the level name in brackets and the message,
    // written as UTF-8.
    file.write(QStringLiteral("%1 [%2] %3\n")
                   .arg(QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs),
                       QLatin1String(levelName(level)), message)
                   .toUtf8());
}
