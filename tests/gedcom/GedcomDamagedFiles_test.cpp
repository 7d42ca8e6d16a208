/*
 * Fuzzes the GEDCOM reader with damaged copies of sample files and checks every result. damaged
 * applies one of four kinds of random damage to a copy of the file. The test parses each damaged
 * copy and, when parsing fails, requires a non-empty error message. Otherwise it maps each
 * individual through GedcomFamilyMapper, and the mapped record must hold its invariants and pass
 * both form validations. The fixed seed makes the 150 rounds per file repeat the same damage on
 * every run.
 */
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomReader.h"

#include "entry/FamilyValidation.h"

#include <QFile>
#include <QRandomGenerator>

#include <gtest/gtest.h>

namespace {

QByteArray dataFile(const char* name)
{
    // The directory comes from a macro the build defines. If the file cannot be opened, the
    // expectation fails and readAll gives an empty array.
    QFile file(QStringLiteral(KINVORA_TEST_DATA "/gedcom/") + QString::fromUtf8(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Damage as files meet it: cut short, bytes changed (encodings, levels, @ signs),
// lines lost or repeated, records pasted twice.
QByteArray damaged(QByteArray bytes, QRandomGenerator& random)
{
    // Four kinds of damage, each equally likely.
    switch (random.bounded(4)) {
    case 0:
        // The new length is below the old one, so at least one byte is always cut.
        bytes.truncate(random.bounded(int(bytes.size())));
        break;
    case 1:
        // From 1 to 40 single-byte replacements, since k counts down from at most 39 to 0.
        for (int k = random.bounded(40); k >= 0; --k) {
            // The literal is split so that the hex escape ends where intended; a hex escape keeps
            // taking hex digits, so letters written straight after it would become part of the
            // escape. sizeof pool - 1 leaves out only the terminating null, so the embedded zero
            // byte can still be picked.
            static const char pool[] = "@0123 \r\n\t/\xE2\xC3\xFF"
                                       "\x00"
                                       "ABCONT";
            bytes[random.bounded(int(bytes.size()))] = pool[random.bounded(int(sizeof pool - 1))];
        }
        break;
    case 2: {
        const int at = random.bounded(int(bytes.size()));
        // Removes up to 1999 bytes; when the range runs past the end, QByteArray::remove cuts the
        // array at `at`.
        bytes.remove(at, random.bounded(2000));
        break;
    }
    default: {
        const int at = random.bounded(int(bytes.size()));
        // Copies up to 3999 bytes from one random place (mid stops at the end) and inserts them at
        // another, repeating lines or whole records.
        bytes.insert(random.bounded(int(bytes.size())), bytes.mid(at, random.bounded(4000)));
        break;
    }
    }
    return bytes;
}

// Whatever the damage: an answer, never a crash or a hang, and a family the forms accept.
TEST(GedcomDamagedFiles, AreReadOrRefusedNeverCrash)
{
    QRandomGenerator random(6355);
    for (const char* name : { "john_of_sea_20101009.ged", "fixture_ansel_cr.ged", "fixture_utf16le_nobom.ged",
             "fixture_utf16be_bom.ged", "fixture_gedcom70.ged" }) {
        const QByteArray original = dataFile(name);
        for (int round = 0; round < 150; ++round) {
            const GedcomReadResult read = GedcomReader::parse(damaged(original, random));
            // A refused file must explain itself with a message.
            if (!read) {
                EXPECT_FALSE(read.error().message.isEmpty());
                continue;
            }
            for (qsizetype p = 0; p < read->individuals().size(); ++p) {
                const GedcomImport i = GedcomFamilyMapper::map(*read, p);
                ASSERT_TRUE(i.record.invariantsHold()) << name << " round " << round;
                // validateMainForm and validateUncleEntries must both give a false result, meaning
                // no complaint, for a record mapped from any damaged file.
                ASSERT_FALSE(validateMainForm(i.record)) << name << " round " << round;
                ASSERT_FALSE(validateUncleEntries(i.record.finalArraySibling)) << name << " round " << round;
            }
        }
    }
}

} // namespace
