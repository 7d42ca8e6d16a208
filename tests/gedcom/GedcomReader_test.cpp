/*
 * Checks the GEDCOM reader. parse works on bytes in memory and read on a device or a file path.
 * Both return a GedcomReadResult that holds either GedcomData or an error with a kind and a
 * message. Bytes that cannot be GEDCOM are refused, while damaged but readable files are read with
 * notes in GedcomData.notes. Reading a device in pieces must match parsing the same bytes at once,
 * wherever a piece's edge falls. Progress reports, cancellation and the limits on value length and
 * file size are also pinned down.
 */
#include "gedcom/GedcomReader.h"

#include "support/CaseName.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// A three-person family in 5.5.1 form. The couple point to the family by FAMS, the child by FAMC
// with a PEDI line, and the family record points back to all three.
const QByteArray family
    = "0 HEAD\n1 GEDC\n2 VERS 5.5.1\n1 CHAR UTF-8\n"
      "0 @I1@ INDI\n1 NAME John /Smith/\n1 SEX M\n1 BIRT\n2 DATE 1 JAN 1900\n1 FAMS @F1@\n"
      "0 @I2@ INDI\n1 NAME Mary /Jones/\n1 SEX F\n1 FAMS @F1@\n"
      "0 @I3@ INDI\n1 NAME Ann /Smith/\n1 FAMC @F1@\n2 PEDI birth\n"
      "0 @F1@ FAM\n1 HUSB @I1@\n1 WIFE @I2@\n1 CHIL @I3@\n0 TRLR\n";

// Parses the bytes and fails the calling test on refusal, returning an empty GedcomData so the
// test's later checks fail instead.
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
    // Every line end must give the same data with no notes: LF, CRLF, CR alone, LF then CR, and
    // doubled CRLF, which leaves blank lines.
    bytes.replace("\n", GetParam().lineEnd);
    const GedcomData data = parsed(bytes);
    ASSERT_EQ(data.individuals().size(), 3);
    ASSERT_EQ(data.families().size(), 1);
    EXPECT_EQ(data.individuals()[0].name(), QStringLiteral("John Smith"));
    EXPECT_EQ(data.individuals()[0].birthYear(), 1900);
    // value(0) yields an empty link when childOf is empty, so a missing link fails the comparison
    // instead of reading past the end.
    EXPECT_EQ(data.individuals()[2].childOf().value(0).pedigree, QStringLiteral("birth"));
    EXPECT_EQ(data.families()[0].children(), QStringList { QStringLiteral("I3") });
    EXPECT_EQ(data.version, QStringLiteral("5.5.1"));
    EXPECT_TRUE(data.notes.isEmpty()) << data.notes.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Cases, GedcomLineEnds,
    ::testing::Values(LineEndCase { "LF", "\n" }, LineEndCase { "CRLF", "\r\n" }, LineEndCase { "CR", "\r" },
        LineEndCase { "LF then CR", "\n\r" }, LineEndCase { "blank lines between", "\r\n\r\n" }),
    RowName());

TEST(GedcomReader, JoinsConcWithoutABlankAndContWithALineBreak)
{
    // CONC appends with nothing between: "Jo", "hn /Sm" and "ith/" give "John /Smith/". CONT adds
    // a line break, which cleaning turns into a blank, so "Ann" and "/Lee/" give "Ann Lee".
    const GedcomData data = parsed("0 HEAD\n0 @I1@ INDI\n1 NAME Jo\n2 CONC hn /Sm\n2 CONC ith/\n"
                                   "0 @I2@ INDI\n1 NAME Ann\n2 CONT /Lee/\n0 TRLR\n");
    EXPECT_EQ(data.individuals()[0].name(), QStringLiteral("John Smith"));
    EXPECT_EQ(data.individuals()[1].name(), QStringLiteral("Ann Lee"));
}

