/*
 * Keeps one family document as family.json plus PNG photo files in a folder, and reads it back.
 * keep encodes changed photos into new uniquely named files and writes family.json through
 * WholeFile. Only after that does it delete the PNGs that family.json no longer names. m_written
 * maps each person key to the image's cache key and file, and it lasts across calls, so an
 * unchanged image is not encoded again; restore rebuilds it from the photos it loads. summary
 * reads only the record and the time, for the recent families list. The motherSide, lifeDates and
 * settings sections are written only when non-empty or non-default, and read back as defaults when
 * absent.
 */
#include "shell/KeptFamily.h"

#include "core/PersonKey.h"
#include "core/WholeFile.h"
#include "shell/FamilyFields.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("KeptFamily", text);
}

// A kept family.json is a few kilobytes; anything far larger is not ours.
constexpr qint64 largestFamilyFile = 16 * 1024 * 1024;

// The file a photo is looked for under when family.json names no usable one: the key with each '/'
// turned to '-', so "a/b" gives "a-b.png".
QString legacyPhotoFile(QString key)
{
    return key.replace(u'/', u'-') + QStringLiteral(".png");
}

QJsonArray toArray(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

// A non-array value gives an empty list and non-string entries give empty strings, so a damaged
// file still yields a record that invariantsHold then judges.
QStringList toStrings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& v : value.toArray())
        out << v.toString();
    return out;
}

// A file that cannot be opened reads as no kept family. A file over 16 MiB, JSON that does not
// parse or a top level that is not an object all read as damage; the size is checked before any
// byte is read.
Result<QJsonObject> readRoot(const QString& folder)
{
    QFile file(QDir(folder).filePath(KeptFamily::familyFileName));
    if (!file.open(QIODevice::ReadOnly))
        return Failure(tr("No family is kept."));
    if (file.size() > largestFamilyFile)
        return Failure(tr("The kept family is damaged."));
    QJsonParseError error;
    const QJsonDocument json = QJsonDocument::fromJson(file.readAll(), &error);
    if (error.error != QJsonParseError::NoError || !json.isObject())
        return Failure(tr("The kept family is damaged."));
    return json.object();
}

// Missing keys give empty lists, and sibling and child become 0; toInteger also gives 0 for a
// value that is not an integer.
FamilyRecord recordFrom(const QJsonObject& root)
{
    FamilyRecord record;
    record.kinvoraVal = toStrings(root.value(QStringLiteral("kinvoraVal")));
    record.sibling = root.value(QStringLiteral("sibling")).toInteger();
    record.child = root.value(QStringLiteral("child")).toInteger();
    for (const QJsonValue& entry : root.value(QStringLiteral("finalArraySibling")).toArray())
        record.finalArraySibling.append(toStrings(entry));
    return record;
}

// Families kept before the mother's side existed have none of these keys: an empty side.
MotherSide motherSideFrom(const QJsonObject& root)
{
    MotherSide side;
    const QJsonObject object = root.value(QStringLiteral("motherSide")).toObject();
    side.grandFather = object.value(QStringLiteral("grandFather")).toString();
    side.grandMother = object.value(QStringLiteral("grandMother")).toString();
    for (const QJsonValue& entry : object.value(QStringLiteral("siblings")).toArray())
        side.siblings.append(toStrings(entry));
    return side;
}

// Given in UTC, so a kept time and a file's local modification time compare alike.
QDateTime changedFrom(const QJsonObject& root, const QString& folder)
{
    QDateTime changed
        = QDateTime::fromString(root.value(QStringLiteral("changed")).toString(), Qt::ISODateWithMs);
    // Families kept before the time was written: the file's own time.
    if (!changed.isValid())
        changed = QFileInfo(QDir(folder).filePath(KeptFamily::familyFileName)).lastModified();
    return changed.toUTC();
}

} // namespace

const QString KeptFamily::familyFileName = QStringLiteral("family.json");

KeptFamily::KeptFamily(const QString& folder)
    : m_folder(folder)
{
}

