/*
 * Checks the GEDCOM writer by round trips and by the text it writes. FamilyRecords, including
 * random ones, are written, read back with readBack and mapped again from the first individual.
 * Each must equal the record it came from, photos included. Other tests pin the header and trailer
 * lines, the sex each role gets, how typed slashes are written, line length, pointer consistency
 * in both directions, and how a photo becomes an OBJE link.
 */
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomNames.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"
#include "support/GedcomReadBack.h"

#include "core/PersonKey.h"
#include "entry/FamilyValidation.h"
#include "support/RandomFamilies.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// A married record with self, parents, two grandparents, a spouse, one child and one uncle entry
// whose second field is empty. Tests change it one row at a time.
FamilyRecord example()
{
    FamilyRecord r;
    r.setName(K::selfRow, QStringLiteral("Asha Rao"));
    r.setName(K::fatherRow, QStringLiteral("Vikram Rao"));
    r.setName(K::motherRow, QStringLiteral("Meera Rao"));
    r.setName(K::grandFatherRow, QStringLiteral("Raghav Rao"));
    r.setName(K::grandMotherRow, QStringLiteral("Lata Rao"));
    r.toggleMarried();
    r.setName(r.spouseRow(), QStringLiteral("Nikhil"));
    r.setName(r.firstChildRow(), QStringLiteral("Ira"));
    r.finalArraySibling = { { QStringLiteral("Anil"), QString() } };
    return r;
}

// Many families, each written and read back: the same record and the same photos.
TEST(GedcomWriter, ImportsBackIntoTheSameFamily)
{
    // A fixed seed makes every run write the same 500 families.
    QRandomGenerator random(1213);
    for (int round = 0; round < 500; ++round) {
        const RandomFamily family = randomFamily(random);
        ASSERT_FALSE(validateMainForm(family.record));
        GedcomWriter::Options options;
        // A fixed date keeps the header, and so the written bytes, repeatable.
        options.date = QDate(2026, 12, 13);
        options.photos = family.photos;
        const QByteArray gedcom = GedcomWriter::write(family.record, options);
        const GedcomData data = readBack(gedcom);
        EXPECT_TRUE(data.notes.isEmpty()) << data.notes.join(u'\n').toStdString();
        // The records can only compare equal if the first individual read back is the record's own
        // person, since map starts from index 0.
        const GedcomImport back = GedcomFamilyMapper::map(data, 0);
        ASSERT_EQ(back.record, family.record) << gedcom.toStdString();
        QHash<QString, QString> photos;
        // Copying the pairs into a hash makes the comparison ignore their order.
        for (const auto& [key, file] : back.photos)
            photos.insert(key, file);
        EXPECT_EQ(photos, family.photos) << gedcom.toStdString();
        EXPECT_TRUE(back.notes.isEmpty()) << back.notes.join(u'\n').toStdString();
    }
}

// Slashes typed in names come back as typed; in the file only the surname's own
// slashes are slashes, so other programs still find the surname.
TEST(GedcomWriter, SlashesInNamesComeBackAsTyped)
{
    struct Case {
        const char* name;
        QString typed;
        QString nameLine; // the NAME line written for it
    };
    // s is the character the writer puts in place of a typed slash. clean turns it back into a
    // slash, so only the surname's own slashes remain real slashes in the file.
    const QString s = QChar(GedcomNames::writtenSlash);
    // The last word is wrapped in real slashes as the surname: "Ann Lee" becomes "Ann /Lee/", and
    // typed slashes inside it are escaped. A lone slash has no word to wrap, so it becomes s
    // alone.
    for (const Case& c :
        { Case { "a surname between slashes", "Ann /Smith/", "1 NAME Ann /" + s + "Smith" + s + "/" },
            Case { "a slash inside a word", "AC/DC Jones", "1 NAME AC" + s + "DC /Jones/" },
            Case { "a slash alone", "/", "1 NAME " + s },
            Case { "slashes in both parts", "a/b c//d", "1 NAME a" + s + "b /c" + s + s + "d/" },
            Case { "no slash at all", "Ann Lee", "1 NAME Ann /Lee/" } }) {
        FamilyRecord record = example();
        record.setName(K::selfRow, c.typed);
        record.setName(record.firstChildRow(), c.typed);
        const QByteArray gedcom = GedcomWriter::write(record, {});
        const QString written = QString::fromUtf8(gedcom);
        // Either line end is accepted, so the check does not depend on which one the writer uses.
        EXPECT_TRUE(written.contains(c.nameLine + "\r\n") || written.contains(c.nameLine + "\n"))
            << c.name << ":\n"
            << gedcom.toStdString();
        // Twice over: written, read, written again, read again.
        const GedcomImport once = GedcomFamilyMapper::map(readBack(gedcom), 0);
        // Writing the imported record again and reading it back must give the same record once
        // more.
        const GedcomImport twice = GedcomFamilyMapper::map(readBack(GedcomWriter::write(once.record, {})), 0);
        EXPECT_EQ(once.record, record) << c.name;
        EXPECT_EQ(twice.record, record) << c.name;
    }
}

