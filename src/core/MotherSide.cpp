/*
 * Checks the mother's side and builds and reads the text keys for its people. A key is the
 * "maternal/" prefix followed by either a grandparent word or two numbers (the sibling entry and
 * the index in it), and parse accepts exactly those shapes back.
 */
#include "core/MotherSide.h"

#include "core/FamilyRecord.h"
#include "core/RecordLayout.h"

bool MotherSide::invariantsHold() const
{
    // The same rules as the family record's uncle/aunt list: a limited number of entries, each
    // well formed.
    if (siblings.size() > RecordLayout::maxUncles)
        return false;
    for (const QStringList& entry : siblings) {
        if (!UncleEntry::isWellFormed(entry))
            return false;
    }
    return true;
}

namespace MaternalKey {

namespace {
// A function, not a global: keys may be made while other files' globals are being set up.
QString prefix()
{
    return QStringLiteral("maternal/");
}
}

QString grandFather()
{
    return prefix() + QStringLiteral("grandfather");
}

QString grandMother()
{
    return prefix() + QStringLiteral("grandmother");
}

QString sibling(qsizetype siblingIndex, qsizetype entryIndex)
{
    return prefix() + QString::number(siblingIndex) + QLatin1Char('/') + QString::number(entryIndex);
}

Parsed parse(const QString& key)
{
    Parsed parsed;
    if (!key.startsWith(prefix()))
        return parsed;
    const QStringList parts = key.mid(prefix().size()).split(QLatin1Char('/'));
    // For "maternal/grandmother" parts holds one word, and the result is a grandparent with
    // grandFather false.
    if (parts.size() == 1
        && (parts[0] == QLatin1String("grandfather") || parts[0] == QLatin1String("grandmother"))) {
        parsed.valid = true;
        parsed.grandParent = true;
        parsed.grandFather = parts[0] == QLatin1String("grandfather");
        return parsed;
    }
    if (parts.size() != 2)
        return parsed;
    bool okSibling = false, okIndex = false;
    const qsizetype j = parts[0].toLongLong(&okSibling);
    const qsizetype k = parts[1].toLongLong(&okIndex);
    // Both numbers must read as integers and be non-negative: "maternal/2/0" gives sibling 2 and
    // entry 0, while "maternal/2/x" and "maternal/-1/0" stay invalid.
    if (!okSibling || !okIndex || j < 0 || k < 0)
        return parsed;
    parsed.valid = true;
    parsed.sibling = j;
    parsed.entryIndex = k;
    return parsed;
}

} // namespace MaternalKey