// m_generation is added to the millisecond time in each new photo name, so two photos written
// within the same millisecond still get distinct files.
Result<void> KeptFamily::keep(const FamilyDocument& document, const QDateTime& changed)
{
    QDir dir(m_folder);
    if (!dir.exists() && !QDir().mkpath(m_folder))
        return Failure(tr("Could not make %1").arg(QDir::toNativeSeparators(m_folder)));
    QHash<QString, Written> written;
    QStringList fresh; // photo files this write made
    // undo deletes only the files this call made and drops them from m_written, so a later keep
    // encodes those images again instead of naming a deleted file.
    auto undo = [&] {
        for (const QString& file : std::as_const(fresh)) {
            dir.remove(file);
            for (auto it = m_written.begin(); it != m_written.end();)
                it = it->file == file ? m_written.erase(it) : std::next(it);
        }
    };
    QJsonObject photos;
    for (auto it = document.photos.constBegin(); it != document.photos.constEnd(); ++it) {
        // A null image gets no entry in photos, and after a successful write its old file is swept
        // away as unnamed.
        if (it->image.isNull())
            continue;
        Written photo = m_written.value(it.key());
        // QImage's cache key changes whenever the image is modified, so an image that has a
        // recorded file under the same key reuses that file unencoded.
        if (photo.file.isEmpty() || photo.cacheKey != it->image.cacheKey()) {
            QByteArray png;
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            if (!it->image.save(&buffer, "PNG"))
                return Failure(tr("Could not keep a photo: it could not be encoded"));
            // A new name each time: family.json still names the previous file until it is replaced.
            const QString file = PersonKey::fileStem(it.key()) + u'.'
                + QString::number(QDateTime::currentMSecsSinceEpoch(), 36) + u'-'
                + QString::number(++m_generation, 36) + QStringLiteral(".png");
            if (const Result<void> stored = WholeFile::write(dir.filePath(file), png, tr("a photo"));
                !stored) {
                undo();
                return Failure(stored.error());
            }
            fresh.append(file);
            photo = { it->image.cacheKey(), file };
            // m_written learns the file at once, so undo can take it out again if a later photo or
            // family.json fails.
            m_written.insert(it.key(), photo);
        }
        written.insert(it.key(), photo);
        photos.insert(it.key(),
            QJsonObject { { QStringLiteral("name"), it->name }, { QStringLiteral("file"), photo.file },
                { QStringLiteral("role"), it->place.role }, { QStringLiteral("uncle"), it->place.uncle } });
    }
    QJsonArray uncles;
    for (const QStringList& entry : document.record.finalArraySibling)
        uncles.append(toArray(entry));
    QJsonObject root { { QStringLiteral("kinvoraVal"), toArray(document.record.kinvoraVal) },
        { QStringLiteral("finalArraySibling"), uncles },
        { QStringLiteral("sibling"), document.record.sibling },
        { QStringLiteral("child"), document.record.child },
        { QStringLiteral("background"), document.background }, { QStringLiteral("photos"), photos },
        { QStringLiteral("changed"), changed.toUTC().toString(Qt::ISODateWithMs) } };
    if (!document.motherSide.isEmpty()) {
        QJsonArray siblings;
        for (const QStringList& entry : document.motherSide.siblings)
            siblings.append(toArray(entry));
        root.insert(QStringLiteral("motherSide"),
            QJsonObject { { QStringLiteral("grandFather"), document.motherSide.grandFather },
                { QStringLiteral("grandMother"), document.motherSide.grandMother },
                { QStringLiteral("siblings"), siblings } });
    }
    if (!document.lifeDates.isEmpty()) {
        QJsonObject dates;
        for (auto it = document.lifeDates.constBegin(); it != document.lifeDates.constEnd(); ++it) {
            QJsonObject entry { { QStringLiteral("name"), it->name },
                { QStringLiteral("role"), it->place.role }, { QStringLiteral("uncle"), it->place.uncle } };
            // Each date field is reached through a member pointer from FamilyFields::dates, the
            // same table restore reads with, so written and read keys always match.
            for (const FamilyFields::Date& kind : FamilyFields::dates)
                entry.insert(QLatin1String(kind.key), it->dates.*kind.value);
            dates.insert(it.key(), entry);
        }
        root.insert(QStringLiteral("lifeDates"), dates);
    }
    // Settings at their defaults are not written; restore starts from the defaults, so they come
    // back the same.
    if (!document.settings.isDefault()) {
        QJsonObject settings;
        for (const FamilyFields::Setting& setting : FamilyFields::settings)
            settings.insert(QLatin1String(setting.keptKey), document.settings.*setting.value);
        root.insert(QStringLiteral("settings"), settings);
    }
    if (const Result<void> stored
        = WholeFile::write(dir.filePath(familyFileName), QJsonDocument(root).toJson(), familyFileName);
        !stored) {
        // The family stays as it was kept last, with the photos it names.
        undo();
        return Failure(stored.error());
    }
    // Only now is no photo file named that family.json does not name.
    m_written = written;
    QSet<QString> named;
    for (const Written& photo : std::as_const(written))
        named.insert(photo.file);
    // Deletes every PNG in the folder that family.json does not name, including files left behind
    // by an earlier keep that failed.
    for (const QString& file : dir.entryList({ QStringLiteral("*.png") }, QDir::Files)) {
        if (!named.contains(file))
            dir.remove(file);
    }
    return {};
}

