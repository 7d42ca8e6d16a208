#include "shell/KeptFamily.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("KeptFamily", text);
}

const QString familyFile = QStringLiteral("family.json");

QString photoFile(QString key)
{
    return key.replace(u'/', u'-') + QStringLiteral(".png");
}

QJsonArray toArray(const QStringList& list)
{
    return QJsonArray::fromStringList(list);
}

QStringList toStrings(const QJsonValue& value)
{
    QStringList out;
    for (const QJsonValue& v : value.toArray())
        out << v.toString();
    return out;
}

} // namespace

KeptFamily::KeptFamily(const QString& folder)
    : m_folder(folder)
{
}

Result<void> KeptFamily::keep(const FamilyDocument& document)
{
    QDir dir(m_folder);
    if (!dir.exists() && !QDir().mkpath(m_folder))
        return Failure(tr("Could not make %1").arg(QDir::toNativeSeparators(m_folder)));
    QJsonArray uncles;
    for (const QStringList& entry : document.record.finalArraySibling)
        uncles.append(toArray(entry));
    QJsonObject photos;
    for (auto it = document.photos.constBegin(); it != document.photos.constEnd(); ++it) {
        if (it->image.isNull())
            continue;
        const QString file = photoFile(it.key());
        if (m_writtenPhotos.value(it.key(), -1) != it->image.cacheKey()) {
            QSaveFile out(dir.filePath(file));
            if (!out.open(QIODevice::WriteOnly) || !it->image.save(&out, "PNG") || !out.commit())
                return Failure(tr("Could not keep a photo: %1").arg(out.errorString()));
            m_writtenPhotos.insert(it.key(), it->image.cacheKey());
        }
        photos.insert(
            it.key(), QJsonObject { { QStringLiteral("name"), it->name }, { QStringLiteral("file"), file } });
    }
    const QJsonObject root { { QStringLiteral("kinvoraVal"), toArray(document.record.kinvoraVal) },
        { QStringLiteral("finalArraySibling"), uncles },
        { QStringLiteral("sibling"), document.record.sibling },
        { QStringLiteral("child"), document.record.child },
        { QStringLiteral("background"), document.background }, { QStringLiteral("photos"), photos } };
    QSaveFile out(dir.filePath(familyFile));
    const QByteArray bytes = QJsonDocument(root).toJson();
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit())
        return Failure(tr("Could not keep the family: %1").arg(out.errorString()));
    return {};
}

Result<FamilyDocument> KeptFamily::restore() const
{
    const QDir dir(m_folder);
    QFile file(dir.filePath(familyFile));
    if (!file.open(QIODevice::ReadOnly))
        return Failure(tr("No family is kept."));
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    FamilyDocument document;
    document.record.kinvoraVal = toStrings(root.value(QStringLiteral("kinvoraVal")));
    document.record.sibling = root.value(QStringLiteral("sibling")).toInteger();
    document.record.child = root.value(QStringLiteral("child")).toInteger();
    for (const QJsonValue& entry : root.value(QStringLiteral("finalArraySibling")).toArray())
        document.record.finalArraySibling.append(toStrings(entry));
    // Only a record the forms could have held is given back to them.
    if (!document.record.invariantsHold())
        return Failure(tr("The kept family is damaged."));
    document.background = root.value(QStringLiteral("background")).toString(document.background);
    const QJsonObject photos = root.value(QStringLiteral("photos")).toObject();
    for (auto it = photos.constBegin(); it != photos.constEnd(); ++it) {
        const QJsonObject photo = it.value().toObject();
        const QImage image(dir.filePath(photoFile(it.key())));
        if (!image.isNull())
            document.photos.insert(it.key(), { photo.value(QStringLiteral("name")).toString(), image });
    }
    return document;
}

void KeptFamily::clear()
{
    QDir(m_folder).removeRecursively();
    m_writtenPhotos.clear();
}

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
