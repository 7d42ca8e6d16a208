/*
 * Checks GedcomFamilyMapper::map, which takes a parsed GEDCOM file and one chosen individual and
 * fills a FamilyRecord. It fills the self, parent and grandparent rows of kinvoraVal, the sibling
 * and child slices, the spouse row, and finalArraySibling, which holds the father's brothers and
 * sisters with their spouses and children. Each test builds a small GEDCOM body and wraps it in
 * HEAD and TRLR through import. It then compares the filled rows, the photos, and the notes that
 * explain what was chosen, left out or written as "Unknown". Parameterised suites cover birth
 * order, placeholder names and ancestry cycles. Two stress tests feed in random and huge files and
 * require each result to pass invariantsHold, validateMainForm and validateUncleEntries.
 */
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomReader.h"

#include "core/PersonKey.h"
#include "entry/FamilyValidation.h"
#include "support/CaseName.h"

#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// Parses body between a HEAD and a TRLR line and maps the individual whose id is person. A parse
// failure is reported as a test failure with the reader's message, and a default-built
// GedcomImport is returned instead of a mapping.
GedcomImport import(const QByteArray& body, const QString& person = QStringLiteral("I1"))
{
    const GedcomReadResult read = GedcomReader::parse("0 HEAD\n" + body + "0 TRLR\n");
    EXPECT_TRUE(read.ok()) << read.error().message.toStdString();
    if (!read)
        return {};
    return GedcomFamilyMapper::map(*read, read->individualIndex(person));
}

QStringList siblings(const FamilyRecord& r)
{
    // The siblings occupy r.sibling rows starting at the fixed firstSiblingRow, so this slice is
    // exactly the mapped brothers and sisters, in the order the mapper placed them.
    return r.kinvoraVal.mid(K::firstSiblingRow, r.sibling);
}
QStringList children(const FamilyRecord& r)
{
    // Children start at firstChildRow(), which is a method rather than a constant, and run for
    // r.child rows.
    return r.kinvoraVal.mid(r.firstChildRow(), r.child);
}
bool noted(const GedcomImport& i, const char* part)
{
    // The notes are joined with newlines, so part is matched as a substring of any note; the tests
    // pass fragments, not whole sentences.
    return i.notes.join(u'\n').contains(QString::fromUtf8(part));
}

