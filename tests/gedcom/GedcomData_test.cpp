// The columns GEDCOM data is kept in: IDs numbered once, links as ranges, rare values
// aside. Each case reads a small file and checks what the accessors give back.
#include "gedcom/GedcomIds.h"
#include "gedcom/GedcomNames.h"
#include "gedcom/GedcomReader.h"

#include <gtest/gtest.h>

namespace {

// Wraps the records in a header that declares UTF-8 and in a trailer. On a parse failure it
// records the failed expectation and returns an empty GedcomData, so the following checks fail
// without crashing.
GedcomData parsed(const QByteArray& records)
{
    GedcomReadResult result = GedcomReader::parse("0 HEAD\n1 CHAR UTF-8\n" + records + "0 TRLR\n");
    EXPECT_TRUE(result.ok()) << result.error().message.toStdString();
    return result.valueOr(GedcomData());
}

// Numbered IDs from `from` up to but not including `to`; for example ids("I", 0, 3) gives I0, I1,
// I2.
QStringList ids(const QString& prefix, int from, int to)
{
    QStringList out;
    for (int i = from; i < to; ++i)
        out << prefix + QString::number(i);
    return out;
}

TEST(GedcomIds, TheSameTextHasTheSameNumberAndEveryTextComesBackAfterTheTableGrows)
{
    GedcomIds table;
    // Five thousand IDs make the table grow repeatedly. The extras add a non-ASCII letter, a
    // character outside the Basic Multilingual Plane (two UTF-16 code units), and a lowercase i0
    // that must stay distinct from I0.
    const QStringList texts = ids(QStringLiteral("I"), 0, 5000)
        + QStringList { QStringLiteral("Ï1"), QStringLiteral("\U0001D504"), QStringLiteral("i0") };
    QList<qint32> numbers;
    for (const QString& text : texts)
        numbers << table.intern(text);
    ASSERT_EQ(table.size(), texts.size());
    for (qsizetype i = 0; i < texts.size(); ++i) {
        // intern numbers texts from zero, in the order they are first given, so the number equals
        // the text's position in texts.
        ASSERT_EQ(numbers[i], i) << "numbered in the order first seen";
        EXPECT_EQ(table.intern(texts[i]), numbers[i]) << texts[i].toStdString();
        EXPECT_EQ(table.find(texts[i]), numbers[i]) << texts[i].toStdString();
        EXPECT_EQ(table.text(numbers[i]), texts[i]);
    }
    EXPECT_EQ(table.size(), texts.size()) << "interning again adds nothing";
    // Near misses (the next number, a bare prefix, the non-ASCII letter alone, a leading zero)
    // must all give -1.
    for (const char* absent : { "I5000", "I", "Ï", "I00", "" })
        EXPECT_EQ(table.find(QString::fromUtf8(absent)), -1) << absent;
}

TEST(GedcomData, ARepeatedIdFindsItsFirstRecordAndKeepsBoth)
{
    // I1 and F1 are each defined twice. All records are kept in file order, but lookup by ID gives
    // the first one: the first I1 is named First, and the first F1 holds the husband.
    const GedcomData data = parsed("0 @I1@ INDI\n1 NAME First\n0 @I2@ INDI\n1 NAME Other\n"
                                   "0 @I1@ INDI\n1 NAME Second\n0 @F1@ FAM\n1 HUSB @I1@\n"
                                   "0 @F1@ FAM\n1 WIFE @I2@\n");
    ASSERT_EQ(data.individuals().size(), 3);
    EXPECT_EQ(data.individuals()[2].id(), QStringLiteral("I1"));
    EXPECT_EQ(data.individuals()[2].name(), QStringLiteral("Second"));
    EXPECT_EQ(data.individual(u"I1").name(), QStringLiteral("First"));
    EXPECT_EQ(data.individualIndex(u"I2"), 1);
    ASSERT_EQ(data.families().size(), 2);
    EXPECT_EQ(data.family(u"F1").husbands(), QStringList { QStringLiteral("I1") });
    EXPECT_EQ(data.families()[1].wives(), QStringList { QStringLiteral("I2") });
}

// An ID may name a person and a family at once, and a pointer may name either or nothing.
TEST(GedcomData, AnIdOfAPersonAndAFamilyFindsEachInItsOwnKind)
{
    // X1 names both a person and a family. The person's FAMC points at the family X1, and the
    // family's CHIL points back at the person.
    const GedcomData data = parsed("0 @X1@ INDI\n1 NAME Xena\n1 FAMC @X1@\n1 FAMS @F9@\n"
                                   "0 @X1@ FAM\n1 HUSB @I9@\n1 CHIL @X1@\n0 @I3@ INDI\n");
    const GedcomIndividual person = data.individual(u"X1");
    const GedcomFamily family = data.family(u"X1");
    ASSERT_TRUE(person);
    ASSERT_TRUE(family);
    EXPECT_EQ(person.index(), 0);
    EXPECT_EQ(family.index(), 0);
    EXPECT_EQ(family.children(), QStringList { QStringLiteral("X1") });
    // childOf gives one entry per FAMC, each carrying the family ID and its pedigree.
    EXPECT_EQ(person.childOf().value(0).family, QStringLiteral("X1"));
    // Pointers to records that are not there keep their text and find nothing.
    EXPECT_EQ(person.spouseOf(), QStringList { QStringLiteral("F9") });
    EXPECT_FALSE(data.family(u"F9"));
    EXPECT_EQ(family.husbands(), QStringList { QStringLiteral("I9") });
    EXPECT_FALSE(data.individual(u"I9"));
    EXPECT_EQ(data.individualIndex(u"F9"), -1);
    EXPECT_FALSE(data.family(u"I3")) << "a person's ID is not a family's";
    EXPECT_FALSE(data.individual(u"x1")) << "IDs are compared exactly";
}

// Lists of different lengths side by side: each person's range ends where the next begins.
TEST(GedcomData, EachPersonKeepsOwnLinksWhateverTheirNumber)
{
    // I0 gets 301 FAMC links: F1 first with no pedigree, then C0 to C299. Each link gets a
    // pedigree by f % 3: Adopted, then birth followed by Foster, then none. This checks that
    // pedigrees are lowercased, that the last of two PEDI lines wins, and that a missing PEDI
    // gives an empty string.
    QByteArray file = "0 @I0@ INDI\n1 FAMC @F1@\n";
    for (int f = 0; f < 300; ++f)
        file += "1 FAMS @F" + QByteArray::number(f) + "@\n1 FAMC @C" + QByteArray::number(f) + "@\n"
            + (f % 3 == 0        ? "2 PEDI Adopted\n"
                    : f % 3 == 1 ? "2 PEDI birth\n2 PEDI Foster\n"
                                 : "");
    // I1 has no links, I2 lists G1 twice as a spouse and both entries are kept, and I3 has a
    // single step link. These follow the long list, so their ranges must start where I0's ends.
    file += "0 @I1@ INDI\n0 @I2@ INDI\n1 FAMS @G1@\n1 FAMS @G1@\n0 @I3@ INDI\n1 FAMC @G2@\n2 PEDI step\n";
    const GedcomData data = parsed(file);
    ASSERT_EQ(data.individuals().size(), 4);
    const GedcomIndividual many = data.individuals()[0];
    EXPECT_EQ(many.spouseOf(), ids(QStringLiteral("F"), 0, 300));
    const QList<GedcomIndividual::ChildLink> links = many.childOf();
    ASSERT_EQ(links.size(), 301);
    EXPECT_EQ(links[0].family, QStringLiteral("F1"));
    EXPECT_TRUE(links[0].pedigree.isEmpty());
    for (int f = 0; f < 300; ++f) {
        EXPECT_EQ(links[f + 1].family, QStringLiteral("C%1").arg(f));
        EXPECT_EQ(links[f + 1].pedigree,
            f % 3 == 0       ? QStringLiteral("adopted")
                : f % 3 == 1 ? QStringLiteral("foster")
                             : QString())
            << "link " << f;
    }
    EXPECT_TRUE(data.individuals()[1].spouseOf().isEmpty());
    EXPECT_TRUE(data.individuals()[1].childOf().isEmpty());
    EXPECT_EQ(data.individuals()[2].spouseOf(), QStringList({ QStringLiteral("G1"), QStringLiteral("G1") }));
    ASSERT_EQ(data.individuals()[3].childOf().size(), 1);
    EXPECT_EQ(data.individuals()[3].childOf()[0].pedigree, QStringLiteral("step"));
}

TEST(GedcomData, AFamilysMembersAreSortedByKindInFileOrder)
{
    // F1 has no members, and F2 mixes CHIL, WIFE and HUSB lines with a MARR line among them. Each
    // kind keeps its own file order. F3 is followed by an INDI record, so F3's range must end
    // before it.
    const GedcomData data = parsed("0 @F1@ FAM\n0 @F2@ FAM\n1 CHIL @C1@\n1 WIFE @W1@\n1 CHIL @C2@\n"
                                   "1 HUSB @H1@\n1 WIFE @W2@\n1 CHIL @C3@\n1 MARR\n0 @F3@ FAM\n1 HUSB @H3@\n"
                                   "0 @I1@ INDI\n");
    ASSERT_EQ(data.families().size(), 3);
    const GedcomFamily empty = data.families()[0];
    EXPECT_TRUE(empty.husbands().isEmpty() && empty.wives().isEmpty() && empty.children().isEmpty());
    const GedcomFamily full = data.families()[1];
    EXPECT_EQ(full.husbands(), QStringList { QStringLiteral("H1") });
    EXPECT_EQ(full.wives(), QStringList({ QStringLiteral("W1"), QStringLiteral("W2") }));
    EXPECT_EQ(
        full.children(), QStringList({ QStringLiteral("C1"), QStringLiteral("C2"), QStringLiteral("C3") }));
    EXPECT_EQ(data.families()[2].husbands(), QStringList { QStringLiteral("H3") });
    EXPECT_TRUE(data.families()[2].children().isEmpty());
}

TEST(GedcomData, NamesAndIdsOutsideTheFirstPlaneComeBackWhole)
{
    // The expected ID and name below hold a character outside the Basic Multilingual Plane, so
    // both the ID index and the name must keep its two-code-unit form whole. The slashes around
    // the surname are dropped by name().
    const GedcomData data
        = parsed("0 @\xF0\x9D\x94\x84\x31@ INDI\n1 NAME \xF0\x9D\x94\x84nna /\xC3\x89t\xC3\xA9/\n"
                 "0 @I2@ INDI\n1 NAME Bo\n0 @I3@ INDI\n");
    ASSERT_EQ(data.individuals().size(), 3);
    const QString id = QStringLiteral("\U0001D5041");
    EXPECT_EQ(data.individuals()[0].id(), id);
    EXPECT_EQ(data.individuals()[0].name(), QStringLiteral("\U0001D504nna \u00C9t\u00E9"));
    EXPECT_EQ(data.individualIndex(id), 0);
    EXPECT_EQ(data.individuals()[1].name(), QStringLiteral("Bo"));
    // A person with no NAME line has an empty name.
    EXPECT_TRUE(data.individuals()[2].name().isEmpty());
}

// Years are kept small; any year the dates give, however far off, comes back as read.
TEST(GedcomData, EveryYearADateGivesIsKept)
{
    // Years reach past the 16-bit signed range in both directions, written with and without B.C.,
    // plus an empty date and an unreadable one.
    const char* dates[] = { "1900", "ABT 32767", "32768", "40000", "1 B.C.", "32766 B.C.", "32767 B.C.",
        "32768 B.C.", "99999 B.C.", "", "nonsense" };
    QByteArray file;
    for (const char* date : dates)
        file += QByteArray("0 INDI\n1 BIRT\n2 DATE ") + date + "\n1 DEAT\n2 DATE " + date + "\n";
    const GedcomData data = parsed(file);
    ASSERT_EQ(data.individuals().size(), qsizetype(std::size(dates)));
    for (qsizetype i = 0; i < data.individuals().size(); ++i) {
        // The expected year comes from GedcomNames::year on the same text. This test therefore
        // checks only that storage gives back whatever year() produced, including when year()
        // gives no value.
        const std::optional<int> expected = GedcomNames::year(QString::fromUtf8(dates[i]));
        EXPECT_EQ(data.individuals()[i].birthYear(), expected) << dates[i];
        EXPECT_EQ(data.individuals()[i].deathYear(), expected) << dates[i];
        EXPECT_TRUE(data.individuals()[i].id().isEmpty());
    }
    EXPECT_FALSE(data.individual(QString())) << "a record without an ID is found by none";
}

TEST(GedcomData, APhotoIsTheFirstFileGivenAndMediaStayWithTheirPerson)
{
    const GedcomData data
        = parsed("0 @I1@ INDI\n1 OBJE\n2 FILE  \n1 OBJE\n2 FILE b.jpg\n1 OBJE\n2 FILE c.jpg\n"
                 "0 @I2@ INDI\n1 OBJE @M1@\n1 OBJE @M2@\n0 @I3@ INDI\n");
    EXPECT_EQ(data.individuals()[0].photo(), QStringLiteral("b.jpg"));
    EXPECT_TRUE(data.individuals()[0].mediaIds().isEmpty());
    EXPECT_TRUE(data.individuals()[1].photo().isEmpty());
    EXPECT_EQ(data.individuals()[1].mediaIds(), QStringList({ QStringLiteral("M1"), QStringLiteral("M2") }));
    EXPECT_TRUE(data.individuals()[2].mediaIds().isEmpty());
}

// A copy answers as the original does, and a second reading of the same bytes gives the same.
TEST(GedcomData, ACopyAndASecondReadingGiveTheSameAnswers)
{
    const QByteArray file
        = "0 @I1@ INDI\n1 NAME Ann\n1 SEX f\n1 FAMS @F1@\n0 @I2@ INDI\n1 NAME Bo\n1 FAMC @F1@\n"
          "0 @F1@ FAM\n1 WIFE @I1@\n1 CHIL @I2@\n";
    const GedcomData first = parsed(file);
    const GedcomData copy = first;
    const GedcomData second = parsed(file);
    for (const GedcomData* data : { &copy, &second }) {
        ASSERT_EQ(data->individuals().size(), 2);
        EXPECT_EQ(data->individuals()[0].sex(), u'F');
        EXPECT_TRUE(data->individuals()[1].sex().isNull());
        EXPECT_EQ(data->individual(u"I2").name(), QStringLiteral("Bo"));
        EXPECT_EQ(data->individual(u"I2").childOf().value(0).family, QStringLiteral("F1"));
        EXPECT_EQ(data->family(u"F1").wives(), QStringList { QStringLiteral("I1") });
        EXPECT_EQ(data->individual(u"I1").index(), 0);
    }
    // Handles from a copy compare unequal to the original's handles for the same record, even
    // though their answers match.
    EXPECT_TRUE(first.individual(u"I1") != copy.individual(u"I1")) << "handles tell their data apart";
}

} // namespace