TEST(GedcomReader, ToleratesExtraBlanksAndTabsBetweenFields)
{
    // Blanks and tabs before the level, between fields and at line ends are skipped. PEDI values
    // are kept lowercased, so "Birth" becomes "birth".
    const GedcomData data = parsed("0 HEAD\n  0\t@I1@   INDI\n1  NAME \t Jane   /Doe/\n 1\tFAMC\t @F1@ \n"
                                   "2   PEDI   Birth  \n0 @F1@ FAM\n1 CHIL   @I1@\n0 TRLR\n");
    ASSERT_EQ(data.individuals().size(), 1);
    EXPECT_EQ(data.individuals()[0].id(), QStringLiteral("I1"));
    EXPECT_EQ(data.individuals()[0].name(), QStringLiteral("Jane Doe"));
    ASSERT_EQ(data.individuals()[0].childOf().size(), 1);
    EXPECT_EQ(data.individuals()[0].childOf()[0].family, QStringLiteral("F1"));
    EXPECT_EQ(data.individuals()[0].childOf()[0].pedigree, QStringLiteral("birth"));
    EXPECT_EQ(data.families()[0].children(), QStringList { QStringLiteral("I1") });
}

TEST(GedcomReader, KeepsTheFirstNameAndTheFirstBirth)
{
    // Only the first NAME and the first BIRT count, even when that BIRT has no date and a later
    // one does. A record with no NAME gets an empty name.
    const GedcomData data = parsed("0 HEAD\n0 @I1@ INDI\n1 NAME First /One/\n1 NAME Second /Two/\n"
                                   "1 BIRT\n2 PLAC Here\n1 BIRT\n2 DATE 1900\n1 DEAT\n2 DATE 1970\n"
                                   "0 @I2@ INDI\n1 SEX F\n0 TRLR\n");
    EXPECT_EQ(data.individuals()[0].name(), QStringLiteral("First One"));
    EXPECT_FALSE(data.individuals()[0].birthYear().has_value()) << "the first BIRT has no date";
    EXPECT_EQ(data.individuals()[0].deathYear(), 1970);
    EXPECT_TRUE(data.individuals()[1].name().isEmpty());
}

TEST(GedcomReader, GedcomSevenNullPointersAreNoLinks)
{
    // @VOID@ is GEDCOM 7's null pointer, and a FAMC, FAMS or CHIL line using it adds no link. The
    // PEDI under the void FAMC stays with it rather than moving to the next FAMC.
    const GedcomData data
        = parsed("0 HEAD\n1 GEDC\n2 VERS 7.0\n0 @I1@ INDI\n1 FAMC @VOID@\n2 PEDI BIRTH\n"
                 "1 FAMC @F1@\n1 FAMS @VOID@\n0 @F1@ FAM\n1 CHIL @VOID@\n1 CHIL @I1@\n0 TRLR\n");
    ASSERT_EQ(data.individuals()[0].childOf().size(), 1);
    EXPECT_EQ(data.individuals()[0].childOf()[0].family, QStringLiteral("F1"));
    EXPECT_TRUE(data.individuals()[0].childOf()[0].pedigree.isEmpty())
        << "PEDI of the null link is not moved";
    EXPECT_TRUE(data.individuals()[0].spouseOf().isEmpty());
    EXPECT_EQ(data.families()[0].children(), QStringList { QStringLiteral("I1") });
}

TEST(GedcomReader, FindsTheHomePersonAndPhotos)
{
    // An inline OBJE gives the person a photo path from its FILE line. A pointer OBJE is kept as a
    // media ID, resolved through mediaFiles, which the top-level OBJE record fills.
    const GedcomData data = parsed("0 HEAD\n1 _HME @I2@\n0 @I1@ INDI\n1 OBJE\n2 FILE a.jpg\n2 FORM jpg\n"
                                   "0 @I2@ INDI\n1 OBJE @M1@\n0 @M1@ OBJE\n1 FILE photos/b.png\n0 TRLR\n");
    EXPECT_EQ(data.homePerson, QStringLiteral("I2"));
    EXPECT_EQ(data.individuals()[0].photo(), QStringLiteral("a.jpg"));
    EXPECT_EQ(data.individuals()[1].mediaIds(), QStringList { QStringLiteral("M1") });
    EXPECT_EQ(data.mediaFiles.value(QStringLiteral("M1")), QStringLiteral("photos/b.png"));
}

// messagePart is text the refusal's message must contain.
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

