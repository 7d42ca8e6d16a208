#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

// Writes a file that appears whole or not at all: the bytes go to a temporary file
// beside it, which replaces the old file only once every byte is known to be stored.
// A full disk or a file-size limit leaves the old file as it was.
namespace WholeFile {

Result<void> write(const QString& path, const QByteArray& bytes);

} // namespace WholeFile
