/*
 * Tests decoding GEDCOM bytes into text. GedcomDecoder::decode chooses an encoding from byte-order
 * marks, the header's CHAR line and the bytes themselves. LegacyCharsets converts ANSEL and
 * Windows-1252, and GedcomCharsetProbe must reach the same charset when the bytes arrive in
 * pieces. The parameterised decode cases compare the text, the encoding name and whether a note
 * was added. The ANSEL cases also require output already in Unicode normal form C.
 */
#include "gedcom/GedcomDecoder.h"
#include "gedcom/LegacyCharsets.h"

#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

// Writes each UTF-16 code unit as two bytes, high byte first when bigEndian, after an optional
// byte-order mark. Characters beyond the Basic Multilingual Plane are already two units in
// QString, so their surrogates are written in order.
QByteArray utf16(const QString& text, bool bigEndian, bool bom)
{
    QByteArray out;
    if (bom)
        out += bigEndian ? QByteArray("\xFE\xFF", 2) : QByteArray("\xFF\xFE", 2);
    for (QChar c : text) {
        const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
        out.append(bigEndian ? hi : lo).append(bigEndian ? lo : hi);
    }
    return out;
}

// Declares CHAR UNICODE and contains non-ASCII letters. The UTF-16 cases without a mark still
// expect the right byte order to be detected from this text.
const QString sample = QStringLiteral("0 HEAD\n1 CHAR UNICODE\n0 @I1@ INDI\n1 NAME Zoë /Ωmega/\n0 TRLR\n");

struct DecodeCase {
    const char* name;
    QByteArray bytes;
    QString text; // what the file says, without a byte-order mark
    QString encoding;
    // A note is expected exactly when this is true.
    bool noted; // the bytes were not what the header declared
};

class GedcomDecode : public ::testing::TestWithParam<DecodeCase> { };

TEST_P(GedcomDecode, ReadsTheCharacters)
{
    const GedcomText decoded = GedcomDecoder::decode(GetParam().bytes);
    EXPECT_EQ(decoded.text, GetParam().text);
    EXPECT_EQ(decoded.encoding, GetParam().encoding);
    EXPECT_EQ(!decoded.note.isEmpty(), GetParam().noted) << decoded.note.toStdString();
}

// Each header ends in "1 NOTE " so the bytes appended after it form the note's value.
const QByteArray ansiHeader = "0 HEAD\n1 CHAR ANSI\n1 NOTE ";
const QByteArray anselHeader = "0 HEAD\n1 CHAR ANSEL\n1 NOTE ";
const QByteArray utf8Header = "0 HEAD\n1 CHAR UTF-8\n1 NOTE ";

// The expected text never includes a byte-order mark. When the header's CHAR disagrees with the
// bytes, the actual encoding wins and a note is added. An ASCII-only file is reported as ASCII
// even though it declares ANSEL.
INSTANTIATE_TEST_SUITE_P(Cases, GedcomDecode,
    ::testing::Values(DecodeCase { "UTF-8 with a byte-order mark", "\xEF\xBB\xBF" + sample.toUtf8(), sample,
                          "UTF-8", false },
        DecodeCase { "UTF-8 without a mark", sample.toUtf8(), sample, "UTF-8", false },
        DecodeCase {
            "UTF-16 little-endian with a mark", utf16(sample, false, true), sample, "UTF-16LE", false },
        DecodeCase {
            "UTF-16 little-endian without a mark", utf16(sample, false, false), sample, "UTF-16LE", false },
        DecodeCase { "UTF-16 big-endian with a mark", utf16(sample, true, true), sample, "UTF-16BE", false },
        DecodeCase {
            "UTF-16 big-endian without a mark", utf16(sample, true, false), sample, "UTF-16BE", false },
        DecodeCase { "ANSI is Windows-1252", ansiHeader + "Fran\xE7ois \x80 \x9C",
            QString::fromUtf8(ansiHeader) + "François € œ", "Windows-1252", false },
        DecodeCase { "ANSEL mark before its letter",
            anselHeader
                + "Ren\xE2"
                  "e",
            QString::fromUtf8(anselHeader) + "René", "ANSEL", false },
        DecodeCase { "declared ANSEL but written in UTF-8", anselHeader + QByteArray("Renée"),
            QString::fromUtf8(anselHeader) + "Renée", "UTF-8", true },
        DecodeCase { "declared UTF-8 but not valid UTF-8", utf8Header + "Fran\xE7ois",
            QString::fromUtf8(utf8Header) + "François", "Windows-1252", true },
        DecodeCase { "ASCII only", QByteArray("0 HEAD\n1 CHAR ANSEL\n"),
            QStringLiteral("0 HEAD\n1 CHAR ANSEL\n"), "ASCII", false }),
    RowName());

