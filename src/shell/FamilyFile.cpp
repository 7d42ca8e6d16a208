/*
 * Turns a family JSON file into a FamilyFile. read() loads the bytes under a size limit, and
 * parse() rejects empty text, text that is not UTF-8 and broken JSON, giving a line and column
 * where it can. JsonReader then checks each field's type into plain Person and Uncle values and
 * stops at the first wrong one. Builder writes those values into the FamilyDocument in the forms'
 * order, collecting photo paths and holding life dates until finish(). Validation runs between the
 * building steps (main form, then the father's-side uncles and aunts, then the mother's side), so
 * the message is the first broken rule. loadPhotos() is a later, separate call that decodes the
 * collected paths.
 */
#include "shell/FamilyFile.h"

#include "core/PersonKey.h"
#include "core/PhotoBudget.h"
#include "core/PhotoReader.h"
#include "core/RecordLayout.h"
#include "entry/FamilyValidation.h"
#include "shell/BoundedFile.h"
#include "shell/FamilyFields.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <cmath>
#include <functional>

namespace {

// A free function in the anonymous namespace, so every message here is translated under the fixed
// "FamilyFile" context.
QString tr(const char* text)
{
    return QCoreApplication::translate("FamilyFile", text);
}

// One person as read from JSON, before being placed in the record; dates stay as the text or
// number the file gave.
struct Person {
    QString name;
    QString photo; // as written in the file; empty when none
    LifeDates dates;
};

// The spouse and children mean something only when married is true; uncle() empties them
// otherwise.
struct Uncle {
    Person self;
    bool married = false;
    Person spouse;
    QList<Person> children;
};

// Reads the JSON into plain values; the first field of the wrong type stops it
// with a message naming that field.
class JsonReader {
public:
    // Set by fail() to the first type error's message; parse() returns it once any read step has
    // returned false.
    QString error;

    // A bare string is the name alone, with no photo or dates; an object goes through
    // personFields(). field is the path used in messages, such as "siblings[2]".
    bool person(const QJsonValue& value, const QString& field, Person& out)
    {
        if (value.isString()) {
            out.name = value.toString();
            return true;
        }
        if (!value.isObject())
            return fail(tr("\"%1\" must be a name or {\"name\": ..., \"photo\": ...}").arg(field));
        return personFields(value.toObject(), field, out);
    }

    // Absent keys leave out's members untouched, so a default Person keeps an empty name, photo
    // and dates; messages name nested paths such as "father.photo" or "self.born".
    bool personFields(const QJsonObject& object, const QString& field, Person& out)
    {
        if (!text(object, QStringLiteral("name"), field + QStringLiteral(".name"), out.name)
            || !text(object, QStringLiteral("photo"), field + QStringLiteral(".photo"), out.photo))
            return false;
        for (const FamilyFields::Date& kind : FamilyFields::dates) {
            const QString key = QLatin1String(kind.key);
            if (!date(object, key, field + u'.' + key, out.dates.*kind.value))
                return false;
        }
        return true;
    }

    // A year (1901 or "1901") or a GEDCOM date ("12 MAR 1901"), kept as written.
    bool date(const QJsonObject& object, const QString& key, const QString& field, QString& out)
    {
        if (!object.contains(key))
            return true;
        const QJsonValue value = object.value(key);
        // A whole JSON number smaller than a million in size becomes its integer text, so 1901 and
        // 1901.0 both give "1901", while 1901.5 or 1e7 falls through to the string check and is
        // refused.
        if (value.isDouble() && value.toDouble() == std::floor(value.toDouble())
            && std::abs(value.toDouble()) < 1e6) {
            // The bound keeps the number well inside qint64, so the conversion gives the year as
            // written.
            out = QString::number(qint64(value.toDouble()));
            return true;
        }
        if (!value.isString())
            return fail(tr("\"%1\" must be a year or a date, such as 1901 or \"12 MAR 1901\"").arg(field));
        // Any string is taken as written; whether it is a year or a GEDCOM date is not checked
        // here.
        out = value.toString();
        return true;
    }

    // Only JSON true or false counts; 1, 0 or "true" fail with the field's path.
    bool flag(const QJsonObject& object, const QString& key, const QString& field, bool& out)
    {
        if (!object.contains(key))
            return true;
        if (!object.value(key).isBool())
            return fail(tr("\"%1\" must be true or false").arg(field));
        out = object.value(key).toBool();
        return true;
    }

