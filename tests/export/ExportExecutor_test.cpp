/*
 * Checks ExportExecutor::run on file, device and in-memory image jobs, each drawing the small
 * chart from smallScene. File jobs are judged by the file's opening bytes, by the folder holding
 * exactly the expected names afterwards, and by the error text when a run is refused. A failed run
 * must leave an earlier file and its folder as they were. Later runs, whether to the same path or
 * to other targets, must succeed as if the failure had not happened.
 */
#include "export/ExportExecutor.h"
#include "support/CaseName.h"
#include "support/FailingDevice.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The frame sits at the origin and is 300 by 200, so scale s gives a picture of 300s by 200s
// pixels. The box covers x 100 to 200 and y 50 to 150.
std::shared_ptr<const ChartScene> smallScene()
{
    auto scene = std::make_shared<ChartScene>();
    scene->frame = QRectF(0, 0, 300, 200);
    scene->background = QStringLiteral("#607D8B");
    SceneView box;
    box.center = QPointF(150, 100);
    box.size = QSizeF(100, 100);
    scene->views = { box };
    scene->connectors = { QRectF(0, 100, 300, 3) };
    return scene;
}

// A file that cannot be opened reads as an empty array, so a startsWith check on it simply fails.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

struct FileCase {
    const char* name;
    const char* fileName;
    ExportFormat format;
    const char* startsWith;
};

class ExportToFile : public ::testing::TestWithParam<FileCase> { };

TEST_P(ExportToFile, WritesTheWholeFileAndNothingElse)
{
    QTemporaryDir dir;
    const FileCase& c = GetParam();
    const QString path = dir.filePath(c.fileName);
    // Scale 2.0 on the 300 by 200 frame asks for 600 by 400 pixels in the raster case.
    const Result<QImage> outcome = ExportExecutor::run(ExportJob::toFile(smallScene(), path, c.format, 2.0));
    ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
    EXPECT_TRUE(contents(path).startsWith(c.startsWith));
    // Only the one expected name may be listed, so any extra file left over from writing would
    // fail this check.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { c.fileName })
        << "no temporary file left";
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportToFile,
    ::testing::Values(FileCase { "png", "chart.png", ExportFormat::Png, "\x89PNG" },
        FileCase { "svg", "chart.svg", ExportFormat::Svg, "<?xml" },
        FileCase { "pdf", "chart.pdf", ExportFormat::Pdf, "%PDF" }),
    RowName());

TEST(ExportExecutor, ARefusedExportLeavesTheEarlierFileAlone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    QFile earlier(path);
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("earlier");
    earlier.close();
    // Scale 1000 asks for 300000 by 200000 pixels, which the run refuses with a message about
    // megapixels. The file at the path must still hold the seven bytes written above.
    const Result<QImage> outcome
        = ExportExecutor::run(ExportJob::toFile(smallScene(), path, ExportFormat::Png, 1000));
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().contains(QStringLiteral("megapixels"))) << outcome.error().toStdString();
    EXPECT_EQ(contents(path), "earlier");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(ExportExecutor, AFolderThatDoesNotExistIsNamed)
{
    QTemporaryDir dir;
    // The subfolder is never made, so the file cannot be created, and the error must begin with
    // the full path that could not be written.
    const QString path = dir.filePath(QStringLiteral("missing/chart.svg"));
    const Result<QImage> outcome
        = ExportExecutor::run(ExportJob::toFile(smallScene(), path, ExportFormat::Svg));
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().startsWith(QStringLiteral("cannot write ") + path))
        << outcome.error().toStdString();
}

// FileCase is reused here, but only name and format matter; the file name and the expected start
// are left empty.
class ExportToFullDevice : public ::testing::TestWithParam<FileCase> { };

TEST_P(ExportToFullDevice, FailsWithTheDevicesOwnWords)
{
    FailingDevice full(100);
    const Result<QImage> outcome
        = ExportExecutor::run(ExportJob::toDevice(smallScene(), &full, GetParam().format));
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().contains(QStringLiteral("No space left on device")))
        << outcome.error().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportToFullDevice,
    ::testing::Values(
        FileCase { "png", "", ExportFormat::Png, "" }, FileCase { "svg", "", ExportFormat::Svg, "" }),
    RowName());

