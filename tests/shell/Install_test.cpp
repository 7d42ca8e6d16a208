/*
 * Installs the built project once into a temporary prefix with cmake --install, then inspects what
 * landed. That covers the program, the launcher entry, metainfo and icons, and the two plugin
 * modules beside the window program. It also checks the version string and where the app writes
 * its data when run. The Installed fixture keeps the prefix and the install result in static
 * members made in SetUpTestSuite, so the install runs once for the whole suite. Each test's SetUp
 * stops that test if the install did not exit with 0. The two validators run only when found on
 * the PATH.
 */
#include "export/ui/PrintModule.h"
#include "platform/CameraModule.h"
#include "support/CommandRuns.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPluginLoader>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QString appId = QStringLiteral(KINVORA_APP_ID);

// status stays -1 when the process timed out or did not exit normally; output holds standard
// output and error merged.
struct ProcessRun {
    int status = -1;
    QString output;
};

// An empty environment leaves the child with the test's own environment.
ProcessRun run(
    const QString& program, const QStringList& arguments, const QProcessEnvironment& environment = {})
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    if (!environment.isEmpty())
        process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Waits up to two minutes. On a timeout the default ProcessRun comes back, with status -1 and
    // no output.
    if (!process.waitForFinished(120000))
        return {};
    // A crash also gives -1, but keeps whatever the program printed, for the failure message.
    return { process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
        QString::fromUtf8(process.readAll()) };
}

QString readAll(const QString& path)
{
    QFile file(path);
    // An unreadable file gives an empty string, so the contains() checks on it simply fail.
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// One installation into a temporary prefix, shared by the tests below.
class Installed : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_prefix = new QTemporaryDir;
        // The install's own output is kept in s_install so each test can print it when the install
        // failed.
        s_install = new ProcessRun(run(QStringLiteral(KINVORA_CMAKE),
            { "--install", QStringLiteral(KINVORA_BUILD_DIR), "--prefix", s_prefix->path() }));
    }
    static void TearDownTestSuite()
    {
        delete s_install;
        delete s_prefix;
    }
    // The check runs per test rather than in SetUpTestSuite, so every test stops and reports the
    // install output when the install failed.
    void SetUp() override { ASSERT_EQ(s_install->status, 0) << s_install->output.toStdString(); }

    static QString path(const QString& relative) { return s_prefix->filePath(relative); }

    static QTemporaryDir* s_prefix;
    static ProcessRun* s_install;
};

QTemporaryDir* Installed::s_prefix = nullptr;
ProcessRun* Installed::s_install = nullptr;

TEST_F(Installed, FilesLandInTheirXdgPlaces)
{
    EXPECT_TRUE(QFileInfo(path("bin/kinvora-tree")).isExecutable());
    EXPECT_TRUE(QFile::exists(path("share/applications/" + appId + ".desktop")));
    EXPECT_TRUE(QFile::exists(path("share/metainfo/" + appId + ".metainfo.xml")));
    EXPECT_TRUE(readAll(path("share/icons/hicolor/scalable/apps/" + appId + ".svg")).contains("<svg"));
    // Every hicolor size from 16 to 512 must have its own PNG of exactly that size.
    for (int size : { 16, 24, 32, 48, 64, 128, 256, 512 }) {
        const QImage icon(path(QStringLiteral("share/icons/hicolor/%1x%1/apps/").arg(size) + appId + ".png"));
        EXPECT_EQ(icon.size(), QSize(size, size)) << size;
        // A missing file loads as a null image and already fails the size check. The alpha of the
        // centre pixel then tells a drawn icon from a transparent one.
        EXPECT_GT(qAlpha(icon.pixel(size / 2, size / 2)), 0) << "the icon is drawn, not blank";
    }
}

TEST_F(Installed, LauncherEntryNamesTheAppItsProgramAndItsIcon)
{
    // The .desktop file is read as INI, so its [Desktop Entry] group gives the launcher's keys.
    QSettings entry(path("share/applications/" + appId + ".desktop"), QSettings::IniFormat);
    entry.beginGroup("Desktop Entry");
    EXPECT_EQ(entry.value("Name").toString(), "Kinvora Tree");
    EXPECT_FALSE(entry.value("Comment").toString().isEmpty());
    // The window program itself, where this installation put it: no hop through the command line.
    const QString program = entry.value("Exec").toString();
    // canonicalFilePath resolves links and relative parts; it is empty for a missing file, so the
    // executable check below is what catches a program that is not there.
    EXPECT_EQ(QFileInfo(program).canonicalFilePath(),
        QFileInfo(path("libexec/kinvora-tree/kinvora-tree-app")).canonicalFilePath())
        << program.toStdString();
    EXPECT_TRUE(QFileInfo(program).isExecutable());
    EXPECT_EQ(entry.value("Icon").toString(), appId);
    EXPECT_FALSE(entry.value("Categories").toString().isEmpty());
}

