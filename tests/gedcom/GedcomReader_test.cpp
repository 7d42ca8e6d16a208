#include "gedcom/GedcomReader.h"

#include "support/CaseName.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const QByteArray family
    = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"
      "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1900\n1 FAMS @F1@\n"
      "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n"
      "0 @I3@ INDI\n1 NAME Ann /Smith/\n1 FAMC @F1@\n2 PEDI birth\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n";

GedcomData parsed(const QByteArray& bytes)
{
    GedcomReadResult result = GedcomReader::parse(bytes);
    EXPECT_TRUE(result.ok()) << result.error().message.toStdString();
    return result.valueOr(GedcomData());
}

struct LineEndCase {
    const char* name;
    QByteArray lineEnd;
};

class GedcomLineEnds : public ::testing::TestWithParam<LineEndCase> { };

TEST_P(GedcomLineEnds, ReadTheSameFamily)
{
    QByteArray bytes = family;
    bytes.replace("\n", GetParam().lineEnd);
    const GedcomData data = parsed(bytes);
    ASSERT_EQ(data.individuals.size(), 3);
    ASSERT_EQ(data.families.size(), 1);
    EXPECT_EQ(data.individuals[0].name, QStringLiteral("John Smith"));
    EXPECT_EQ(data.individuals[0].birthYear, 1900);
    EXPECT_EQ(data.individuals[2].childOf.value(0).pedigree, QStringLiteral("birth"));
    EXPECT_EQ(data.families[0].children, QStringList { QStringLiteral("I3") });
    EXPECT_EQ(data.version, QStringLiteral("5.5.1"));
    EXPECT_TRUE(data.notes.isEmpty()) << data.notes.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, GedcomLineEnds,
    ::testing::Values(LineEndCase { "LF", "\n" }, LineEndCase { "CRLF", "\r\n" }, LineEndCase { "CR", "\r" },
        LineEndCase { "LF then CR", "\n\r" }, LineEndCase { "blank lines between", "\r\n\r\n" }),
    RowName());

TEST(GedcomReader, JoinsConcWithoutABlankAndContWithALineBreak)
{
    const GedcomData data = parsed("0 HEAD\n0 @I1@ INDI\n1 NAME Jo\n2 CONC hn /Sm\n2 CONC ith/\n"
                                   "0 @I2@ INDI\n1 NAME Ann\n2 CONT /Lee/\n0 TRLR\n");
    EXPECT_EQ(data.individuals[0].name, QStringLiteral("John Smith"));
    EXPECT_EQ(data.individuals[1].name, QStringLiteral("Ann Lee"));
}

TEST(GedcomReader, ToleratesExtraBlanksAndTabsBetweenFields)
{
    const GedcomData data = parsed("0 HEAD\n  0\t@I1@   INDI\n1  NAME \t Jane   /Doe/\n 1\tFAMC\t @F1@ \n"
                                   "2   PEDI   Birth  \n0 @F1@ FAM\n1 CHIL   @I1@\n0 TRLR\n");
    ASSERT_EQ(data.individuals.size(), 1);
    EXPECT_EQ(data.individuals[0].id, QStringLiteral("I1"));
    EXPECT_EQ(data.individuals[0].name, QStringLiteral("Jane Doe"));
    ASSERT_EQ(data.individuals[0].childOf.size(), 1);
    EXPECT_EQ(data.individuals[0].childOf[0].family, QStringLiteral("F1"));
    EXPECT_EQ(data.individuals[0].childOf[0].pedigree, QStringLiteral("birth"));
    EXPECT_EQ(data.families[0].children, QStringList { QStringLiteral("I1") });
}

TEST(GedcomReader, KeepsTheFirstNameAndTheFirstBirth)
{
    const GedcomData data = parsed("0 HEAD\n0 @I1@ INDI\n1 NAME First /One/\n1 NAME Second /Two/\n"
                                   "1 BIRT\n2 PLAC Here\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1970\n"
                                   "0 @I2@ INDI\n1 SEX F\n0 TRLR\n");
    EXPECT_EQ(data.individuals[0].name, QStringLiteral("First One"));
    EXPECT_FALSE(data.individuals[0].birthYear.has_value()) << "the first BIRT has no date";
    EXPECT_EQ(data.individuals[0].deathYear, 1970);
    EXPECT_TRUE(data.individuals[1].name.isEmpty());
}

