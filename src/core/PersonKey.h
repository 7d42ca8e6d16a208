#pragma once

#include <QString>

// Says whom a chart view or a photo belongs to: "record/<row of the main form>" or
// "uncle/<index of the uncle or aunt>/<index in that entry>". The chart's views, the
// family file and the family document all name people this way.
namespace PersonKey {

QString record(qsizetype row);
QString uncle(qsizetype uncleIndex, qsizetype entryIndex);

} // namespace PersonKey
