#include "export/PngEncoder.h"
#include "export/RepeatedRows.h"

#include <QtEndian>

#include <zlib.h>

#include <condition_variable>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

namespace {

void appendBigEndian(QByteArray& out, quint32 value)
{
    char bytes[4];
    qToBigEndian(value, bytes);
    out.append(bytes, 4);
}

void appendChunk(QByteArray& out, const char* type, const char* data, qsizetype size)
{
    appendBigEndian(out, quint32(size));
    const qsizetype typeAt = out.size();
    out.append(type, 4);
    out.append(data, size);
    const auto* typed = reinterpret_cast<const Bytef*>(out.constData() + typeAt);
    appendBigEndian(out, quint32(crc32(crc32(0, nullptr, 0), typed, uInt(size + 4))));
}

int coreCount()
{
    return int(qBound(1u, std::thread::hardware_concurrency(), 8u));
}

// One row as PNG wants it: a filter byte, then each byte minus the one above it
// ("Up"); for the picture's first row the bytes themselves ("None"). Rows equal to
// the one above never come here: they are written as repeated rows.
void filterRow(const QRgb* row, const QRgb* above, int width, bool alpha, quint8* out)
{
    const int channels = alpha ? 4 : 3;
    *out++ = above ? 2 : 0;
    for (int x = 0; x < width; ++x) {
        const QRgb p = row[x];
        const QRgb q = above ? above[x] : 0;
        out[0] = quint8(qRed(p) - qRed(q));
        out[1] = quint8(qGreen(p) - qGreen(q));
        out[2] = quint8(qBlue(p) - qBlue(q));
        if (alpha)
            out[3] = quint8(qAlpha(p) - qAlpha(q));
        out += channels;
    }
}

// Rows firstRow..endRow-1 of `image`, deflated as raw deflate data. Bands after the
// first start a fresh stream; every band but the last ends on a byte boundary
// without closing the stream, so the bands can simply be joined.
struct Band {
    QImage image; // ARGB32 or RGB32; released once compressed
    int firstRow = 0;
    int endRow = 0;
    std::vector<QRgb> above; // the row above firstRow; empty for the picture's first row
    bool last = false;

    QByteArray deflated;
    quint32 adler = 1;
    qsizetype inputBytes = 0;
    bool ok = false;
};

// One per thread: the deflate state and the row buffer are made once and reused for
// every band the thread compresses (a fresh state costs a quarter of a megabyte).
class BandCompressor {
public:
    explicit BandCompressor(bool alpha)
        : m_alpha(alpha)
    {
        m_ok = deflateInit2(&m_stream, 1, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) == Z_OK;
    }
    ~BandCompressor()
    {
        if (m_ok)
            deflateEnd(&m_stream);
    }
    BandCompressor(const BandCompressor&) = delete;
    BandCompressor& operator=(const BandCompressor&) = delete;

