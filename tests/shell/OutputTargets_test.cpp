// Where the command line's output goes: a regular file is replaced whole or not at all,
// a pipe or a device named as the output is written into and never replaced, and
// anything else is refused. Every output command goes the same way.
#include "shell/FamilyFile.h"
#include "support/CaseName.h"
#include "support/CommandRuns.h"
#include "support/FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include <gtest/gtest.h>

namespace {

const char* const familyJson = R"({"self": "Asha Rao", "father": "Vikram Rao", "mother": "Meera Rao",
    "siblings": ["Kiran", "Dev"], "spouse": "Nikhil", "children": ["Ira"],
    "uncles": [{"name": "Anil", "spouse": "Anita", "children": ["Ravi", "Sita", "Om"]}], "background": "#E91E63"})";

struct OutputCommand {
    const char* name;
    QStringList arguments; // %in is the input file
    const char* input; // "family" or "gedcom"
    const char* extension; // the output's name ends in it: render tells the format by it
    QByteArray starts; // what the output's bytes start with
};

class OutputTargets : public ::testing::TestWithParam<OutputCommand> {
protected:
    QTemporaryDir dir;

    // A PDF carries the time it was made; fixed, two runs in different seconds agree.
    void SetUp() override { qputenv("SOURCE_DATE_EPOCH", "1765584000"); }
    void TearDown() override { qunsetenv("SOURCE_DATE_EPOCH"); }

    QString input() const
    {
        const QString family = dir.filePath("Asha.and.Kiran.v2.json");
        if (!QFileInfo::exists(family)) {
            QFile file(family);
            EXPECT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(familyJson);
        }
        if (qstrcmp(GetParam().input, "family") == 0)
            return family;
        return QStringLiteral(KINVORA_TEST_DATA "/gedcom/royal92.ged");
    }

    QString named(const QString& stem) const
    {
        return dir.filePath(stem + u'.' + QLatin1String(GetParam().extension));
    }

    CommandRun run(const QString& output) const
    {
        QStringList args;
        for (QString a : GetParam().arguments)
            args << a.replace(QLatin1String("%in"), input());
        return runCommand(args << QStringLiteral("-o") << output);
    }
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

mode_t kindOf(const QString& path)
{
    struct stat info { };
    return ::stat(QFile::encodeName(path).constData(), &info) == 0 ? (info.st_mode & S_IFMT) : 0;
}

TEST_P(OutputTargets, APipeNamedAsTheOutputIsWrittenIntoTwiceAndStaysAPipe)
{
    const QString fifo = named("reader");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    for (int pass = 0; pass < 2; ++pass) {
        QByteArray received;
        // Both ends opened here first (a pipe held open for writing lets its reader
        // open at once), so the reader is there before the command writes, and it
        // ends once `held` closes, even when the pipe was replaced instead.
        const int held = ::open(QFile::encodeName(fifo).constData(), O_RDWR);
        ASSERT_GE(held, 0);
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_RDONLY);
        ASSERT_GE(fd, 0);
        std::thread reader([&] {
            char buffer[65536];
            for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
                received.append(buffer, n);
            ::close(fd);
        });
        const CommandRun r = run(fifo);
        ::close(held);
        reader.join();
        ASSERT_EQ(r.status, 0) << "pass " << pass << ": " << r.err.toStdString();
        EXPECT_TRUE(received.startsWith(GetParam().starts))
            << "pass " << pass << ": " << received.left(40).toStdString();
        EXPECT_GT(received.size(), 100) << "pass " << pass;
        EXPECT_EQ(kindOf(fifo), mode_t(S_IFIFO)) << "pass " << pass;
    }
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System | QDir::Hidden).size(), 2)
        << "nothing but the input and the pipe";
}

TEST_P(OutputTargets, AFullDeviceFailsLoudlyAndStaysADevice)
{
    if (!QFileInfo::exists("/dev/full"))
        GTEST_SKIP() << "this system has no /dev/full";
    // Named through a link, so the name tells render the format.
    const QString full = named("full");
    ASSERT_TRUE(QFile::link("/dev/full", full));
    for (int pass = 0; pass < 2; ++pass) {
        const CommandRun r = run(full);
        EXPECT_NE(r.status, 0) << "pass " << pass;
        EXPECT_TRUE(r.err.contains(full)) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String("No space left on device"))) << r.err.toStdString();
        EXPECT_EQ(kindOf("/dev/full"), mode_t(S_IFCHR)) << "pass " << pass;
    }
}

TEST_P(OutputTargets, AWriteCutShortLeavesTheEarlierFileAndSucceedsOnceThereIsRoom)
{
    const QString out = named("out.v1");
    ASSERT_EQ(run(out).status, 0);
    const QByteArray earlier = bytesOf(out);
    ASSERT_TRUE(earlier.startsWith(GetParam().starts));
    {
        // Below and above Qt's write buffer: the first shows only on the last flush.
        for (const rlim_t limit : { rlim_t(earlier.size() / 2), rlim_t(earlier.size() - 1) }) {
            FileSizeLimit full(limit);
            for (int pass = 0; pass < 2; ++pass) {
                const CommandRun r = run(out);
                EXPECT_NE(r.status, 0) << "limit " << limit << " pass " << pass;
                EXPECT_TRUE(r.err.contains(out)) << r.err.toStdString();
                EXPECT_EQ(bytesOf(out), earlier) << "limit " << limit << " pass " << pass;
            }
        }
    }
    ASSERT_EQ(run(out).status, 0) << "room again";
    EXPECT_EQ(bytesOf(out), earlier);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2)
        << "no temporary file is left";
}

TEST_P(OutputTargets, AFolderNamedAsTheOutputIsRefusedAndKept)
{
    const QString folder = named("charts");
    ASSERT_TRUE(QDir().mkpath(folder + "/inside"));
    const CommandRun r = run(folder);
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.err.contains(folder)) << r.err.toStdString();
    EXPECT_TRUE(QFileInfo(folder + "/inside").isDir());
}

INSTANTIATE_TEST_SUITE_P(EveryOutputCommand, OutputTargets,
    ::testing::Values(OutputCommand { "renderPng", { "render", "%in" }, "family", "png", "\x89PNG" },
        OutputCommand { "renderSvg", { "render", "%in" }, "family", "svg", "<?xml" },
        OutputCommand { "renderPdf", { "render", "%in" }, "family", "pdf", "%PDF" },
        OutputCommand { "renderPagedPdf", { "render", "%in", "--paper", "A4" }, "family", "pdf", "%PDF" },
        OutputCommand { "import", { "import", "%in" }, "gedcom", "json", "{" },
        OutputCommand { "exportGedcom", { "export-gedcom", "%in" }, "family", "ged", "0 HEAD" }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
