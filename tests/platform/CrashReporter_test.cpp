/*
 * Tests CrashReporter by letting a child process die with the reporter installed, then checking in
 * the parent what a fresh reporter finds in the same folder. Each death test runs this test binary
 * again, so SetUp passes the parent's temporary folder through an environment variable that the
 * child reads back. A clean run leaves no files; a crash leaves a report that previousReport
 * announces to the next reporter once and that then stays on disk.
 */
#include "platform/CrashReporter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <stdexcept>

namespace {

// File names only, sorted by name; an empty list means nothing was written.
QStringList filesIn(const QString& directory)
{
    return QDir(directory).entryList(QDir::Files, QDir::Name);
}

QString readAll(const QString& path)
{
    QFile file(path);
    // A missing or unreadable path gives an empty string, so the contains checks fail instead of
    // crashing.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A distinct exception type whose name the report must carry.
struct UserTyped : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws through a function that promises not to: nothing above can catch it.
[[noreturn]] void throwUncaught() noexcept
{
    // Throwing out of a noexcept function calls std::terminate, so the crash goes through the
    // reporter's handling.
    throw UserTyped("Asha Rao");
}

// The dying child runs the test again in a new process; it finds the parent's
// folder through the environment.
class CrashReporterTest : public testing::Test {
protected:
    void SetUp() override
    {
        // With the threadsafe style each death test starts the binary afresh instead of forking,
        // which is why the folder has to travel through the environment.
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        // The internal death-test flag is set only in the rerun child; only the parent makes the
        // temporary folder and exports its path, so the child writes where the parent will look.
        if (GTEST_FLAG_GET(internal_run_death_test).empty())
            qputenv("KINVORA_TEST_CRASH_DIR", m_temporary.path().toUtf8());
        m_directory = qEnvironmentVariable("KINVORA_TEST_CRASH_DIR");
    }
    QString path(const QString& name) const { return m_directory + u'/' + name; }

    QTemporaryDir m_temporary;
    QString m_directory;
};

TEST_F(CrashReporterTest, ACleanRunLeavesNothingBehind)
{
    {
        CrashReporter reporter(m_directory);
        ASSERT_TRUE(reporter.install());
        EXPECT_TRUE(reporter.previousReport().isEmpty());
    }
    EXPECT_TRUE(filesIn(m_directory).isEmpty());
    CrashReporter next(m_directory);
    ASSERT_TRUE(next.install());
    EXPECT_TRUE(next.previousReport().isEmpty());
}

TEST_F(CrashReporterTest, AnUncaughtExceptionLeavesAReportWithItsTypeButNotItsMessage)
{
    EXPECT_DEATH(
        {
            CrashReporter reporter(m_directory);
            reporter.install();
            throwUncaught();
        },
        "");
    CrashReporter next(m_directory);
    ASSERT_TRUE(next.install());
    ASSERT_FALSE(next.previousReport().isEmpty());
    const QString report = readAll(next.previousReport());
    EXPECT_TRUE(report.contains("stopped unexpectedly")) << report.toStdString();
    EXPECT_TRUE(report.contains("UserTyped")) << report.toStdString();
    EXPECT_FALSE(report.contains("Asha")) << "the exception's text may be what the user typed";
}

struct SignalRow {
    const char* name;
    int signal;
    const char* reported;
};

class FatalSignals : public CrashReporterTest, public testing::WithParamInterface<SignalRow> { };

TEST_P(FatalSignals, LeaveAReportNamingTheSignal)
{
    const SignalRow& row = GetParam();
    EXPECT_DEATH(
        {
            CrashReporter reporter(m_directory);
            reporter.install();
            std::raise(row.signal);
        },
        "");
    CrashReporter next(m_directory);
    ASSERT_TRUE(next.install());
    // A fresh reporter's previousReport is the path of the report the dead child left.
    EXPECT_TRUE(readAll(next.previousReport()).contains(row.reported));
}

INSTANTIATE_TEST_SUITE_P(CrashReporter, FatalSignals,
    testing::Values(SignalRow { "a segmentation fault", SIGSEGV, "SIGSEGV" },
        SignalRow { "an abort", SIGABRT, "SIGABRT" }, SignalRow { "a bus error", SIGBUS, "SIGBUS" }),
    [](const testing::TestParamInfo<SignalRow>& info) {
        // The reported signal name, such as SIGSEGV, becomes the test name.
        std::string name;
        for (const char* c = info.param.reported; *c; ++c)
            name += *c;
        return name;
    });

TEST_F(CrashReporterTest, AnEarlierCrashIsToldOnceAndItsReportKept)
{
    EXPECT_DEATH(
        {
            CrashReporter reporter(m_directory);
            reporter.install();
            std::terminate();
        },
        "");
    QString kept;
    {
        CrashReporter second(m_directory);
        ASSERT_TRUE(second.install());
        // The path is kept while the second reporter is alive, so that after it is gone the file
        // can still be checked.
        kept = second.previousReport();
        EXPECT_TRUE(readAll(kept).contains("std::terminate"));
    }
    CrashReporter third(m_directory);
    ASSERT_TRUE(third.install());
    // The report is announced only to the first reporter installed after the crash.
    EXPECT_TRUE(third.previousReport().isEmpty());
    EXPECT_TRUE(QFile::exists(kept)) << "the report stays for whoever wants to read it";
}

TEST_F(CrashReporterTest, AFolderThatCannotBeMadeLeavesTheAppRunning)
{
    // A plain file where a folder is needed makes file/crash-reports impossible to create, so
    // install must answer false rather than stop the app.
    QFile blocker(path("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    CrashReporter reporter(path("file/crash-reports"));
    EXPECT_FALSE(reporter.install());
}

} // namespace