    // Keys come from FamilyFields::settings, so a new row there is read with no change here; any
    // flag left out keeps ChartSettings' default.
    bool settings(const QJsonObject& root, ChartSettings& out)
    {
        const QString key = QStringLiteral("settings");
        if (!root.contains(key))
            return true;
        if (!root.value(key).isObject())
            return fail(tr("\"settings\" must be {\"full_names\": ..., \"life_years\": ..., "
                           "\"photo_buttons_in_pictures\": ...}"));
        const QJsonObject object = root.value(key).toObject();
        for (const FamilyFields::Setting& setting : FamilyFields::settings) {
            const QString name = QLatin1String(setting.fileKey);
            if (!flag(object, name, key + u'.' + name, out.*setting.value))
                return false;
        }
        return true;
    }

    // An absent key is no error and leaves out untouched; a present one must be a name or a person
    // object.
    bool optionalPerson(const QJsonObject& object, const QString& key, const QString& field, Person& out)
    {
        return !object.contains(key) || person(object.value(key), field, out);
    }

    bool text(const QJsonObject& object, const QString& key, const QString& field, QString& out)
    {
        if (!object.contains(key))
            return true;
        const QJsonValue value = object.value(key);
        if (!value.isString())
            return fail(tr("\"%1\" must be text").arg(field));
        out = value.toString();
        return true;
    }

    // Each element goes through person(), so a list may mix bare names and objects; a message then
    // reads, for example, "children[3].name".
    bool people(const QJsonObject& object, const QString& key, const QString& field, QList<Person>& out)
    {
        if (!object.contains(key))
            return true;
        const QJsonValue value = object.value(key);
        if (!value.isArray())
            return fail(tr("\"%1\" must be a list of names").arg(field));
        const QJsonArray array = value.toArray();
        out.reserve(array.size());
        for (qsizetype i = 0; i < array.size(); ++i) {
            Person p;
            if (!person(array.at(i), QStringLiteral("%1[%2]").arg(field).arg(i), p))
                return false;
            out.append(p);
        }
        return true;
    }

    // `married` defaults to true when a spouse or children are given; false drops both.
    bool marriage(const QJsonObject& object, const QString& prefix, bool& married)
    {
        const QString key = QStringLiteral("married");
        // The default comes from the keys before "married" is read, so {"spouse": "A"} alone means
        // married, while "married": false wins even when a spouse is given.
        married = object.contains(QStringLiteral("spouse")) || object.contains(QStringLiteral("children"));
        if (!object.contains(key))
            return true;
        // At the root the prefix is empty and the message says "married"; for an uncle it reads,
        // for example, "uncles[0].married".
        if (!object.value(key).isBool())
            return fail(tr("\"%1\" must be true or false").arg(prefix + key));
        married = object.value(key).toBool();
        return true;
    }

    bool uncle(const QJsonValue& value, const QString& field, Uncle& out)
    {
        // A bare string gives an unmarried uncle or aunt with only a name.
        if (value.isString()) {
            out.self.name = value.toString();
            return true;
        }
        if (!value.isObject())
            return fail(tr("\"%1\" must be a name or {\"name\": ..., \"married\": ..., \"spouse\": ..., "
                           "\"children\": [...]}")
                            .arg(field));
        const QJsonObject object = value.toObject();
        const QString prefix = field + u'.';
        // The uncle's own name, photo and dates sit in the same object as married, spouse and
        // children, so personFields() reads them from it under the entry's path.
        if (!personFields(object, field, out.self) || !marriage(object, prefix, out.married)
            || !optionalPerson(
                object, QStringLiteral("spouse"), prefix + QStringLiteral("spouse"), out.spouse)
            || !people(object, QStringLiteral("children"), prefix + QStringLiteral("children"), out.children))
            return false;
        // An entry marked unmarried keeps no spouse or children, even when the file gave them.
        if (!out.married) {
            out.spouse = {};
            out.children.clear();
        }
        return true;
    }

