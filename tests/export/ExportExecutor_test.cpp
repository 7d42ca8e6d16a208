#include "export/ExportExecutor.h"
#include "support/CaseName.h"
#include "support/FailingDevice.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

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
    const Result<QImage> outcome = ExportExecutor::run(ExportJob::toFile(smallScene(), path, c.format, 2.0));
    ASSERT_TRUE(outcome.ok()) << outcome.error().toStdString();
    EXPECT_TRUE(contents(path).startsWith(c.startsWith));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList { c.fileName }) << "no temporary file left";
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
    const Result<QImage> outcome = ExportExecutor::run(ExportJob::toFile(smallScene(), path, ExportFormat::Png, 1000));
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().contains(QStringLiteral("megapixels"))) << outcome.error().toStdString();
    EXPECT_EQ(contents(path), "earlier");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST(ExportExecutor, AFolderThatDoesNotExistIsNamed)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/chart.svg"));
    const Result<QImage> outcome = ExportExecutor::run(ExportJob::toFile(smallScene(), path, ExportFormat::Svg));
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().startsWith(QStringLiteral("cannot write ") + path)) << outcome.error().toStdString();
}

class ExportToFullDevice : public ::testing::TestWithParam<FileCase> { };

TEST_P(ExportToFullDevice, FailsWithTheDevicesOwnWords)
{
    FailingDevice full(100);
    const Result<QImage> outcome
        = ExportExecutor::run(ExportJob::toDevice(smallScene(), &full, GetParam().format));
    ASSERT_FALSE(outcome.ok());
    EXPECT_TRUE(outcome.error().contains(QStringLiteral("No space left on device"))) << outcome.error().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Formats, ExportToFullDevice,
    ::testing::Values(FileCase { "png", "", ExportFormat::Png, "" }, FileCase { "svg", "", ExportFormat::Svg, "" }),
    RowName());

TEST(ExportExecutor, AnImageJobDrawsInMemoryWithOrWithoutTheBackground)
{
    const Result<QImage> over = ExportExecutor::run(ExportJob::toImage(smallScene(), 0.5));
    ASSERT_TRUE(over.ok()) << over.error().toStdString();
    EXPECT_EQ(over->size(), QSize(150, 100));
    EXPECT_EQ(over->pixelColor(1, 1), QColor(0x60, 0x7D, 0x8B));
    const Result<QImage> alone = ExportExecutor::run(ExportJob::toImage(smallScene(), 0.5, false));
    ASSERT_TRUE(alone.ok()) << alone.error().toStdString();
    EXPECT_EQ(alone->pixelColor(1, 1).alpha(), 0);
    EXPECT_EQ(alone->pixelColor(75, 40), QColor(Qt::black));
}

TEST(ExportExecutor, AJobWithoutAChartOrATargetSaysSo)
{
    EXPECT_FALSE(ExportExecutor::run(ExportJob::toImage(nullptr)).ok());
    ExportJob nowhere = ExportJob::toFile(smallScene(), QString(), ExportFormat::Png);
    EXPECT_FALSE(ExportExecutor::run(nowhere).ok());
}

} // namespace
