#include "shell/FamilyFile.h"

#include "entry/FamilyValidation.h"
#include "core/PersonKey.h"
#include "core/PhotoBudget.h"
#include "core/PhotoReader.h"
#include "core/RecordLayout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("FamilyFile", text);
}

struct Person {
    QString name;
    QString photo; // as written in the file; empty when none
};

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
    QString error;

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

    bool personFields(const QJsonObject& object, const QString& field, Person& out)
    {
        return text(object, QStringLiteral("name"), field + QStringLiteral(".name"), out.name)
            && text(object, QStringLiteral("photo"), field + QStringLiteral(".photo"), out.photo);
    }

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
        married = object.contains(QStringLiteral("spouse")) || object.contains(QStringLiteral("children"));
        if (!object.contains(key))
            return true;
        if (!object.value(key).isBool())
            return fail(tr("\"%1\" must be true or false").arg(prefix + key));
        married = object.value(key).toBool();
        return true;
    }

    bool uncle(const QJsonValue& value, const QString& field, Uncle& out)
    {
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
        if (!personFields(object, field, out.self) || !marriage(object, prefix, out.married)
            || !optionalPerson(
                object, QStringLiteral("spouse"), prefix + QStringLiteral("spouse"), out.spouse)
            || !people(object, QStringLiteral("children"), prefix + QStringLiteral("children"), out.children))
            return false;
        if (!out.married) {
            out.spouse = {};
            out.children.clear();
        }
        return true;
    }

private:
    bool fail(const QString& message)
    {
        error = message;
        return false;
    }
};

FamilyFileResult invalid(const QString& message)
{
    return Failure(FamilyFileError { FamilyFileError::Kind::Invalid, message });
}

FamilyFileResult unreadable(const QString& path, const QFile& file)
{
    return Failure(
        FamilyFileError { FamilyFileError::Kind::Unreadable, tr("cannot read %1: %2").arg(path, file.errorString()) });
}


class Builder {
public:
    explicit Builder(const QDir& baseDir)
        : m_baseDir(baseDir)
    {
    }

    FamilyFile family;

    void photo(const QString& key, const Person& person)
    {
        if (!person.photo.isEmpty())
            family.photoPaths.append({ key, QDir::cleanPath(m_baseDir.absoluteFilePath(person.photo)) });
    }

    // Rows are added in the order the form's buttons would add them; brothers and
    // sisters before the marriage, so each new row lands just before the short tail
    // of the record and a large family is built in linear time.
    void mainRecord(const Person& self, const Person& father, const Person& mother, const Person& grandFather,
        const Person& grandMother, const QList<Person>& siblings, bool married, const Person& spouse,
        const QList<Person>& children)
    {
        FamilyRecord& r = family.record;
        setPerson(FamilyRecord::selfRow, self);
        setPerson(FamilyRecord::fatherRow, father);
        setPerson(FamilyRecord::motherRow, mother);
        setPerson(FamilyRecord::grandFatherRow, grandFather);
        setPerson(FamilyRecord::grandMotherRow, grandMother);
        for (qsizetype k = 1; k < siblings.size(); ++k)
            r.addSiblingCell();
        for (qsizetype k = 0; k < siblings.size(); ++k)
            setPerson(FamilyRecord::firstSiblingRow + k, siblings[k]);
        if (!married)
            return;
        r.toggleMarried();
        setPerson(r.spouseRow(), spouse);
        for (qsizetype k = 1; k < children.size(); ++k)
            r.addChildCell();
        const qint64 firstChild = r.firstChildRow();
        for (qsizetype k = 0; k < children.size(); ++k)
            setPerson(firstChild + k, children[k]);
    }

    QStringList uncleEntry(qsizetype j, const Uncle& uncle)
    {
        using namespace RecordLayout;
        QStringList entry = UncleEntry::make();
        entry[uncleNameIndex] = uncle.self.name;
        photo(PersonKey::uncle(j, uncleNameIndex), uncle.self);
        if (!uncle.married)
            return entry;
        UncleEntry::toggleMarried(entry);
        entry[uncleSpouseIndex] = uncle.spouse.name;
        photo(PersonKey::uncle(j, uncleSpouseIndex), uncle.spouse);
        for (qsizetype k = 0; k < uncle.children.size(); ++k) {
            if (k > 0 && !UncleEntry::addCousin(entry))
                break;
            entry[firstCousinIndex + k] = uncle.children[k].name;
            photo(PersonKey::uncle(j, firstCousinIndex + k), uncle.children[k]);
        }
        return entry;
    }

private:
    void setPerson(qint64 row, const Person& person)
    {
        family.record.setName(row, person.name);
        photo(PersonKey::record(row), person);
    }