// The window program loads the camera and printing from beside itself on first use.
TEST_F(Installed, TheCameraAndPrintingModulesLieBesideTheWindowProgram)
{
    struct Module {
        const char* file;
        const char* interface;
    };
    for (const Module& module : { Module { "kinvora-camera.so", KinvoraCameraModule_iid },
             Module { "kinvora-print.so", KinvoraPrintModule_iid } }) {
        QPluginLoader loader(path(QStringLiteral("libexec/kinvora-tree/") + module.file));
        // metaData() reads the plugin's embedded IID without loading it. load() then shows the
        // module's libraries resolve from the installed place.
        EXPECT_EQ(loader.metaData().value("IID").toString(), module.interface) << module.file;
        EXPECT_TRUE(loader.load()) << module.file << ": " << loader.errorString().toStdString();
    }
}

TEST_F(Installed, VersionAgreesWithTheProject)
{
    const ProcessRun version = run(path("bin/kinvora-tree"), { "--version" });
    EXPECT_EQ(version.status, 0);
    // trimmed() drops the trailing newline, so the output must be exactly the program name and the
    // project version.
    EXPECT_EQ(version.output.trimmed(), QStringLiteral("kinvora-tree " KINVORA_PROJECT_VERSION));
    const QString metainfo = readAll(path("share/metainfo/" + appId + ".metainfo.xml"));
    // The metainfo must carry the same project version as the program's own --version output.
    EXPECT_TRUE(metainfo.contains(QStringLiteral("version=\"" KINVORA_PROJECT_VERSION "\"")));
}

TEST_F(Installed, LauncherEntryPassesTheFreedesktopValidator)
{
    const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
    if (validator.isEmpty())
        GTEST_SKIP() << "desktop-file-validate is not installed (scripts/setup installs it)";
    const ProcessRun result = run(validator, { path("share/applications/" + appId + ".desktop") });
    EXPECT_EQ(result.status, 0) << result.output.toStdString();
    // A zero status is not taken alone: the output is also searched for the word error.
    EXPECT_FALSE(result.output.contains("error")) << result.output.toStdString();
}

TEST_F(Installed, MetainfoPassesTheAppStreamValidator)
{
    const QString validator = QStandardPaths::findExecutable("appstreamcli");
    if (validator.isEmpty())
        GTEST_SKIP() << "appstreamcli is not installed (scripts/setup installs it)";
    const ProcessRun result
        = run(validator, { "validate", "--no-net", path("share/metainfo/" + appId + ".metainfo.xml") });
    EXPECT_EQ(result.status, 0) << result.output.toStdString();
}

TEST_F(Installed, TheAppKeepsItsDataInTheUsersDataFolderNotBesideTheProgram)
{
    QTemporaryDir home;
    // firstFrameEnvironment builds the run's environment from a temporary home, and the data paths
    // checked below lie under that home.
    QProcessEnvironment environment = firstFrameEnvironment(home.path());
    // The bin folder is listed before the run, so any file the app drops beside the program shows
    // up as a difference.
    const QStringList before = QDir(path("bin")).entryList(QDir::Files);

    const ProcessRun app = run(path("bin/kinvora-tree"), {}, environment);

    EXPECT_EQ(app.status, 0) << app.output.toStdString();
    EXPECT_TRUE(QFile::exists(home.filePath(".local/share/Kinvora Tree/logs/analytics.log")));
    EXPECT_TRUE(QDir(home.filePath(".local/share/Kinvora Tree/crash-reports")).exists());
    // An existing but empty crash-reports folder separates a folder made at start from a report
    // written by a failed run.
    EXPECT_TRUE(
        QDir(home.filePath(".local/share/Kinvora Tree/crash-reports")).entryList(QDir::Files).isEmpty())
        << "a clean exit leaves no report";
    EXPECT_EQ(QDir(path("bin")).entryList(QDir::Files), before);
}

} // namespace
