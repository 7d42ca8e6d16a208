// The window program starts without the camera's and the printer's libraries: they
// come with their modules, the first time the user wants them. Checked on the built
// program as it starts and quits after its first frame, through the dynamic loader's
// own list of the files it opened.
#include "support/CaseName.h"
#include "support/CommandRuns.h"

#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The base names ("libQt6Widgets.so.6") of every library the loader opened.
struct StartRun {
    int status = -1;
    QString output;
    QSet<QString> libraries;
};

StartRun startAndQuit()
{
    QTemporaryDir home;
    QProcessEnvironment environment = firstFrameEnvironment(home.path());
    environment.insert("LD_DEBUG", "files");
    QProcess app;
    app.setProcessEnvironment(environment);
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(QStringLiteral(KINVORA_APP_BINARY), {});
    StartRun run;
    if (!app.waitForFinished(60000))
        return run;
    run.status = app.exitStatus() == QProcess::NormalExit ? app.exitCode() : -1;
    run.output = QString::fromLocal8Bit(app.readAll());
    // "  1234:\tfile=libQt6Widgets.so.6 [0];  needed by ..." and "... dynamically loaded by ..."
    static const QRegularExpression opened(QStringLiteral("file=(\\S+)"));
    for (const QRegularExpressionMatch& match : opened.globalMatch(run.output))
        run.libraries.insert(match.captured(1).section(u'/', -1));
    return run;
}

const StartRun& started()
{
    static const StartRun run = startAndQuit();
    return run;
}

bool opened(const QString& library)
{
    for (const QString& name : started().libraries)
        if (name.startsWith(library + QStringLiteral(".so")))
            return true;
    return false;
}

struct LibraryRow {
    const char* name;
    const char* library;
    bool atStart;
};

class StartupLibraries : public testing::TestWithParam<LibraryRow> { };

TEST_P(StartupLibraries, AreOpenedOnlyWhenTheWindowNeedsThem)
{
    const LibraryRow& row = GetParam();
    ASSERT_EQ(started().status, 0) << started().output.right(2000).toStdString();
    EXPECT_EQ(opened(QString::fromLatin1(row.library)), row.atStart)
        << row.library << " among: " << QStringList(started().libraries.values()).join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(WindowProgram, StartupLibraries,
    testing::Values(LibraryRow { "the widgets are there from the start", "libQt6Widgets", true },
        LibraryRow { "the platform plugin is loaded as the window opens", "libqoffscreen", true },
        LibraryRow { "no multimedia for the camera", "libQt6Multimedia", false },
        LibraryRow { "no multimedia widgets for the viewfinder", "libQt6MultimediaWidgets", false },
        LibraryRow { "no print support", "libQt6PrintSupport", false },
        LibraryRow { "no camera module", "kinvora-camera", false },
        LibraryRow { "no print module", "kinvora-print", false }),
    RowName());

} // namespace
