#include "shell/FamilyFileWriter.h"

#include "core/RecordLayout.h"
#include "core/PersonKey.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

namespace {

QByteArray quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

class Writer {
public:
    explicit Writer(const QHash<QString, QString>& photos)
        : m_photos(photos)
    {
    }

    QByteArray person(const QString& name, const QString& key) const
    {
        const QString photo = m_photos.value(key);
        if (photo.isEmpty())
            return quoted(name);
        return "{\"name\": " + quoted(name) + ", \"photo\": " + quoted(photo) + "}";
    }

    QByteArray people(const QStringList& names, const std::function<QString(qsizetype)>& keyOf) const
    {
        QByteArray out = "[";
        for (qsizetype i = 0; i < names.size(); ++i) {
            if (i > 0)
                out += ", ";
            out += person(names[i], keyOf(i));
        }
        return out + "]";
    }

private:
    const QHash<QString, QString>& m_photos;
};

// One empty row is what a form shows when nothing was entered: no one to write.
QStringList rowsToWrite(QStringList rows)
{
    if (rows.size() == 1 && rows.first().isEmpty())
        rows.clear();
    return rows;
}

} // namespace

namespace FamilyFileWriter {

QByteArray toJson(const FamilyRecord& record, const QString& background, const QHash<QString, QString>& photos,
    const MotherSide& motherSide)
{
    const Writer w(photos);
    const QStringList& v = record.kinvoraVal;
    QByteArray out = "{\n";
    auto field = [&out](const char* key, const QByteArray& value) {
        if (out.size() > 2)
            out += ",\n";
        out += "  \"" + QByteArray(key) + "\": " + value;
    };
    auto recordPerson = [&](const char* key, qint64 row, bool always = false) {
        if (always || !v.value(row).isEmpty() || photos.contains(PersonKey::record(row)))
            field(key, w.person(v.value(row), PersonKey::record(row)));
    };
    recordPerson("self", FamilyRecord::selfRow, true);
    recordPerson("father", FamilyRecord::fatherRow);
    recordPerson("mother", FamilyRecord::motherRow);
    recordPerson("grandfather", FamilyRecord::grandFatherRow);
    recordPerson("grandmother", FamilyRecord::grandMotherRow);

    const QStringList siblings = rowsToWrite(v.mid(FamilyRecord::firstSiblingRow, record.sibling));
    if (!siblings.isEmpty())
        field("siblings", w.people(siblings, [](qsizetype i) {
            return PersonKey::record(FamilyRecord::firstSiblingRow + i);
        }));
    if (record.isMarried()) {
        field("married", "true");
        recordPerson("spouse", record.spouseRow(), true);
        const qint64 first = record.firstChildRow();
        const QStringList children = rowsToWrite(v.mid(first, record.child));
        field("children", w.people(children, [first](qsizetype i) { return PersonKey::record(first + i); }));
    }
    // One uncle/aunt list (either side), an entry a line; keyOf(j, k) names entry j's people.
    auto uncleList = [&](const QList<QStringList>& list, const std::function<QString(qsizetype, qsizetype)>& keyOf) {
        QByteArray uncles = "[";
        for (qsizetype j = 0; j < list.size(); ++j) {
            const QStringList& entry = list[j];
            uncles += j > 0 ? ",\n    " : "\n    ";
            if (!UncleEntry::isMarried(entry)) {
                uncles += w.person(entry.value(RecordLayout::uncleNameIndex), keyOf(j, RecordLayout::uncleNameIndex));
                continue;
            }
            const QString photo = photos.value(keyOf(j, 0));
            uncles += "{\"name\": " + quoted(entry.value(RecordLayout::uncleNameIndex));
            if (!photo.isEmpty())
                uncles += ", \"photo\": " + quoted(photo);
            uncles += ", \"married\": true, \"spouse\": " + w.person(entry.value(RecordLayout::uncleSpouseIndex), keyOf(j, RecordLayout::uncleSpouseIndex));
            const QStringList cousins = rowsToWrite(entry.mid(RecordLayout::firstCousinIndex));
            uncles += ", \"children\": " + w.people(cousins, [&](qsizetype i) { return keyOf(j, RecordLayout::firstCousinIndex + i); }) + "}";
        }
        return uncles + "\n  ]";
    };
    if (!record.finalArraySibling.isEmpty())
        field("uncles", uncleList(record.finalArraySibling, PersonKey::uncle));
    auto maternalPerson = [&](const char* key, const QString& name, const QString& person) {
        if (!name.isEmpty() || photos.contains(person))
            field(key, w.person(name, person));
    };
    maternalPerson("maternal_grandfather", motherSide.grandFather, MaternalKey::grandFather());
    maternalPerson("maternal_grandmother", motherSide.grandMother, MaternalKey::grandMother());
    if (!motherSide.siblings.isEmpty())
        field("mother_siblings", uncleList(motherSide.siblings, MaternalKey::sibling));
    field("background", quoted(background));
    return out + "\n}\n";
}

} // namespace FamilyFileWriter
