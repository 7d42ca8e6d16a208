/*
 * Exercises PhotoReader on real files written to temporary folders. It checks that read and decode
 * turn photos upright by their EXIF orientation before any square cut or scaling, and that
 * transparency and each kind of PNG survive. It also checks that bad, missing or oversized inputs
 * are refused with a clear message while nothing is charged to a PhotoBudget. Further cases cover
 * a warning for a cut-short JPEG, identify giving one identity to one file under several names,
 * and a damaged PNG leaving the process's standard error untouched.
 */
#include "core/PhotoBudget.h"
#include "core/PhotoReader.h"
#include "support/CaseName.h"
#include "support/ImageFiles.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Red in its top half, blue in its bottom half: how a photo comes out upright is
// told by where the red ends up.
QImage redOverBlue(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter painter(&image);
    // Height 200 over 2 gives rows 0 to 99 red, so the halves meet exactly.
    painter.fillRect(0, 0, size.width(), size.height() / 2, Qt::red);
    return image;
}

// Classifies the pixel at a fraction of the size. The loose thresholds allow for JPEG noise, and
// anything mixed returns '?' so that it can never match an expected corner.
char colourAt(const QImage& image, double fx, double fy)
{
    const QColor c = image.pixelColor(int(fx * image.width()), int(fy * image.height()));
    if (c.red() > 200 && c.blue() < 60)
        return 'r';
    if (c.blue() > 200 && c.red() < 60)
        return 'b';
    return '?';
}

// One orientation row: the EXIF value written, and the four corner colours expected after reading.
struct OrientationRow {
    const char* name;
    int orientation;
    const char* corners; // top-left, top-right, bottom-left, bottom-right
};

class PhotoOrientation : public ::testing::TestWithParam<OrientationRow> { };

TEST_P(PhotoOrientation, TheExifOrientationIsAppliedBeforeTheSquareIsCut)
{
    const OrientationRow row = GetParam();
    QTemporaryDir dir;
    const QString path = dir.filePath("phone.jpg");
    ASSERT_TRUE(writeJpegWithOrientation(path, redOverBlue(QSize(400, 200)), row.orientation));
    // maxSide 0 leaves the 200×200 square cut from a 400×200 picture at full size, while 100 also
    // scales it down. The corners must agree either way.
    for (int maxSide : { 0, 100 }) {
        const Result<QImage> photo = PhotoReader::read(path, maxSide);
        ASSERT_TRUE(photo.ok()) << photo.error().toStdString();
        EXPECT_EQ(photo->size(), maxSide ? QSize(100, 100) : QSize(200, 200));
        const std::string corners { colourAt(*photo, 0.1, 0.1), colourAt(*photo, 0.9, 0.1),
            colourAt(*photo, 0.1, 0.9), colourAt(*photo, 0.9, 0.9) };
        EXPECT_EQ(corners, row.corners) << "max side " << maxSide;
    }
}

// Value 6 turns the picture clockwise, so its red top half ends on the right and the corners read
// "brbr". Value 8 turns it the other way, putting red on the left.
INSTANTIATE_TEST_SUITE_P(Exif, PhotoOrientation,
    ::testing::Values(OrientationRow { "a photo taken upright stays as it is", 1, "rrbb" },
        OrientationRow { "a photo taken upside down is turned over", 3, "bbrr" },
        OrientationRow { "a photo taken sideways is turned clockwise", 6, "brbr" },
        OrientationRow { "a photo taken the other way is turned anticlockwise", 8, "rbrb" }),
    RowName());

TEST(PhotoReader, TheWholePictureKeepsItsShapeWithItsShorterSideLimited)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("wide.jpg");
    ASSERT_TRUE(writeJpegWithOrientation(path, redOverBlue(QSize(3000, 2000)), 6));
    // In these options the first field asks for a square cut, the second limits size, and the
    // third is the budget. Here there is no cut and no budget.
    const Result<DecodedPhoto> whole = PhotoReader::decode(path, PhotoReadOptions { false, 600, nullptr });
    ASSERT_TRUE(whole.ok()) << whole.error().toStdString();
    // Turned upright, 3000×2000 becomes 2000×3000. Scaling the shorter side from 2000 to 600 makes
    // the longer side 3000 × 600 / 2000 = 900.
    EXPECT_EQ(whole->image.size(), QSize(600, 900)) << "turned upright, then the shorter side made 600";
    EXPECT_EQ(colourAt(whole->image, 0.9, 0.5), 'r');
    EXPECT_EQ(colourAt(whole->image, 0.1, 0.5), 'b');
}

