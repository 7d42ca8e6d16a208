/*
 * Checks that a family document survives the store's round trips. It saves to JSON with photos in
 * a folder beside the file, then reopens the pair after it has been moved. It checks that a failed
 * save leaves the earlier file as it was, and that a GEDCOM export reads back through the GEDCOM
 * reader. Every test builds its family from example(), so expected values come from a fresh
 * example() rather than from a stored copy.
 */
#include "shell/FamilyStore.h"

#include "core/PersonKey.h"
#include "gedcom/GedcomReader.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// Builds the same document on every call: the self and mother rows, a background name, and one red
// photo on the mother. The self name holds a slash, which the GEDCOM test expects to come back
// exactly as typed.
FamilyDocument example()
{
    FamilyDocument d;
    d.record.setName(K::selfRow, QStringLiteral("Asha / Rao"));
    d.record.setName(K::motherRow, QStringLiteral("Meera"));
    d.background = QStringLiteral("background_two.png");
    // A small 8 by 8 solid image keeps the files small; the pixel (3, 3) read back later lies
    // inside it.
    QImage photo(8, 8, QImage::Format_RGB32);
    photo.fill(Qt::red);
    d.setPhoto(PersonKey::record(K::motherRow), photo);
    return d;
}

TEST(FamilyStore, SavedFamiliesOpenTheSameWithPhotosInAFolderBeside)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("family.json"));
    ASSERT_TRUE(FamilyStore::save(example(), path));
    // The photo folder exists only once a save with a photo has run, so the save is asserted
    // first.
    EXPECT_TRUE(QFileInfo(FamilyStore::photoFolderFor(path)).isDir());
    // The pair moves together: photo paths are relative.
    ASSERT_TRUE(QDir().rename(dir.path(), dir.path() + QStringLiteral("-moved")));
    const QString moved = dir.path() + QStringLiteral("-moved/family.json");
    const Result<FamilyDocument, FamilyFileError> opened = FamilyStore::open(moved);
    // QTemporaryDir removes only its own path, so the renamed folder is removed by hand here,
    // before assertions that may return early.
    QDir(dir.path() + QStringLiteral("-moved")).removeRecursively();
    // Result converts to true on success; on failure the error's message is printed with the
    // assertion.
    ASSERT_TRUE(opened) << opened.error().message.toStdString();
    EXPECT_EQ(opened->record, example().record);
    EXPECT_EQ(opened->background, QStringLiteral("background_two.png"));
    const QImage photo = opened->photoOf(PersonKey::record(K::motherRow));
    ASSERT_FALSE(photo.isNull());
    // Reading a pixel checks that the image really decoded from the relative path, not merely that
    // some non-null image came back.
    EXPECT_EQ(photo.pixelColor(3, 3), QColor(Qt::red));
}

TEST(FamilyStore, AFailedSaveLeavesTheEarlierFileWhole)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("family.json"));
    ASSERT_TRUE(FamilyStore::save(example(), path));
    // The bytes of the first save are kept so the file can be compared after the failing save.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray before = file.readAll();
    file.close();
    // The photo folder's place is taken by a file: the save fails before the family file is touched.
    QDir(FamilyStore::photoFolderFor(path)).removeRecursively();
    QFile blocker(FamilyStore::photoFolderFor(path));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // A changed name and a new photo mean any save that got through would alter the file, so
    // unchanged bytes show nothing was written.
    FamilyDocument changed = example();
    changed.record.setName(K::selfRow, QStringLiteral("Changed"));
    changed.setPhoto(PersonKey::record(K::motherRow), QImage(2, 2, QImage::Format_RGB32));
    EXPECT_FALSE(FamilyStore::save(changed, path));
    // The same QFile object is reopened; the earlier close() is what lets it open again and read
    // from the start.
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), before);
}

TEST(FamilyStore, ExportedGedcomLinksThePhotosBesideIt)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("asha.ged"));
    ASSERT_TRUE(FamilyStore::exportGedcom(example(), path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("3 FORM jpg\n")) << "a format every 5.5.1 reader knows";
    const GedcomReadResult read = GedcomReader::read(path);
    ASSERT_TRUE(read);
    // The folder given is the export's own, so the photo links written relative to the .ged file
    // resolve when read back.
    const FamilyStore::GedcomFamily back = FamilyStore::fromGedcom(*read, 0, QDir(dir.path()));
    EXPECT_EQ(back.document.record.kinvoraVal[K::selfRow], QStringLiteral("Asha / Rao"))
        << "a slash typed in a name comes back as typed";
    EXPECT_FALSE(back.document.photoOf(PersonKey::record(K::motherRow)).isNull());
    // Empty notes mean the import had nothing to report about a family this program exported
    // itself; any notes are printed on failure.
    EXPECT_TRUE(back.notes.isEmpty()) << back.notes.join(u'\n').toStdString();
}

} // namespace
