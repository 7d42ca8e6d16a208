/*
 * Checks finding a person in a parsed file by ID or by exact name, the choice of default person,
 * and the life-years text. All tests share one set of records. Two of them clean to the same name,
 * one person has no name or dates, and one person's name reads like another's ID. That lets an ID
 * win over a name and an ambiguous name list its candidates.
 */
#include "gedcom/GedcomPeople.h"
#include "gedcom/GedcomReader.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Parses the shared records after the given header, which lets a test add a home-person line. A
// refused parse yields an empty GedcomData.
GedcomData people(const QByteArray& header = "0 HEAD\n")
{
    return GedcomReader::parse(header
        + "0 @I1@ INDI\n1 NAME Ann /Lee/\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1980\n"
          "0 @I2@ INDI\n1 NAME Bo /Lee/\n0 @I3@ INDI\n1 NAME Ann  /Lee/\n1 BIRT\n2 DATE ABT 1930\n"
          "0 @X 1@ INDI\n0 @I4@ INDI\n1 NAME I1\n0 TRLR\n")
        .valueOr(GedcomData());
}

// index is -1 when no single person is chosen. matches counts the candidates, which are listed
// only for an ambiguous name.
struct FindCase {
    const char* name;
    QString query;
    qsizetype index;
    qsizetype matches;
};

class GedcomFindPerson : public ::testing::TestWithParam<FindCase> { };

TEST_P(GedcomFindPerson, ByIdOrExactName)
{
    const GedcomPersonChoice choice = GedcomPeople::find(people(), GetParam().query);
    EXPECT_EQ(choice.index, GetParam().index);
    EXPECT_EQ(choice.matches.size(), GetParam().matches);
    // An error message is given exactly when no person is chosen.
    EXPECT_EQ(choice.error.isEmpty(), GetParam().index >= 0);
}

// IDs match with or without at signs and win over a name that looks the same. Names compare after
// cleaning, so "Bo /Lee/" finds Bo Lee, and "Ann  /Lee/" with two blanks counts as a second Ann
// Lee. Case still matters. An empty query finds nobody, not the unnamed person.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomFindPerson,
    ::testing::Values(FindCase { "ID with at signs", "@I2@", 1, 0 },
        FindCase { "ID without them", "I2", 1, 0 }, FindCase { "an ID wins over a name", "I1", 0, 0 },
        FindCase { "unique name", "Bo Lee", 1, 0 },
        FindCase { "name as written in the file", "Bo /Lee/", 1, 0 },
        FindCase { "two people of one name", "Ann Lee", -1, 2 },
        FindCase { "names are exact", "ann lee", -1, 0 }, FindCase { "no one", "Zed", -1, 0 },
        FindCase { "an empty name finds no unnamed person", "", -1, 0 }),
    RowName());

TEST(GedcomPeople, AmbiguousNamesAreListedWithIdsAndBirthYears)
{
    // The listing shows the approximate birth ABT 1930 as born 1930.
    const QString error = GedcomPeople::find(people(), QStringLiteral("Ann Lee")).error;
    EXPECT_TRUE(error.contains(QLatin1String("@I1@ Ann Lee (born 1900)"))) << error.toStdString();
    EXPECT_TRUE(error.contains(QLatin1String("@I3@ Ann Lee (born 1930)"))) << error.toStdString();
}

TEST(GedcomPeople, TheHomePersonElseTheFirst)
{
    EXPECT_EQ(GedcomPeople::defaultPerson(people()), 0);
    // @I3@ is the third record, index 2. An _HME pointing at no record falls back to the first
    // person.
    EXPECT_EQ(GedcomPeople::defaultPerson(people("0 HEAD\n1 _HME @I3@\n")), 2);
    EXPECT_EQ(GedcomPeople::defaultPerson(people("0 HEAD\n1 _HME @I99@\n")), 0) << "a missing home person";
}

TEST(GedcomPeople, LifeYears)
{
    const GedcomData data = people();
    EXPECT_EQ(GedcomPeople::lifeYears(data.individuals()[0]), QStringLiteral("1900–1980"));
    // With no birth or death year the text is empty, not a lone dash.
    EXPECT_EQ(GedcomPeople::lifeYears(data.individuals()[1]), QString());
    // An approximate birth shows its year, and an unknown death leaves the right side empty.
    EXPECT_EQ(GedcomPeople::lifeYears(data.individuals()[2]), QStringLiteral("1930–"));
}

} // namespace
