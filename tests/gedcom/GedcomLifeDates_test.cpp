// Birth and death between GEDCOM and the family: BIRT/DEAT dates in, years out, and
// the family's dates written back as BIRT/DEAT.
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomPeople.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"
#include "support/GedcomReadBack.h"

#include "core/PersonKey.h"
#include "shell/FamilyFile.h"
#include "shell/FamilyFileWriter.h"
#include "support/CommandRuns.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// Asha (I1) with her parents, a brother, her father's sister with a child, and her mother's mother.
const QByteArray royal = R"(0 HEAD
1 GEDC
2 VERS 5.5.1
1 CHAR UTF-8
0 @I1@ INDI
1 NAME Asha /Rao/
1 BIRT
2 DATE 12 MAR 1901
1 DEAT
2 DATE ABT 1975
1 FAMC @F1@
0 @I2@ INDI
1 NAME Vikram /Rao/
1 SEX M
1 DEAT
2 DATE BET 1950 AND 1952
1 FAMS @F1@
1 FAMC @F2@
0 @I3@ INDI
1 NAME Meera /Rao/
1 SEX F
1 FAMS @F1@
1 FAMC @F3@
0 @I4@ INDI
1 NAME Dev /Rao/
1 BIRT
2 DATE 1905
1 FAMC @F1@
0 @I5@ INDI
1 NAME Lata /Rao/
1 SEX F
1 FAMC @F2@
1 FAMS @F4@
0 @I6@ INDI
1 NAME Ravi /Sen/
1 BIRT
2 DATE (unknown)
1 DEAT
2 DATE 2020
1 FAMC @F4@
0 @I7@ INDI
1 NAME Sita /Iyer/
1 SEX F
1 BIRT
2 DATE 1870
1 FAMS @F3@
0 @F1@ FAM
1 HUSB @I2@
1 WIFE @I3@
1 CHIL @I1@
1 CHIL @I4@
0 @F2@ FAM
1 CHIL @I2@
1 CHIL @I5@
0 @F3@ FAM
1 WIFE @I7@
1 CHIL @I3@
0 @F4@ FAM
1 WIFE @I5@
1 CHIL @I6@
0 TRLR
)";

// Asha is the first INDI in royal, so index 0 chooses her. Each date yields its year alone: 12 MAR
// 1901 gives 1901, ABT 1975 gives 1975, BET 1950 AND 1952 gives its first year 1950, and (unknown)
// gives no year. Meera and Lata have no dates, so they have no entry.
TEST(GedcomLifeDates, ImportGivesEachPlacedPersonTheYearsOfTheirBirthAndDeath)
{
    const GedcomData data = readBack(royal);
    const GedcomImport imported = GedcomFamilyMapper::map(data, 0);
    // Dev is her only sibling, so he sits in the first sibling row.
    ASSERT_EQ(imported.record.kinvoraVal.value(K::firstSiblingRow), QStringLiteral("Dev Rao"));
    // Lata, the father's sister, is entry 0 of finalArraySibling, and her son Ravi is index 3 of
    // that entry. Sita, the mother's mother, is keyed through MaternalKey.
    const QHash<QString, LifeDates> expected {
        { PersonKey::record(K::selfRow), { "1901", "1975" } },
        { PersonKey::record(K::fatherRow), { "", "1950" } },
        { PersonKey::record(K::firstSiblingRow), { "1905", "" } },
        { PersonKey::uncle(0, 3), { "", "2020" } },
        { MaternalKey::grandMother(), { "1870", "" } },
    };
    EXPECT_EQ(imported.lifeDates, expected);
}

// A family file with dates in several places, written as GEDCOM and imported again.
TEST(GedcomLifeDates, AFamilysDatesGoOutAsBirtAndDeatAndComeBackTheSameTwice)
{
    const FamilyFileResult family
        = FamilyFileReader::parse(R"json({"self": {"name": "Asha Rao", "born": "1901", "died": "1975"},
        "father": {"name": "Vikram Rao", "died": "1952"}, "mother": "Meera Rao",
        "siblings": ["Kiran", {"name": "Dev", "born": "1905"}], "spouse": "Nikhil", "children": [{"name": "Ira", "born": "1930"}],
        "uncles": [{"name": "Anil", "born": "1899", "spouse": {"name": "Anita", "died": "1960"}, "children": ["Ravi"]}],
        "maternal_grandmother": {"name": "Sita Iyer", "born": "1870"}})json",
            QDir(QStringLiteral("/families")));
    ASSERT_TRUE(family) << family.error().message.toStdString();
    GedcomWriter::Options options;
    options.lifeDates = family->family.givenLifeDates();
    options.motherSide = family->family.motherSide;
    const QByteArray gedcom = GedcomWriter::write(family->family.record, options);
    EXPECT_TRUE(gedcom.contains(
        "1 NAME Asha /Rao/\n2 GIVN Asha\n2 SURN Rao\n1 SEX U\n1 BIRT\n2 DATE 1901\n1 DEAT\n2 DATE 1975\n"))
        << gedcom.toStdString();
    // Born dates for Asha 1901, Dev 1905, Ira 1930, Anil 1899 and Sita 1870 give five BIRT events.
    // Died dates for Asha 1975, Vikram 1952 and Anita 1960 give three DEAT events.
    EXPECT_EQ(gedcom.count("1 BIRT\n"), 5);
    EXPECT_EQ(gedcom.count("1 DEAT\n"), 3);

    // The test relies on the written self reading back as individual 0.
    const GedcomImport imported = GedcomFamilyMapper::map(readBack(gedcom), 0);
    EXPECT_EQ(imported.record, family->family.record);
    EXPECT_EQ(imported.lifeDates, family->family.givenLifeDates());

    // And once more: the second trip changes nothing.
    options.lifeDates = imported.lifeDates;
    options.motherSide = imported.motherSide;
    // The second write must match the first byte for byte, so nothing drifts over repeated round
    // trips.
    EXPECT_EQ(GedcomWriter::write(imported.record, options), gedcom);
}