    // A list of uncle/aunt entries under `key`; `what` says what the list holds.
    bool uncles(const QJsonObject& object, const QString& key, const QString& what, QList<Uncle>& out)
    {
        if (!object.contains(key))
            return true;
        const QJsonValue value = object.value(key);
        if (!value.isArray())
            return fail(tr("\"%1\" must be a list of %2").arg(key, what));
        const QJsonArray array = value.toArray();
        for (qsizetype j = 0; j < array.size(); ++j) {
            Uncle entry;
            if (!uncle(array.at(j), QStringLiteral("%1[%2]").arg(key).arg(j), entry))
                return false;
            out.append(entry);
        }
        return true;
    }

private:
    // Records the message and returns false, so each check can fail with a single return
    // statement.
    bool fail(const QString& message)
    {
        error = message;
        return false;
    }
};

// Every format or content problem is reported as Invalid; only read() reports Unreadable.
FamilyFileResult invalid(const QString& message)
{
    return Failure(FamilyFileError { FamilyFileError::Kind::Invalid, message });
}

// "uncles[2]: Wife Name is Required": the forms' message, after the place it concerns.
QString at(const QString& place, const QString& message)
{
    return place + QStringLiteral(": ") + message;
}

// One-based, as text editors show positions.
struct TextPosition {
    qsizetype line = 1;
    qsizetype column = 1;
};

// Line and column (in characters) of a byte offset into UTF-8 text.
TextPosition positionOf(const QByteArray& text, qsizetype offset)
{
    TextPosition position;
    // The offset is clamped to the text, so an offset past the end gives the position at the end.
    offset = qBound<qsizetype>(0, offset, text.size());
    for (qsizetype i = 0; i < offset; ++i) {
        const char c = text.at(i);
        if (c == '\n') {
            ++position.line;
            position.column = 1;
        } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            ++position.column; // continuation bytes belong to the character before
        }
    }
    return position;
}

// Where UTF-8 text first breaks the encoding's rules (a stray byte, a sequence cut
// short, an overlong form, a surrogate, past U+10FFFF); -1 when it does not.
qsizetype firstInvalidUtf8(const QByteArray& text)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.constData());
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        const unsigned char lead = bytes[i];
        // ASCII bytes stand alone.
        if (lead < 0x80) {
            ++i;
            continue;
        }
        int length = 0;
        // Following UTF-8's rules, some lead bytes narrow the second byte's range: after E0 it
        // must be at least A0 (no overlong three-byte form), after ED at most 9F (no surrogates),
        // after F0 at least 90 (no overlong four-byte form), and after F4 at most 8F (nothing past
        // U+10FFFF).
        unsigned char low = 0x80, high = 0xBF; // allowed range of the second byte
        if (lead >= 0xC2 && lead <= 0xDF) {
            length = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            // C0 and C1 could only start overlong two-byte forms, and F5 and above lie beyond
            // Unicode; these, like stray continuation bytes 80 to BF, end the scan here.
            return i;
        }
        // A sequence cut short by the end of the text is caught before its later bytes are read,
        // so every index in the loop below is inside the text.
        if (i + length > size || bytes[i + 1] < low || bytes[i + 1] > high)
            return i;
        for (int k = 2; k < length; ++k) {
            // The lead byte's offset is returned, so the reported column points at the start of
            // the broken character.
            if ((bytes[i + k] & 0xC0) != 0x80)
                return i;
        }
        i += length;
    }
    return -1;
}

// Family files are UTF-8; other encodings are named when they can be recognised.
std::optional<QString> encodingProblem(const QByteArray& text)
{
    // FF FE and FE FF are UTF-16 byte-order marks; without a mark, a zero byte in either of the
    // first two places is taken as the zero half of an ASCII character in UTF-16. This runs before
    // the UTF-8 scan so that such files get the encoding named instead of a position.
    const bool utf16 = text.startsWith("\xFF\xFE") || text.startsWith("\xFE\xFF")
        || (text.size() >= 2 && (text.at(0) == '\0' || text.at(1) == '\0'));
    if (utf16)
        return tr("The family file is not UTF-8 text (it looks like UTF-16); save it as UTF-8.");
    const qsizetype bad = firstInvalidUtf8(text);
    if (bad >= 0) {
        const TextPosition position = positionOf(text, bad);
        return tr("The family file is not UTF-8 text (line %1, column %2); save it as UTF-8.")
            .arg(position.line)
            .arg(position.column);
    }
    return std::nullopt;
}

// family refers to file.family and is declared after file, so it binds to a member that is already
// built. finish() moves file out, so it is the Builder's last call.
class Builder {
public:
    explicit Builder(const QDir& baseDir)
        : m_baseDir(baseDir)
    {
    }

    FamilyFile file;
    FamilyDocument& family = file.family;

    void photo(const QString& key, const Person& person)
    {
        // Called for every person placed, but only those with dates or a photo leave anything
        // behind.
        if (!person.dates.isEmpty())
            m_dates.append({ key, person.dates });
        if (!person.photo.isEmpty())
            file.photoPaths.append({ key, QDir::cleanPath(m_baseDir.absoluteFilePath(person.photo)) });
    }

