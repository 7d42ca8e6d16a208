/*
 * Checks FamilyFileWriter::toJson against FamilyFileReader::parse. A seeded random test writes 500
 * families and reads each back, comparing the record, the background and the photo paths turned
 * back into relative form. A hand-built record then checks the written JSON: its keys, the rows it
 * leaves out, and its layout.
 */
#include "shell/FamilyFileWriter.h"

#include "core/PersonKey.h"
#include "shell/FamilyFile.h"
#include "support/RandomFamilies.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Whatever the forms can hold, the family file written reads back the same.
TEST(FamilyFileWriter, ReadsBackIntoTheSameFamily)
{
    // A fixed seed makes every run produce the same 500 families, so a failure, printed with its
    // JSON, can be reproduced.
    QRandomGenerator random(4242);
    // parse resolves relative photo paths against this folder; relativeFilePath below undoes that
    // so the paths compare with the relative ones the generator gave.
    const QDir base(QStringLiteral("/families"));
    for (int round = 0; round < 500; ++round) {
        const RandomFamily family = randomFamily(random);
        const QByteArray json
            = FamilyFileWriter::toJson(family.record, QStringLiteral("background_three.png"), family.photos);
        const FamilyFileResult read = FamilyFileReader::parse(json, base);
        // ASSERT stops this round when parsing fails, since read-> would have no family to
        // compare.
        ASSERT_TRUE(read.ok()) << read.error().message.toStdString() << json.toStdString();
        EXPECT_EQ(read->family.record, family.record) << json.toStdString();
        EXPECT_EQ(read->family.background, QStringLiteral("background_three.png"));
        QHash<QString, QString> photos;
        for (const auto& [key, path] : read->photoPaths)
            photos.insert(key, base.relativeFilePath(path));
        EXPECT_EQ(photos, family.photos) << json.toStdString();
    }
}

TEST(FamilyFileWriter, WritesTheFieldsPeopleRead)
{
    FamilyRecord r;
    // The embedded quotes must come back unchanged through the JSON text, so the writer has to
    // escape them.
    r.setName(FamilyRecord::selfRow, QStringLiteral("Asha \"Ash\" Rao"));
    r.setName(FamilyRecord::motherRow, QStringLiteral("Meera"));
    // After addSiblingCell there are two sibling rows and only the second is named, so the
    // siblings list is written as ["", "Dev"], keeping the empty row's place.
    r.addSiblingCell();
    r.setName(FamilyRecord::firstSiblingRow + 1, QStringLiteral("Dev"));
    // The photo map is keyed by PersonKey, here the mother's record row, and its relative path is
    // written as her "photo" field.
    const QByteArray json = FamilyFileWriter::toJson(r, QStringLiteral("#E91E63"),
        { { PersonKey::record(FamilyRecord::motherRow), QStringLiteral("photos/m.jpg") } });
    const QJsonObject object = QJsonDocument::fromJson(json).object();
    EXPECT_EQ(object.value(QStringLiteral("self")).toString(), QStringLiteral("Asha \"Ash\" Rao"));
    EXPECT_EQ(object.value(QStringLiteral("mother")).toObject().value(QStringLiteral("photo")).toString(),
        QStringLiteral("photos/m.jpg"));
    EXPECT_EQ(
        object.value(QStringLiteral("siblings")).toVariant().toStringList(), (QStringList { "", "Dev" }));
    // Father and married were never set, and their keys are absent rather than written empty or
    // false.
    EXPECT_FALSE(object.contains(QStringLiteral("father"))) << "empty rows are left out";
    EXPECT_FALSE(object.contains(QStringLiteral("married")));
    EXPECT_EQ(object.value(QStringLiteral("background")).toString(), QStringLiteral("#E91E63"));
    // Pins the text layout: two-space indentation with self as the first key.
    EXPECT_TRUE(json.startsWith("{\n  \"self\""));
}

} // namespace