TEST(GedcomFamilyMapper, FillsEveryRoleOfTheForms)
{
    // Asha (I1) is a child in F1 and the wife in F3. Her father's birth family F2 lists Suresh,
    // Vikram and Anil, and Anil's own family F4 names its WIFE before its HUSB.
    const GedcomImport i
        = import("0 @I1@ INDI\n1 NAME Asha /Rao/\n1 FAMC @F1@\n1 FAMS @F3@\n"
                 "0 @I2@ INDI\n1 NAME Vikram /Rao/\n1 FAMC @F2@\n1 FAMS @F1@\n"
                 "0 @I3@ INDI\n1 NAME Meera\n1 FAMS @F1@\n"
                 "0 @I4@ INDI\n1 NAME Raghav\n0 @I5@ INDI\n1 NAME Lata\n"
                 "0 @I6@ INDI\n1 NAME Kiran\n0 @I7@ INDI\n1 NAME Nikhil\n"
                 "0 @I8@ INDI\n1 NAME Ira\n0 @I9@ INDI\n1 NAME Anil\n1 FAMS @F4@\n"
                 "0 @I10@ INDI\n1 NAME Anita\n0 @I11@ INDI\n1 NAME Ravi\n0 @I12@ INDI\n1 NAME Suresh\n"
                 "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n1 CHIL @I6@\n"
                 "0 @F2@ FAM\n1 HUSB @I4@\n1 WIFE @I5@\n1 CHIL @I12@\n1 CHIL @I2@\n1 CHIL @I9@\n"
                 "0 @F3@ FAM\n1 HUSB @I7@\n1 WIFE @I1@\n1 CHIL @I8@\n"
                 "0 @F4@ FAM\n1 WIFE @I10@\n1 HUSB @I9@\n1 CHIL @I11@\n");
    const QStringList& v = i.record.kinvoraVal;
    EXPECT_EQ(v[K::selfRow], QStringLiteral("Asha Rao"));
    EXPECT_EQ(v[K::fatherRow], QStringLiteral("Vikram Rao"));
    EXPECT_EQ(v[K::motherRow], QStringLiteral("Meera"));
    EXPECT_EQ(v[K::grandFatherRow], QStringLiteral("Raghav"));
    EXPECT_EQ(v[K::grandMotherRow], QStringLiteral("Lata"));
    // F1 has Asha and Kiran as children; the chosen person is not counted among her own siblings.
    EXPECT_EQ(siblings(i.record), QStringList { QStringLiteral("Kiran") });
    ASSERT_TRUE(i.record.isMarried());
    EXPECT_EQ(v[i.record.spouseRow()], QStringLiteral("Nikhil"));
    EXPECT_EQ(children(i.record), QStringList { QStringLiteral("Ira") });
    // Each uncle entry holds the uncle's name at index 0, his spouse at index 2 and his children
    // from index 3. Suresh comes before Anil because neither is dated and F2 lists him first;
    // Vikram is left out because he is the father.
    const QList<QStringList> uncles { { QStringLiteral("Suresh"), QString() },
        { QStringLiteral("Anil"), QString(), QStringLiteral("Anita"), QStringLiteral("Ravi") } };
    EXPECT_EQ(i.record.finalArraySibling, uncles);
    EXPECT_TRUE(i.record.invariantsHold());
    // A complete, consistent family produces no notes at all.
    EXPECT_TRUE(i.notes.isEmpty()) << i.notes.join(u'\n').toStdString();
}

TEST(GedcomFamilyMapper, TheBirthFamilyIsTheOneMarkedBirthElseTheFirst)
{
    const QByteArray families
        = "0 @I2@ INDI\n1 NAME Adoptive\n0 @I3@ INDI\n1 NAME Natural\n"
          "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I1@\n";
    // F1 is listed first but is marked adopted, while F2 carries PEDI BIRTH. So the natural father
    // wins, and the second family is mentioned in a note.
    const GedcomImport marked = import(
        "0 @I1@ INDI\n1 NAME Child\n1 FAMC @F1@\n2 PEDI adopted\n1 FAMC @F2@\n2 PEDI BIRTH\n" + families);
    EXPECT_EQ(marked.record.kinvoraVal[K::fatherRow], QStringLiteral("Natural"));
    EXPECT_TRUE(noted(marked, "child in 2 families"));
    // With no BIRTH mark, the first FAMC is taken even though it is marked adopted.
    const GedcomImport unmarked
        = import("0 @I1@ INDI\n1 NAME Child\n1 FAMC @F1@\n2 PEDI adopted\n1 FAMC @F2@\n" + families);
    EXPECT_EQ(unmarked.record.kinvoraVal[K::fatherRow], QStringLiteral("Adoptive"));
}

TEST(GedcomFamilyMapper, TheFirstOfSeveralMarriagesInTheOrderOfFamsWithANote)
{
    // Henri's FAMS lists F2 before F1, although F1 comes first in the file. The FAMS order
    // decides, so Marie is the spouse and F2's child Louis is the child, and the note names the
    // chosen family by its id.
    const GedcomImport i
        = import("0 @I1@ INDI\n1 NAME Henri\n1 FAMS @F2@\n1 FAMS @F1@\n"
                 "0 @I2@ INDI\n1 NAME Marguerite\n0 @I3@ INDI\n1 NAME Marie\n0 @I4@ INDI\n1 NAME Louis\n"
                 "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n0 @F2@ FAM\n1 HUSB @I1@\n1 WIFE @I3@\n1 CHIL @I4@\n");
    EXPECT_EQ(i.record.kinvoraVal[i.record.spouseRow()], QStringLiteral("Marie"));
    EXPECT_EQ(children(i.record), QStringList { QStringLiteral("Louis") });
    EXPECT_TRUE(noted(i, "has 2 families")) << i.notes.join(u'\n').toStdString();
    EXPECT_TRUE(noted(i, "@F2@"));
}