    QDir m_baseDir;
};

} // namespace

ChartInput FamilyFile::chartInput() const
{
    ChartInput input = ChartInput::fromRecord(record);
    input.selectimageName = background;
    return input;
}

void FamilyFile::putPhotosInto(ChartScene& scene) const
{
    if (photos.isEmpty())
        return;
    for (SceneView& view : scene.views) {
        if (view.kind != ViewKind::Button || view.person.isEmpty())
            continue;
        auto it = photos.constFind(view.person);
        if (it != photos.constEnd())
            view.photo = *it;
    }
}

Result<void> FamilyFile::loadPhotos(int maxSide, PhotoBudget* budget)
{
    PhotoBudget chartBudget;
    if (!budget)
        budget = &chartBudget;
    QHash<FileIdentity, QImage> byFile;
    for (const auto& [key, path] : photoPaths) {
        const std::optional<FileIdentity> identity = PhotoReader::identify(path);
        if (identity) {
            if (const auto it = byFile.constFind(*identity); it != byFile.constEnd()) {
                photos.insert(key, *it);
                continue;
            }
        }
        Result<DecodedPhoto> photo = PhotoReader::decode(path, PhotoReadOptions { true, maxSide, budget });
        if (!photo)
            return Failure(photo.error());
        if (!photo->warning.isEmpty())
            photoWarnings.append(photo->warning);
        if (identity)
            byFile.insert(*identity, photo->image);
        photos.insert(key, photo->image);
    }
    return {};
}

namespace FamilyFileReader {

FamilyFileResult parse(const QByteArray& json, const QDir& baseDir)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (parseError.error != QJsonParseError::NoError)
        return invalid(tr("The family file is not valid JSON: %1 (at character %2)")
                           .arg(parseError.errorString())
                           .arg(parseError.offset));
    if (!document.isObject())
        return invalid(tr("The family file must be a JSON object: {\"self\": ..., ...}"));
    const QJsonObject root = document.object();

    JsonReader read;
    Person self, father, mother, grandFather, grandMother, spouse;
    QList<Person> siblings, children;
    bool married = false;
    QString background = BackgroundCatalog::initialChoice;
    QList<Uncle> uncles;
    if (!root.contains(QStringLiteral("self")))
        return invalid(tr("\"self\" is missing: the family file must name its person"));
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
        && read.text(root, QStringLiteral("background"), QStringLiteral("background"), background);
    if (!typesOk)
        return invalid(read.error);
    if (root.contains(QStringLiteral("uncles"))) {
        const QJsonValue value = root.value(QStringLiteral("uncles"));
        if (!value.isArray())
            return invalid(tr("\"uncles\" must be a list of uncles and aunts"));
        const QJsonArray array = value.toArray();
        for (qsizetype j = 0; j < array.size(); ++j) {
            Uncle uncle;
            if (!read.uncle(array.at(j), QStringLiteral("uncles[%1]").arg(j), uncle))
                return invalid(read.error);
            uncles.append(uncle);
        }
    }
    if (!married) {
        spouse = {};
        children.clear();
    }

    Builder build(baseDir);
    build.mainRecord(self, father, mother, grandFather, grandMother, siblings, married, spouse, children);
    build.family.background = background;

    // The forms' rules, in the forms' order. The record holds at most maxUncles uncles
    // and aunts; whether there are any is all the main form's rules ask.
    QList<QStringList> entries;
    for (qsizetype j = 0; j < uncles.size() && j < RecordLayout::maxUncles; ++j)
        entries.append(build.uncleEntry(j, uncles[j]));
    build.family.record.finalArraySibling = entries;
    if (auto message = validateMainForm(build.family.record))
        return invalid(*message);
    if (uncles.size() > RecordLayout::maxUncles)
        return invalid(ValidationMessage::uncleLimit);
    for (const Uncle& uncle : uncles) {
        if (uncle.children.size() > RecordLayout::maxCousins)
            return invalid(ValidationMessage::cousinLimit);
    }
    if (auto message = validateUncleEntries(entries))
        return invalid(*message);
    return std::move(build.family);
}

FamilyFileResult read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(path, file);
    if (file.size() > maxFileBytes)
        return invalid(
            tr("%1 is larger than %2 MB: too large for a family file").arg(path).arg(maxFileBytes >> 20));
    const QByteArray json = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return unreadable(path, file);
    return parse(json, QFileInfo(path).absoluteDir());
}

} // namespace FamilyFileReader
