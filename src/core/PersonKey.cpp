#include "core/PersonKey.h"

namespace PersonKey {

QString record(qsizetype row) { return QStringLiteral("record/") + QString::number(row); }

QString uncle(qsizetype uncleIndex, qsizetype entryIndex)
{
    return QStringLiteral("uncle/") + QString::number(uncleIndex) + QLatin1Char('/') + QString::number(entryIndex);
}

} // namespace PersonKey
