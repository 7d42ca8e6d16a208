/*
 * Builds the family-file JSON as text, field by field in a fixed order, and uses QJsonDocument
 * only to escape single strings. Writer holds references to the photo and life-date hashes and
 * turns one person into either a bare quoted name or an object carrying the name, photo and dates.
 * toJson walks the record's rows, then the uncle lists of both sides, the background and any
 * non-default settings, and adds each one through its field lambda, which also places the
 * separators. extrasOf prepares the dates and settings from a document, and the document overload
 * of toJson chains the two.
 */
#include "shell/FamilyFileWriter.h"

#include "core/PersonKey.h"
#include "core/RecordLayout.h"
#include "shell/FamilyFields.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <functional>

namespace {

// Escapes by wrapping the text in a one-element array and cutting off the brackets. For a"b,
// Compact gives ["a\"b"], and mid(1, size - 2) leaves "a\"b" with its quotes.
QByteArray quoted(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray { text }).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

class Writer {
public:
    // Stores references, not copies, so both hashes must outlive the Writer; toJson keeps it local
    // to one call.
    Writer(const QHash<QString, QString>& photos, const QHash<QString, LifeDates>& dates)
        : m_photos(photos)
        , m_dates(dates)
    {
    }

    // A key that is present in photos counts even when its path is empty, while moreFields skips
    // empty paths; person then still writes a bare name.
    bool hasMore(const QString& key) const { return m_photos.contains(key) || !m_dates.value(key).isEmpty(); }

    // The fields after a person's name: photo, born, died, those it has.
    QByteArray moreFields(const QString& key) const
    {
        QByteArray out;
        const QString photo = m_photos.value(key);
        if (!photo.isEmpty())
            out += ", \"photo\": " + quoted(photo);
        const LifeDates dates = m_dates.value(key);
        // Each table entry pairs a file key with a pointer to a LifeDates member, read through .*.
        // Fields come out in the table's order, and empty dates are left out.
        for (const FamilyFields::Date& date : FamilyFields::dates) {
            if (!(dates.*date.value).isEmpty())
                out += ", \"" + QByteArray(date.key) + "\": " + quoted(dates.*date.value);
        }
        return out;
    }

    QByteArray person(const QString& name, const QString& key) const
    {
        const QByteArray more = moreFields(key);
        // With nothing extra the person stays a plain string; "Ravi" with photo p.png becomes
        // {"name": "Ravi", "photo": "p.png"}.
        if (more.isEmpty())
            return quoted(name);
        return "{\"name\": " + quoted(name) + more + "}";
    }

