/*
 * Checks LocalGAI, a GAI that keeps everything on disk: a log file in a given folder, written only
 * at or above the level set, and a crash-report file that exists while crash tracking is on. The
 * tests build it over temporary folders, set it up as launch does through configureAsAtLaunch, and
 * read results back from those files and from the process's open sockets. One test installs it as
 * the shared instance around an AppHarness session, so what the app logs while names are typed
 * goes through it.
 */
#include "platform/GAI.h"
#include "platform/LocalGAI.h"
#include "support/AppHarness.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <unistd.h>

namespace {

QString readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The process's open sockets, from the kernel's list of its open files.
int openSockets()
{
    int sockets = 0;
    const QDir fds(QStringLiteral("/proc/self/fd"));
    for (const QString& fd : fds.entryList(QDir::System | QDir::Files | QDir::NoDotAndDotDot)) {
        if (QFile::symLinkTarget(fds.filePath(fd)).contains("socket:"))
            ++sockets;
    }
    return sockets;
}

void configureAsAtLaunch(GAI& gai)
{
    gai.trackerWithTrackingId("UA-12345678-1");
    gai.setTrackUncaughtExceptions(true);
    gai.logger().setLogLevel(GAILogger::Verbose);
}

TEST(LocalGAI, WritesItsLogInTheLogFolderAtTheChosenLevel)
{
    QTemporaryDir dir;
    LocalGAI gai(dir.filePath("logs"), dir.filePath("crash-reports"));
    // At the default level, this verbose message is not written, and no log file is created yet.
    gai.trackerWithTrackingId("UA-1"); // verbose, below the default level: not written
    EXPECT_FALSE(QFile::exists(gai.logFilePath()));
    gai.logger().setLogLevel(GAILogger::Verbose);
    // Verbose reads back as level 4.
    EXPECT_EQ(gai.logger().logLevel(), 4);
    gai.trackerWithTrackingId("UA-2");
    EXPECT_TRUE(gai.logFilePath().startsWith(dir.filePath("logs")));
    const QString log = readAll(gai.logFilePath());
    EXPECT_FALSE(log.contains("UA-1"));
    EXPECT_TRUE(log.contains("UA-2"));
}

TEST(LocalGAI, TrackingCrashesArmsTheReporterInItsFolder)
{
    QTemporaryDir dir;
    {
        LocalGAI gai(dir.filePath("logs"), dir.filePath("crash-reports"));
        configureAsAtLaunch(gai);
        // While it lives, exactly one report file is open in the folder.
        EXPECT_EQ(QDir(dir.filePath("crash-reports")).entryList(QDir::Files).size(), 1)
            << "the report file is open while the app runs";
        EXPECT_TRUE(gai.previousCrashReport().isEmpty());
    }
    EXPECT_TRUE(QDir(dir.filePath("crash-reports")).entryList(QDir::Files).isEmpty())
        << "a clean exit leaves none";
}

TEST(LocalGAI, OpensNoConnectionAndLogsNoNames)
{
    QTemporaryDir dir;
    const int socketsBefore = openSockets();
    LocalGAI gai(dir.filePath("logs"), dir.filePath("crash-reports"));
    // Cleared again before gai goes out of scope, so the shared pointer never outlives it.
    GAI::setSharedInstance(&gai);
    configureAsAtLaunch(gai);
    {
        AppHarness app;
        app.type(0, "asha rao");
        app.type(1, "vikram rao");
        app.type(3, "meera rao");
    }
    GAI::setSharedInstance(nullptr);
    EXPECT_EQ(openSockets(), socketsBefore);
    // Lowercased so a capitalised name still matches the lowercase names checked below.
    const QString log = readAll(gai.logFilePath()).toLower();
    EXPECT_FALSE(log.isEmpty());
    for (const char* name : { "asha", "vikram", "meera", "rao" })
        EXPECT_FALSE(log.contains(name)) << name;
}

TEST(LocalGAI, LogsNoPathsSinceTheyHoldTheUsersLoginName)
{
    QTemporaryDir dir;
    // The home folder holds a space and a name-like segment that must not show up in the log.
    const QString home = dir.filePath("Asha Rao/.local/share/Kinvora Tree");
    ASSERT_TRUE(QDir().mkpath(home + "/crash-reports"));
    // A report left over from an earlier run, found when crash tracking is turned on.
    QFile earlier(home + "/crash-reports/pending-2147483000.crash");
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("Kinvora Tree stopped unexpectedly\n");
    earlier.close();

    LocalGAI gai(home + "/logs", home + "/crash-reports");
    gai.logger().setLogLevel(GAILogger::Verbose);
    gai.setTrackUncaughtExceptions(true);
    ASSERT_FALSE(gai.previousCrashReport().isEmpty());

    const QString log = readAll(gai.logFilePath());
    EXPECT_TRUE(log.contains("previous run crashed")) << log.toStdString();
    EXPECT_FALSE(log.contains("Asha")) << log.toStdString();
}

} // namespace
