/*
 * Imports families from real and fixture GEDCOM files in the test data directory. Each file is
 * read and a person is picked by ID, by name or as the file's default. GedcomFamilyMapper::map
 * then turns that person's relatives into a FamilyRecord, whose rows are compared by name. The
 * files cover ASCII, ANSEL, UTF-8, UTF-16 in both byte orders and GEDCOM 7. Every mapped record
 * must also pass the entry forms' validation, and the last test maps every person of six of the
 * files.
 */
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomPeople.h"
#include "gedcom/GedcomReader.h"

#include "entry/FamilyValidation.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// Builds a path under the gedcom folder of the test data directory, which is fixed when the tests
// are built.
QString dataFile(const char* name)
{
    return QStringLiteral(KINVORA_TEST_DATA "/gedcom/") + QString::fromUtf8(name);
}

// An empty string means the row stays blank. siblings counts only named sibling rows, and uncles
// holds the first field of each uncle entry in order.
struct FileCase {
    const char* name;
    const char* file;
    const char* person; // empty: the file's default person
    QString encoding;
    qsizetype individuals;
    QString self, father, mother, grandFather, spouse;
    qsizetype siblings; // rows with a name
    QString firstSibling;
    qsizetype children;
    QStringList uncles;
};

class GedcomRealFile : public ::testing::TestWithParam<FileCase> { };

TEST_P(GedcomRealFile, ImportsThePersonsFamily)
{
    const FileCase& c = GetParam();
    const GedcomReadResult read = GedcomReader::read(dataFile(c.file));
    ASSERT_TRUE(read.ok()) << read.error().message.toStdString();
    const GedcomData& data = *read;
    EXPECT_EQ(data.encoding, c.encoding);
    EXPECT_EQ(data.individuals().size(), c.individuals);
    qsizetype index = GedcomPeople::defaultPerson(data);
    // An empty person keeps the default. Otherwise find must choose exactly one person, or index
    // is -1 and the assertion ends the case.
    if (*c.person)
        index = GedcomPeople::find(data, QString::fromUtf8(c.person)).index;
    ASSERT_GE(index, 0);
    const GedcomImport i = GedcomFamilyMapper::map(data, index);
    const QStringList& v = i.record.kinvoraVal;
    EXPECT_EQ(v[K::selfRow], c.self);
    EXPECT_EQ(v[K::fatherRow], c.father);
    EXPECT_EQ(v[K::motherRow], c.mother);
    EXPECT_EQ(v[K::grandFatherRow], c.grandFather);
    // An unmarried record counts as having no spouse and no children here.
    EXPECT_EQ(i.record.isMarried() ? v[i.record.spouseRow()] : QString(), c.spouse);
    // Sibling rows start at firstSiblingRow, and record.sibling says how many there are; empty
    // ones are left out of the count.
    const QStringList siblings = v.mid(K::firstSiblingRow, i.record.sibling);
    EXPECT_EQ(siblings.size() - siblings.count(QString()), c.siblings);
    EXPECT_EQ(siblings.value(0), c.firstSibling);
    EXPECT_EQ(i.record.isMarried() ? i.record.child : 0, c.children);
    QStringList uncles;
    for (const QStringList& entry : i.record.finalArraySibling)
        uncles << entry[0];
    EXPECT_EQ(uncles, c.uncles);
    // Both form validations must have nothing to report for an imported record.
    EXPECT_FALSE(validateMainForm(i.record));
    EXPECT_FALSE(validateUncleEntries(i.record.finalArraySibling));
}

