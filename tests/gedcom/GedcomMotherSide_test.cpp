// The mother's birth family in GEDCOM: read as the father's is, written so that it
// reads back the same.
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomReader.h"
#include "gedcom/GedcomWriter.h"
#include "support/GedcomReadBack.h"

#include "core/PersonKey.h"
#include "entry/FamilyValidation.h"
#include "support/RandomFamilies.h"

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// Wraps body in HEAD and TRLR, reads it through readBack and maps I1 by its id rather than by its
// position.
GedcomImport import(const QByteArray& body)
{
    const GedcomData data = readBack("0 HEAD\n" + body + "0 TRLR\n");
    return GedcomFamilyMapper::map(data, data.individualIndex(QStringLiteral("I1")));
}

// Matches part as a substring of all the notes joined by newlines.
bool noted(const GedcomImport& i, const char* part)
{
    return i.notes.join(u'\n').contains(QString::fromUtf8(part));
}

// The father with one brother, the mother with three dated brothers and sisters in
// the file out of birth order, the eldest married with two children.
const QByteArray bothSides = "0 @I1@ INDI\n1 NAME Asha /Rao/\n1 FAMC @F1@\n"
                             "0 @I2@ INDI\n1 NAME Vikram\n1 FAMC @F2@\n1 FAMS @F1@\n"
                             "0 @I3@ INDI\n1 NAME Meera\n1 FAMC @F3@\n1 FAMS @F1@\n"
                             "0 @I4@ INDI\n1 NAME Suresh\n1 FAMC @F2@\n"
                             "0 @I5@ INDI\n1 NAME Gopal\n1 FAMS @F3@\n"
                             "0 @I6@ INDI\n1 NAME Sita\n1 FAMS @F3@\n"
                             "0 @I7@ INDI\n1 NAME Mohan\n1 BIRT\n2 DATE 1962\n1 FAMC @F3@\n"
                             "0 @I8@ INDI\n1 NAME Lakshmi\n1 BIRT\n2 DATE 1955\n1 FAMC @F3@\n1 FAMS @F4@\n"
                             "0 @I9@ INDI\n1 NAME Radha\n1 BIRT\n2 DATE 1960\n1 FAMC @F3@\n"
                             "0 @I10@ INDI\n1 NAME Hari\n1 FAMS @F4@\n"
                             "0 @I11@ INDI\n1 NAME Uma\n1 FAMC @F4@\n"
                             "0 @I12@ INDI\n1 NAME Ravi\n1 FAMC @F4@\n"
                             "0 @I13@ INDI\n1 NAME Meera's twin\n1 BIRT\n2 DATE 1958\n1 FAMC @F3@\n"
                             "0 @F1@ FAM\n1 HUSB @I2@\n1 WIFE @I3@\n1 CHIL @I1@\n"
                             "0 @F2@ FAM\n1 CHIL @I2@\n1 CHIL @I4@\n"
                             "0 @F3@ FAM\n1 HUSB @I5@\n1 WIFE @I6@\n1 CHIL @I7@\n1 CHIL @I3@\n1 CHIL @I13@\n"
                             "1 CHIL @I8@\n1 CHIL @I9@\n"
                             "0 @F4@ FAM\n1 WIFE @I8@\n1 HUSB @I10@\n1 CHIL @I11@\n1 CHIL @I12@\n";

// F3 lists Mohan 1962, Meera, the twin 1958, Lakshmi 1955 and Radha 1960. Sorted by year and
// without Meera herself, this gives Lakshmi, the twin, Radha, Mohan. Lakshmi's entry carries her
// husband Hari at index 2 and her children from index 3, as on the father's side.
TEST(GedcomMotherSide, HerBirthFamilyIsReadAsTheFathersInBirthOrder)
{
    const GedcomImport i = import(bothSides);
    EXPECT_EQ(i.record.kinvoraVal[K::motherRow], QStringLiteral("Meera"));
    // The father's side still fills finalArraySibling with his one brother.
    EXPECT_EQ(i.record.finalArraySibling, (QList<QStringList> { { "Suresh", "" } }));
    EXPECT_EQ(i.motherSide.grandFather, QStringLiteral("Gopal"));
    EXPECT_EQ(i.motherSide.grandMother, QStringLiteral("Sita"));
    const QList<QStringList> siblings { { "Lakshmi", "", "Hari", "Uma", "Ravi" }, { "Meera's twin", "" },
        { "Radha", "" }, { "Mohan", "" } };
    EXPECT_EQ(i.motherSide.siblings, siblings);
    // Everything fits, so there are no notes.
    EXPECT_TRUE(i.notes.isEmpty()) << i.notes.join(u'\n').toStdString();
}