struct AnselCase {
    const char* name;
    QByteArray bytes;
    QString text;
};

class AnselDecode : public ::testing::TestWithParam<AnselCase> { };

TEST_P(AnselDecode, MapsToComposedUnicode)
{
    const QString text = LegacyCharsets::fromAnsel(GetParam().bytes);
    EXPECT_EQ(text, GetParam().text);
    // The result must already equal its own NFC form, so marks are composed onto their letters
    // where Unicode allows.
    EXPECT_EQ(text, text.normalized(QString::NormalizationForm_C));
}

// In ANSEL, a mark byte comes before its letter. A mark with no letter after it on its line stays
// on that line: it either stands alone or composes with the letter before it, as the line-end
// cases expect. A byte with no mapping gives U+FFFD.
INSTANTIATE_TEST_SUITE_P(Cases, AnselDecode,
    ::testing::Values(AnselCase { "acute on e",
                          "Ren\xE2"
                          "e",
                          "René" },
        AnselCase { "cedilla on c",
            "Fran\xF0"
            "cois",
            "François" },
        AnselCase { "caron on r",
            "Dvo\xE9r\xE1"
            "ak",
            "Dvořàk" },
        AnselCase { "two marks on one letter", "\xE3\xF2N",
            QStringLiteral("N\u0323\u0302").normalized(QString::NormalizationForm_C) },
        AnselCase { "spacing letters", "\xA1\xB1\xA2\xB2\xA5\xB5\xA6\xB6\xA4\xB4\xBA\xB8", "ŁłØøÆæŒœÞþðı" },
        AnselCase { "symbols", "\xC3\xAA\xB9\xC0\xC5\xC6\xAB", "©®£°¿¡±" },
        AnselCase { "eszett in both positions", "\xC7\xCF", "ßß" },
        AnselCase { "a mark at the end of a line stays on its line", "ab\xE2\rc", "ab\u0301\rc" },
        AnselCase { "a mark at the end of a line after a letter with its own",
            "\xE2"
            "e\xE8\nx",
            QStringLiteral("e\u0301\u0308\nx").normalized(QString::NormalizationForm_C) },
        AnselCase { "a mark at the end of a line composes with the letter before it", "Re\xE2\n", "Ré\n" },
        AnselCase { "marks at the very start",
            "\xF0\xE2"
            "a",
            QStringLiteral("a\u0327\u0301").normalized(QString::NormalizationForm_C) },
        AnselCase { "marks of one letter in canonical order",
            "\xE2\xF0"
            "c",
            QStringLiteral("\u1E09") },
        AnselCase { "an unused byte is a replacement",
            "a\xD5"
            "b",
            "a\uFFFD"
            "b" }),
    RowName());

