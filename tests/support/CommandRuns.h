#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

// How a run of the command line ended: its exit status and what it wrote.
struct CommandRun {
    int status = -1; // -1: the program did not end in time
    QByteArray out;
    QString err;
};

// The command line run in this process, its two streams captured.
CommandRun runCommand(const QStringList& arguments);

// The built program started as a user would start it from a shell without a
// display (no display variables, no platform chosen), with `input` on its standard
// input.
CommandRun runProgram(const QString& program, const QStringList& arguments, const QByteArray& input = {});

// This environment for the window program started on its own in a fresh home (no
// XDG folders of ours), offscreen, quitting once its first frame is up.
QProcessEnvironment firstFrameEnvironment(const QString& home);