    // Dates go in once everyone is in place, so each is given for its person's name and place.
    FamilyFile finish()
    {
        for (const auto& [key, dates] : std::as_const(m_dates))
            family.setLifeDates(key, dates);
        m_dates.clear();
        return std::move(file);
    }

    // Rows are added in the order the form's buttons would add them; brothers and
    // sisters before the marriage, so each new row lands just before the short tail
    // of the record and a large family is built in linear time.
    void mainRecord(const Person& self, const Person& father, const Person& mother, const Person& grandFather,
        const Person& grandMother, const QList<Person>& siblings, bool married, const Person& spouse,
        const QList<Person>& children)
    {
        FamilyRecord& r = family.record;
        // The rows are added in one call before any name is set, and spouseRow() and
        // firstChildRow() are asked only afterwards.
        r.addRows(siblings.size(), married, children.size());
        setPerson(FamilyRecord::selfRow, self);
        setPerson(FamilyRecord::fatherRow, father);
        setPerson(FamilyRecord::motherRow, mother);
        setPerson(FamilyRecord::grandFatherRow, grandFather);
        setPerson(FamilyRecord::grandMotherRow, grandMother);
        for (qsizetype k = 0; k < siblings.size(); ++k)
            setPerson(FamilyRecord::firstSiblingRow + k, siblings[k]);
        // Unmarried, the spouse and children are not placed; parse() has already emptied them in
        // that case.
        if (!married)
            return;
        setPerson(r.spouseRow(), spouse);
        const qint64 firstChild = r.firstChildRow();
        for (qsizetype k = 0; k < children.size(); ++k)
            setPerson(firstChild + k, children[k]);
    }

    // One uncle or aunt of either side; keyOf(index in the entry) names its people.
    QStringList uncleEntry(const Uncle& uncle, const std::function<QString(qsizetype)>& keyOf)
    {
        using namespace RecordLayout;
        // The entry is a string list laid out by RecordLayout's indices; keyOf turns each index
        // into the person key for dates and photos, so the same code serves both sides of the
        // family.
        QStringList entry = UncleEntry::make();
        entry[uncleNameIndex] = uncle.self.name;
        photo(keyOf(uncleNameIndex), uncle.self);
        if (!uncle.married)
            return entry;
        // The spouse and cousins are written only after the entry has been switched to married,
        // which is the form's order.
        UncleEntry::toggleMarried(entry);
        entry[uncleSpouseIndex] = uncle.spouse.name;
        photo(keyOf(uncleSpouseIndex), uncle.spouse);
        for (qsizetype k = 0; k < uncle.children.size(); ++k) {
            // The first child takes the cousin slot the entry already has, and each later one
            // needs addCousin(); when that refuses, the loop stops and the rest are left out,
            // which parse() reports separately through the cousin limit.
            if (k > 0 && !UncleEntry::addCousin(entry))
                break;
            entry[firstCousinIndex + k] = uncle.children[k].name;
            photo(keyOf(firstCousinIndex + k), uncle.children[k]);
        }
        return entry;
    }

    void motherParents(const Person& grandFather, const Person& grandMother)
    {
        // The mother's parents go into motherSide rather than record rows, with photos and dates
        // keyed under MaternalKey.
        family.motherSide.grandFather = grandFather.name;
        family.motherSide.grandMother = grandMother.name;
        photo(MaternalKey::grandFather(), grandFather);
        photo(MaternalKey::grandMother(), grandMother);
    }

private:
    void setPerson(qint64 row, const Person& person)
    {
        // A record person's key comes from its row, so the row decides which photo and dates
        // belong to it.
        family.record.setName(row, person.name);
        photo(PersonKey::record(row), person);
    }

    QDir m_baseDir;
    QList<std::pair<QString, LifeDates>> m_dates; // person key -> dates, until finish()
};

} // namespace

ChartInput FamilyFile::chartInput() const
{
    // The record gives the base input; the mother's side and the background are kept beside it in
    // the document and are copied in after it.
    ChartInput input = ChartInput::fromRecord(family.record);
    input.motherSide = family.motherSide;
    input.selectimageName = family.background;
    return input;
}