    // keyOf maps a position in names to a person key, because list positions and record rows
    // differ by an offset. No names gives "[]".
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
    const QHash<QString, LifeDates>& m_dates;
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

Extras extrasOf(const FamilyDocument& document)
{
    // Each stored key is read back through lifeDatesOf and kept only when the result is non-empty,
    // so the extras carry no empty date entries.
    Extras extras;
    extras.settings = document.settings;
    for (auto it = document.lifeDates.constBegin(); it != document.lifeDates.constEnd(); ++it) {
        const LifeDates dates = document.lifeDatesOf(it.key());
        if (!dates.isEmpty())
            extras.lifeDates.insert(it.key(), dates);
    }
    return extras;
}

QByteArray toJson(const FamilyRecord& record, const QString& background,
    const QHash<QString, QString>& photos, const MotherSide& motherSide, const Extras& extras)
{
    const Writer w(photos, extras.lifeDates);
    // v.value(row) yields an empty string for a row past the end, so short records need no bounds
    // checks below.
    const QStringList& v = record.kinvoraVal;
    QByteArray out = "{\n";
    // out starts as "{\n", two bytes, so a size above 2 means a field is already written and needs
    // ",\n" before the next.
    auto field = [&out](const char* key, const QByteArray& value) {
        if (out.size() > 2)
            out += ",\n";
        out += "  \"" + QByteArray(key) + "\": " + value;
    };
    // self and spouse pass always, so they appear even with an empty name. Others appear only with
    // a name, photo or dates.
    auto recordPerson = [&](const char* key, qint64 row, bool always = false) {
        if (always || !v.value(row).isEmpty() || w.hasMore(PersonKey::record(row)))
            field(key, w.person(v.value(row), PersonKey::record(row)));
    };
    recordPerson("self", FamilyRecord::selfRow, true);
    recordPerson("father", FamilyRecord::fatherRow);
    recordPerson("mother", FamilyRecord::motherRow);
    recordPerson("grandfather", FamilyRecord::grandFatherRow);
    recordPerson("grandmother", FamilyRecord::grandMotherRow);

    // Takes record.sibling rows from the first sibling row; keyOf adds that row back so each key
    // matches the person's record row.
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
        // Unlike siblings, children are written even when empty, as "[]", whenever the record is
        // married.
        field("children", w.people(children, [first](qsizetype i) { return PersonKey::record(first + i); }));
    }
    // One uncle/aunt list (either side), an entry a line; keyOf(j, k) names entry j's people.
    auto uncleList = [&](const QList<QStringList>& list,
                         const std::function<QString(qsizetype, qsizetype)>& keyOf) {
        // Each entry goes on its own line indented four spaces, and the closing bracket on a line
        // indented two: two unmarried entries give [\n    "A",\n    "B"\n  ].
        QByteArray uncles = "[";
        for (qsizetype j = 0; j < list.size(); ++j) {
            const QStringList& entry = list[j];
            uncles += j > 0 ? ",\n    " : "\n    ";
            if (!UncleEntry::isMarried(entry)) {
                uncles += w.person(
                    entry.value(RecordLayout::uncleNameIndex), keyOf(j, RecordLayout::uncleNameIndex));
                continue;
            }
            const qsizetype name = RecordLayout::uncleNameIndex;
            const qsizetype spouse = RecordLayout::uncleSpouseIndex;
            const qsizetype firstCousin = RecordLayout::firstCousinIndex;
            // A married entry must be an object, so the name's photo and dates are spliced in with
            // moreFields, since person could return a bare string.
            uncles += "{\"name\": " + quoted(entry.value(name)) + w.moreFields(keyOf(j, name));
            uncles += ", \"married\": true, \"spouse\": " + w.person(entry.value(spouse), keyOf(j, spouse));
            // Cousins run from firstCousinIndex to the end of the entry, and their keys use that
            // index inside the entry.
            const QStringList cousins = rowsToWrite(entry.mid(firstCousin));
            uncles += ", \"children\": "
                + w.people(cousins, [&](qsizetype i) { return keyOf(j, firstCousin + i); }) + "}";
        }
        return uncles + "\n  ]";
    };
    if (!record.finalArraySibling.isEmpty())
        field("uncles", uncleList(record.finalArraySibling, PersonKey::uncle));
    auto maternalPerson = [&](const char* key, const QString& name, const QString& person) {
        if (!name.isEmpty() || w.hasMore(person))
            field(key, w.person(name, person));
    };
    maternalPerson("maternal_grandfather", motherSide.grandFather, MaternalKey::grandFather());
    maternalPerson("maternal_grandmother", motherSide.grandMother, MaternalKey::grandMother());
    if (!motherSide.siblings.isEmpty())
        field("mother_siblings", uncleList(motherSide.siblings, MaternalKey::sibling));
    // The background is written unconditionally.
    field("background", quoted(background));
    // Once any setting differs from the defaults, every setting in the table is written, the
    // default ones included.
    if (!extras.settings.isDefault()) {
        QByteArray settings;
        for (const FamilyFields::Setting& setting : FamilyFields::settings) {
            settings += settings.isEmpty() ? "{" : ", ";
            settings += "\"" + QByteArray(setting.fileKey) + "\": ";
            settings += extras.settings.*setting.value ? "true" : "false";
        }
        field("settings", settings + "}");
    }
    // self is always written, so at least one field precedes the closing brace.
    return out + "\n}\n";
}

QByteArray toJson(const FamilyDocument& document, const QHash<QString, QString>& photos)
{
    return toJson(document.record, document.background, photos, document.motherSide, extrasOf(document));
}

} // namespace FamilyFileWriter
