/*
 * Checks PngEncoder by encoding generated pictures and reading them back with Qt's PNG reader.
 * Rows are compared byte for byte after both sides are converted to ARGB32 or RGB32. Whole-picture
 * encoding is run over sizes, formats and band counts. The strip interface gets a callback that
 * paints each strip from a source picture. A separate zlib check joins the IDAT payloads and
 * inflates them, so stream length and checksum are verified apart from Qt's reader. Tests on flat
 * and repeated-row pictures also put an upper bound on the output size.
 */
#include "export/PngEncoder.h"
#include "support/CaseName.h"

#include <QImage>
#include <QPainter>
#include <QRandomGenerator>
#include <QtEndian>

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

// Flat areas, lines, text and noise: everything a chart or a photo puts in a row.
QImage sample(QSize size, QImage::Format format)
{
    QImage image(size, format);
    image.fill(QColor(0x90, 0xA4, 0xAE, 255));
    QPainter painter(&image);
    painter.fillRect(QRect(10, 10, size.width() / 2, size.height() / 3), Qt::black);
    painter.fillRect(QRect(0, size.height() / 2, size.width(), 3), Qt::white);
    painter.setPen(Qt::white);
    painter.drawText(QRect(0, 0, size.width(), size.height()), Qt::AlignCenter, QStringLiteral("Asha Rao"));
    painter.end();
    // The fixed seed makes the noise the same on every run, so a failure can be reproduced. Noise
    // fills rows from three quarters of the height down: for 50 x 3 that is 3 * 3 / 4 = 2, the
    // last row only, and for 1 x 1 it is row 0. RGB32 pixels get their top byte forced to 0xFF so
    // they stay opaque, while ARGB32 keeps random alpha.
    QRandomGenerator random(7);
    for (int y = size.height() * 3 / 4; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, random.generate() | (format == QImage::Format_RGB32 ? 0xFF000000u : 0u));
    return image;
}

// One encode run: the label printed on failure, the picture size and format, and the band count
// passed straight to PngEncoder::encode.
struct EncodeCase {
    const char* name;
    QSize size;
    QImage::Format format;
    int bands;
};

class PngRoundTrip : public ::testing::TestWithParam<EncodeCase> { };

TEST_P(PngRoundTrip, DecodesToTheSamePixels)
{
    const EncodeCase& c = GetParam();
    const QImage original = sample(c.size, c.format);
    const QByteArray png = PngEncoder::encode(original, c.bands);
    // Every PNG file must begin with the fixed eight-byte PNG signature.
    ASSERT_TRUE(png.startsWith("\x89PNG\r\n\x1a\n"));
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG")) << c.name;
    ASSERT_EQ(decoded.size(), c.size);
    // An RGB32 source must decode without alpha and an ARGB32 source with it.
    EXPECT_EQ(decoded.hasAlphaChannel(), original.hasAlphaChannel()) << c.name;
    // Both sides are converted to one 4-byte-per-pixel layout so that a memcmp of width * 4 bytes
    // compares whole rows.
    const QImage want = original.convertToFormat(QImage::Format_ARGB32);
    const QImage got = decoded.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    // Rows are counted, not pixels, so one number shows how much of the picture changed.
    for (int y = 0; y < c.size.height(); ++y)
        differing
            += std::memcmp(want.constScanLine(y), got.constScanLine(y), size_t(c.size.width()) * 4) != 0;
    EXPECT_EQ(differing, 0) << c.name << ": rows that changed";
}

// 101 rows do not split evenly into 7 bands, 16 bands exceed 3 rows, and two cases pass a band
// count of 0.
INSTANTIATE_TEST_SUITE_P(Cases, PngRoundTrip,
    ::testing::Values(EncodeCase { "opaque in one band", { 300, 200 }, QImage::Format_RGB32, 1 },
        EncodeCase { "opaque in two bands", { 640, 480 }, QImage::Format_RGB32, 2 },
        EncodeCase { "opaque in uneven bands", { 333, 101 }, QImage::Format_RGB32, 7 },
        EncodeCase { "more bands than rows", { 50, 3 }, QImage::Format_RGB32, 16 },
        EncodeCase { "one pixel", { 1, 1 }, QImage::Format_RGB32, 0 },
        EncodeCase { "with alpha", { 257, 130 }, QImage::Format_ARGB32, 3 },
        EncodeCase { "a large picture split by cores", { 1400, 900 }, QImage::Format_RGB32, 0 }),
    RowName());

// One strip run: the label, the picture size, and the row count asked of each strip.
struct StripCase {
    const char* name;
    QSize size;
    int stripRows;
};

class PngStrips : public ::testing::TestWithParam<StripCase> { };

TEST_P(PngStrips, DecodeToThePicturesRows)
{
    const StripCase& c = GetParam();
    const QImage original = sample(c.size, QImage::Format_RGB32);
    int calls = 0;
    const QByteArray png = PngEncoder::encodeStrips(
        c.size,
        [&](QImage& strip, int firstRow) {
            ++calls;
            EXPECT_EQ(strip.width(), c.size.width());
            QPainter painter(&strip);
            painter.drawImage(0, -firstRow, original);
        },
        c.stripRows);
    // The callback count is the row count divided by the strip height, rounded up: 100 rows in
    // strips of 7 gives 15 calls, and the last strip holds 2 rows.
    EXPECT_EQ(calls, (c.size.height() + c.stripRows - 1) / c.stripRows);
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG")) << c.name;
    // Converted to RGB32 so each scanline has the same layout as the original's.
    decoded = decoded.convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(decoded.size(), c.size);
    int differing = 0;
    for (int y = 0; y < c.size.height(); ++y)
        differing
            += std::memcmp(original.constScanLine(y), decoded.constScanLine(y), size_t(c.size.width()) * 4)
            != 0;
    EXPECT_EQ(differing, 0) << c.name << ": rows that changed";
}