Result<void> FamilyFile::loadPhotos(int maxSide, PhotoBudget* budget)
{
    // A local budget lasts only for this call, so without a caller's budget each call starts
    // afresh.
    PhotoBudget chartBudget;
    if (!budget)
        budget = &chartBudget;
    // Decoded images are kept by file identity, so several keys that lead to one identified file
    // decode it once; a path that cannot be identified is decoded every time.
    QHash<FileIdentity, QImage> byFile;
    for (const auto& [key, path] : photoPaths) {
        const std::optional<FileIdentity> identity = PhotoReader::identify(path);
        if (identity) {
            if (const auto it = byFile.constFind(*identity); it != byFile.constEnd()) {
                family.setPhoto(key, *it);
                continue;
            }
        }
        Result<DecodedPhoto> photo = PhotoReader::decode(path, PhotoReadOptions { true, maxSide, budget });
        // The first decode failure ends the loop; photos set before it stay in the family.
        if (!photo)
            return Failure(photo.error());
        // A damaged but readable photo still goes in, and its warning is kept for the caller.
        if (!photo->warning.isEmpty())
            photoWarnings.append(photo->warning);
        if (identity)
            byFile.insert(*identity, photo->image);
        family.setPhoto(key, photo->image);
    }
    return {};
}

namespace FamilyFileReader {

FamilyFileResult parse(const QByteArray& text, const QDir& baseDir)
{
    // Text of only whitespace counts as empty, so it gets this message rather than a JSON error.
    if (text.trimmed().isEmpty())
        return invalid(tr("The family file is empty."));
    if (auto encoding = encodingProblem(text))
        return invalid(*encoding);
    // A byte-order mark is allowed before UTF-8 text; JSON itself does not allow it.
    const QByteArray json = text.startsWith("\xEF\xBB\xBF") ? text.mid(3) : text;
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError) {
        // The parser's offset is into the bytes after the byte-order mark, so positions are
        // counted from json, not text.
        const TextPosition at = positionOf(json, parseError.offset);
        return invalid(tr("The family file is not valid JSON: %1 (line %2, column %3)")
                           .arg(parseError.errorString())
                           .arg(at.line)
                           .arg(at.column));
    }
    if (!document.isObject())
        return invalid(tr("The family file must be a JSON object: {\"self\": ..., ...}"));
    const QJsonObject root = document.object();

    JsonReader read;
    Person self, father, mother, grandFather, grandMother, spouse;
    QList<Person> siblings, children;
    bool married = false;
    // The catalogue's first choice when the file names no background.
    QString background = BackgroundCatalog::initialChoice;
    QList<Uncle> uncles;
    Person maternalGrandFather, maternalGrandMother;
    QList<Uncle> motherSiblings;
    ChartSettings settings;
    // "self" is the only key required; every other absent key keeps its default.
    if (!root.contains(QStringLiteral("self")))
        return invalid(tr("\"self\" is missing: the family file must name its person"));
    // The && chain stops at the first failing read, so read.error names only that field, and this
    // order is the order in which fields are checked.
    const bool typesOk = read.person(root.value(QStringLiteral("self")), QStringLiteral("self"), self)
        && read.optionalPerson(root, QStringLiteral("father"), QStringLiteral("father"), father)
        && read.optionalPerson(root, QStringLiteral("mother"), QStringLiteral("mother"), mother)
        && read.optionalPerson(
            root, QStringLiteral("grandfather"), QStringLiteral("grandfather"), grandFather)
        && read.optionalPerson(
            root, QStringLiteral("grandmother"), QStringLiteral("grandmother"), grandMother)
        && read.people(root, QStringLiteral("siblings"), QStringLiteral("siblings"), siblings)
        && read.marriage(root, QString(), married)
        && read.optionalPerson(root, QStringLiteral("spouse"), QStringLiteral("spouse"), spouse)
        && read.people(root, QStringLiteral("children"), QStringLiteral("children"), children)
        && read.text(root, QStringLiteral("background"), QStringLiteral("background"), background)
        && read.optionalPerson(root, QStringLiteral("maternal_grandfather"),
            QStringLiteral("maternal_grandfather"), maternalGrandFather)
        && read.optionalPerson(root, QStringLiteral("maternal_grandmother"),
            QStringLiteral("maternal_grandmother"), maternalGrandMother)
        && read.uncles(root, QStringLiteral("uncles"), tr("uncles and aunts"), uncles)
        && read.uncles(root, QStringLiteral("mother_siblings"), tr("brothers and sisters"), motherSiblings)
        && read.settings(root, settings);
    if (!typesOk)
        return invalid(read.error);
    // The same rule as for uncles: when unmarried, any spouse or children the file gave are
    // dropped.
    if (!married) {
        spouse = {};
        children.clear();
    }