TEST(GedcomWriter, WritesAStandardHeaderAndTrailer)
{
    GedcomWriter::Options options;
    options.date = QDate(2026, 3, 5);
    const QString text = QString::fromUtf8(GedcomWriter::write(example(), options));
    // The first line is 0 HEAD, with no byte-order mark in front of it. The header declares 5.5.1
    // lineage-linked form, UTF-8, a source and a submitter pointer, and a matching SUBM record
    // follows.
    EXPECT_TRUE(text.startsWith(QLatin1String("0 HEAD\n")));
    for (const char* line :
        { "\n1 GEDC\n2 VERS 5.5.1\n2 FORM LINEAGE-LINKED\n", "\n1 CHAR UTF-8\n", "\n1 SOUR KINVORA_TREE\n",
            "\n1 DATE 5 MAR 2026\n", "\n1 SUBM @U1@\n", "\n0 @U1@ SUBM\n1 NAME " })
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    EXPECT_TRUE(text.endsWith(QLatin1String("\n0 TRLR\n")));
    EXPECT_FALSE(text.startsWith(QChar(0xFEFF)));
}

TEST(GedcomWriter, SexesFollowTheRoles)
{
    const GedcomData data = readBack(GedcomWriter::write(example(), {}));
    QHash<QString, QChar> sexByName;
    for (const GedcomIndividual& person : data.individuals())
        sexByName.insert(person.name(), person.sex());
    // Father and grandfather are written M, mother and grandmother F, and every other role U.
    EXPECT_EQ(sexByName.value(QStringLiteral("Vikram Rao")), u'M');
    EXPECT_EQ(sexByName.value(QStringLiteral("Raghav Rao")), u'M');
    EXPECT_EQ(sexByName.value(QStringLiteral("Meera Rao")), u'F');
    EXPECT_EQ(sexByName.value(QStringLiteral("Lata Rao")), u'F');
    for (const char* other : { "Asha Rao", "Nikhil", "Ira", "Anil" })
        EXPECT_EQ(sexByName.value(QString::fromUtf8(other)), u'U') << other;
}

// What other programs check: short lines, pointers that resolve, links both ways.
TEST(GedcomWriter, EveryPointerResolvesAndLinksAgreeBothWays)
{
    QRandomGenerator random(77);
    for (int round = 0; round < 100; ++round) {
        FamilyRecord record = randomFamily(random).record;
        // A self name over 600 characters forces the writer to split it into CONC lines. The
        // reader must join them back to exactly the name given.
        record.setName(K::selfRow, QString(600, u'x') + QStringLiteral(" Long"));
        const QByteArray gedcom = GedcomWriter::write(record, {});
        for (const QByteArray& line : gedcom.split('\n'))
            ASSERT_LE(QString::fromUtf8(line).size(), 255) << line.toStdString();
        const GedcomData data = readBack(gedcom);
        ASSERT_EQ(data.individuals()[0].name(), record.kinvoraVal[K::selfRow])
            << "a long name goes on in CONC lines";
        for (const GedcomIndividual& person : data.individuals()) {
            // Each FAMC must name an existing family that lists the person as a child. Each FAMS
            // must name one that lists the person as husband or wife.
            for (const auto& link : person.childOf()) {
                const GedcomFamily family = data.family(link.family);
                ASSERT_TRUE(family);
                EXPECT_TRUE(family.children().contains(person.id()));
            }
            for (const QString& id : person.spouseOf()) {
                const GedcomFamily family = data.family(id);
                ASSERT_TRUE(family);
                EXPECT_TRUE(family.husbands().contains(person.id()) || family.wives().contains(person.id()));
            }
        }
        // The other way round: every person a family names must exist.
        for (const GedcomFamily& family : data.families()) {
            for (const QStringList& ids : { family.husbands(), family.wives(), family.children() }) {
                for (const QString& id : ids)
                    ASSERT_TRUE(data.individual(id)) << id.toStdString();
            }
        }
    }
}

TEST(GedcomWriter, PhotosAreObjeFileLinksWithTheirForm)
{
    GedcomWriter::Options options;
    options.photos.insert(PersonKey::record(K::motherRow), QStringLiteral("photos/meera.JPEG"));
    const QString text = QString::fromUtf8(GedcomWriter::write(example(), options));
    // The extension ".JPEG" is written as FORM jpg, lowercased and shortened, at level 3 under the
    // FILE line.
    EXPECT_TRUE(text.contains(QLatin1String("\n1 OBJE\n2 FILE photos/meera.JPEG\n3 FORM jpg\n")));
}

} // namespace