INSTANTIATE_TEST_SUITE_P(Cases, PngStrips,
    ::testing::Values(StripCase { "one strip", { 200, 50 }, 64 },
        StripCase { "strips of one row", { 40, 9 }, 1 }, StripCase { "a short last strip", { 300, 100 }, 7 },
        StripCase { "many strips", { 640, 480 }, 16 }),
    RowName());

// A single flat colour repeated over 2000 x 1000 pixels must pack into under 60 000 bytes. A null
// QImage must give an empty array rather than a file.
TEST(PngEncoder, FlatChartsPackSmall)
{
    QImage image(2000, 1000, QImage::Format_RGB32);
    image.fill(QColor(0x90, 0xA4, 0xAE));
    // Under 1 % of the 6 MB of pixels.
    EXPECT_LT(PngEncoder::encode(image).size(), 60'000);
    EXPECT_TRUE(PngEncoder::encode(QImage()).isEmpty());
}

} // namespace

namespace {

// The IDAT data inflated by zlib itself, which also checks the stream's checksum:
// true when it is whole and holds `rawBytes` bytes.
bool inflatesWhole(const QByteArray& png, qsizetype rawBytes)
{
    QByteArray idat;
    // The chunk walk starts just past the 8-byte signature. Each chunk is a 4-byte big-endian
    // length, a 4-byte type, the data and a 4-byte CRC, so the next chunk starts 12 + length bytes
    // on. All IDAT payloads are joined in order, and the walk stops when fewer than 12 bytes
    // remain.
    for (qsizetype at = 8; at + 12 <= png.size();) {
        const quint32 length = qFromBigEndian<quint32>(png.constData() + at);
        if (png.mid(at + 4, 4) == "IDAT")
            idat += png.mid(at + 8, length);
        at += 12 + qsizetype(length);
    }
    // The buffer has one byte to spare. A stream that is too long either fails to fit or fills the
    // spare byte, and one that is too short leaves size below rawBytes, so the single comparison
    // catches both.
    QByteArray raw(rawBytes + 1, '\0');
    uLongf size = uLongf(raw.size());
    const int result = uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
        reinterpret_cast<const Bytef*>(idat.constData()), uLong(idat.size()));
    return result == Z_OK && qsizetype(size) == rawBytes;
}

// Rows repeated from the one above are written without zlib: every row length
// (each leaves a different remainder after the longest copies), runs at the start
// and end of bands and of the picture, and alternating runs.
TEST(PngEncoder, RepeatedRowsDecodeExactlyAtEveryWidthAndPlace)
{
    std::vector<int> widths;
    for (int w = 1; w <= 100; ++w)
        widths.push_back(w);
    for (int w : { 255, 256, 257, 258, 259, 260, 343, 344, 345, 1000, 2140 })
        widths.push_back(w);
    for (const int width : widths) {
        for (const QImage::Format format : { QImage::Format_RGB32, QImage::Format_ARGB32 }) {
            // Flat rows, then a changed row every few rows, then flat to the end.
            QImage original(width, 40, format);
            // Alpha 200 is dropped by RGB32 but kept by ARGB32, so the alpha case really carries a
            // channel.
            original.fill(QColor(0x90, 0xA4, 0xAE, 200));
            // Rows 5 and 6 and rows 21 to 23 change in a run while row 13 changes alone. Each
            // changed row differs from the rows beside it at every third pixel.
            for (int y : { 5, 6, 13, 21, 22, 23 })
                for (int x = 0; x < width; x += 3)
                    original.setPixelColor(x, y, QColor(255, y * 10, 0, 255));
            // With 40 bands for 40 rows, every band is a single row.
            for (const int bands : { 1, 3, 40 }) {
                const QByteArray png = PngEncoder::encode(original, bands);
                const int channels = original.hasAlphaChannel() ? 4 : 3;
                // Each row inflates to one filter byte plus width * channels bytes: width 100 with
                // alpha gives 40 * (1 + 400) = 16040 bytes.
                ASSERT_TRUE(inflatesWhole(png, qsizetype(40) * (1 + width * channels)))
                    << "width " << width << ", " << bands << " bands";
                QImage decoded;
                ASSERT_TRUE(decoded.loadFromData(png, "PNG"))
                    << "width " << width << ", " << bands << " bands";
                ASSERT_EQ(decoded.convertToFormat(QImage::Format_ARGB32),
                    original.convertToFormat(QImage::Format_ARGB32))
                    << "width " << width << ", " << bands << " bands, alpha " << original.hasAlphaChannel();
            }
        }
    }
}

TEST(PngEncoder, APictureOfOneRepeatedRowIsSmallAndWhole)
{
    // Only row 0 differs (every other pixel white), and each of the other 2999 rows repeats the
    // row above it. They inflate to 3000 * (1 + 4000 * 3) = 36 003 000 bytes.
    QImage original(4000, 3000, QImage::Format_RGB32);
    original.fill(QColor(0x12, 0x34, 0x56));
    for (int x = 0; x < 4000; x += 2)
        original.setPixel(x, 0, qRgb(255, 255, 255));
    const QByteArray png = PngEncoder::encode(original);
    EXPECT_TRUE(inflatesWhole(png, qsizetype(3000) * (1 + 4000 * 3)));
    EXPECT_LT(png.size(), 300'000) << "about 12 bytes for every 258 repeated bytes";
    QImage decoded;
    ASSERT_TRUE(decoded.loadFromData(png, "PNG"));
    EXPECT_EQ(decoded.convertToFormat(QImage::Format_RGB32), original);
}

} // namespace
