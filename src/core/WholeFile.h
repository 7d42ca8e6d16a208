#pragma once

#include "core/Result.h"

#include <QByteArray>
#include <QString>

#include <functional>

class QIODevice;

// The one way this program writes a file. A regular file appears whole or not at
// all: the bytes go to a temporary file beside it, which takes the file's place
// only once every byte is known to be stored, so a full disk or a file-size limit
// leaves the old file as it was. A pipe or a character device named as the target
// (a FIFO, /dev/stdout, /dev/null) is written into as a stream and never replaced;
// any other kind of file (a folder, a socket, a block device) is refused.
namespace WholeFile {

// Writes the content into the device it is given; a failure says why.
using Producer = std::function<Result<void>(QIODevice&)>;

// A failure is the cause alone (the system's words where it has some), for the
// caller to phrase with the file's name as its messages do.
Result<void> store(const QString& path, const Producer& produce);
Result<void> store(const QString& path, const QByteArray& bytes);

// Stores under a new name in `folder`, never replacing a file: `nextName` is asked
// for a name that does not exist yet, again if another file took it meanwhile.
// Returns the name it got.
Result<QString> storeNew(
    const QString& folder, const std::function<QString()>& nextName, const Producer& produce);

// Why a write into `device` failed, when the writer gave `cause`: a file's own error
// (the system's words for a full disk or a size limit) says more than a producer's.
// For a device written outside `store` (one the caller opened) as for the files here.
QString causeOf(QIODevice& device, QString cause);

// `store` with the message shown to the user: "Could not write <name>: <cause>". A
// failure names the file by `shownName` when given (a file of the app's own needs
// no folder to be told), else by its path.
Result<void> write(const QString& path, const QByteArray& bytes, const QString& shownName = {});

} // namespace WholeFile