Result<FamilyDocument> KeptFamily::restore()
{
    // The record is checked before m_written is cleared, so a damaged file leaves the remembered
    // photo files as they were.
    const Result<QJsonObject> read = readRoot(m_folder);
    if (!read)
        return Failure(read.error());
    const QJsonObject& root = *read;
    const QDir dir(m_folder);
    FamilyDocument document;
    document.record = recordFrom(root);
    // Only a record the forms could have held is given back to them.
    document.motherSide = motherSideFrom(root);
    if (!document.record.invariantsHold() || !document.motherSide.invariantsHold())
        return Failure(tr("The kept family is damaged."));
    // A missing or non-string background keeps the document's default.
    document.background = root.value(QStringLiteral("background")).toString(document.background);
    const QJsonObject photos = root.value(QStringLiteral("photos")).toObject();
    m_written.clear();
    for (auto it = photos.constBegin(); it != photos.constEnd(); ++it) {
        const QJsonObject photo = it.value().toObject();
        QString file = photo.value(QStringLiteral("file")).toString();
        // A plain name in this folder, never a path elsewhere.
        if (file.isEmpty() || QFileInfo(file).fileName() != file || file.startsWith(u'.'))
            file = legacyPhotoFile(it.key());
        // A photo whose file does not load is left out rather than failing the restore, and it is
        // not recorded in m_written.
        const QImage image(dir.filePath(file));
        if (image.isNull())
            continue;
        FamilyDocument::Photo restored { photo.value(QStringLiteral("name")).toString(), image,
            { photo.value(QStringLiteral("role")).toString(),
                photo.value(QStringLiteral("uncle")).toString() } };
        // Kept before places were written: the place its person held then, which the record still shows.
        if (restored.place.role.isEmpty() && document.nameOf(it.key()) == restored.name)
            restored.place = document.placeOf(it.key());
        document.photos.insert(it.key(), restored);
        // The cache key of the image just loaded is recorded, so keeping the document again
        // without touching the image writes no new PNG.
        m_written.insert(it.key(), { image.cacheKey(), file });
    }
    const QJsonObject dates = root.value(QStringLiteral("lifeDates")).toObject();
    for (auto it = dates.constBegin(); it != dates.constEnd(); ++it) {
        const QJsonObject entry = it.value().toObject();
        FamilyDocument::Dates restored { entry.value(QStringLiteral("name")).toString(), {},
            { entry.value(QStringLiteral("role")).toString(),
                entry.value(QStringLiteral("uncle")).toString() } };
        for (const FamilyFields::Date& kind : FamilyFields::dates)
            restored.dates.*kind.value = entry.value(QLatin1String(kind.key)).toString();
        // An entry whose date fields are all empty is dropped.
        if (!restored.dates.isEmpty())
            document.lifeDates.insert(it.key(), restored);
    }
    const QJsonObject settings = root.value(QStringLiteral("settings")).toObject();
    for (const FamilyFields::Setting& setting : FamilyFields::settings) {
        bool& value = document.settings.*setting.value;
        // A missing or non-boolean value keeps the document's default.
        value = settings.value(QLatin1String(setting.keptKey)).toBool(value);
    }
    return document;
}

// Checks the record as restore does, but loads no photos.
Result<KeptFamily::Summary> KeptFamily::summary(const QString& folder)
{
    const Result<QJsonObject> read = readRoot(folder);
    if (!read)
        return Failure(read.error());
    const FamilyRecord record = recordFrom(*read);
    if (!record.invariantsHold())
        return Failure(tr("The kept family is damaged."));
    return Summary { displayName(record), changedFrom(*read, folder) };
}

// Example: kinvoraVal {"  ", " Ann "} gives "Ann". When kinvoraVal is all blank, the first
// non-blank name in finalArraySibling is used, and an empty string when there is none.
QString KeptFamily::displayName(const FamilyRecord& record)
{
    for (const QString& name : record.kinvoraVal) {
        if (!name.trimmed().isEmpty())
            return name.trimmed();
    }
    for (const QStringList& entry : record.finalArraySibling) {
        for (const QString& name : entry) {
            if (!name.trimmed().isEmpty())
                return name.trimmed();
        }
    }
    return {};
}
