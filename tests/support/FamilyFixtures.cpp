/*
 * Turns a FamilyFixture into a FamilyRecord through the record's own add and toggle operations,
 * then fills in the names. Uncle entries are built with the UncleEntry helpers and stored in
 * finalArraySibling. chartInput hands the finished record to ChartInput::fromRecord.
 */
#include "support/FamilyFixtures.h"

FamilyRecord FamilyFixture::record() const
{
    FamilyRecord record;
    // The record starts with one sibling row, so three siblings need two adds; no siblings still
    // leaves that one empty row.
    for (qsizetype i = 1; i < siblings.size(); ++i)
        record.addSiblingCell();
    if (married) {
        record.toggleMarried();
        for (qsizetype i = 1; i < children.size(); ++i)
            record.addChildCell();
    }
    // All rows are added before any name is set, so every index used below exists by the time it
    // is written.
    record.setName(FamilyRecord::selfRow, self);
    record.setName(FamilyRecord::fatherRow, father);
    record.setName(FamilyRecord::motherRow, mother);
    record.setName(FamilyRecord::grandFatherRow, grandFather);
    record.setName(FamilyRecord::grandMotherRow, grandMother);
    for (qsizetype i = 0; i < siblings.size(); ++i)
        record.setName(FamilyRecord::firstSiblingRow + i, siblings[i]);
    if (married) {
        record.setName(record.spouseRow(), spouse);
        for (qsizetype i = 0; i < children.size(); ++i)
            record.setName(record.firstChildRow() + i, children[i]);
    }
    record.finalArraySibling = uncleEntries();
    return record;
}

QList<QStringList> FamilyFixture::uncleEntries() const
{
    QList<QStringList> entries;
    for (const UncleFixture& uncle : uncles) {
        // In an entry, index 0 holds the name, 2 the spouse, and 3 onwards the cousins.
        QStringList entry = UncleEntry::make();
        entry[0] = uncle.name;
        if (uncle.married) {
            UncleEntry::toggleMarried(entry);
            entry[2] = uncle.spouse;
            for (qsizetype i = 1; i < uncle.cousins.size(); ++i)
                UncleEntry::addCousin(entry);
            // The bound keeps writes inside the entry, so cousins past the rows the entry has are
            // dropped.
            for (qsizetype i = 0; i < uncle.cousins.size() && 3 + i < entry.size(); ++i)
                entry[3 + i] = uncle.cousins[i];
        }
        entries.append(entry);
    }
    return entries;
}

ChartInput FamilyFixture::chartInput() const
{
    return ChartInput::fromRecord(record());
}

UncleFixture unmarriedUncle(const QString& name)
{
    return UncleFixture { name, false, QString(), {} };
}

UncleFixture marriedUncle(const QString& name, const QString& spouse, const QStringList& cousins)
{
    return UncleFixture { name, true, spouse, cousins };
}

QStringList numberedNames(const QString& prefix, int count)
{
    QStringList names;
    // numberedNames("Sib", 3) gives Sib1, Sib2 and Sib3; a count of 0 or less gives an empty list.
    for (int i = 1; i <= count; ++i)
        names.append(prefix + QString::number(i));
    return names;
}