TEST(PhotoReader, APngWithTransparencyKeepsIt)
{
    QTemporaryDir dir;
    QImage image(300, 300, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    // A 100×100 green square in the middle of a transparent 300×300 picture. At half size it
    // covers 50 to 99, so (75,75) is well inside it and (10,10) is well outside.
    QPainter(&image).fillRect(100, 100, 100, 100, Qt::green);
    ASSERT_TRUE(image.save(dir.filePath("cut-out.png")));
    const Result<QImage> photo = PhotoReader::read(dir.filePath("cut-out.png"), 150);
    ASSERT_TRUE(photo.ok()) << photo.error().toStdString();
    EXPECT_EQ(photo->size(), QSize(150, 150));
    EXPECT_EQ(photo->pixelColor(10, 10).alpha(), 0);
    EXPECT_EQ(photo->pixelColor(75, 75), QColor(Qt::green));
}

// One refusal row: make writes the input and returns its path, or returns empty if it could not.
// says is text that must appear in the error.
struct RefusalRow {
    const char* name;
    std::function<QString(const QTemporaryDir&)> make; // writes the file, returns its path
    const char* says;
};

class PhotoRefusal : public ::testing::TestWithParam<RefusalRow> { };

TEST_P(PhotoRefusal, IsClearAndDecodesNothing)
{
    const RefusalRow row = GetParam();
    QTemporaryDir dir;
    const QString path = row.make(dir);
    // An empty path means the setup failed, so that case stops here rather than blaming the
    // reader.
    ASSERT_FALSE(path.isEmpty());
    PhotoBudget budget;
    const Result<DecodedPhoto> photo = PhotoReader::decode(path, PhotoReadOptions { true, 300, &budget });
    ASSERT_FALSE(photo.ok());
    EXPECT_TRUE(photo.error().contains(QString::fromUtf8(row.says))) << photo.error().toStdString();
    // A refused photo must leave no held bytes charged.
    EXPECT_EQ(budget.heldBytes(), 0);
}

QString written(const QTemporaryDir& dir, const char* name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    // Any failure to open or to write every byte returns empty, which the test treats as a setup
    // failure.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return file.fileName();
}

QByteArray pngBytes(QSize size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

INSTANTIATE_TEST_SUITE_P(Files, PhotoRefusal,
    ::testing::Values(
        RefusalRow { "an empty file", [](const QTemporaryDir& d) { return written(d, "empty.jpg", {}); },
            "the file is empty" },
        RefusalRow { "a text file named like a picture",
            [](const QTemporaryDir& d) {
                // A file that is not an image but is named like a JPEG.
                return writeNotAnImage(d.filePath("note.jpg")) ? d.filePath("note.jpg") : QString();
            },
            "not an image" },
        RefusalRow { "a png cut short",
            [](const QTemporaryDir& d) {
                const QByteArray png = pngBytes(QSize(400, 400));
                // Only the first half of a valid PNG is kept, so the header reads but the pixels
                // run out.
                return written(d, "cut.png", png.left(png.size() / 2));
            },
            "cannot decode it" },
        RefusalRow { "a png declaring a hundred megapixels",
            [](const QTemporaryDir& d) {
                // The declared 10000 × 10000 is 100 million pixels, more than the 64-megapixel
                // limit, and it is refused from the declared size alone.
                return writeHugeDeclaredPng(d.filePath("bomb.png"), QSize(10000, 10000))
                    ? d.filePath("bomb.png")
                    : QString();
            },
            "10000 x 10000 pixels, more than the limit of 64 megapixels" },
        RefusalRow { "a sixteen bit png of sixty four megapixels",
            [](const QTemporaryDir& d) {
                // 8000 × 8000 is not more than the 64-megapixel limit, so this file is refused
                // instead for the memory its 64 bits a pixel would take.
                return writeHugeDeclaredPng(d.filePath("deep.png"), QSize(8000, 8000), 16)
                    ? d.filePath("deep.png")
                    : QString();
            },
            "8000 x 8000 pixels at 64 bits a pixel; decoding it would take 489 MB, more than the limit of "
            "256 MB" },
        RefusalRow { "a missing file", [](const QTemporaryDir& d) { return d.filePath("nowhere.jpg"); },
            "no such file" },
        RefusalRow { "a folder", [](const QTemporaryDir& d) { return d.path(); }, "not a file" },
        RefusalRow { "a pipe that nobody writes to",
            [](const QTemporaryDir& d) {
                const QString path = d.filePath("pipe.jpg");
                // Opening a FIFO to read waits for a writer, so this case can only end if the
                // reader refuses it by its file type.
                return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0 ? path : QString();
            },
            "not a file" },
        RefusalRow { "one of the program's own pictures",
            [](const QTemporaryDir&) { return QStringLiteral(":/icons/add2.svg"); }, "no such file" }),
    RowName());

// The path is 100,000 characters long. The message must stay under 400 characters yet keep both
// the start and the end of the path.
TEST(PhotoReader, AVeryLongPathIsShortenedInTheMessage)
{
    const QString path = QStringLiteral("/nowhere/") + QString(100000, u'a') + QStringLiteral(".jpg");
    const Result<QImage> photo = PhotoReader::read(path);
    ASSERT_FALSE(photo.ok());
    EXPECT_LT(photo.error().size(), 400);
    EXPECT_TRUE(photo.error().startsWith("photo /nowhere/aaa")) << photo.error().toStdString();
    EXPECT_TRUE(photo.error().contains("a.jpg:")) << "the end of the path stays";
}

TEST(PhotoReader, AJpegCutShortIsReadWithAWarningAndAWholeOneWithout)
{
    QTemporaryDir dir;
    const QString whole = dir.filePath("whole.jpg");
    ASSERT_TRUE(writeJpegWithOrientation(whole, redOverBlue(QSize(800, 800)), 1));
    QFile file(whole);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Keeping two thirds of a valid JPEG leaves a file that still decodes, but not all of it.
    const QString cut = written(dir, "cut.jpg", bytes.left(bytes.size() * 2 / 3));

    const Result<DecodedPhoto> complete = PhotoReader::decode(whole, {});
    ASSERT_TRUE(complete.ok()) << complete.error().toStdString();
    EXPECT_TRUE(complete->warning.isEmpty()) << complete->warning.toStdString();

    const Result<DecodedPhoto> damaged = PhotoReader::decode(cut, {});
    ASSERT_TRUE(damaged.ok()) << damaged.error().toStdString();
    EXPECT_EQ(damaged->image.size(), QSize(800, 800));
    // The damaged JPEG still comes back at full size. The warning names the file and says it is
    // incomplete.
    EXPECT_TRUE(damaged->warning.contains("incomplete")) << damaged->warning.toStdString();
    EXPECT_TRUE(damaged->warning.contains(cut));
}

TEST(PhotoReader, ALargePngIsDecodedStraightAtTheBoxSize)
{
    // The decoder scales while reading, so what comes back is the box, not the picture.
    QTemporaryDir dir;
    ASSERT_TRUE(writeThirdsPhoto(dir.filePath("wide.png"), QSize(6000, 2000), Qt::red, Qt::green, Qt::blue));
    PhotoBudget budget;
    const Result<DecodedPhoto> photo
        = PhotoReader::decode(dir.filePath("wide.png"), PhotoReadOptions { true, 300, &budget });
    ASSERT_TRUE(photo.ok()) << photo.error().toStdString();
    EXPECT_EQ(photo->image.size(), QSize(300, 300));
    // The square comes from the green middle of the picture, and columns 5 and 294 show that its
    // edges took in no red or blue.
    EXPECT_EQ(photo->image.pixelColor(5, 150), QColor(Qt::green));
    EXPECT_EQ(photo->image.pixelColor(294, 150), QColor(Qt::green));
    // The source is charged at its full 6000 × 2000 pixels. Only the 300 × 300 × 4 bytes of the
    // result are held.
    EXPECT_EQ(budget.sourcePixels(), 12'000'000);
    EXPECT_EQ(budget.heldBytes(), 300 * 300 * 4);
}

// a.jpg and b.jpg have the same content, so the identity cannot come from content alone.
TEST(PhotoReader, TheSameFileUnderAnotherNameHasTheSameIdentity)
{
    QTemporaryDir dir;
    ASSERT_TRUE(writeNotAnImage(dir.filePath("a.jpg")));
    ASSERT_TRUE(writeNotAnImage(dir.filePath("b.jpg")));
    // A symbolic link, a hard link and a path through "sub/.." all reach a.jpg and must give its
    // identity. A missing file gives none.
    ASSERT_TRUE(QFile::link(dir.filePath("a.jpg"), dir.filePath("symlink.jpg")));
    ASSERT_EQ(::link(QFile::encodeName(dir.filePath("a.jpg")).constData(),
                  QFile::encodeName(dir.filePath("hardlink.jpg")).constData()),
        0);
    QDir(dir.path()).mkdir("sub");
    const auto a = PhotoReader::identify(dir.filePath("a.jpg"));
    ASSERT_TRUE(a.has_value());
    EXPECT_EQ(PhotoReader::identify(dir.filePath("symlink.jpg")), a);
    EXPECT_EQ(PhotoReader::identify(dir.filePath("hardlink.jpg")), a);
    EXPECT_EQ(PhotoReader::identify(dir.filePath("sub/../a.jpg")), a);
    EXPECT_NE(PhotoReader::identify(dir.filePath("b.jpg")), a);
    EXPECT_EQ(PhotoReader::identify(dir.filePath("nowhere.jpg")), std::nullopt);
}

} // namespace

namespace {

// Everything written to the process's standard error while it lives (the file
// descriptor itself, where a C library writes).
class StandardErrorCapture {
public:
    // Output still buffered in stderr is flushed first, so that text written before the capture
    // does not land in the file. The real descriptor is then kept for restore, and the temporary
    // file is put in its place.
    StandardErrorCapture()
    {
        std::fflush(stderr);
        m_saved = ::dup(STDERR_FILENO);
        m_file.open();
        ::dup2(m_file.handle(), STDERR_FILENO);
    }
    ~StandardErrorCapture() { restore(); }
    // Restoring first flushes what was captured into the file and ends the capture. Only then is
    // the file read from its start.
    QByteArray text()
    {
        restore();
        m_file.seek(0);
        return m_file.readAll();
    }

private:
    void restore()
    {
        // m_saved at -1 means the descriptor is already restored. This makes restore safe to
        // repeat, so the destructor does nothing after text.
        if (m_saved < 0)
            return;
        std::fflush(stderr);
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
        m_saved = -1;
    }
    QTemporaryFile m_file;
    int m_saved = -1;
};

// Returns the path of the saved PNG, or empty if saving failed.
QString savedAs(const QTemporaryDir& dir, const char* name, const QImage& image)
{
    const QString path = dir.filePath(QString::fromLatin1(name));
    return image.save(path, "PNG") ? path : QString();
}

QImage topAndBottom(QImage::Format format, QColor top, QColor bottom)
{
    // The colours are painted in ARGB32 and converted to the requested format only at the end. The
    // top 15 of the 30 rows take the first colour.
    QImage image(QSize(40, 30), QImage::Format_ARGB32);
    image.fill(bottom);
    for (int y = 0; y < 15; ++y)
        for (int x = 0; x < 40; ++x)
            image.setPixelColor(x, y, top);
    return image.convertToFormat(format);
}

// One PNG kind row: how to write the file, and the pixels expected in its top and bottom halves.
struct PngKindRow {
    const char* name;
    std::function<QString(const QTemporaryDir&)> write;
    QRgb top;
    QRgb bottom;
};

class PngKinds : public ::testing::TestWithParam<PngKindRow> { };

TEST_P(PngKinds, EveryKindOfPngIsReadUprightWithItsColours)
{
    const PngKindRow row = GetParam();
    QTemporaryDir dir;
    const QString path = row.write(dir);
    ASSERT_FALSE(path.isEmpty());
    // No square cut, no size limit and no budget, so the 40×30 picture must come back as it is.
    const Result<DecodedPhoto> photo = PhotoReader::decode(path, PhotoReadOptions { false, 0, nullptr });
    ASSERT_TRUE(photo.ok()) << photo.error().toStdString();
    ASSERT_EQ(photo->image.size(), QSize(40, 30));
    // Rows 2 and 27 lie well inside the two halves, away from the edge at row 15.
    EXPECT_EQ(photo->image.pixel(20, 2), row.top);
    EXPECT_EQ(photo->image.pixel(20, 27), row.bottom);
    // An alpha channel is expected exactly when one of the two colours is not fully opaque.
    EXPECT_EQ(photo->image.hasAlphaChannel(), qAlpha(row.top) < 255 || qAlpha(row.bottom) < 255);
}

INSTANTIATE_TEST_SUITE_P(Png, PngKinds,
    ::testing::Values(PngKindRow { "true colour",
                          [](const QTemporaryDir& d) {
                              return savedAs(
                                  d, "rgb.png", topAndBottom(QImage::Format_RGB32, Qt::red, Qt::blue));
                          },
                          qRgb(255, 0, 0), qRgb(0, 0, 255) },
        PngKindRow { "palette",
            [](const QTemporaryDir& d) {
                // A palette of two opaque colours (Qt's own conversion adds transparent ones).
                return savedAs(d, "palette.png",
                    topAndBottom(QImage::Format_RGB32, Qt::yellow, Qt::black)
                        .convertToFormat(QImage::Format_Indexed8, { qRgb(255, 255, 0), qRgb(0, 0, 0) }));
            },
            qRgb(255, 255, 0), qRgb(0, 0, 0) },
        PngKindRow { "grey",
            [](const QTemporaryDir& d) {
                return savedAs(d, "grey.png", topAndBottom(QImage::Format_Grayscale8, Qt::white, Qt::black));
            },
            qRgb(255, 255, 255), qRgb(0, 0, 0) },
        PngKindRow { "sixteen bits a channel",
            [](const QTemporaryDir& d) {
                return savedAs(
                    d, "deep.png", topAndBottom(QImage::Format_RGBX64, Qt::green, QColor(128, 128, 128)));
            },
            // Stored as it is shown, not as linear light: the grey stays mid-grey.
            qRgb(0, 255, 0), qRgb(128, 128, 128) },
        PngKindRow { "transparent",
            [](const QTemporaryDir& d) {
                return savedAs(
                    d, "alpha.png", topAndBottom(QImage::Format_ARGB32, Qt::transparent, Qt::blue));
            },
            qRgba(0, 0, 0, 0), qRgb(0, 0, 255) },
        PngKindRow { "interlaced",
            [](const QTemporaryDir&) { return QStringLiteral(KINVORA_TEST_DATA "/photos/interlaced.png"); },
            qRgb(255, 0, 0), qRgb(0, 0, 255) }),
    RowName());

// A damaged PNG must be refused with the reader's own wording, followed by the decoder's reason,
// while nothing appears on standard error.
TEST(PhotoReader, ADamagedPngIsRefusedInOurWordsAndTheLibrarySaysNothingOfItsOwn)
{
    QTemporaryDir dir;
    QByteArray png = pngBytes(QSize(400, 400));
    // Spoil the compressed pixels just after the IDAT chunk's type.
    const qsizetype data = png.indexOf("IDAT");
    ASSERT_GT(data, 0);
    for (qsizetype i = data + 6; i < data + 14; ++i)
        png[i] = char(0xFF);
    const QString path = written(dir, "damaged.png", png);

    StandardErrorCapture captured;
    const Result<QImage> photo = PhotoReader::read(path, 100);
    // The text is taken right after the read, so only what the read printed is checked.
    const QByteArray printed = captured.text();

    ASSERT_FALSE(photo.ok());
    EXPECT_TRUE(photo.error().startsWith(QStringLiteral("photo %1: cannot decode it: ").arg(path)))
        << photo.error().toStdString();
    // Being longer than the fixed prefix shows that the decoder's reason was appended.
    EXPECT_GT(photo.error().size(), QStringLiteral("photo %1: cannot decode it: ").arg(path).size())
        << "the library's reason is kept";
    EXPECT_TRUE(printed.isEmpty()) << printed.toStdString();
}

} // namespace