// One birth-order scenario: name labels the instance and order is the expected sequence of names.
struct OrderCase {
    const char* name;
    QByteArray dates; // DATE lines for I2, I3, I4 in CHIL order ("-" for none)
    QStringList order;
};

class GedcomBirthOrder : public ::testing::TestWithParam<OrderCase> { };

// Runs one set of dates twice: once with Bea, Cal and Dan as the chosen person's siblings, and
// once as the father's siblings. Both runs must give the same order.
TEST_P(GedcomBirthOrder, BrothersSistersAndUnclesAlike)
{
    const QList<QByteArray> dates = GetParam().dates.split(',');
    QByteArray people;
    const char* names[] = { "Bea", "Cal", "Dan" };
    for (int k = 0; k < 3; ++k) {
        people += "0 @I" + QByteArray::number(k + 2) + "@ INDI\n1 NAME " + names[k] + "\n";
        // A "-" leaves that person without a BIRT event.
        if (dates[k] != "-")
            people += "1 BIRT\n2 DATE " + dates[k] + "\n";
    }
    const QByteArray chil = "1 CHIL @I2@\n1 CHIL @I3@\n1 CHIL @I4@\n";
    const GedcomImport asSiblings
        = import("0 @I1@ INDI\n1 NAME Self\n1 FAMC @F1@\n" + people + "0 @F1@ FAM\n1 CHIL @I1@\n" + chil);
    EXPECT_EQ(siblings(asSiblings.record), GetParam().order);

    // Dad (I9) is the father and is listed last in F2, so the three other children of F2 become
    // his brothers and sisters.
    const GedcomImport asUncles
        = import("0 @I1@ INDI\n1 NAME Self\n1 FAMC @F1@\n0 @I9@ INDI\n1 NAME Dad\n1 FAMC @F2@\n" + people
            + "0 @F1@ FAM\n1 HUSB @I9@\n1 CHIL @I1@\n0 @F2@ FAM\n" + chil + "1 CHIL @I9@\n");
    QStringList uncles;
    for (const QStringList& entry : asUncles.record.finalArraySibling)
        uncles << entry[0];
    EXPECT_EQ(uncles, GetParam().order);
}

// Qualifiers such as ABT and BEF are read for their year, so 1905, 1890 and 1900 give Cal, Dan,
// Bea. One missing date keeps the whole file order rather than sorting only the dated ones. Equal
// years keep their file order, so Dan (1899) leads and Bea stays ahead of Cal. 100 B.C. sorts
// first, and BET 5 AND 50 lands before 10, so it is not placed by its later year.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomBirthOrder,
    ::testing::Values(OrderCase { "every one dated", "1905,ABT 1890,BEF 1900", { "Cal", "Dan", "Bea" } },
        OrderCase { "one undated keeps the file order", "1905,-,1900", { "Bea", "Cal", "Dan" } },
        OrderCase { "equal years keep the file order", "1900,1900,1899", { "Dan", "Bea", "Cal" } },
        OrderCase { "before Christ is earlier", "10,100 B.C.,BET 5 AND 50", { "Cal", "Dan", "Bea" } }),
    RowName());

