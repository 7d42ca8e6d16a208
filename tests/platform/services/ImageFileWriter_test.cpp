/*
 * Tests ImageFileWriter. writePng writes a QImage as a PNG at a path and returns a Result<void>
 * whose error names the path. writePngInBackground does the same and answers later through a
 * callback on the context's thread. temporaryPictureName reserves unique file names. The checks
 * cover replacing an earlier file whole, failures that leave the earlier file and no temporary
 * entries behind, and a write that succeeds once a missing folder is made. Most checks end by
 * listing the temporary directory to make sure only the expected file remains.
 */
#include "platform/services/ImageFileWriter.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>

#include <optional>

namespace {

// Builds an RGB32 image of one colour.
QImage filled(QSize size, QRgb color)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

QStringList entries(const QTemporaryDir& dir)
{
    // Includes hidden entries, so a leftover temporary file starting with a dot would appear in
    // the list.
    return QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

TEST(ImageFileWriter, ASecondWriteReplacesTheFirstPictureWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Asha.and.Kiran.png"));
    ASSERT_TRUE(ImageFileWriter::writePng(filled(QSize(30, 10), qRgb(200, 0, 0)), path).ok());
    // A different size and colour from the first image, so a partial overwrite would show.
    const Result<void> again = ImageFileWriter::writePng(filled(QSize(12, 40), qRgb(0, 0, 200)), path);
    ASSERT_TRUE(again.ok()) << again.error().toStdString();
    const QImage stored(path);
    EXPECT_EQ(stored.size(), QSize(12, 40));
    // y 30 lies beyond the first image's 10 rows, so only the new image can supply this pixel.
    EXPECT_EQ(stored.pixel(3, 30), qRgb(0, 0, 200));
    EXPECT_EQ(entries(dir), QStringList { "Asha.and.Kiran.png" }) << "no temporary file left";
}

TEST(ImageFileWriter, AFailedWriteLeavesTheEarlierPictureAndNothingElse)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chart.png"));
    ASSERT_TRUE(ImageFileWriter::writePng(filled(QSize(8, 8), qRgb(1, 2, 3)), path).ok());
    // Twice: a failure must not spoil the one after it.
    for (int attempt = 1; attempt <= 2; ++attempt) {
        // A default QImage is null and cannot be written, which makes writePng fail.
        const Result<void> failed = ImageFileWriter::writePng(QImage(), path);
        ASSERT_FALSE(failed.ok()) << "a null picture was written, attempt " << attempt;
        // The message contains the path in native separators, as a user would see it.
        EXPECT_TRUE(failed.error().contains(QDir::toNativeSeparators(path))) << failed.error().toStdString();
    }
    // The earlier picture survives both failed attempts untouched.
    EXPECT_EQ(QImage(path).pixel(4, 4), qRgb(1, 2, 3));
    EXPECT_EQ(entries(dir), QStringList { "chart.png" });
    EXPECT_TRUE(ImageFileWriter::writePng(filled(QSize(8, 8), qRgb(9, 9, 9)), path).ok())
        << "works again after";
    EXPECT_EQ(QImage(path).pixel(4, 4), qRgb(9, 9, 9));
}

TEST(ImageFileWriter, AFolderThatIsMissingIsNamedAndOnceMadeTheWriteWorks)
{
    QTemporaryDir dir;
    // The shared folder does not exist, and writePng does not create it.
    const QString path = dir.filePath(QStringLiteral("shared/chart.png"));
    const Result<void> failed = ImageFileWriter::writePng(filled(QSize(4, 4), qRgb(5, 5, 5)), path);
    ASSERT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error().contains(QDir::toNativeSeparators(path))) << failed.error().toStdString();
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("shared"))));
    EXPECT_TRUE(ImageFileWriter::writePng(filled(QSize(4, 4), qRgb(5, 5, 5)), path).ok());
    EXPECT_EQ(QImage(path).size(), QSize(4, 4));
}

// Holds a background write's answer and the thread that delivered it.
struct BackgroundAnswer {
    std::optional<Result<void>> result;
    QThread* thread = nullptr;
};

TEST(ImageFileWriter, InTheBackgroundEachAnswerComesLaterOnTheCallersThread)
{
    QTemporaryDir dir;
    QObject context;
    BackgroundAnswer good;
    BackgroundAnswer bad;
    const QString goodPath = dir.filePath(QStringLiteral("good.png"));
    ImageFileWriter::writePngInBackground(
        filled(QSize(6, 3), qRgb(0, 99, 0)), goodPath, &context, [&](const Result<void>& r) {
            good.result = r;
            good.thread = QThread::currentThread();
        });
    ImageFileWriter::writePngInBackground(filled(QSize(6, 3), qRgb(0, 99, 0)),
        dir.filePath(QStringLiteral("missing/bad.png")), &context, [&](const Result<void>& r) {
            bad.result = r;
            bad.thread = QThread::currentThread();
        });
    // Neither callback may run inside the call that queued the write.
    EXPECT_FALSE(good.result.has_value() || bad.result.has_value()) << "answered inside the call";
    ASSERT_TRUE(QTest::qWaitFor([&] { return good.result.has_value() && bad.result.has_value(); }, 10000));
    EXPECT_TRUE(good.result->ok());
    EXPECT_FALSE(bad.result->ok());
    EXPECT_EQ(good.thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(bad.thread, QCoreApplication::instance()->thread());
    EXPECT_EQ(QImage(goodPath).pixel(2, 1), qRgb(0, 99, 0));
}

TEST(ImageFileWriter, TemporaryPictureNamesAreReservedAndNeverShared)
{
    // Each call creates its file to reserve the name, so the test removes both files afterwards.
    const QString first = ImageFileWriter::temporaryPictureName();
    const QString second = ImageFileWriter::temporaryPictureName();
    EXPECT_NE(first, second);
    for (const QString& name : { first, second }) {
        EXPECT_TRUE(QFileInfo::exists(name)) << "reserved by creating it: " << name.toStdString();
        EXPECT_TRUE(name.endsWith(QStringLiteral(".png"))) << name.toStdString();
        QFile::remove(name);
    }
}

} // namespace