// Thousands of marks of alternating classes on one letter, and many marked letters:
// the same text Qt's normalisation of the whole gives, each letter taken alone.
TEST(AnselDecode, LongRunsOfMarksGiveTheWholeTextsNormalForm)
{
    // unnormalised holds each mark after its letter, in the order the bytes give them, before any
    // normalisation.
    struct Run {
        const char* name;
        QByteArray bytes;
        QString unnormalised;
    };
    QByteArray alternating, people;
    QString alternatingText, peopleText;
    for (int i = 0; i < 2000; ++i) {
        alternating += i % 2 ? "\xF0" : "\xE2"; // cedilla (below), acute (above)
        alternatingText += i % 2 ? QChar(0x0327) : QChar(0x0301);
    }
    // The first run of marks belongs to c. The second run follows the newline with no letter after
    // it, so the expected text keeps it at the end, after the newline.
    alternating = "x" + alternating + "c\n" + alternating;
    alternatingText = QStringLiteral("x") + u'c' + alternatingText + u'\n' + alternatingText;
    for (int i = 0; i < 3000; ++i) {
        people += "Ren\xE2"
                  "e Dvo\xE9r\xE2"
                  "ak\n";
        // The same names with each mark moved after its letter, as ANSEL's mark-first order
        // requires.
        peopleText += QStringLiteral("Rene\u0301 Dvor\u030Ca\u0301k\n");
    }
    for (const Run& run : { Run { "alternating marks", alternating, alternatingText },
             Run { "many marked names", people, peopleText } }) {
        const QString text = LegacyCharsets::fromAnsel(run.bytes);
        // Comparing against Qt's normalisation of the whole text shows that normalising each
        // letter on its own gives the same result, even for thousands of marks on one letter.
        EXPECT_TRUE(text == run.unnormalised.normalized(QString::NormalizationForm_C)) << run.name;
    }
    EXPECT_TRUE(LegacyCharsets::fromAnsel(people).startsWith(QStringLiteral("René Dvořák\nRené")));
}

// Fed in pieces of every size from one byte up, so that pieces end inside two-,
// three- and four-byte sequences: the same charset as all the bytes at once.
TEST(GedcomCharsetProbe, ChoosesWhatTheWholeBytesSay)
{
    const QByteArray header = "0 HEAD\n1 CHAR UTF-8\n1 NOTE ";
    // Holds two-, three- and four-byte UTF-8 sequences, so pieces can end inside each length.
    const QByteArray text = "Zo\xC3\xAB \xE2\x82\xAC \xF0\x9F\x8C\xB3 Dvo\xC5\x99\xC3\xA1k\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        GedcomCharset::Kind kind;
    };
    // Three kinds of broken sequence must push detection to Windows-1252: a sequence cut short
    // before ASCII, a lone continuation byte, and a sequence cut short at the end of the file. A
    // header followed only by ASCII must give Ascii.
    for (const Case& c : { Case { "valid UTF-8", header + text + text, GedcomCharset::Kind::Utf8 },
             Case { "a sequence cut short before ASCII", header + text + "\xE2\x82 x" + text,
                 GedcomCharset::Kind::Cp1252 },
             Case { "a lone continuation byte", header + text + "\xA9" + text, GedcomCharset::Kind::Cp1252 },
             Case { "a sequence cut short at the very end", header + text + "\xF0\x9F\x8C",
                 GedcomCharset::Kind::Cp1252 },
             Case { "ASCII", header + "plain\n", GedcomCharset::Kind::Ascii } }) {
        ASSERT_EQ(GedcomDecoder::detect(c.bytes).kind, c.kind) << c.name;
        // Piece sizes from 1 to 9 bytes; qMin shortens the last piece when the size does not
        // divide the length.
        for (qsizetype size = 1; size <= 9; ++size) {
            GedcomCharsetProbe probe;
            for (qsizetype at = 0; at < c.bytes.size(); at += size)
                probe.feed(QByteArrayView(c.bytes).sliced(at, qMin(size, c.bytes.size() - at)));
            const GedcomCharset found = probe.result();
            EXPECT_EQ(found.kind, c.kind) << c.name << ", pieces of " << size;
            // The note must match what detect gives for all the bytes at once, not only the kind.
            EXPECT_EQ(found.note, GedcomDecoder::detect(c.bytes).note) << c.name << ", pieces of " << size;
        }
    }
}

TEST(Cp1252, MapsTheWindowsPunctuationAndLatinOne)
{
    // Covers bytes from the 0x80 to 0x9F range, where Windows-1252 differs from Latin-1, and two
    // bytes above it, where they agree.
    EXPECT_EQ(LegacyCharsets::fromCp1252("\x80\x8A\x93\x94\x96\x99\xE9\xFF"), QStringLiteral("€Š“”–™éÿ"));
}

} // namespace