TEST(ExportExecutor, AnImageJobDrawsInMemoryWithOrWithoutTheBackground)
{
    // Scale 0.5 gives 150 by 100 pixels. Pixel (1,1) lies outside the box, so with the background
    // drawn it takes the background colour #607D8B.
    const Result<QImage> over = ExportExecutor::run(ExportJob::toImage(smallScene(), 0.5));
    ASSERT_TRUE(over.ok()) << over.error().toStdString();
    EXPECT_EQ(over->size(), QSize(150, 100));
    EXPECT_EQ(over->pixelColor(1, 1), QColor(0x60, 0x7D, 0x8B));
    // The false argument leaves the background out, so (1,1) is fully transparent. (75,40) falls
    // inside the box, which at half scale covers x 50 to 100 and y 25 to 75, and is black.
    const Result<QImage> alone = ExportExecutor::run(ExportJob::toImage(smallScene(), 0.5, false));
    ASSERT_TRUE(alone.ok()) << alone.error().toStdString();
    EXPECT_EQ(alone->pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(alone->pixelColor(75, 40), QColor(Qt::black));
}

TEST(ExportExecutor, AJobWithoutAChartOrATargetSaysSo)
{
    // One job has a null scene and the other has an empty path; each must come back as a failed
    // result.
    EXPECT_FALSE(ExportExecutor::run(ExportJob::toImage(nullptr)).ok());
    ExportJob nowhere = ExportJob::toFile(smallScene(), QString(), ExportFormat::Png);
    EXPECT_FALSE(ExportExecutor::run(nowhere).ok());
}

// Whatever is at `path` decoded as an image (null when it is not one).
QImage imageAt(const QString& path)
{
    return QImage(path);
}

TEST(ExportExecutor, ASecondRunOverTheSameFileReplacesItWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("family.tree.v2.png"));
    // Scale 2.0 gives 600 by 400 and scale 0.5 gives 150 by 100, so the size read back tells which
    // run wrote the file.
    ASSERT_TRUE(ExportExecutor::run(ExportJob::toFile(smallScene(), path, ExportFormat::Png, 2.0)).ok());
    ASSERT_EQ(imageAt(path).size(), QSize(600, 400));
    const Result<QImage> again
        = ExportExecutor::run(ExportJob::toFile(smallScene(), path, ExportFormat::Png, 0.5));
    ASSERT_TRUE(again.ok()) << again.error().toStdString();
    EXPECT_EQ(imageAt(path).size(), QSize(150, 100)) << "the second picture, not the first";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList { "family.tree.v2.png" });
}

// A run that fails, then the same run once its cause is gone. Each is run twice, so
// a runner that kept something of a failure would show it on the second run.
struct AfterFailureCase {
    const char* name;
    const char* fileName; // under the temporary folder
    // Scale for the failing runs only; the runs after mendIt use 1.0 and 1.5.
    double brokenScale;
    void (*breakIt)(const QString& path); // before the failing runs
    void (*mendIt)(const QString& path);
    const char* cause; // in the failure's message
};

// Lets googletest print a row by its name instead of by its raw bytes.
void PrintTo(const AfterFailureCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExportAfterFailure : public ::testing::TestWithParam<AfterFailureCase> { };

TEST_P(ExportAfterFailure, FailsWhileTheCauseIsThereAndWritesOnceItIsGone)
{
    const AfterFailureCase& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(row.fileName));
    row.breakIt(path);
    // A snapshot after breakIt, with folders and hidden entries included. Each failing run must
    // leave the folder exactly like this.
    const QStringList before
        = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    for (int run = 1; run <= 2; ++run) {
        const Result<QImage> failed
            = ExportExecutor::run(ExportJob::toFile(smallScene(), path, ExportFormat::Png, row.brokenScale));
        ASSERT_FALSE(failed.ok()) << "run " << run;
        EXPECT_TRUE(failed.error().contains(QString::fromUtf8(row.cause))) << failed.error().toStdString();
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), before)
            << "a failed run leaves nothing behind (run " << run << ")";
    }
    row.mendIt(path);
    // Scales 1.0 and 1.5 give 300 by 200 and 450 by 300 pixels, so the second write is seen to
    // replace the first.
    for (double scale : { 1.0, 1.5 }) {
        const Result<QImage> written
            = ExportExecutor::run(ExportJob::toFile(smallScene(), path, ExportFormat::Png, scale));
        ASSERT_TRUE(written.ok()) << written.error().toStdString();
        EXPECT_EQ(imageAt(path).size(), (QSizeF(300, 200) * scale).toSize());
    }
    // This is the file's own folder, which for the first row is the out.d folder made by mendIt.
    EXPECT_EQ(QDir(QFileInfo(path).absolutePath()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QFileInfo(path).fileName() })
        << "no temporary file left";
}