TEST(GedcomFamilyMapper, DrawsFourUnclesAndFourCousinsAndSaysWhoWasLeftOut)
{
    // Dad's birth family F2 has Dad and six uncles, U0 to U5. Only U0 has a family, F3, which has
    // a husband but no wife and six children.
    QByteArray body = "0 @I1@ INDI\n1 NAME Self\n1 FAMC @F1@\n0 @I2@ INDI\n1 NAME Dad\n1 FAMC @F2@\n"
                      "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 CHIL @I2@\n";
    for (int u = 0; u < 6; ++u)
        body += "1 CHIL @U" + QByteArray::number(u) + "@\n";
    for (int u = 0; u < 6; ++u)
        body += "0 @U" + QByteArray::number(u) + "@ INDI\n1 NAME Uncle" + QByteArray::number(u) + "\n"
            + (u == 0 ? "1 FAMS @F3@\n" : "");
    body += "0 @F3@ FAM\n1 HUSB @U0@\n";
    for (int c = 0; c < 6; ++c)
        body += "1 CHIL @C" + QByteArray::number(c) + "@\n";
    for (int c = 0; c < 6; ++c)
        body += "0 @C" + QByteArray::number(c) + "@ INDI\n1 NAME Cousin" + QByteArray::number(c) + "\n";
    const GedcomImport i = import(body);
    // Only four uncle entries are drawn: the first four in file order, since none is dated.
    // Likewise only four cousins are drawn under Uncle0.
    ASSERT_EQ(i.record.finalArraySibling.size(), 4);
    EXPECT_EQ(i.record.finalArraySibling[3][0], QStringLiteral("Uncle3"));
    const QStringList first = i.record.finalArraySibling[0];
    EXPECT_EQ(first.mid(3), (QStringList { "Cousin0", "Cousin1", "Cousin2", "Cousin3" }));
    // U0's family has no WIFE, yet the spouse slot is filled with "Unknown" because the cousins
    // are named.
    EXPECT_EQ(first[2], QStringLiteral("Unknown")) << "named cousins need a named spouse";
    // The people left out are listed by name and id, comma separated, in file order.
    EXPECT_TRUE(noted(i, "Uncle4 (@U4@), Uncle5 (@U5@)")) << i.notes.join(u'\n').toStdString();
    EXPECT_TRUE(noted(i, "Cousin4 (@C4@), Cousin5 (@C5@)"));
    // An empty result from the validators is what these tests take as the forms accepting the
    // record.
    EXPECT_FALSE(validateMainForm(i.record));
    EXPECT_FALSE(validateUncleEntries(i.record.finalArraySibling));
}

struct UnknownCase {
    const char* name;
    QByteArray body;
    qint64 row; // -1: the first uncle's name; -2: the first uncle's spouse
};

class GedcomUnknown : public ::testing::TestWithParam<UnknownCase> { };

TEST_P(GedcomUnknown, WritesUnknownWhereTheFormsNeedAName)
{
    const GedcomImport i = import(GetParam().body);
    const qint64 row = GetParam().row;
    // -3 reads the spouse row, whose position depends on the record, hence spouseRow() rather than
    // a fixed row. Any other value indexes kinvoraVal directly. value() gives an empty string for
    // a missing index, so a short record fails the comparison instead of reading out of range.
    const QString written = row == -1 ? i.record.finalArraySibling.value(0).value(0)
        : row == -2                   ? i.record.finalArraySibling.value(0).value(2)
        : row == -3                   ? i.record.kinvoraVal.value(i.record.spouseRow())
                                      : i.record.kinvoraVal.value(row);
    EXPECT_EQ(written, QStringLiteral("Unknown"));
    // Every placeholder is accompanied by a note saying that "Unknown" was written.
    EXPECT_TRUE(noted(i, "\"Unknown\" was written")) << i.notes.join(u'\n').toStdString();
    EXPECT_FALSE(validateMainForm(i.record));
    EXPECT_FALSE(validateUncleEntries(i.record.finalArraySibling));
}

