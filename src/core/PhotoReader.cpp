#include "core/PhotoReader.h"
#include "core/PhotoBudget.h"
#include "core/PngPhoto.h"

#include <QCoreApplication>
#include <QFile>
#include <QImageReader>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <sys/stat.h>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PhotoReader", text);
}

// A path in a message: a very long one is cut in the middle so the message stays readable.
QString shown(const QString& path)
{
    constexpr qsizetype longest = 160;
    if (path.size() <= longest)
        return path;
    return path.left(longest / 2) + QChar(0x2026) + path.right(longest / 2 - 1);
}

QString systemMessage(int error)
{
    if (error == ENOENT)
        return tr("no such file");
    return QString::fromLocal8Bit(std::strerror(error));
}

// A JPEG ends in its end-of-image marker; a file cut short does not (the decoder
// then fills the missing part with grey and says nothing).
bool jpegLooksComplete(QFile& file)
{
    const qint64 tail = std::min<qint64>(file.size(), 4096);
    if (!file.seek(file.size() - tail))
        return false;
    return file.read(tail).contains("\xFF\xD9");
}

QSize withShorterSide(const QSize& size, int side)
{
    const double factor = double(side) / std::min(size.width(), size.height());
    return QSize(std::max(side, int(std::ceil(size.width() * factor))),
        std::max(side, int(std::ceil(size.height() * factor))));
}

// Asks the decoder for no more pixels than the result needs, where the format can
// decode at a smaller size (JPEG, PNG) or only a part (JPEG). A format that cannot
// would otherwise be decoded in full and copied.
void limitDecoding(QImageReader& reader, const QSize& declared, const PhotoReadOptions& options)
{
    const int shorter = std::min(declared.width(), declared.height());
    const bool smaller = options.maxSide > 0 && shorter > options.maxSide;
    if (options.square && reader.supportsOption(QImageIOHandler::ClipRect)) {
        // The centred square stays the centred square however EXIF turns the picture.
        reader.setClipRect(
            QRect((declared.width() - shorter) / 2, (declared.height() - shorter) / 2, shorter, shorter));
        if (smaller)
            reader.setScaledSize(QSize(options.maxSide, options.maxSide));
    } else if (smaller && reader.supportsOption(QImageIOHandler::ScaledSize)) {
        reader.setScaledSize(withShorterSide(declared, options.maxSide));
    }
}

QImage shaped(QImage image, const PhotoReadOptions& options)
{
    const int shorter = std::min(image.width(), image.height());
    if (options.square && image.width() != image.height())
        image = image.copy((image.width() - shorter) / 2, (image.height() - shorter) / 2, shorter, shorter);
    if (options.maxSide > 0 && shorter > options.maxSide) {
        image = options.square
            ? image.scaled(options.maxSide, options.maxSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
            : image.scaled(withShorterSide(image.size(), options.maxSide), Qt::IgnoreAspectRatio,
                Qt::SmoothTransformation);
    }
    // The painter draws these formats without converting them every time.
    const QImage::Format format
        = image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32;
    if (image.format() != format)
        image.convertTo(format);
    return image;
}

// Refuses, before any pixel is decoded, a picture too large to decode or beyond
// the chart's photo budget; charges the budget for one that is admitted.
Result<void> admit(
    const QString& name, const QSize& declared, int bitsPerPixel, const PhotoReadOptions& options)
{
    const qint64 pixels = qint64(declared.width()) * declared.height();
    if (pixels > PhotoReader::maxPixels) {
        return Failure(tr("photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels")
                           .arg(name)
                           .arg(declared.width())
                           .arg(declared.height())
                           .arg(PhotoReader::maxPixels / 1'000'000));
    }
    const qint64 bytes = pixels * bitsPerPixel / 8;
    if (bytes > qint64(PhotoReader::allocationLimitMb) * 1024 * 1024) {
        return Failure(
            tr("photo %1: the picture is %2 x %3 pixels at %4 bits a pixel; decoding it would "
               "take %5 MB, more than the limit of %6 MB (save it with 8 bits a channel, or smaller)")
                .arg(name)
                .arg(declared.width())
                .arg(declared.height())
                .arg(bitsPerPixel)
                .arg((bytes + 1024 * 1024 - 1) / (1024 * 1024))
                .arg(PhotoReader::allocationLimitMb));
    }
    if (options.budget) {
        if (const Result<void> charged = options.budget->chargeSource(pixels); !charged)
            return Failure(tr("photo %1: %2").arg(name, charged.error()));
    }
    return {};
}

// The decoded picture cut and scaled to what is kept, charged to the budget.
Result<DecodedPhoto> kept(
    QImage image, const QString& warning, const QString& name, const PhotoReadOptions& options)
{
    DecodedPhoto photo { shaped(std::move(image), options), warning };
    if (options.budget) {
        if (const Result<void> charged = options.budget->chargeHeld(photo.image.sizeInBytes()); !charged)
            return Failure(tr("photo %1: %2").arg(name, charged.error()));
    }
    return photo;
}

Result<DecodedPhoto> decodePng(QFile& file, const QString& name, const PhotoReadOptions& options)
{
    Result<PngPhoto> png = PngPhoto::open(file);
    if (!png)
        return Failure(tr("photo %1: %2").arg(name, png.error()));
    if (const Result<void> admitted = admit(name, png->size(), png->storedBitsPerPixel(), options); !admitted)
        return Failure(admitted.error());
    Result<QImage> image = png->read();
    if (!image)
        return Failure(tr("photo %1: %2").arg(name, image.error()));
    return kept(std::move(*image), {}, name, options);
}

} // namespace

