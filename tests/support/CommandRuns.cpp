/*
 * Runs the command line in two ways. runCommand calls runCommandLine in this process and captures
 * both streams in memory buffers. runProgram starts the program as a child process with no display
 * variables and the given standard input. Both return the exit status, the raw output bytes and
 * standard error decoded as UTF-8. firstFrameEnvironment builds an environment for starting the
 * window program separately.
 */
#include "support/CommandRuns.h"

#include "shell/CommandLine.h"

#include <QBuffer>
#include <QProcess>

CommandRun runCommand(const QStringList& arguments)
{
    QBuffer out, err;
    out.open(QIODevice::WriteOnly);
    err.open(QIODevice::WriteOnly);
    CommandRun run;
    // The status is whatever runCommandLine returns; the buffers hold everything it wrote.
    run.status = runCommandLine(arguments, out, err);
    run.out = out.data();
    run.err = QString::fromUtf8(err.data());
    return run;
}

CommandRun runProgram(const QString& program, const QStringList& arguments, const QByteArray& input)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : { "DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM" })
        environment.remove(QString::fromLatin1(name));
    // The messages the tests read are the English ones, whatever the machine's language.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    // Closing the write channel after the input lets a program that reads standard input see its
    // end instead of waiting.
    process.write(input);
    process.closeWriteChannel();
    CommandRun run;
    // After 30 s the process is killed and the default CommandRun comes back, with status -1 and
    // empty streams.
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QProcessEnvironment firstFrameEnvironment(const QString& home)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Without the XDG variables, standard locations fall back to defaults under HOME, which is set
    // to `home` below.
    for (const char* variable : { "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME" })
        environment.remove(variable);
    environment.insert("HOME", home);
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    environment.insert("KINVORA_STARTUP_T0", "0"); // quits after its first frame
    return environment;
}