// Names come out cleaned of slashes with underscores kept. UTF-16 is detected with and without a
// byte-order mark. The ANSEL sibling is compared in NFC, so combining marks must come out
// composed. The bourbon row keeps all four uncles in the uncle list.
INSTANTIATE_TEST_SUITE_P(Files, GedcomRealFile,
    ::testing::Values(FileCase { "royal92 without a person is its first", "royal92.ged", "", "ASCII", 3010,
                          "Victoria Hanover", "Edward Augustus Hanover", "Victoria Mary Louisa",
                          "George_III Hanover", "Albert Augustus Charles", 0, "", 9,
                          { "George_IV Hanover", "Frederick Hanover", "William_IV Henry Hanover",
                              "Charlotte Augusta Matilda Hanover" } },
        FileCase { "royal92 by exact name", "royal92.ged", "Edward_VII Wettin", "ASCII", 3010,
            "Edward_VII Wettin", "Albert Augustus Charles", "Victoria Hanover",
            "Ernest_I of_Saxe-Coburg- Saalfeld", "Alexandra of_Denmark \"Alix\"", 8, "Victoria Adelaide Mary",
            6, { "Ernest_II of_Saxe-Coburg- Saalfeld" } },
        FileCase { "Ivar by ID with at signs", "IvarKingOfDublin.ged", "@I5@", "UTF-8", 1288,
            "Gormr Ivarsson", "Ivar", "", "Gofraid of Lochlan", "Ragnhild Haraldsdotter", 8,
            "Gudrodr Ivarsson", 1, {} },
        FileCase { "Ivar by an accented name", "IvarKingOfDublin.ged", "Amlaíb Mac Ímar", "UTF-8", 1288,
            "Amlaíb Mac Ímar", "Ivar", "", "Gofraid of Lochlan", "", 8, "Gudrodr Ivarsson", 0, {} },
        FileCase { "bourbon with more uncles than the chart draws", "bourbon.ged", "Louis XIV CAPET", "UTF-8",
            303, "Louis XIV CAPET", "Louis XIII CAPET", "Anne HABSBOURG", "Henri IV CAPET",
            "Marie-Thérèse HABSBOURG", 1, "Philippe I CAPET", 1,
            { "Élisabeth CAPET", "Christine CAPET", "N*** CAPET", "Gaston Jean Baptiste CAPET" } },
        FileCase { "john of sea by ID without at signs", "john_of_sea_20101009.ged", "I0377", "ASCII", 61,
            "John Seaman", "Aldred Seaman", "Tacie Trowbridge", "Thomas Seaman", "", 6, "Tacie Seaman", 0,
            { "Edmond Seaman" } },
        FileCase { "ANSEL with combining marks and CR line ends", "fixture_ansel_cr.ged", "", "ANSEL", 5,
            "René Dvořàk", "François Méliès", "Æsa ørsted", "", "", 1,
            QStringLiteral("Stëphan N\u0323\u0302guỹen").normalized(QString::NormalizationForm_C), 0,
            { "Łodz łukasz" } },
        FileCase { "UTF-16 little-endian without a mark", "fixture_utf16le_nobom.ged", "", "UTF-16LE", 4,
            "Zoë Ωmega", "Jürgen Ωmega", "山田 太郎", "", "", 1, "Ana Ωmega", 0, {} },
        FileCase { "UTF-16 big-endian with a mark", "fixture_utf16be_bom.ged", "", "UTF-16BE", 4, "Zoë Ωmega",
            "Jürgen Ωmega", "山田 太郎", "", "", 1, "Ana Ωmega", 0, {} },
        FileCase { "GEDCOM 7", "fixture_gedcom70.ged", "", "UTF-8", 7, "Émile Durand", "Paul Durand", "", "",
            "Léa Martin", 0, "", 1, {} }),
    RowName());

TEST(GedcomRealFiles, AmbiguousNamesListEveryMatch)
{
    const GedcomReadResult read = GedcomReader::read(dataFile("john_of_sea_20101009.ged"));
    ASSERT_TRUE(read);
    // Four people share the cleaned name, and the error must list each ID. The last one appears
    // with its name and birth year.
    const GedcomPersonChoice choice = GedcomPeople::find(*read, QStringLiteral("John Seaman"));
    EXPECT_EQ(choice.index, -1);
    EXPECT_EQ(choice.matches.size(), 4);
    for (const char* id : { "@I0109@", "@I0129@", "@I0248@", "@I0377@ John Seaman (born 1651)" })
        EXPECT_TRUE(choice.error.contains(QLatin1String(id))) << choice.error.toStdString();
}

// Maps every person of each file, not only chosen ones. It stops at the first record that breaks
// FamilyRecord's own invariants or the forms' checks, naming the file and the person's index.
TEST(GedcomRealFiles, EveryPersonOfEveryFileGivesAFamilyTheFormsAccept)
{
    for (const char* file : { "royal92.ged", "IvarKingOfDublin.ged", "bourbon.ged",
             "john_of_sea_20101009.ged", "fixture_ansel_cr.ged", "fixture_gedcom70.ged" }) {
        const GedcomReadResult read = GedcomReader::read(dataFile(file));
        ASSERT_TRUE(read) << file;
        for (qsizetype p = 0; p < read->individuals().size(); ++p) {
            const GedcomImport i = GedcomFamilyMapper::map(*read, p);
            ASSERT_TRUE(i.record.invariantsHold()) << file << " " << p;
            ASSERT_FALSE(validateMainForm(i.record)) << file << " " << p;
            ASSERT_FALSE(validateUncleEntries(i.record.finalArraySibling)) << file << " " << p;
        }
    }
}

} // namespace