    Builder build(baseDir);
    build.mainRecord(self, father, mother, grandFather, grandMother, siblings, married, spouse, children);
    build.family.background = background;
    build.family.settings = settings;

    // The forms' rules, in the forms' order. The record holds at most maxUncles uncles
    // and aunts; whether there are any is all the main form's rules ask.
    QList<QStringList> entries;
    // Only the first maxUncles entries are built, so the record never holds more; the excess is
    // reported below, after the main form's rules have run.
    for (qsizetype j = 0; j < uncles.size() && j < RecordLayout::maxUncles; ++j)
        entries.append(build.uncleEntry(uncles[j], [j](qsizetype k) { return PersonKey::uncle(j, k); }));
    build.family.record.finalArraySibling = entries;
    if (auto message = validateMainForm(build.family.record))
        return invalid(ValidationMessage::translated(*message));
    // The father's-siblings rules name the uncle or aunt they refuse.
    if (uncles.size() > RecordLayout::maxUncles)
        return invalid(
            at(QStringLiteral("uncles"), ValidationMessage::translated(ValidationMessage::uncleLimit)));
    // Children are counted from the file rather than the entry, because uncleEntry() stops at the
    // entry's cousin limit.
    for (qsizetype j = 0; j < uncles.size(); ++j) {
        if (uncles[j].children.size() > RecordLayout::maxCousins)
            return invalid(at(QStringLiteral("uncles[%1].children").arg(j),
                ValidationMessage::translated(ValidationMessage::cousinLimit)));
    }
    // Errors carry the entry's place, such as "uncles[2]: ...", before the form's message.
    for (qsizetype j = 0; j < entries.size(); ++j) {
        if (auto message = validateUncleEntry(entries[j]))
            return invalid(at(QStringLiteral("uncles[%1]").arg(j), ValidationMessage::translated(*message)));
    }

    // The mother's side: her rules first, then the father's-siblings rules on her brothers and sisters.
    build.motherParents(maternalGrandFather, maternalGrandMother);
    // The mother's side repeats the father's-side steps, with MaternalKey keys and
    // "mother_siblings" paths; validateMotherSide() also sees the record.
    QList<QStringList> motherEntries;
    for (qsizetype j = 0; j < motherSiblings.size() && j < RecordLayout::maxUncles; ++j)
        motherEntries.append(
            build.uncleEntry(motherSiblings[j], [j](qsizetype k) { return MaternalKey::sibling(j, k); }));
    build.family.motherSide.siblings = motherEntries;
    if (auto message = validateMotherSide(build.family.record, build.family.motherSide))
        return invalid(ValidationMessage::translated(*message));
    if (motherSiblings.size() > RecordLayout::maxUncles)
        return invalid(at(
            QStringLiteral("mother_siblings"), ValidationMessage::translated(ValidationMessage::uncleLimit)));
    for (qsizetype j = 0; j < motherSiblings.size(); ++j) {
        if (motherSiblings[j].children.size() > RecordLayout::maxCousins)
            return invalid(at(QStringLiteral("mother_siblings[%1].children").arg(j),
                ValidationMessage::translated(ValidationMessage::cousinLimit)));
    }
    for (qsizetype j = 0; j < motherEntries.size(); ++j) {
        if (auto message = validateUncleEntry(motherEntries[j]))
            return invalid(
                at(QStringLiteral("mother_siblings[%1]").arg(j), ValidationMessage::translated(*message)));
    }
    // Dates go in only after every rule has passed, once the whole family is in place.
    return build.finish();
}

FamilyFileResult read(const QString& path)
{
    // Messages name the path, or "standard input" when that is the source.
    const QString name = BoundedFile::isStandardInput(path) ? tr("standard input") : path;
    const Result<BoundedFile::Contents> contents = BoundedFile::read(path, maxFileBytes);
    // Failing to read is the only Unreadable case; a file over the limit is reported as Invalid.
    if (!contents)
        return Failure(FamilyFileError {
            FamilyFileError::Kind::Unreadable, tr("cannot read %1: %2").arg(name, contents.error()) });
    if (contents->overLimit)
        return invalid(tr("larger than %1 MB: too large for a family file").arg(maxFileBytes >> 20));
    // Photos named in standard input are found from the current folder.
    const QDir baseDir = BoundedFile::isStandardInput(path) ? QDir::current() : QFileInfo(path).absoluteDir();
    return parse(contents->bytes, baseDir);
}

} // namespace FamilyFileReader