TEST(GedcomReader, GedcomSevenNullPointersAreNoLinks)
{
    const GedcomData data
        = parsed("0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 FAMC @VOID@\n2 PEDI BIRTH\n"
                 "1 FAMC @F1@\n1 FAMS @VOID@\n0 @F1@ FAM\n1 CHIL @VOID@\n1 CHIL @I1@\n0 TRLR\n");
    ASSERT_EQ(data.individuals[0].childOf.size(), 1);
    EXPECT_EQ(data.individuals[0].childOf[0].family, QStringLiteral("F1"));
    EXPECT_TRUE(data.individuals[0].childOf[0].pedigree.isEmpty()) << "PEDI of the null link is not moved";
    EXPECT_TRUE(data.individuals[0].spouseOf.isEmpty());
    EXPECT_EQ(data.families[0].children, QStringList { QStringLiteral("I1") });
}

TEST(GedcomReader, FindsTheHomePersonAndPhotos)
{
    const GedcomData data = parsed("0 HEAD\n1 _HME @I2@\n0 @I1@ INDI\n1 OBJE\n2 FILE a.jpg\n2 FORM jpg\n"
                                   "0 @I2@ INDI\n1 OBJE @M1@\n0 @M1@ OBJE\n1 FILE photos/b.png\n0 TRLR\n");
    EXPECT_EQ(data.homePerson, QStringLiteral("I2"));
    EXPECT_EQ(data.individuals[0].photo, QStringLiteral("a.jpg"));
    EXPECT_EQ(data.individuals[1].mediaIds, QStringList { QStringLiteral("M1") });
    EXPECT_EQ(data.mediaFiles.value(QStringLiteral("M1")), QStringLiteral("photos/b.png"));
}

struct RefusedCase {
    const char* name;
    QByteArray bytes;
    const char* messagePart;
};

class GedcomRefused : public ::testing::TestWithParam<RefusedCase> { };

TEST_P(GedcomRefused, WithAClearMessage)
{
    const GedcomReadResult result = GedcomReader::parse(GetParam().bytes);
    EXPECT_FALSE(result.ok());
    EXPECT_TRUE(result.error().message.contains(QLatin1String(GetParam().messagePart)))
        << result.error().message.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, GedcomRefused,
    ::testing::Values(RefusedCase { "empty file", "", "empty" },
        RefusedCase { "a family file", "{\"self\": \"Asha\"}", "0 HEAD" },
        RefusedCase { "binary bytes", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "0 HEAD" },
        RefusedCase { "a record before the header", "0 @I1@ INDI\n0 HEAD\n0 TRLR\n", "0 HEAD" },
        RefusedCase { "a header and no people", "0 HEAD\n1 CHAR UTF-8\n0 TRLR\n", "no people" },
        RefusedCase { "a megabyte first line", QByteArray(1 << 20, 'x'), "0 HEAD" }),
    RowName());

struct NotedCase {
    const char* name;
    QByteArray bytes;
    const char* notePart;
};

class GedcomNoted : public ::testing::TestWithParam<NotedCase> { };

TEST_P(GedcomNoted, IsReadWithANote)
{
    const GedcomData data = parsed(GetParam().bytes);
    EXPECT_EQ(data.individuals.size(), 1);
    EXPECT_TRUE(data.notes.join(u' ').contains(QLatin1String(GetParam().notePart)))
        << data.notes.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, GedcomNoted,
    ::testing::Values(
        NotedCase { "cut short without TRLR", "0 HEAD\n0 @I1@ INDI\n1 NAME Jo /Do", "cut short" },
        NotedCase {
            "a line without a level", "0 HEAD\n0 @I1@ INDI\n1 NAME Jo\nstray text\n0 TRLR\n", "line 4" },
        NotedCase { "a megabyte line",
            "0 HEAD\n0 @I1@ INDI\n1 NOTE " + QByteArray(1 << 20, 'x') + "\n0 TRLR\n", "longer than" },
        NotedCase {
            "a level of three digits", "0 HEAD\n0 @I1@ INDI\n100 NOTE x\n0 TRLR\n", "not GEDCOM lines" }),
    RowName());

TEST(GedcomReader, RefusesAFileOverTheSizeLimitUnread)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge.ged")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\n");
    ASSERT_TRUE(file.resize(GedcomReader::maxFileBytes + 1)); // sparse: nothing written
    file.close();
    const GedcomReadResult result = GedcomReader::read(file.fileName());
    EXPECT_FALSE(result.ok());
    EXPECT_EQ(result.error().kind, GedcomReadError::Kind::Invalid);
    EXPECT_TRUE(result.error().message.contains(QLatin1String("too large")))
        << result.error().message.toStdString();
}

TEST(GedcomReader, AMissingFileIsUnreadable)
{
    const GedcomReadResult result = GedcomReader::read(QStringLiteral("/nonexistent/family.ged"));
    EXPECT_EQ(result.error().kind, GedcomReadError::Kind::Unreadable);
}

} // namespace