// Anything not opening with a 0 HEAD line is refused, including a record before the header and a
// single megabyte-long line. A header followed by no INDI record is refused as having no people.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomRefused,
    ::testing::Values(RefusedCase { "empty file", "", "empty" },
        RefusedCase { "a family file", "{\"self\": \"Asha\"}", "0 HEAD" },
        RefusedCase { "binary bytes", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16), "0 HEAD" },
        RefusedCase { "a record before the header", "0 @I1@ INDI\n0 HEAD\n0 TRLR\n", "0 HEAD" },
        RefusedCase { "a header and no people", "0 HEAD\n1 CHAR UTF-8\n0 TRLR\n", "no people" },
        RefusedCase { "a megabyte first line", QByteArray(1 << 20, 'x'), "0 HEAD" }),
    RowName());

// notePart is text that one of the notes must contain.
struct NotedCase {
    const char* name;
    QByteArray bytes;
    const char* notePart;
};

class GedcomNoted : public ::testing::TestWithParam<NotedCase> { };

TEST_P(GedcomNoted, IsReadWithANote)
{
    const GedcomData data = parsed(GetParam().bytes);
    EXPECT_EQ(data.individuals().size(), 1);
    EXPECT_TRUE(data.notes.join(u' ').contains(QLatin1String(GetParam().notePart)))
        << data.notes.join(u'\n').toStdString();
}

// Damage after a valid header is noted, not refused, and the one person is still read. This covers
// a missing TRLR, an over-long line, a three-digit level, and a line with no level: "stray text"
// is the fourth line of its bytes.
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

// Files of a few megabytes, read from a device a piece at a time, against the same
// bytes read at once. Every record has the same length, so the rows' padding moves
// the pieces' edges through every byte of a record: inside a CRLF, inside the two
// bytes of "é", inside a long line.
struct PieceCase {
    const char* name;
    QByteArray lineEnd;
    // Paddings run from 0 upward, each giving a different byte offset for the records that follow.
    int paddings; // how many paddings, from 0, are tried
    int people;
    int longEvery; // every so many people have a name continued by 200 more characters; 0: none
};

class GedcomReadInPieces : public ::testing::TestWithParam<PieceCase> { };

// Builds a header whose NOTE holds padding+1 p's, then `people` records of equal length. IDs start
// at 1000000, so they all have seven digits. Each NAME holds multi-byte UTF-8 letters and is
// followed by a CONC line, empty or, for every longEvery-th person, 200 x's long. One more byte of
// padding moves every record by one byte against the piece edges.
QByteArray evenRecords(const QByteArray& lineEnd, int padding, int people, int longEvery = 5)
{
    QByteArray out
        = "0 HEAD" + lineEnd + "1 CHAR UTF-8" + lineEnd + "1 NOTE " + QByteArray(padding + 1, 'p') + lineEnd;
    for (int i = 0; i < people; ++i) {
        const QByteArray id = QByteArray::number(1000000 + i);
        out += "0 @I" + id + "@ INDI" + lineEnd
            + "1 NAME Ren\xC3\xA9"
              "e /Dvo\xC5\x99\xC3\xA1k/"
            + lineEnd + "2 CONC " + QByteArray(longEvery && i % longEvery == 0 ? 200 : 0, 'x') + lineEnd;
    }
    return out + "0 TRLR" + lineEnd;
}

