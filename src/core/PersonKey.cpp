/*
 * Builds and parses the record and uncle keys. parse splits on '/' and accepts only the two shapes
 * the builders write, returning first as -1 when the key is invalid.
 */
#include "core/PersonKey.h"

#include <QStringList>

namespace PersonKey {

QString record(qsizetype row)
{
    return QStringLiteral("record/") + QString::number(row);
}

QString uncle(qsizetype uncleIndex, qsizetype entryIndex)
{
    return QStringLiteral("uncle/") + QString::number(uncleIndex) + QLatin1Char('/')
        + QString::number(entryIndex);
}

Parsed parse(const QString& key)
{
    const QStringList parts = key.split(QLatin1Char('/'));
    Parsed parsed;
    bool ok = false, okSecond = false;
    if (parts.size() == 2 && parts[0] == QLatin1String("record")) {
        parsed.first = parts[1].toLongLong(&ok);
        // A record key has no second number, so its part of the check counts as passed and second
        // stays -1.
        okSecond = true;
    } else if (parts.size() == 3 && parts[0] == QLatin1String("uncle")) {
        parsed.uncle = true;
        parsed.first = parts[1].toLongLong(&ok);
        parsed.second = parts[2].toLongLong(&okSecond);
    }
    parsed.valid = ok && okSecond && parsed.first >= 0;
    if (!parsed.valid)
        parsed.first = -1;
    return parsed;
}

QString fileStem(const QString& key)
{
    QString stem = key;
    // For example, "uncle/2/3" becomes "uncle-2-3".
    stem.replace(u'/', u'-');
    return stem;
}

} // namespace PersonKey
