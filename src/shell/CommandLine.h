#pragma once

#include <QStringList>

class QIODevice;

// `kinvora-tree scene FAMILY.json` and `kinvora-tree render FAMILY.json -o OUT
// [--scale N | --paper SIZE [--poster CxR]]`: the chart without a window. Exit
// status 0 when done, 2 for an invalid family file or a wrong command, 1 when a
// file cannot be read or written.
namespace CommandLineExit {
inline constexpr int ok = 0;
inline constexpr int ioError = 1;
inline constexpr int invalid = 2;
} // namespace CommandLineExit

// True when the arguments ask for the command line rather than the window.
bool isCommandLineInvocation(int argc, char** argv);

// Runs the command line, making the (window-less) application object it needs.
int runCommandLine(int argc, char** argv);

// The same, with the arguments after the program's name and the two output
// streams given; needs an application object to exist already.
int runCommandLine(const QStringList& arguments, QIODevice& out, QIODevice& err);