// Each case leaves a required name blank: the chosen person, a spouse record that is absent or
// nameless, a father whose parents are known, an uncle, and an uncle with a child but no wife. The
// grandparent case expects the father's row, not a grandparent's row, to become Unknown.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomUnknown,
    ::testing::Values(UnknownCase { "an unnamed person chosen", "0 @I1@ INDI\n1 SEX M\n", K::selfRow },
        UnknownCase {
            "a spouse missing", "0 @I1@ INDI\n1 NAME A\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I1@\n", -3 },
        UnknownCase { "a spouse unnamed",
            "0 @I1@ INDI\n1 NAME A\n1 FAMS @F1@\n0 @I2@ INDI\n0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n", -3 },
        UnknownCase { "grandparents above an unnamed father",
            "0 @I1@ INDI\n1 NAME A\n1 FAMC @F1@\n0 @I2@ INDI\n1 FAMC @F2@\n0 @I3@ INDI\n1 NAME Gran\n"
            "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 WIFE @I3@\n1 CHIL @I2@\n",
            K::fatherRow },
        UnknownCase { "an unnamed uncle",
            "0 @I1@ INDI\n1 NAME A\n1 FAMC @F1@\n0 @I2@ INDI\n1 NAME Dad\n1 FAMC @F2@\n0 @I3@ INDI\n"
            "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 CHIL @I2@\n1 CHIL @I3@\n",
            -1 },
        UnknownCase { "an uncle with cousins and no spouse",
            "0 @I1@ INDI\n1 NAME A\n1 FAMC @F1@\n0 @I2@ INDI\n1 NAME Dad\n1 FAMC @F2@\n0 @I3@ INDI\n1 NAME "
            "Al\n"
            "1 FAMS @F3@\n0 @I4@ INDI\n1 NAME Cuz\n0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 CHIL "
            "@I2@\n"
            "1 CHIL @I3@\n0 @F3@ FAM\n1 HUSB @I3@\n1 CHIL @I4@\n",
            -2 }),
    RowName());

// Unlike the last GedcomUnknown case, here the cousin I4 has no name. The entry keeps an empty
// cousin slot at index 3, and the spouse stays empty with no Unknown written.
TEST(GedcomFamilyMapper, AnUnnamedUncleWithUnnamedCousinsNeedsNoSpouse)
{
    const GedcomImport i
        = import("0 @I1@ INDI\n1 NAME A\n1 FAMC @F1@\n0 @I2@ INDI\n1 NAME Dad\n1 FAMC @F2@\n"
                 "0 @I3@ INDI\n1 NAME Al\n1 FAMS @F3@\n0 @I4@ INDI\n"
                 "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 CHIL @I2@\n1 CHIL @I3@\n"
                 "0 @F3@ FAM\n1 HUSB @I3@\n1 CHIL @I4@\n");
    EXPECT_EQ(i.record.finalArraySibling, (QList<QStringList> { { "Al", "", "", "" } }));
}

TEST(GedcomFamilyMapper, PointersToMissingRecordsAreSkippedWithANote)
{
    // Five pointers lead nowhere: FAMC @F9@, FAMS @F8@, HUSB @I7@, WIFE @I6@ and CHIL @I5@. F9 is
    // skipped, so F1 becomes the birth family; its parent rows stay empty and the dangling child
    // is dropped from the siblings.
    const GedcomImport i
        = import("0 @I1@ INDI\n1 NAME A\n1 FAMC @F9@\n1 FAMC @F1@\n1 FAMS @F8@\n"
                 "0 @I2@ INDI\n1 NAME Sib\n0 @F1@ FAM\n1 HUSB @I7@\n1 WIFE @I6@\n1 CHIL @I1@\n"
                 "1 CHIL @I5@\n1 CHIL @I2@\n");
    EXPECT_TRUE(i.record.kinvoraVal[K::fatherRow].isEmpty());
    EXPECT_TRUE(i.record.kinvoraVal[K::motherRow].isEmpty());
    EXPECT_EQ(siblings(i.record), QStringList { QStringLiteral("Sib") });
    EXPECT_FALSE(i.record.isMarried()) << "a family that is not there is no marriage";
    EXPECT_TRUE(noted(i, "5 pointer")) << i.notes.join(u'\n').toStdString();
    // Each dangling pointer is reported together with the record that holds it.
    EXPECT_TRUE(noted(i, "@F9@ (from @I1@)"));
    EXPECT_TRUE(noted(i, "@I5@ (from @F1@)"));
}