    void compress(Band& band);

private:
    bool m_alpha;
    bool m_ok = false;
    bool m_used = false;
    z_stream m_stream {};
    QByteArray m_row;
};

namespace {

bool sameRow(const QRgb* row, const QRgb* above, int width)
{
    return above && std::memcmp(row, above, size_t(width) * sizeof(QRgb)) == 0;
}

} // namespace

void BandCompressor::compress(Band& band)
{
    if (!m_ok || (m_used && deflateReset(&m_stream) != Z_OK))
        return;
    m_used = true;
    z_stream& zs = m_stream;
    const int width = band.image.width();
    const qsizetype rowBytes = 1 + qsizetype(width) * (m_alpha ? 4 : 3);
    m_row.resize(rowBytes);
    const qsizetype rows = band.endRow - band.firstRow;
    band.deflated.resize(qMax<qsizetype>(4096, rowBytes * rows / 16));
    qsizetype written = 0;
    // zlib writes straight into the band's buffer, which grows as it fills.
    auto deflateInto = [&](int flush) {
        for (;;) {
            if (written == band.deflated.size())
                band.deflated.resize(written * 2);
            zs.next_out = reinterpret_cast<Bytef*>(band.deflated.data() + written);
            zs.avail_out = uInt(band.deflated.size() - written);
            const int result = deflate(&zs, flush);
            written = band.deflated.size() - qsizetype(zs.avail_out);
            if (result == Z_STREAM_END)
                return true;
            if (result != Z_OK && result != Z_BUF_ERROR)
                return false;
            if (zs.avail_in == 0 && zs.avail_out > 0 && flush != Z_FINISH)
                return true;
        }
    };
    auto rowAt = [&](int y) { return reinterpret_cast<const QRgb*>(band.image.constScanLine(y)); };
    auto rowAbove = [&](int y) -> const QRgb* {
        return y > band.firstRow ? rowAt(y - 1) : band.above.empty() ? nullptr : band.above.data();
    };

    uLong adler = adler32(0, nullptr, 0);
    bool zlibHasData = false; // rows given to zlib since the stream was last started
    bool failed = false;
    for (int y = band.firstRow; y < band.endRow && !failed;) {
        if (sameRow(rowAt(y), rowAbove(y), width)) {
            int run = 1;
            while (y + run < band.endRow && sameRow(rowAt(y + run), rowAt(y + run - 1), width))
                ++run;
            // zlib's blocks so far are closed on a byte boundary; the repeated rows
            // follow as a block of their own, and zlib starts afresh after them.
            if (zlibHasData && (!deflateInto(Z_SYNC_FLUSH) || deflateReset(&zs) != Z_OK)) {
                failed = true;
                break;
            }
            zlibHasData = false;
            band.deflated.truncate(written);
            RepeatedRows::appendBlock(band.deflated, rowBytes, run, band.last && y + run == band.endRow);
            written = band.deflated.size();
            adler = RepeatedRows::carryChecksum(quint32(adler), rowBytes, run);
            y += run;
            continue;
        }
        filterRow(rowAt(y), rowAbove(y), width, m_alpha, reinterpret_cast<quint8*>(m_row.data()));
        adler = adler32_z(adler, reinterpret_cast<const Bytef*>(m_row.constData()), size_t(rowBytes));
        zs.next_in = reinterpret_cast<Bytef*>(m_row.data());
        zs.avail_in = uInt(rowBytes);
        zlibHasData = true;
        const bool lastRow = y + 1 == band.endRow;
        failed = !deflateInto(!lastRow ? Z_NO_FLUSH : band.last ? Z_FINISH : Z_SYNC_FLUSH);
        ++y;
    }
    band.deflated.truncate(written);
    band.adler = quint32(adler);
    band.inputBytes = rowBytes * rows;
    band.ok = !failed;
}

QByteArray assemble(QSize size, bool alpha, std::vector<Band>& bands)
{
    QByteArray idat;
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
    appendBigEndian(header, quint32(size.width()));
    appendBigEndian(header, quint32(size.height()));
    header.append(char(8)); // bits per channel
    header.append(char(alpha ? 6 : 2)); // RGBA or RGB
    header.append(3, '\0'); // deflate, adaptive filtering, no interlace
    appendChunk(png, "IHDR", header.constData(), header.size());
    appendChunk(png, "IDAT", idat.constData(), idat.size());
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}

std::vector<QRgb> rowOf(const QImage& image, int y)
{
    const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
    return std::vector<QRgb>(row, row + image.width());
}

} // namespace