TEST_P(GedcomReadInPieces, ReadsWhatTheWholeBytesSay)
{
    const int people = GetParam().people;
    const int longEvery = GetParam().longEvery;
    for (int padding = 0; padding < GetParam().paddings; ++padding) {
        QByteArray bytes = evenRecords(GetParam().lineEnd, padding, people, longEvery);
        // The bytes must be long enough that a device read spans more than one piece.
        ASSERT_GT(bytes.size(), 1 << 20) << "more than one piece";
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        const GedcomReadResult pieces = GedcomReader::read(device);
        ASSERT_TRUE(pieces.ok()) << pieces.error().message.toStdString();
        ASSERT_EQ(pieces->individuals().size(), people) << "padding " << padding;
        EXPECT_EQ(pieces->encoding, QStringLiteral("UTF-8"));
        // No notes means that no piece edge split a line, a line end or a multi-byte letter.
        EXPECT_TRUE(pieces->notes.isEmpty()) << padding << ": " << pieces->notes.join(u'\n').toStdString();
        for (int i = 0; i < people; ++i) {
            const GedcomIndividual& person = pieces->individuals()[i];
            const bool long_ = longEvery && i % longEvery == 0;
            // The CONC x's go straight after the closing slash, and cleaning turns that slash into
            // a blank. That is why the long name continues after one blank.
            const QString expected = QStringLiteral("Renée Dvořák")
                + (long_ ? QStringLiteral(" ") + QString(200, u'x') : QString());
            // Stops at the first wrong person, so a broken padding reports once instead of for
            // thousands of people.
            if (person.name() != expected || person.id() != QStringLiteral("I%1").arg(1000000 + i)) {
                ADD_FAILURE() << "padding " << padding << ", person " << i << ": "
                              << person.id().toStdString() << " " << person.name().toStdString();
                break;
            }
        }
        // The same bytes parsed at once must give the same count and the same last name.
        const GedcomReadResult whole = GedcomReader::parse(bytes);
        ASSERT_TRUE(whole.ok());
        EXPECT_EQ(whole->individuals().size(), people);
        EXPECT_EQ(whole->individuals().last().name(), pieces->individuals().last().name());
    }
}

// The first two rows add 200-character CONC lines every fifth person, so edges also fall inside
// long lines. The last two try 54 paddings with short records only.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomReadInPieces,
    ::testing::Values(PieceCase { "LF with long lines", "\n", 3, 30000, 5 },
        PieceCase { "CRLF with long lines", "\r\n", 3, 30000, 5 },
        PieceCase { "every byte of a record with CRLF", "\r\n", 54, 20000, 0 },
        PieceCase { "every byte of a record with LF then CR", "\n\r", 54, 20000, 0 }),
    RowName());

TEST(GedcomReader, ACharsetIsChosenFromTheWholeFileWhenReadInPieces)
{
    // The first byte that is not UTF-8 comes after the first piece: the whole
    // file is still read as Windows-1252, as when read at once.
    QByteArray bytes = "0 HEAD\n1 CHAR UTF-8\n0 @I1@ INDI\n1 NAME Ren\xC3\xA9"
                       "e\n";
    // Growing the file to three mebibytes puts the last record's single non-UTF-8 byte well past
    // the first piece.
    while (bytes.size() < 3 * (1 << 20))
        bytes += "0 @I2@ INDI\n1 NAME Plain\n";
    bytes += "0 @I3@ INDI\n1 NAME Fran\xE7ois\n0 TRLR\n";
    QBuffer device(&bytes);
    ASSERT_TRUE(device.open(QIODevice::ReadOnly));
    const GedcomReadResult pieces = GedcomReader::read(device);
    ASSERT_TRUE(pieces.ok());
    EXPECT_EQ(pieces->encoding, QStringLiteral("Windows-1252"));
    // Read as Windows-1252, the two UTF-8 bytes of the first name's accented letter become two
    // characters.
    EXPECT_EQ(pieces->individuals().first().name(), QStringLiteral("Ren\u00C3\u00A9e"));
    EXPECT_EQ(pieces->individuals().last().name(), QStringLiteral("François"));
    EXPECT_EQ(pieces->notes, GedcomReader::parse(bytes)->notes);
}

