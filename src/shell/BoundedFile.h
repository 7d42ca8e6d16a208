#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

// Reads a whole input without trusting its size: a file, a pipe, or standard input
// for "-". Reading stops one byte past the limit whatever the source (a pipe or a
// device has no size to check first); devices and folders are refused unread, and a
// pipe that nobody writes to reads as empty instead of waiting forever.
namespace BoundedFile {

struct Contents {
    QByteArray bytes; // at most limit + 1 bytes
    bool overLimit = false;
};

// "-" names standard input.
inline bool isStandardInput(const QString& path)
{
    return path == QLatin1String("-");
}

// Opens a regular file to be read in pieces (rewound as often as needed), with
// the same refusals as read(); answers no file, and no failure, for standard input,
// a pipe or anything else that has to be read once, whole, with read().
Result<std::unique_ptr<QFile>> openRegular(const QString& path);

// Fails with the system's own words ("Permission denied", "Too many levels of
// symbolic links") or with what the path is instead of a file.
Result<Contents> read(const QString& path, qint64 limit);

} // namespace BoundedFile
