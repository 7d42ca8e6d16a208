/*
 * Writes PNG files. png() makes a producer that encodes the captured picture into whatever device
 * WholeFile hands it, and writePng stores it under a file name. writePngInBackground runs that on
 * the application's thread pool, with its answer coming back through runLater.
 */
#include "platform/services/ImageFileWriter.h"
#include "core/WholeFile.h"
#include "platform/services/LaterAnswer.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QImageWriter>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <QtConcurrent/QtConcurrentRun>

namespace {
QString tr(const char* text)
{
    return QCoreApplication::translate("ImageFileWriter", text);
}
} // namespace

namespace ImageFileWriter {

WholeFile::Producer png(const QImage& image)
{
    return [image](QIODevice& file) -> Result<void> {
        QImageWriter writer(&file, "png");
        // QImageWriter's own message becomes the failure, which writePng prefixes with the native
        // file name.
        if (!writer.write(image))
            return Failure(writer.errorString());
        return {};
    };
}

Result<void> writePng(const QImage& image, const QString& fileName)
{
    const Result<void> stored = WholeFile::store(fileName, png(image));
    if (!stored)
        return Failure(tr("Could not write %1: %2").arg(QDir::toNativeSeparators(fileName), stored.error()));
    return {};
}

void writePngInBackground(
    const QImage& image, const QString& fileName, QObject* context, std::function<void(Result<void>)> done)
{
    runLater([image, fileName] { return writePng(image, fileName); }, context, std::move(done));
}

QString temporaryPictureName()
{
    // Reserved by creating it, so two pictures never share a name; the program it is
    // handed to opens it later, so it stays.
    QTemporaryFile reserved(QDir(QStandardPaths::writableLocation(QStandardPaths::TempLocation))
                                .filePath(QStringLiteral("Kinvora Tree XXXXXX.png")));
    reserved.setAutoRemove(false);
    // If the file cannot be created, a name made from the current milliseconds is used without
    // reserving it.
    if (!reserved.open())
        return QDir::temp().filePath(
            QStringLiteral("Kinvora Tree %1.png").arg(QDateTime::currentMSecsSinceEpoch()));
    return reserved.fileName();
}

} // namespace ImageFileWriter