TEST(GedcomReader, TellsItsProgressAndStopsWhenAsked)
{
    QByteArray bytes = evenRecords("\n", 0, 200000); // some ten megabytes
    for (const bool inPieces : { true, false }) {
        QBuffer device(&bytes);
        ASSERT_TRUE(device.open(QIODevice::ReadOnly));
        // Rewinds the buffer so both reads start at the first byte. The flag picks device reading
        // or whole-byte parsing, so both paths must report and stop alike.
        auto read = [&](const GedcomReader::Progress& progress) {
            device.seek(0);
            return inPieces ? GedcomReader::read(device, progress) : GedcomReader::parse(bytes, progress);
        };
        // Stopped at the first report, then read again to the end.
        int calls = 0;
        // The callback returns false on its first call, which cancels at once with the cancel
        // message and calls no more.
        const GedcomReadResult stopped = read([&](double) { return ++calls > 1; });
        ASSERT_FALSE(stopped.ok());
        EXPECT_EQ(calls, 1);
        EXPECT_EQ(stopped.error().message, GedcomReader::cancelledMessage());

        QList<double> told;
        const GedcomReadResult done = read([&](double fraction) {
            told.append(fraction);
            return true;
        });
        ASSERT_TRUE(done.ok()) << done.error().message.toStdString();
        EXPECT_EQ(done->individuals().size(), 200000);
        // At least three fractions, never falling, with the first above zero and under one half
        // and the last exactly 1.0.
        ASSERT_GE(told.size(), 3) << "a report every few megabytes";
        EXPECT_GT(told.first(), 0.0);
        EXPECT_LT(told.first(), 0.5);
        EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
        EXPECT_EQ(told.last(), 1.0);
    }
}

struct ContinuedCase {
    const char* name;
    qsizetype lines; // CONC lines of 100 characters after "Ann "
    bool cont; // CONT instead of CONC (each adds a line break)
    qsizetype length; // the name's length before cleaning, as kept
    // noted: whether the note about the cut is expected.
    bool noted;
};

class GedcomContinuedValue : public ::testing::TestWithParam<ContinuedCase> { };

// A value built from continuation lines is cut at maxValueLength, with a note, and
// the reading goes on with the next record.
TEST_P(GedcomContinuedValue, IsCutAtTheLimit)
{
    const ContinuedCase& c = GetParam();
    const QByteArray hundred(100, 'a');
    QByteArray bytes = "0 HEAD\n0 @I1@ INDI\n1 NAME Ann \n";
    for (qsizetype i = 0; i < c.lines; ++i)
        bytes += (c.cont ? "2 CONT " : "2 CONC ") + hundred + "\n";
    // A SEX line after the continuations and a second person with its own CONC show that reading
    // goes on after a cut value.
    bytes += "1 SEX F\n0 @I2@ INDI\n1 NAME Bo /Le\n2 CONC e/\n0 TRLR\n";
    const GedcomData data = parsed(bytes);
    ASSERT_EQ(data.individuals().size(), 2);
    // Cleaning turns each line break into a blank and drops the one at the end.
    const qsizetype kept = data.individuals()[0].name().size();
    EXPECT_EQ(kept, c.length);
    EXPECT_EQ(data.individuals()[0].sex(), u'F') << "the record goes on after the cut";
    EXPECT_EQ(data.individuals()[1].name(), QStringLiteral("Bo Lee"));
    const QString notes = data.notes.join(u'\n');
    EXPECT_EQ(notes.contains(QStringLiteral("cut there (the first is on line 3)")), c.noted)
        << notes.toStdString();
}

constexpr qsizetype limit = GedcomReader::maxValueLength;

// With CONC, "Ann " is 4 characters and each line adds 100, so 3 lines keep 304. (limit-4)/100
// lines stay within the limit, and one more is cut to exactly limit. With CONT each line adds 101
// with its break, and the merge of blank and break leaves limit-1.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomContinuedValue,
    ::testing::Values(ContinuedCase { "short", 3, false, 4 + 300, false },
        ContinuedCase {
            "just under the limit", (limit - 4) / 100, false, 4 + (limit - 4) / 100 * 100, false },
        ContinuedCase { "one line past the limit", (limit - 4) / 100 + 1, false, limit, true },
        ContinuedCase { "four hundred thousand lines", 400000, false, limit, true },
        // The blank after "Ann" and the first line break become one blank.
        ContinuedCase { "line breaks count", (limit - 4) / 101 + 1, true, limit - 1, true }),
    RowName());

TEST(GedcomReader, RefusesAFileOverTheSizeLimitUnread)
{
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("huge.ged")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("0 HEAD\n");
    // resize grows the file past maxFileBytes without writing, so a refusal here shows the size is
    // checked before reading. Too-large content is of kind Invalid, not Unreadable.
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
    // A path that cannot be opened gives kind Unreadable, unlike content that is refused.
    EXPECT_EQ(result.error().kind, GedcomReadError::Kind::Unreadable);
}

} // namespace