// The rows fail on a missing folder, on a folder standing at the file's own path, and on scale
// 1000. The last row's mendIt does nothing because the later runs bring their own scales.
INSTANTIATE_TEST_SUITE_P(ExportExecutor, ExportAfterFailure,
    ::testing::Values(
        AfterFailureCase { "the folder does not exist until it is made", "out.d/chart.v1.png", 1.0,
            [](const QString&) {}, [](const QString& path) { QDir().mkpath(QFileInfo(path).absolutePath()); },
            "cannot write" },
        AfterFailureCase { "a folder stands at the file's name until it is removed", "chart.final.png", 1.0,
            [](const QString& path) { QDir().mkpath(path); },
            [](const QString& path) { QDir(path).removeRecursively(); }, "cannot write" },
        AfterFailureCase { "a scale beyond the pixel budget, then one within it", "chart..png", 1000.0,
            [](const QString&) {}, [](const QString&) {}, "megapixels" }),
    RowName());

struct DottedNameCase {
    const char* name;
    const char* fileName;
    ExportFormat format;
    const char* startsWith;
};

void PrintTo(const DottedNameCase& row, std::ostream* out)
{
    *out << row.name;
}

class ExportDottedName : public ::testing::TestWithParam<DottedNameCase> { };

TEST_P(ExportDottedName, IsWrittenUnderExactlyThatName)
{
    const DottedNameCase& row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QString::fromUtf8(row.fileName));
    // Twice: the second run finds the first's file at the name.
    for (int run = 1; run <= 2; ++run) {
        const Result<QImage> outcome = ExportExecutor::run(ExportJob::toFile(smallScene(), path, row.format));
        ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
    }
    EXPECT_TRUE(contents(path).startsWith(row.startsWith));
    // Hidden entries are listed so that the name starting with a dot shows up. The list must be
    // exactly the row's name, with nothing added or cut from it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
        QStringList { QString::fromUtf8(row.fileName) });
}

INSTANTIATE_TEST_SUITE_P(ExportExecutor, ExportDottedName,
    ::testing::Values(DottedNameCase { "several dots before the extension", "Asha.and.Kiran.2026.05.01.png",
                          ExportFormat::Png, "\x89PNG" },
        DottedNameCase {
            "another format's extension inside the name", "chart.png.svg", ExportFormat::Svg, "<?xml" },
        DottedNameCase { "two dots in a row", "family..tree.pdf", ExportFormat::Pdf, "%PDF" },
        DottedNameCase { "a name that starts with a dot", ".chart.v2.svg", ExportFormat::Svg, "<?xml" }),
    RowName());

// The sequence is a failed device run, then an SVG run to a buffer, then an image at scale 0.25,
// which gives 75 by 50 from the 300 by 200 frame.
TEST(ExportExecutor, AFailedDeviceRunDoesNotSpoilTheNextRunsToOtherTargets)
{
    FailingDevice full(100);
    ASSERT_FALSE(ExportExecutor::run(ExportJob::toDevice(smallScene(), &full, ExportFormat::Png)).ok());
    QBuffer buffer;
    ASSERT_TRUE(buffer.open(QIODevice::WriteOnly));
    const Result<QImage> toBuffer
        = ExportExecutor::run(ExportJob::toDevice(smallScene(), &buffer, ExportFormat::Svg));
    ASSERT_TRUE(toBuffer.ok()) << toBuffer.error().toStdString();
    EXPECT_TRUE(buffer.data().startsWith("<?xml"));
    const Result<QImage> image = ExportExecutor::run(ExportJob::toImage(smallScene(), 0.25));
    ASSERT_TRUE(image.ok());
    EXPECT_EQ(image->size(), QSize(75, 50));
}

} // namespace
