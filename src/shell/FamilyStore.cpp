/*
 * Saves, opens, exports and imports a FamilyDocument. To save or export, photos are encoded first
 * into a folder named after the target file, and their relative paths go into the JSON or GEDCOM
 * text, which is then written in one call. Opening reads a family file and loads its photos
 * limited to keptPhotoSide. Importing maps one GEDCOM person and then reads the photos it links
 * to; a photo that cannot be read becomes a note rather than an error.
 */
#include "shell/FamilyStore.h"

#include "core/PersonKey.h"
#include "core/PhotoReader.h"
#include "core/WholeFile.h"
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomWriter.h"
#include "shell/FamilyFileWriter.h"
#include "shell/GedcomPhotos.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FamilyStore", text);
}

// Photos are kept no larger than this a side: plenty for a 100-point box at any print scale.
constexpr int keptPhotoSide = 2048;

Result<void> writeWhole(const QString& path, const QByteArray& bytes)
{
    return WholeFile::write(path, bytes);
}

// Writes each named person's photo as PNG into the folder beside `path`; the
// result maps person keys to paths relative to the file's folder. Photo names
// come from the person keys only, never from anything the user typed.
Result<QHash<QString, QString>> writePhotos(
    const FamilyDocument& document, const QString& path, const char* format = "PNG")
{
    QHash<QString, QString> relative;
    const QDir folder(FamilyStore::photoFolderFor(path));
    const QDir base = QFileInfo(path).absoluteDir();
    for (auto it = document.photos.constBegin(); it != document.photos.constEnd(); ++it) {
        const QImage image = document.photoOf(it.key());
        // Null images are skipped, so a document without loaded photos never creates the folder.
        if (image.isNull())
            continue;
        if (!folder.exists() && !QDir().mkpath(folder.path()))
            return Failure(
                tr("Could not make the photo folder %1").arg(QDir::toNativeSeparators(folder.path())));
        // The extension is the lowercased format: PNG gives .png, JPG gives .jpg.
        const QString file
            = folder.filePath(PersonKey::fileStem(it.key()) + u'.' + QString::fromLatin1(format).toLower());
        QByteArray encoded;
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        // PNG uses Qt's default quality (-1) and other formats use 92. Encoding into memory lets
        // WholeFile::write store the file in one call.
        if (!image.save(&buffer, format, qstrcmp(format, "PNG") == 0 ? -1 : 92))
            return Failure(tr("Could not save the photo %1").arg(QDir::toNativeSeparators(file)));
        if (const Result<void> stored = WholeFile::write(file, encoded); !stored)
            return Failure(stored.error());
        // Paths are relative to the file's folder, such as "Asha photos/…", so the file and its
        // folder can move together.
        relative.insert(it.key(), base.relativeFilePath(file));
    }
    return relative;
}

} // namespace

namespace FamilyStore {

QString photoFolderFor(const QString& path)
{
    const QFileInfo info(path);
    // completeBaseName drops only the last suffix: "Asha.family.json" gives "Asha.family" plus the
    // translated " photos".
    return info.absoluteDir().filePath(info.completeBaseName() + tr(" photos"));
}

Result<void> save(const FamilyDocument& document, const QString& path)
{
    // Photos are written before the JSON, so a photo failure leaves the family file untouched.
    const Result<QHash<QString, QString>> photos = writePhotos(document, path);
    if (!photos)
        return Failure(photos.error());
    return writeWhole(path, FamilyFileWriter::toJson(document, *photos));
}

Result<FamilyDocument, FamilyFileError> open(const QString& path)
{
    FamilyFileResult read = FamilyFileReader::read(path);
    if (!read)
        return Failure(read.error());
    FamilyFile& file = *read;
    // A photo that fails to load is reported as Unreadable, like the file itself.
    if (const Result<void> photos = file.loadPhotos(keptPhotoSide); !photos)
        return Failure(FamilyFileError { FamilyFileError::Kind::Unreadable, photos.error() });
    return std::move(file.family);
}

Result<void> exportGedcom(const FamilyDocument& document, const QString& path)
{
    // JPEG is the picture format every GEDCOM 5.5.1 reader knows.
    const Result<QHash<QString, QString>> photos = writePhotos(document, path, "JPG");
    if (!photos)
        return Failure(photos.error());
    GedcomWriter::Options options;
    options.date = QDate::currentDate();
    // GedcomWriter's default version is kept when the application has none set.
    options.version = QCoreApplication::applicationVersion().isEmpty()
        ? options.version
        : QCoreApplication::applicationVersion();
    options.photos = *photos;
    options.motherSide = document.motherSide;
    // Going through extrasOf leaves out people whose dates are empty.
    options.lifeDates = FamilyFileWriter::extrasOf(document).lifeDates;
    return writeWhole(path, GedcomWriter::write(document.record, options));
}

GedcomFamily fromGedcom(const GedcomData& data, qsizetype person, const QDir& gedcomFolder)
{
    GedcomFamily family;
    const GedcomImport imported = GedcomFamilyMapper::map(data, person);
    family.document.record = imported.record;
    family.document.motherSide = imported.motherSide;
    for (auto it = imported.lifeDates.constBegin(); it != imported.lifeDates.constEnd(); ++it)
        family.document.setLifeDates(it.key(), it.value());
    family.notes = data.notes + imported.notes;
    // Linked paths are resolved against the GEDCOM file's folder for both lookups.
    const GedcomPhotos photos = GedcomPhotos::resolve(imported.photos, gedcomFolder, gedcomFolder);
    family.notes += photos.notes;
    for (auto it = photos.absolutePaths.constBegin(); it != photos.absolutePaths.constEnd(); ++it) {
        // An unreadable photo only adds a note; the family is still returned.
        const Result<QImage> image = PhotoReader::read(it.value(), keptPhotoSide);
        if (image)
            family.document.setPhoto(it.key(), *image);
        else
            family.notes << image.error();
    }
    return family;
}

} // namespace FamilyStore
