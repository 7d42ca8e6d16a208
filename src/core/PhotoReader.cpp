#include "core/PhotoReader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("PhotoReader", text);
}

} // namespace

namespace PhotoReader {

Result<QImage> read(const QString& path, int maxSide)
{
    const QFileInfo info(path);
    if (!info.exists())
        return Failure(tr("photo %1: no such file").arg(path));
    if (!info.isFile())
        return Failure(tr("photo %1: not a file").arg(path));
    if (!info.isReadable())
        return Failure(tr("photo %1: cannot read it (permission denied)").arg(path));

    QImageReader::setAllocationLimit(allocationLimitMb);
    QImageReader reader(path);
    reader.setAutoTransform(true);
    if (!reader.canRead())
        return Failure(tr("photo %1: not an image (or of a format that cannot be read)").arg(path));
    const QSize declared = reader.size();
    if (declared.isValid() && qint64(declared.width()) * declared.height() > maxPixels) {
        return Failure(tr("photo %1: the picture is %2 x %3 pixels, more than the limit of %4 megapixels")
                           .arg(path)
                           .arg(declared.width())
                           .arg(declared.height())
                           .arg(maxPixels / 1'000'000));
    }
    // Crop and scale while decoding where the format can (JPEG does), so a large
    // camera photo costs little.
    const bool sizeKnown = declared.isValid() && !declared.isEmpty();
    if (sizeKnown && !reader.transformation().testFlag(QImageIOHandler::TransformationRotate90)) {
        const int side = qMin(declared.width(), declared.height());
        reader.setClipRect(QRect((declared.width() - side) / 2, (declared.height() - side) / 2, side, side));
        if (maxSide > 0 && side > maxSide)
            reader.setScaledSize(QSize(maxSide, maxSide));
    }
    QImage image = reader.read();
    if (image.isNull())
        return Failure(tr("photo %1: cannot decode it: %2").arg(path, reader.errorString()));
    // Rotated photos (and formats without a size up front) are cropped after decoding.
    if (image.width() != image.height()) {
        const int side = qMin(image.width(), image.height());
        image = image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
    }
    if (maxSide > 0 && image.width() > maxSide)
        image = image.scaled(maxSide, maxSide, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

} // namespace PhotoReader