namespace PhotoReader {

std::optional<FileIdentity> identify(const QString& path)
{
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return std::nullopt;
    return FileIdentity { quint64(status.st_dev), quint64(status.st_ino) };
}

Result<DecodedPhoto> decode(const QString& path, const PhotoReadOptions& options)
{
    const QString name = shown(path);
    struct stat status;
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &status) != 0)
        return Failure(tr("photo %1: %2").arg(name, systemMessage(path.isEmpty() ? ENOENT : errno)));
    // Not a device or a pipe: those could be endless or never answer.
    if (!S_ISREG(status.st_mode))
        return Failure(tr("photo %1: not a file").arg(name));
    if (status.st_size == 0)
        return Failure(tr("photo %1: the file is empty").arg(name));

    // A photo is a file on disk, never one of the program's built-in resources.
    QFile file(path.startsWith(QLatin1Char(':')) ? QStringLiteral("./") + path : path);
    if (!file.open(QIODevice::ReadOnly))
        return Failure(tr("photo %1: cannot read it: %2").arg(name, file.errorString()));

    if (PngPhoto::hasSignature(file))
        return decodePng(file, name, options);

    QImageReader::setAllocationLimit(allocationLimitMb);
    QImageReader reader(&file);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return Failure(tr("photo %1: not an image (or of a format that cannot be read)").arg(name));
    const QByteArray format = reader.format();
    const QSize declared = reader.size();
    const bool sizeKnown = declared.isValid() && !declared.isEmpty();
    if (sizeKnown) {
        // Some pictures (16 bits a channel) decode at twice the usual size, and
        // at full size before scaling.
        const int bits = reader.imageFormat() == QImage::Format_Invalid
            ? 32
            : QImage::toPixelFormat(reader.imageFormat()).bitsPerPixel();
        if (const Result<void> admitted = admit(name, declared, bits, options); !admitted)
            return Failure(admitted.error());
        limitDecoding(reader, declared, options);
    }

    QImage image = reader.read();
    if (image.isNull())
        return Failure(tr("photo %1: cannot decode it: %2").arg(name, reader.errorString()));
    if (!sizeKnown && options.budget) {
        if (const Result<void> charged = options.budget->chargeSource(qint64(image.width()) * image.height());
            !charged)
            return Failure(tr("photo %1: %2").arg(name, charged.error()));
    }
    QString warning;
    if (format == "jpeg" && !jpegLooksComplete(file))
        warning = tr("photo %1: the picture is incomplete (the file ends early); its missing part shows grey")
                      .arg(name);
    return kept(std::move(image), warning, name, options);
}

Result<QImage> read(const QString& path, int maxSide)
{
    Result<DecodedPhoto> photo = decode(path, PhotoReadOptions { true, maxSide, nullptr });
    if (!photo)
        return Failure(photo.error());
    return std::move(photo->image);
}

} // namespace PhotoReader