TEST(GedcomLifeDates, AFullDateIsWrittenAsGivenAndComesBackAsItsYear)
{
    FamilyRecord record;
    record.setName(K::selfRow, QStringLiteral("Asha"));
    GedcomWriter::Options options;
    // Life dates given as whole GEDCOM dates, including a calendar escape, are written unchanged.
    options.lifeDates.insert(PersonKey::record(K::selfRow),
        { QStringLiteral("12 MAR 1901"), QStringLiteral("@#DJULIAN@ 1 JAN 1975") });
    const QByteArray gedcom = GedcomWriter::write(record, options);
    EXPECT_TRUE(gedcom.contains("1 BIRT\n2 DATE 12 MAR 1901\n1 DEAT\n2 DATE @#DJULIAN@ 1 JAN 1975\n"))
        << gedcom.toStdString();
    const GedcomImport imported = GedcomFamilyMapper::map(readBack(gedcom), 0);
    // Reading back keeps only the years.
    EXPECT_EQ(imported.lifeDates.value(PersonKey::record(K::selfRow)), (LifeDates { "1901", "1975" }));
}

// The years the reader found, as the family keeps them: read again, the same years.
TEST(GedcomLifeDates, ReadYearsAreKeptSoTheFamilyReadsTheSameYears)
{
    struct Row {
        std::optional<int> born, died;
        LifeDates kept;
    };
    // -44 is a year before Christ and is kept as "44 B.C.". Absent years give empty strings, and
    // yearOf turns each string back into the same optional.
    const Row rows[] = {
        { 1901, 1975, { "1901", "1975" } },
        { std::nullopt, 1975, { "", "1975" } },
        { -44, std::nullopt, { "44 B.C.", "" } },
        { std::nullopt, std::nullopt, {} },
    };
    for (const Row& row : rows) {
        const LifeDates kept = GedcomPeople::lifeDates(row.born, row.died);
        EXPECT_EQ(kept, row.kept);
        EXPECT_EQ(LifeYears::yearOf(kept.born), row.born);
        EXPECT_EQ(LifeYears::yearOf(kept.died), row.died);
    }
}

// Writes bytes to name inside dir and returns the full path. A failure to open fails the test but
// still returns the path.
QString written(const QTemporaryDir& dir, const QString& name, const QByteArray& bytes)
{
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    return file.fileName();
}

// The command line: import writes the years only when asked (its family files stay as they
// were otherwise); export writes them back; a second trip gives the same file.
TEST(GedcomLifeDates, ImportWritesYearsWhenAskedAndExportAndImportAgainGiveTheSameFile)
{
    QTemporaryDir dir;
    const QString gedcom = written(dir, QStringLiteral("royal.ged"), royal);
    // Without --life-years, the JSON carries no born keys.
    const CommandRun plain = runCommand({ "import", gedcom });
    ASSERT_EQ(plain.status, 0) << plain.err.toStdString();
    EXPECT_FALSE(plain.out.contains("\"born\"")) << plain.out.toStdString();

    const CommandRun dated = runCommand({ "import", gedcom, "--life-years" });
    ASSERT_EQ(dated.status, 0) << dated.err.toStdString();
    const QJsonObject self = QJsonDocument::fromJson(dated.out).object().value("self").toObject();
    EXPECT_EQ(self.value("name").toString(), QStringLiteral("Asha Rao"));
    EXPECT_EQ(self.value("born").toString(), QStringLiteral("1901"));
    EXPECT_EQ(self.value("died").toString(), QStringLiteral("1975"));
    // A plain run after a dated one gives the same output as the first plain run.
    EXPECT_EQ(plain.out, runCommand({ "import", gedcom }).out) << "the flag of one run is not kept";

    const QString family = written(dir, QStringLiteral("asha.json"), dated.out);
    const QString exported = dir.filePath(QStringLiteral("asha.v2.ged"));
    // The dated family file is exported and then imported again with the flag; the output must
    // equal the first dated import.
    ASSERT_EQ(runCommand({ "export-gedcom", family, "-o", exported }).status, 0);
    const CommandRun again = runCommand({ "import", exported, "--life-years" });
    ASSERT_EQ(again.status, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, dated.out);
}

} // namespace
