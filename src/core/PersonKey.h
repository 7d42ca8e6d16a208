#pragma once

#include <QString>

// Says whom a chart view or a photo belongs to: "record/<row of the main form>" or
// "uncle/<index of the uncle or aunt>/<index in that entry>" (the mother's side has
// its own keys, in MotherSide.h). The chart's views, the family file and the family
// document all name people this way, and only this file writes or reads the form.
namespace PersonKey {

QString record(qsizetype row);
QString uncle(qsizetype uncleIndex, qsizetype entryIndex);

struct Parsed {
    bool valid = false;
    bool uncle = false;
    qsizetype first = -1; // record row, or uncle index
    qsizetype second = -1; // index in the uncle's entry
};
Parsed parse(const QString& key);

// The key as part of a file name (a photo kept beside a family): no folder separators.
QString fileStem(const QString& key);

} // namespace PersonKey