struct CycleCase {
    const char* name;
    QByteArray body;
};

class GedcomCycle : public ::testing::TestWithParam<CycleCase> { };

// The three cases close loops of length one, two and four through FAMC and FAMS. The mapper must
// stop, note the cycle and still produce a valid record.
TEST_P(GedcomCycle, EndsWithANoteAndAFamilyTheFormsAccept)
{
    const GedcomImport i = import(GetParam().body);
    EXPECT_TRUE(noted(i, "cycle")) << i.notes.join(u'\n').toStdString();
    EXPECT_TRUE(i.record.invariantsHold());
    EXPECT_FALSE(validateMainForm(i.record));
    EXPECT_FALSE(validateUncleEntries(i.record.finalArraySibling));
}

INSTANTIATE_TEST_SUITE_P(Cases, GedcomCycle,
    ::testing::Values(CycleCase { "own father",
                          "0 @I1@ INDI\n1 NAME A\n1 FAMC @F1@\n1 FAMS @F1@\n"
                          "0 @F1@ FAM\n1 HUSB @I1@\n1 CHIL @I1@\n" },
        CycleCase { "own grandfather",
            "0 @I1@ INDI\n1 NAME A\n1 FAMC @F1@\n1 FAMS @F2@\n0 @I2@ INDI\n1 NAME B\n"
            "1 FAMC @F2@\n1 FAMS @F1@\n0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n"
            "0 @F2@ FAM\n1 HUSB @I1@\n1 CHIL @I2@\n" },
        CycleCase { "own great-great-grandfather",
            "0 @I1@ INDI\n1 NAME A\n1 FAMC @F1@\n1 FAMS @F4@\n0 @I2@ INDI\n1 FAMC @F2@\n1 FAMS @F1@\n"
            "0 @I3@ INDI\n1 FAMC @F3@\n1 FAMS @F2@\n0 @I4@ INDI\n1 FAMC @F4@\n1 FAMS @F3@\n"
            "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n0 @F2@ FAM\n1 HUSB @I3@\n1 CHIL @I2@\n"
            "0 @F3@ FAM\n1 HUSB @I4@\n1 CHIL @I3@\n0 @F4@ FAM\n1 HUSB @I1@\n1 CHIL @I4@\n" }),
    RowName());

TEST(GedcomFamilyMapper, PhotosBelongToTheirPeople)
{
    // I1 has an inline OBJE with its FILE below it. I2 points to a top-level OBJE record @O1@,
    // whose FILE is used. Photos are keyed by the row the person fills.
    const GedcomImport i = import("0 @I1@ INDI\n1 NAME A\n1 OBJE\n2 FILE me.jpg\n1 FAMC @F1@\n"
                                  "0 @I2@ INDI\n1 NAME M\n1 OBJE @O1@\n0 @O1@ OBJE\n1 FILE mum.png\n"
                                  "0 @F1@ FAM\n1 WIFE @I2@\n1 CHIL @I1@\n");
    const QList<std::pair<QString, QString>> photos { { PersonKey::record(K::selfRow), "me.jpg" },
        { PersonKey::record(K::motherRow), "mum.png" } };
    EXPECT_EQ(i.photos, photos);
}

