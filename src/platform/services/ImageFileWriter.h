#pragma once

#include "core/Result.h"
#include "core/WholeFile.h"

#include <QImage>
#include <QString>

#include <functional>

class QObject;

// Writes a picture as a PNG file, whole or not at all (a file that was there stays
// untouched when writing fails), off the main thread.
namespace ImageFileWriter {

// Writes the picture as PNG into the file writer's device.
WholeFile::Producer png(const QImage& image);

Result<void> writePng(const QImage& image, const QString& fileName);

// `done` runs on the thread of `context` once the file is written or has failed.
void writePngInBackground(
    const QImage& image, const QString& fileName, QObject* context, std::function<void(Result<void>)> done);

// A new file name in the temporary folder for a picture handed to another program.
QString temporaryPictureName();

} // namespace ImageFileWriter
