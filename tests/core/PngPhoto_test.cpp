/*
 * Checks that PngPhoto finds the PNG signature without moving the file position, reports the size
 * and stored bits per pixel, and decodes the picture once into the expected format and colours.
 * The tests write their PNGs with Qt in several pixel formats. One test opens a file whose
 * position has already been moved, and another feeds in plain text that must be refused with a
 * message. After a successful read, a second read must fail with a message rather than decode
 * again.
 */
#include "core/PngPhoto.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

// 7 x 3, its left column one colour and the rest another, so a picture read
// mirrored or turned shows it.
QImage leftAndRest(QImage::Format format, QColor left, QColor rest)
{
    // The picture is drawn in ARGB32 and converted only at the end, so the same two-colour pattern
    // reaches every written format; the grey rows use grey colours so the conversion keeps the
    // probed values.
    QImage image(7, 3, QImage::Format_ARGB32);
    image.fill(rest);
    for (int y = 0; y < image.height(); ++y)
        image.setPixelColor(0, y, left);
    return image.convertToFormat(format);
}

struct KindCase {
    const char* name;
    QImage::Format written;
    QColor left;
    QColor rest;
    QImage::Format read;
    // Bits per pixel as PngPhoto reports them from the file: the table expects 32 for the
    // eight-bit formats, grey included, and 64 for both sixteen-bit ones.
    int storedBits;
};

// Lets gtest print a failing row by its name instead of as raw bytes.
void PrintTo(const KindCase& row, std::ostream* out)
{
    *out << row.name;
}

class PngPhotoKind : public ::testing::TestWithParam<KindCase> { };

TEST_P(PngPhotoKind, IsReadOnceAtItsSizeWithItsColoursAndNotASecondTime)
{
    const KindCase& c = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.of.Asha.png"));
    // The file is written by Qt's own PNG writer, so a failure here means the temporary directory
    // was unusable, and the test stops.
    ASSERT_TRUE(leftAndRest(c.written, c.left, c.rest).save(path, "png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The open that follows starts where the file stands, so the signature check must not leave
    // the position past the signature.
    ASSERT_TRUE(PngPhoto::hasSignature(file));
    EXPECT_EQ(file.pos(), 0) << "the signature check keeps the position";

    Result<PngPhoto> photo = PngPhoto::open(file);
    ASSERT_TRUE(photo.ok()) << photo.error().toStdString();
    EXPECT_EQ(photo->size(), QSize(7, 3));
    // Stored bits per pixel come from the file header, before any decoding.
    EXPECT_EQ(photo->storedBitsPerPixel(), c.storedBits);
    const Result<QImage> image = photo->read();
    ASSERT_TRUE(image.ok()) << image.error().toStdString();
    // The decoded format is not always the written one: grey comes back as RGB32, and sixteen bits
    // a channel comes back as ARGB32.
    EXPECT_EQ(image->format(), c.read);
    EXPECT_EQ(image->size(), QSize(7, 3));
    // (0, 2) is the bottom of the left column and (6, 0) the top-right corner, so a mirrored or
    // upside-down read swaps which colour appears where.
    EXPECT_EQ(image->pixelColor(0, 2), c.left);
    EXPECT_EQ(image->pixelColor(6, 0), c.rest);

    // The decoded data is handed out once; a second call must fail and say so.
    const Result<QImage> again = photo->read();
    ASSERT_FALSE(again.ok()) << "a second read decodes nothing";
    EXPECT_TRUE(again.error().contains(QStringLiteral("already read"))) << again.error().toStdString();
}

INSTANTIATE_TEST_SUITE_P(PngPhoto, PngPhotoKind,
    ::testing::Values(KindCase { "opaque colour", QImage::Format_RGB32, QColor(200, 30, 10),
                          QColor(10, 40, 220), QImage::Format_RGB32, 32 },
        KindCase { "colour with transparency", QImage::Format_ARGB32, QColor(0, 255, 0, 255),
            QColor(0, 0, 0, 0), QImage::Format_ARGB32, 32 },
        KindCase { "grey", QImage::Format_Grayscale8, QColor(30, 30, 30), QColor(220, 220, 220),
            QImage::Format_RGB32, 32 },
        KindCase { "sixteen bits a channel with transparency", QImage::Format_RGBA64, QColor(255, 0, 0, 255),
            QColor(0, 0, 255, 255), QImage::Format_ARGB32, 64 },
        KindCase { "sixteen bits of grey", QImage::Format_Grayscale16, QColor(0, 0, 0), QColor(255, 255, 255),
            QImage::Format_RGB32, 64 }),
    RowName());

TEST(PngPhoto, IsReadFromTheFilesStartWhereverTheFileStands)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.png"));
    ASSERT_TRUE(leftAndRest(QImage::Format_RGB32, Qt::red, Qt::blue).save(path, "png"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Moves the position 20 bytes into the file, past the eight-byte signature, so open must go
    // back to the start itself.
    file.read(20);
    Result<PngPhoto> photo = PngPhoto::open(file);
    ASSERT_TRUE(photo.ok()) << photo.error().toStdString();
    EXPECT_EQ(photo->size(), QSize(7, 3));
}

TEST(PngPhoto, AFileThatIsNotAPngIsRefusedInWords)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("notes.png")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Plain text, so the first bytes are not the PNG signature.
    file.write("Asha, Kiran and Meera: photos to follow.\n");
    file.close();
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(PngPhoto::hasSignature(file));
    const Result<PngPhoto> photo = PngPhoto::open(file);
    ASSERT_FALSE(photo.ok());
    // The refusal must carry a readable message, not just a failed state.
    EXPECT_FALSE(photo.error().isEmpty());
}

} // namespace
