/*
 * Writes image files for tests, either byte by byte or through QImage. chunk frames PNG chunks
 * with a length, a type, the data and a CRC-32 from zlib. writeHugeDeclaredPng puts a header
 * declaring the full size before a small compressed data chunk. writeJpegWithOrientation saves a
 * JPEG and splices an Exif APP1 segment right after its start marker.
 */
#include "support/ImageFiles.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

#include <zlib.h>

namespace {

QByteArray bigEndian(quint32 value)
{
    // PNG stores its numbers as four big-endian bytes.
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    // The CRC covers the type and the data but not the length; crc32(0, nullptr, 0) gives zlib's
    // starting value.
    const uLong checksum
        = crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(typed.constData()), uInt(typed.size()));
    // The length counts only the data: the 13-byte header below (4 + 4 + 1 + 1 + 3) gives length
    // 13.
    return bigEndian(quint32(data.size())) + typed + bigEndian(quint32(checksum));
}

} // namespace

bool writeHugeDeclaredPng(const QString& path, QSize size)
{
    // The two-argument form writes 8 bits per channel.
    return writeHugeDeclaredPng(path, size, 8);
}

bool writeHugeDeclaredPng(const QString& path, QSize size, int bitsPerChannel)
{
    QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    header += char(bitsPerChannel);
    header += char(2); // colour type: RGB
    header += QByteArray(3, '\0'); // compression, filter, interlace
    // A zlib stream of zero rows: qCompress puts a 4-byte length in front of it.
    const QByteArray pixels = qCompress(QByteArray(64 * 1024, '\0'), 9).mid(4);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("\x89PNG\r\n\x1a\n", 8);
    file.write(chunk("IHDR", header));
    file.write(chunk("IDAT", pixels));
    file.write(chunk("IEND", {}));
    // Failed writes are found through the file's error state rather than each write's return
    // value.
    return file.error() == QFile::NoError;
}

bool writeJpegWithOrientation(const QString& path, const QImage& image, int orientation)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    // Both the save and the start marker are checked because the APP1 segment is inserted at
    // offset 2, right after that marker.
    if (!image.save(&buffer, "JPEG", 95) || !jpeg.startsWith("\xFF\xD8"))
        return false;
    // APP1 "Exif": a big-endian TIFF header and one IFD holding only the orientation.
    QByteArray tiff("MM\0\x2A\0\0\0\x08", 8);
    tiff += QByteArray("\0\x01", 2); // one entry
    tiff += QByteArray("\x01\x12\0\x03\0\0\0\x01", 8); // orientation, SHORT, count 1
    tiff += char(0);
    // The SHORT value is big-endian in a four-byte field: a zero high byte, the orientation, then
    // two padding bytes, so only values up to 255 fit.
    tiff += char(orientation);
    tiff += QByteArray(2, '\0');
    tiff += QByteArray(4, '\0'); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xFF\xE1", 2);
    // The segment length counts its own two bytes but not the marker: the payload is 6 + 26 = 32
    // bytes, giving 34.
    app1 += char((payload.size() + 2) >> 8);
    app1 += char((payload.size() + 2) & 0xFF);
    app1 += payload;
    jpeg.insert(2, app1);
    QFile file(path);
    // Success requires the whole buffer to be written.
    return file.open(QIODevice::WriteOnly) && file.write(jpeg) == jpeg.size();
}

bool writeThirdsPhoto(const QString& path, QSize size, QColor left, QColor middle, QColor right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(middle);
    QPainter painter(&image);
    // For a width of 300, the left third covers x 0 to 99 and the right third 200 to 299, with 100
    // to 199 left middle; a width of 301 leaves 101 columns in the middle.
    const int third = size.width() / 3;
    painter.fillRect(0, 0, third, size.height(), left);
    painter.fillRect(size.width() - third, 0, third, size.height(), right);
    painter.end();
    return image.save(path);
}

bool writeNotAnImage(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("These are not the pixels you are looking for.\n");
    return true;
}
