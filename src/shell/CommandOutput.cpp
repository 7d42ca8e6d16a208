/*
 * Writes the command line's text to a device as UTF-8, and writes errors as a single prefixed line
 * while passing back the exit status the caller should return.
 */
#include "shell/CommandOutput.h"
#include "shell/CommandLine.h"

#include <QIODevice>

namespace CommandOutput {

void write(QIODevice& device, const QString& text)
{
    device.write(text.toUtf8());
}

int fail(QIODevice& err, int status, const QString& message)
{
    write(err, QStringLiteral("kinvora-tree: ") + message + u'\n');
    return status;
}

// Unlike fail(), the usage text comes after the message's newline exactly as given, with no
// newline added after it.
int usageError(QIODevice& err, const QString& message, const QString& usage)
{
    write(err, QStringLiteral("kinvora-tree: ") + message + u'\n' + usage);
    return CommandLineExit::invalid;
}

} // namespace CommandOutput
