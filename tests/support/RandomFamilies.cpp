/*
 * Generates random families that are valid by the forms' rules. Every choice is drawn from the
 * caller's generator, so a seeded generator replays the same family. randomFamily fills a
 * FamilyRecord through its own add and toggle operations and gives about one in six named people a
 * photo path. randomBothSidedFamily builds on it: it makes sure the mother is named, then adds
 * maternal grandparents, sibling entries or both, keyed through MaternalKey. randomEntry builds
 * the uncle and aunt entries for both sides.
 */
#include "support/RandomFamilies.h"

#include "core/PersonKey.h"

#include <QStringList>

namespace {

// Names as people type them: several words, accents, other scripts, apostrophes,
// hyphens, an at sign; single blanks between words.
const QStringList names { QStringLiteral("Asha Rao"), QStringLiteral("Vikram"), QStringLiteral("Meera Rao"),
    QStringLiteral("Zoë Ωmega"), QStringLiteral("山田 太郎"), QStringLiteral("Françoise d'Aubigné"),
    QStringLiteral("Jean-Luc van der Berg"), QStringLiteral("O'Brien"), QStringLiteral("Amlaíb Mac Ímar"),
    QStringLiteral("Anna Maria Luisa de' Medici"), QStringLiteral("Jo@home"), QStringLiteral("Łukasz Żółć"),
    QStringLiteral("Nguyễn Thị Minh Khai"), QStringLiteral("محمد علي"), QStringLiteral("Kiran"),
    QStringLiteral("Om") };

QString name(QRandomGenerator& random)
{
    // bounded(n) gives 0 to n - 1, so each of the 16 names is an equally likely pick.
    return names[random.bounded(int(names.size()))];
}

// A name, or now and then a row left empty.
QString maybeName(QRandomGenerator& random)
{
    // One draw in five gives an empty row.
    return random.bounded(5) == 0 ? QString() : name(random);
}

// One uncle/aunt entry of either side, valid by the forms' rules; photo(index) may
// give the person at that index of the entry a photo.
template <class Photo> QStringList randomEntry(QRandomGenerator& random, Photo photo)
{
    QStringList entry = UncleEntry::make();
    entry[0] = name(random);
    // The entry's own name is never empty, so it always gets a chance of a photo.
    photo(0);
    if (random.bounded(2) == 0) {
        UncleEntry::toggleMarried(entry);
        // One to four cousin rows; the entry starts with one, so k starts at 1.
        const int cousins = 1 + int(random.bounded(4));
        for (int k = 1; k < cousins; ++k)
            UncleEntry::addCousin(entry);
        bool anyNamed = false;
        for (int k = 0; k < cousins; ++k) {
            entry[3 + k] = maybeName(random);
            anyNamed = anyNamed || !entry[3 + k].isEmpty();
            if (!entry[3 + k].isEmpty())
                photo(3 + k);
        }
        // The spouse is left empty only when every cousin row is empty, and then only on a coin
        // flip.
        entry[2] = anyNamed || random.bounded(2) == 0 ? name(random) : QString();
        if (!entry[2].isEmpty())
            photo(2);
    }
    return entry;
}

} // namespace

RandomFamily randomFamily(QRandomGenerator& random)
{
    RandomFamily family;
    FamilyRecord& r = family.record;
    // Photo paths are numbered by the map's current size, so the first is photos/0.jpg and the
    // second photos/1.jpg.
    auto photo = [&](const QString& key) {
        if (random.bounded(6) == 0)
            family.photos.insert(key, QStringLiteral("photos/%1.jpg").arg(family.photos.size()));
    };
    auto set = [&](qint64 row, const QString& value) {
        r.setName(row, value);
        if (!value.isEmpty())
            photo(PersonKey::record(row));
    };
    set(FamilyRecord::selfRow, name(random));
    const int uncles = int(random.bounded(5));
    const bool grandParents = random.bounded(2) == 0;
    // A father is always named when there are uncles or grandparents; otherwise a coin flip
    // decides.
    const bool father = uncles > 0 || grandParents || random.bounded(2) == 0;
    if (father)
        set(FamilyRecord::fatherRow, name(random));
    set(FamilyRecord::motherRow, maybeName(random));
    if (grandParents) {
        set(FamilyRecord::grandFatherRow, maybeName(random));
        set(FamilyRecord::grandMotherRow, maybeName(random));
    }
    // One to six sibling rows; one already exists, so the adds start at k = 1.
    const int siblings = 1 + int(random.bounded(6));
    for (int k = 1; k < siblings; ++k)
        r.addSiblingCell();
    for (int k = 0; k < siblings; ++k)
        set(FamilyRecord::firstSiblingRow + k, maybeName(random));
    if (random.bounded(2) == 0) {
        // The record is switched to married before its spouse and child rows are read from it.
        r.toggleMarried();
        set(r.spouseRow(), name(random));
        const int children = 1 + int(random.bounded(6));
        for (int k = 1; k < children; ++k)
            r.addChildCell();
        for (int k = 0; k < children; ++k)
            set(r.firstChildRow() + k, maybeName(random));
    }
    for (int j = 0; j < uncles; ++j)
        r.finalArraySibling.append(randomEntry(random, [&](qsizetype k) { photo(PersonKey::uncle(j, k)); }));
    return family;
}

RandomFamily randomBothSidedFamily(QRandomGenerator& random)
{
    RandomFamily family = randomFamily(random);
    // Maternal photo paths take an "m" prefix and continue the numbering from the photos already
    // present.
    auto photo = [&](const QString& key) {
        if (random.bounded(6) == 0)
            family.photos.insert(key, QStringLiteral("photos/m%1.jpg").arg(family.photos.size()));
    };
    // The mother row always ends up named here, whatever randomFamily left in it.
    if (family.record.kinvoraVal[FamilyRecord::motherRow].isEmpty())
        family.record.setName(FamilyRecord::motherRow, name(random));
    MotherSide& side = family.motherSide;
    // 0: parents only, 1: brothers and sisters only, 2: both.
    const int shape = int(random.bounded(3));
    if (shape != 1) {
        side.grandFather = maybeName(random);
        // The grandmother is forced when the grandfather is empty, so shapes 0 and 2 always have
        // at least one grandparent.
        side.grandMother = side.grandFather.isEmpty() ? name(random) : maybeName(random);
        if (!side.grandFather.isEmpty())
            photo(MaternalKey::grandFather());
        if (!side.grandMother.isEmpty())
            photo(MaternalKey::grandMother());
    }
    if (shape != 0) {
        // One to four maternal sibling entries.
        const int count = 1 + int(random.bounded(4));
        for (int j = 0; j < count; ++j)
            side.siblings.append(
                randomEntry(random, [&](qsizetype k) { photo(MaternalKey::sibling(j, k)); }));
    }
    return family;
}
