#pragma once

#include <QString>

// Where the app keeps its own files: the user's data location for this app
// (never next to the program), one folder per kind.
namespace AppData {
QString logDirectory();
QString crashReportDirectory();
// The family being typed, kept after every change.
QString autosaveDirectory();
} // namespace AppData
