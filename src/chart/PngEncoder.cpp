/*
 * Encodes a QImage as PNG bytes. The image is converted to a 32-bit format, its rows are filtered
 * and raw-deflated in bands on worker threads, and the bands are joined into one zlib stream in a
 * single IDAT chunk between IHDR and IEND. Each band records the Adler-32 of its filtered input,
 * and encode combines them into the stream's checksum.
 */
#include "chart/PngEncoder.h"

#include <QtEndian>

#include <zlib.h>

#include <array>
#include <cstring>
#include <thread>
#include <vector>

namespace {

const std::array<quint32, 256>& crcTable()
{
    // Built once on first use; C++ initialises a function-local static once even when threads call
    // in together.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t {};
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    return table;
}

quint32 crc32(const char* data, qsizetype size, quint32 crc = 0xFFFFFFFFu)
{
    const auto& table = crcTable();
    for (qsizetype i = 0; i < size; ++i)
        crc = table[(crc ^ static_cast<quint8>(data[i])) & 0xFF] ^ (crc >> 8);
    return crc;
}

void appendBigEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

// Length counts the data alone; the CRC covers type and data, starting all-ones and inverted at
// the end.
void appendChunk(QByteArray& out, const char* type, const char* data, qsizetype size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    out.append(data, size);
    appendBigEndian(out, crc32(out.constData() + typeAt, size + 4) ^ 0xFFFFFFFFu);
}

// One row as PNG wants it: a filter byte, then each byte minus the one above it
// ("Up"); for the first row the bytes themselves ("None"). A row equal to the one
// above (most rows of a chart) is all zeros.
void filterRow(const QImage& image, int y, bool alpha, quint8* out)
{
    const int width = image.width();
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    const QRgb* above = y > 0 ? reinterpret_cast<const QRgb*>(image.constScanLine(y - 1)) : nullptr;
    const int channels = alpha ? 4 : 3;
    *out++ = above ? 2 : 0;
    // The whole scanline is compared, alpha byte included even when it is not written.
    if (above && std::memcmp(row, above, size_t(width) * sizeof(QRgb)) == 0) {
        std::memset(out, 0, size_t(width) * size_t(channels));
        return;
    }
    for (int x = 0; x < width; ++x) {
        const QRgb p = row[x];
        const QRgb q = above ? above[x] : 0;
        // Differences wrap modulo 256, as the Up decoder expects; e.g. 10 under 250 gives 16.
        out[0] = quint8(qRed(p) - qRed(q));
        out[1] = quint8(qGreen(p) - qGreen(q));
        out[2] = quint8(qBlue(p) - qBlue(q));
        if (alpha)
            out[3] = quint8(qAlpha(p) - qAlpha(q));
        out += channels;
    }
}

// Deflates a band of rows as raw deflate data. Bands after the first start a fresh
// stream; every band but the last ends on a byte boundary without closing the
// stream, so the bands can simply be joined.
struct Band {
    int firstRow = 0;
    int endRow = 0;
    bool last = false;
    QByteArray deflated;
    quint32 adler = 1;
    qsizetype inputBytes = 0;
    bool ok = false;
};

void deflateBand(const QImage& image, bool alpha, Band& band)
{
    const qsizetype rowBytes = 1 + qsizetype(image.width()) * (alpha ? 4 : 3);
    z_stream zs {};
    // Fastest level; negative window bits give raw deflate with no zlib header or trailer, which
    // encode writes once for all bands.
    if (deflateInit2(&zs, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return;
    QByteArray row(rowBytes, Qt::Uninitialized);
    const qsizetype rows = band.endRow - band.firstRow;
    // Starts at a sixteenth of the input, at least 4096 bytes, and doubles whenever deflate fills
    // it.
    band.deflated.resize(qMax<qsizetype>(4096, rowBytes * rows / 16));
    zs.next_out = reinterpret_cast<Bytef*>(band.deflated.data());
    zs.avail_out = uInt(band.deflated.size());
    uLong adler = adler32(0, nullptr, 0);
    for (int y = band.firstRow; y < band.endRow; ++y) {
        filterRow(image, y, alpha, reinterpret_cast<quint8*>(row.data()));
        adler = adler32_z(adler, reinterpret_cast<const Bytef*>(row.constData()), size_t(rowBytes));
        zs.next_in = reinterpret_cast<Bytef*>(row.data());
        zs.avail_in = uInt(rowBytes);
        const bool lastRow = y + 1 == band.endRow;
        const int flush = !lastRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH;
        for (;;) {
            if (zs.avail_out == 0) {
                const qsizetype used = band.deflated.size();
                band.deflated.resize(used * 2);
                zs.next_out = reinterpret_cast<Bytef*>(band.deflated.data() + used);
                zs.avail_out = uInt(band.deflated.size() - used);
            }
            const int result = deflate(&zs, flush);
            if (result == Z_STREAM_END)
                break;
            // Z_BUF_ERROR only means no progress this call; the buffer grows on the next pass.
            if (result != Z_OK && result != Z_BUF_ERROR) {
                deflateEnd(&zs);
                return;
            }
            // Leaves once the row is consumed with output room left, so a sync flush is complete;
            // Z_FINISH loops until stream end.
            if (zs.avail_in == 0 && zs.avail_out > 0 && flush != Z_FINISH)
                break;
        }
    }
    // On any failure above ok stays false, and encode returns empty bytes.
    band.deflated.resize(qsizetype(zs.total_out));
    deflateEnd(&zs);
    band.adler = quint32(adler);
    band.inputBytes = rowBytes * rows;
    band.ok = true;
}

} // namespace

namespace PngEncoder {

QByteArray encode(const QImage& source, int bandCount)
{
    if (source.isNull())
        return {};
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int width = image.width();
    const int height = image.height();

    // Large pictures are compressed in bands on all cores.
    if (bandCount <= 0) {
        // One band per 250,000 pixels, at most one per core up to 8; e.g. 2000 × 1500 gives 12,
        // cut to 8 on eight cores.
        const qint64 pixels = qint64(width) * height;
        const int cores = int(qBound(1u, std::thread::hardware_concurrency(), 8u));
        bandCount = int(qMin<qint64>(cores, qMax<qint64>(1, pixels / 250'000)));
    }
    // No more bands than rows, so each band has at least one row.
    bandCount = qBound(1, bandCount, height);
    std::vector<Band> bands(static_cast<size_t>(bandCount));
    for (int b = 0; b < bandCount; ++b) {
        // E.g. 10 rows in 3 bands: 0–3, 3–6, 6–10.
        bands[size_t(b)].firstRow = int(qint64(height) * b / bandCount);
        bands[size_t(b)].endRow = int(qint64(height) * (b + 1) / bandCount);
        bands[size_t(b)].last = b + 1 == bandCount;
    }
    std::vector<std::thread> workers;
    // The calling thread compresses band 0 while workers take the rest; all are joined before any
    // band is read.
    for (int b = 1; b < bandCount; ++b)
        workers.emplace_back(deflateBand, std::cref(image), alpha, std::ref(bands[size_t(b)]));
    deflateBand(image, alpha, bands[0]);
    for (std::thread& worker : workers)
        worker.join();

    QByteArray idat;
    // Two header bytes and the four-byte checksum, plus the bands.
    qsizetype total = 6;
    for (const Band& band : bands) {
        if (!band.ok)
            return {};
        total += band.deflated.size();
    }
    idat.reserve(total);
    // zlib header: deflate with a 32K window, fastest level; then the bands, then the
    // checksum of everything they compressed.
    idat.append(char(0x78));
    idat.append(char(0x01));
    uLong adler = bands[0].adler;
    for (size_t b = 0; b < bands.size(); ++b) {
        idat.append(bands[b].deflated);
        if (b > 0)
            adler = adler32_combine(adler, bands[b].adler, z_off_t(bands[b].inputBytes));
    }
    appendBigEndian(idat, quint32(adler));

    QByteArray png;
    png.reserve(idat.size() + 64);
    png.append("\x89PNG\r\n\x1a\n", 8);
    QByteArray header;
    appendBigEndian(header, quint32(width));
    appendBigEndian(header, quint32(height));
    header.append(char(8)); // bits per channel
    header.append(char(alpha ? 6 : 2)); // RGBA or RGB
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    appendChunk(png, "IHDR", header.constData(), header.size());
    appendChunk(png, "IDAT", idat.constData(), idat.size());
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

} // namespace PngEncoder
