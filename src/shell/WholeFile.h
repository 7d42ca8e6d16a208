#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

// Writes a file that appears whole or not at all: the bytes go to a temporary file
// beside it, which replaces the old file only once every byte is known to be stored.
// A full disk or a file-size limit leaves the old file as it was.
namespace WholeFile {

// A failure names the file by `shownName` when given (a file of the app's own needs
// no folder to be told), else by its path.
Result<void> write(const QString& path, const QByteArray& bytes, const QString& shownName = {});

} // namespace WholeFile
