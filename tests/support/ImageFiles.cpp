#include "support/ImageFiles.h"

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QtEndian>

namespace {

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (char byte : data) {
        crc ^= static_cast<quint8>(byte);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

QByteArray bigEndian(quint32 value)
{
    QByteArray bytes(4, '\0');
    qToBigEndian(value, bytes.data());
    return bytes;
}

QByteArray chunk(const char* type, const QByteArray& data)
{
    const QByteArray typed = QByteArray(type) + data;
    return bigEndian(quint32(data.size())) + typed + bigEndian(crc32(typed));
}

} // namespace

bool writeHugeDeclaredPng(const QString& path, QSize size)
{
    QByteArray header = bigEndian(quint32(size.width())) + bigEndian(quint32(size.height()));
    header += char(8); // bit depth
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
    return file.error() == QFile::NoError;
}

bool writeThirdsPhoto(const QString& path, QSize size, QColor left, QColor middle, QColor right)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(middle);
    QPainter painter(&image);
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