TEST(GedcomMotherSide, UndatedBrothersAndSistersKeepTheFilesOrder)
{
    QByteArray body = bothSides;
    // With Radha undated, none of the four is sorted and F3's order stands.
    body.replace("1 NAME Radha\n1 BIRT\n2 DATE 1960\n", "1 NAME Radha\n");
    const GedcomImport i = import(body);
    QStringList names;
    for (const QStringList& entry : i.motherSide.siblings)
        names << entry[0];
    EXPECT_EQ(names, (QStringList { "Mohan", "Meera's twin", "Lakshmi", "Radha" }));
}

TEST(GedcomMotherSide, WhatDoesNotFitIsNotedAsOnTheFathersSide)
{
    // Ganga is undated, so the whole list keeps file order: Mohan, the twin, Lakshmi, Radha,
    // Ganga. Ganga, as the fifth, is left out. Lakshmi gets five children, of whom four are drawn.
    QByteArray body = bothSides;
    // A fifth sister and three more children of Lakshmi.
    body.replace("0 @F1@ FAM\n",
        "0 @I14@ INDI\n1 NAME Ganga\n1 FAMC @F3@\n0 @I15@ INDI\n1 NAME C3\n0 @I16@ INDI\n1 NAME C4\n"
        "0 @I17@ INDI\n1 NAME C5\n0 @F1@ FAM\n");
    body.replace("1 CHIL @I9@\n", "1 CHIL @I9@\n1 CHIL @I14@\n");
    body.replace("1 CHIL @I12@\n", "1 CHIL @I12@\n1 CHIL @I15@\n1 CHIL @I16@\n1 CHIL @I17@\n");
    const GedcomImport i = import(body);
    ASSERT_EQ(i.motherSide.siblings.size(), 4);
    EXPECT_TRUE(noted(i, "The chart draws 4 of the mother's 5 brothers and sisters; left out:"))
        << i.notes.join(u'\n').toStdString();
    EXPECT_TRUE(noted(i, "Ganga (@I14@)")) << "the undated one keeps the file's order";
    EXPECT_TRUE(noted(i, "The chart draws 4 of the 5 children of Lakshmi (@I8@); left out: C5 (@I17@)."))
        << i.notes.join(u'\n').toStdString();
    // In file order Lakshmi is third, at index 2, and her first four children fill indices 3 to 6.
    EXPECT_EQ(i.motherSide.siblings[2], (QStringList { "Lakshmi", "", "Hari", "Uma", "Ravi", "C3", "C4" }));
}

TEST(GedcomMotherSide, AMotherWithoutANameIsWrittenUnknownWhenHerSideIsThere)
{
    QByteArray body = bothSides;
    // Dropping the NAME leaves Meera with her FAMC, so her side is still built and her row needs a
    // placeholder.
    body.replace("1 NAME Meera\n", "");
    const GedcomImport i = import(body);
    EXPECT_EQ(i.record.kinvoraVal[K::motherRow], GedcomFamilyMapper::unknownName);
    EXPECT_TRUE(noted(i, "The file gives no name for the mother of Asha Rao (@I1@)"))
        << i.notes.join(u'\n').toStdString();
    // The placeholder keeps the mother-side form valid.
    EXPECT_FALSE(validateMotherSide(i.record, i.motherSide));
}