namespace PngEncoder {

QByteArray encode(const QImage& source, int bandCount)
{
    if (source.isNull())
        return {};
    const bool alpha = source.hasAlphaChannel();
    const QImage image = source.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    const int height = image.height();
    if (bandCount <= 0) {
        const qint64 pixels = qint64(image.width()) * height;
        bandCount = int(qMin<qint64>(coreCount(), qMax<qint64>(1, pixels / 250'000)));
    }
    bandCount = qBound(1, bandCount, height);
    std::vector<Band> bands(static_cast<size_t>(bandCount));
    for (int b = 0; b < bandCount; ++b) {
        Band& band = bands[size_t(b)];
        band.image = image;
        band.firstRow = int(qint64(height) * b / bandCount);
        band.endRow = int(qint64(height) * (b + 1) / bandCount);
        band.last = b + 1 == bandCount;
        if (band.firstRow > 0)
            band.above = rowOf(image, band.firstRow - 1);
    }
    auto compress = [alpha](Band& band) {
        BandCompressor compressor(alpha);
        compressor.compress(band);
        band.image = QImage();
    };
    std::vector<std::thread> workers;
    for (int b = 1; b < bandCount; ++b)
        workers.emplace_back(compress, std::ref(bands[size_t(b)]));
    compress(bands[0]);
    for (std::thread& worker : workers)
        worker.join();
    return assemble(image.size(), alpha, bands);
}

QByteArray encodeStrips(QSize size, const StripPainter& paintStrip, int stripRows)
{
    if (size.isEmpty())
        return {};
    if (stripRows <= 0)
        stripRows = qMax(16, 262'144 / size.width());
    const int stripCount = (size.height() + stripRows - 1) / stripRows;
    std::vector<Band> bands(static_cast<size_t>(stripCount));

    // Strips drawn so far are published under the lock; workers take them in order
    // and hand the strip's memory back for the next one to be drawn in.
    std::mutex mutex;
    std::condition_variable ready;
    int painted = 0;
    int taken = 0;
    std::vector<QImage> spare;
    // Takes drawn strips while there are any (waiting for more when asked to), or
    // until the backlog is down to `leave` strips.
    auto compressDrawn = [&](BandCompressor& compressor, bool waitForMore, int leave) {
        for (;;) {
            std::unique_lock lock(mutex);
            if (waitForMore)
                ready.wait(lock, [&] { return taken < painted || painted == stripCount; });
            if (painted - taken <= leave)
                return;
            Band& band = bands[size_t(taken++)];
            lock.unlock();
            compressor.compress(band);
            lock.lock();
            if (band.image.height() == stripRows)
                spare.push_back(std::move(band.image));
            band.image = QImage();
        }
    };
    std::vector<std::thread> workers;
    for (int w = 0; w < qMax(1, coreCount() - 1) && w + 1 < stripCount; ++w) {
        workers.emplace_back([&] {
            BandCompressor compressor(false);
            compressDrawn(compressor, true, 0);
        });
    }
    // Drawing is quicker than compressing: when strips pile up this thread lends a
    // hand, which also keeps the number of strips in memory small.
    BandCompressor ownCompressor(false);

    std::vector<QRgb> lastRow;
    for (int s = 0; s < stripCount; ++s) {
        const int firstRow = s * stripRows;
        const int rows = qMin(stripRows, size.height() - firstRow);
        QImage strip;
        {
            std::lock_guard lock(mutex);
            if (rows == stripRows && !spare.empty()) {
                strip = std::move(spare.back());
                spare.pop_back();
            }
        }
        if (strip.isNull())
            strip = QImage(size.width(), rows, QImage::Format_RGB32);
        paintStrip(strip, firstRow);
        Band& band = bands[size_t(s)];
        band.above = std::move(lastRow);
        lastRow = rowOf(strip, strip.height() - 1);
        band.endRow = strip.height();
        band.last = s + 1 == stripCount;
        band.image = std::move(strip);
        {
            std::lock_guard lock(mutex);
            painted = s + 1;
        }
        ready.notify_one();
        compressDrawn(ownCompressor, false, int(workers.size()) + 1);
    }
    ready.notify_all();
    // Drawing is done: this thread compresses too.
    compressDrawn(ownCompressor, false, 0);
    for (std::thread& worker : workers)
        worker.join();
    return assemble(size, false, bands);
}

} // namespace PngEncoder