// Families generated at random, with holes, unnamed people and dangling links:
// whatever the file, the result is a record the forms accept.
TEST(GedcomFamilyMapper, EveryGeneratedFileGivesARecordTheFormsAccept)
{
    // The seed is fixed so that any failing file can be reproduced from the printed body.
    QRandomGenerator random(20261213);
    for (int round = 0; round < 300; ++round) {
        const int people = 2 + int(random.bounded(30));
        const int families = 1 + int(random.bounded(12));
        // Ids are drawn from 0 to people+1 while only 0 to people-1 exist, so two ids in each
        // round dangle; family() does the same with families.
        auto person = [&] { return "@I" + QByteArray::number(random.bounded(people + 2)) + "@"; };
        auto family = [&] { return "@F" + QByteArray::number(random.bounded(families + 2)) + "@"; };
        QByteArray body;
        for (int p = 0; p < people; ++p) {
            body += "0 @I" + QByteArray::number(p) + "@ INDI\n";
            // About a quarter of the people get no NAME, and about half get no birth year.
            if (random.bounded(4) != 0)
                body += "1 NAME P" + QByteArray::number(p) + " /X/\n";
            if (random.bounded(2) == 0)
                body += "1 BIRT\n2 DATE " + QByteArray::number(1800 + random.bounded(100)) + "\n";
            for (quint32 k = random.bounded(3); k > 0; --k)
                body += "1 FAMC " + family() + (random.bounded(3) == 0 ? "\n2 PEDI birth\n" : "\n");
            for (quint32 k = random.bounded(3); k > 0; --k)
                body += "1 FAMS " + family() + "\n";
        }
        for (int f = 0; f < families; ++f) {
            body += "0 @F" + QByteArray::number(f) + "@ FAM\n";
            if (random.bounded(3) != 0)
                body += "1 HUSB " + person() + "\n";
            if (random.bounded(3) != 0)
                body += "1 WIFE " + person() + "\n";
            // Each family gets a husband and a wife with a chance of two thirds each, and up to
            // seven children, with repeats possible.
            for (quint32 k = random.bounded(8); k > 0; --k)
                body += "1 CHIL " + person() + "\n";
        }
        const GedcomReadResult read = GedcomReader::parse("0 HEAD\n" + body + "0 TRLR\n");
        ASSERT_TRUE(read.ok());
        // Every individual is mapped as the chosen person in turn, including those with no family
        // links.
        for (qsizetype p = 0; p < read->individuals().size(); ++p) {
            const GedcomImport i = GedcomFamilyMapper::map(*read, p);
            ASSERT_TRUE(i.record.invariantsHold()) << body.toStdString();
            ASSERT_FALSE(validateMainForm(i.record)) << body.toStdString();
            ASSERT_FALSE(validateUncleEntries(i.record.finalArraySibling)) << body.toStdString();
        }
    }
}

} // namespace

namespace {

// Families far larger than any real one still import, with notes one can read.
TEST(GedcomFamilyMapper, HugeFamiliesGiveShortNotes)
{
    // F1 lists 50000 children that have no records, and F2 lists 50000 uncles, all named Uncle,
    // beside Dad.
    QByteArray body = "0 @I1@ INDI\n1 NAME Self\n1 FAMC @F1@\n0 @I2@ INDI\n1 NAME Dad\n1 FAMC @F2@\n"
                      "0 @F1@ FAM\n1 HUSB @I2@\n1 CHIL @I1@\n";
    constexpr int many = 50000;
    for (int k = 0; k < many; ++k)
        body += "1 CHIL @GONE" + QByteArray::number(k) + "@\n";
    body += "0 @F2@ FAM\n1 CHIL @I2@\n";
    for (int k = 0; k < many; ++k)
        body += "1 CHIL @U" + QByteArray::number(k) + "@\n";
    for (int k = 0; k < many; ++k)
        body += "0 @U" + QByteArray::number(k) + "@ INDI\n1 NAME Uncle\n";
    const GedcomImport i = import(body);
    // Only four uncles are drawn, however many there are.
    EXPECT_EQ(i.record.finalArraySibling.size(), 4);
    EXPECT_TRUE(noted(i, "50000 pointer")) << i.notes.join(u'\n').left(500).toStdString();
    // Long lists are cut off after some names and followed by a count of the rest, so all the
    // notes together stay under 4000 characters.
    EXPECT_TRUE(noted(i, "and 49976 more"));
    EXPECT_LT(i.notes.join(u'\n').size(), 4000);
}

} // namespace
