#pragma once

#include <QString>

class QIODevice;

// How the command line's commands talk to the user: plain UTF-8 text, and errors
// as one "kinvora-tree: ..." line with the exit status to return.
namespace CommandOutput {

void write(QIODevice& device, const QString& text);
// Writes the message as an error line and gives back the status.
int fail(QIODevice& err, int status, const QString& message);
// An error line followed by the usage; the status for an invalid command.
int usageError(QIODevice& err, const QString& message, const QString& usage);

} // namespace CommandOutput