TEST(GedcomMotherSide, AMotherWithoutABirthFamilyGivesNoSide)
{
    QByteArray body = bothSides;
    // Removing her FAMC leaves her with no side, and the missing side produces no note.
    body.replace("1 NAME Meera\n1 FAMC @F3@\n", "1 NAME Meera\n");
    const GedcomImport i = import(body);
    EXPECT_TRUE(i.motherSide.isEmpty());
    EXPECT_TRUE(i.notes.isEmpty()) << i.notes.join(u'\n').toStdString();
}

TEST(GedcomMotherSide, HerSideIsWrittenAsHerBirthFamilyAndReadBack)
{
    const GedcomImport i = import(bothSides);
    GedcomWriter::Options options;
    options.motherSide = i.motherSide;
    // MaternalKey::sibling(0, 3) is Uma, the first child in Lakshmi's entry; Lakshmi is entry 0
    // after sorting.
    options.photos.insert(MaternalKey::sibling(0, 3), QStringLiteral("uma.jpg"));
    const QByteArray gedcom = GedcomWriter::write(i.record, options);
    const QString text = QString::fromUtf8(gedcom);
    // The writer gives the mother's parents SEX M and SEX F.
    EXPECT_TRUE(text.contains(QStringLiteral("1 NAME Gopal\n1 SEX M\n"))) << "her father is a man";
    EXPECT_TRUE(text.contains(QStringLiteral("1 NAME Sita\n1 SEX F\n")));
    const GedcomImport back = GedcomFamilyMapper::map(readBack(gedcom), 0);
    EXPECT_EQ(back.record, i.record);
    EXPECT_EQ(back.motherSide, i.motherSide);
    ASSERT_EQ(back.photos.size(), 1);
    // The photo comes back under the same maternal key.
    EXPECT_EQ(back.photos.first(), std::make_pair(MaternalKey::sibling(0, 3), QStringLiteral("uma.jpg")));
}

TEST(GedcomMotherSide, AFamilyWithoutHerSideIsWrittenAsBefore)
{
    QRandomGenerator random(77);
    for (int round = 0; round < 50; ++round) {
        const RandomFamily family = randomFamily(random);
        GedcomWriter::Options options;
        options.photos = family.photos;
        const QByteArray before = GedcomWriter::write(family.record, options);
        options.motherSide = MotherSide {};
        // An explicit empty MotherSide must leave the output byte for byte the same as without it.
        EXPECT_EQ(GedcomWriter::write(family.record, options), before);
        // Whatever FAMC links the output has, reading it back must not invent a mother side.
        EXPECT_FALSE(before.contains("FAMC @F")
            && GedcomFamilyMapper::map(readBack(before), 0).motherSide.isEmpty() == false);
    }
}

// Family file -> GEDCOM -> family file: the same people in the same places, photos too.
TEST(GedcomMotherSide, BothSidedFamiliesRoundTripExactly)
{
    QRandomGenerator random(2019);
    for (int round = 0; round < 400; ++round) {
        const RandomFamily family = randomBothSidedFamily(random);
        // Each generated family is first checked to be valid, so any failure below lies in the
        // round trip.
        ASSERT_FALSE(validateMainForm(family.record));
        ASSERT_FALSE(validateMotherSide(family.record, family.motherSide));
        GedcomWriter::Options options;
        options.photos = family.photos;
        options.motherSide = family.motherSide;
        const QByteArray gedcom = GedcomWriter::write(family.record, options);
        const GedcomData data = readBack(gedcom);
        const GedcomImport back = GedcomFamilyMapper::map(data, 0);
        ASSERT_EQ(back.record, family.record) << gedcom.toStdString();
        ASSERT_EQ(back.motherSide, family.motherSide) << gedcom.toStdString();
        // Photos come back as a list of pairs; putting them in a hash compares them without regard
        // to order.
        QHash<QString, QString> photos;
        for (const auto& [key, file] : back.photos)
            photos.insert(key, file);
        EXPECT_EQ(photos, family.photos) << gedcom.toStdString();
        // A family that came from the forms fits them, so importing it raises no notes.
        EXPECT_TRUE(back.notes.isEmpty()) << back.notes.join(u'\n').toStdString();
    }
}

} // namespace
