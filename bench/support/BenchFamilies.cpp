/*
 * Builds the benchmark families only through FamilyRecord's and UncleEntry's own editing calls.
 * coreFamily first adds every cell and then names the rows. largestFamily starts from
 * coreFamily(6, 5) and appends four filled uncle entries. The same large family is also kept as a
 * JSON literal for the benchmarks that go through the file reader.
 */
#include "support/BenchFamilies.h"

FamilyRecord coreFamily(int siblings, int children)
{
    FamilyRecord record;
    // Adds siblings − 1 cells, while the naming loop below names `siblings` rows from
    // firstSiblingRow. For example, coreFamily(6, 5) adds 5 sibling cells and names Sibling 1 to
    // Sibling 6.
    for (int i = 1; i < siblings; ++i)
        record.addSiblingCell();
    record.toggleMarried();
    for (int i = 1; i < children; ++i)
        record.addChildCell();
    record.setName(FamilyRecord::selfRow, QStringLiteral("Asha Rao"));
    record.setName(FamilyRecord::fatherRow, QStringLiteral("Vikram Rao"));
    record.setName(FamilyRecord::motherRow, QStringLiteral("Meera Rao"));
    record.setName(FamilyRecord::grandFatherRow, QStringLiteral("Raghav Rao"));
    record.setName(FamilyRecord::grandMotherRow, QStringLiteral("Lata Rao"));
    for (int i = 0; i < siblings; ++i)
        record.setName(FamilyRecord::firstSiblingRow + i, QStringLiteral("Sibling %1").arg(i + 1));
    // Names are set after all cells exist, so spouseRow() and firstChildRow() are read from the
    // final row layout.
    record.setName(record.spouseRow(), QStringLiteral("Nikhil"));
    for (int i = 0; i < children; ++i)
        record.setName(record.firstChildRow() + i, QStringLiteral("Child %1").arg(i + 1));
    return record;
}

FamilyRecord largestFamily()
{
    FamilyRecord record = coreFamily(6, 5);
    for (int u = 0; u < 4; ++u) {
        QStringList entry = UncleEntry::make();
        entry[0] = QStringLiteral("Uncle %1").arg(u + 1);
        UncleEntry::toggleMarried(entry);
        entry[2] = QStringLiteral("Aunt %1").arg(u + 1);
        // Adds cousins until addCousin returns false, so the entry holds as many as it accepts.
        while (UncleEntry::addCousin(entry)) { }
        // Cousins start at index 3 after name, index 1 and spouse. For uncle 1, k = 3 gives
        // "Cousin 1.1".
        for (qsizetype k = 3; k < entry.size(); ++k)
            entry[k] = QStringLiteral("Cousin %1.%2").arg(u + 1).arg(k - 2);
        record.finalArraySibling.append(entry);
    }
    return record;
}

// Six siblings, five children and four married uncles with four children each, read by
// FamilyFileReader::parse in the render benchmarks.
const QByteArray largestFamilyFile = R"({
  "self": "Asha Rao", "father": "Vikram Rao", "mother": "Meera Rao",
  "grandfather": "Raghav Rao", "grandmother": "Lata Rao",
  "siblings": ["Kiran", "Dev", "Priya", "Rohan", "Sana", "Vivek"],
  "spouse": "Nikhil", "children": ["Ira", "Om", "Tara", "Neel", "Maya"],
  "uncles": [
    {"name": "Suresh", "spouse": "Sunita", "children": ["Arjun", "Bela", "Chetan", "Diya"]},
    {"name": "Anil", "spouse": "Anita", "children": ["Ravi", "Riya", "Raj", "Rekha"]},
    {"name": "Mohan", "spouse": "Maya", "children": ["Kabir", "Kavya", "Karan", "Kiara"]},
    {"name": "Gita", "spouse": "Gopal", "children": ["Isha", "Ishan", "Ila", "Indu"]}]
})";
