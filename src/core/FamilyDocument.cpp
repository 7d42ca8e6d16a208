/*
 * Keeps photos and life dates tied to people rather than rows: each entry stores the name and
 * place that its person key resolved to when it was set. standingAt resolves any key, maternal or
 * paternal, into that name and place. The getters return an entry only while its key still
 * resolves to the same name and role. After the record is edited, follow re-keys entries whose
 * person moved and drops the rest, and the put methods copy what survives into a built scene's
 * buttons and captions.
 */
#include "core/FamilyDocument.h"
#include "core/PersonKey.h"
#include "core/RecordLayout.h"

#include <QStringList>

namespace {

// Rows that are not one person's (uncle rows, marriage, button, none) give an empty role.
QString recordRole(const FamilyRecord& record, qsizetype row)
{
    using Row = RecordLayout::Row;
    switch (record.rowAt(row)) {
    case Row::Self:
        return QStringLiteral("self");
    case Row::Father:
        return QStringLiteral("father");
    case Row::Mother:
        return QStringLiteral("mother");
    case Row::GrandFather:
        return QStringLiteral("grandfather");
    case Row::GrandMother:
        return QStringLiteral("grandmother");
    case Row::Sibling:
        return QStringLiteral("sibling");
    case Row::Spouse:
        return QStringLiteral("spouse");
    case Row::Child:
        return QStringLiteral("child");
    case Row::FatherSiblings:
    case Row::Married:
    case Row::Button:
    case Row::None:
        break;
    }
    return QString();
}

// The roles of an uncle/aunt entry's people; the mother's side has its own, so a photo
// never moves from one side to the other.
FamilyDocument::Place entryPlace(const QStringList& entry, qsizetype index, bool maternal)
{
    // The uncle or aunt gets no uncle field. Their spouse and children carry the entry's first
    // string, so two cousins of the same name under different uncles have different places. An
    // index past the entry gives an empty place.
    if (index == RecordLayout::uncleNameIndex)
        return { maternal ? QStringLiteral("mother's sibling") : QStringLiteral("uncle"), {} };
    if (index == RecordLayout::uncleSpouseIndex && entry.size() > RecordLayout::uncleSpouseIndex)
        return { maternal ? QStringLiteral("mother's sibling's spouse") : QStringLiteral("uncle's spouse"),
            entry[0] };
    if (index >= RecordLayout::firstCousinIndex && index < entry.size())
        return { maternal ? QStringLiteral("maternal cousin") : QStringLiteral("cousin"), entry[0] };
    return {};
}

} // namespace

FamilyDocument::Standing FamilyDocument::standingAt(const QString& person) const
{
    // Maternal keys are tried first; a key that does not parse as one falls through to the
    // paternal parser.
    if (const MaternalKey::Parsed maternal = MaternalKey::parse(person); maternal.valid) {
        if (maternal.grandParent) {
            if (maternal.grandFather)
                return { motherSide.grandFather, { QStringLiteral("maternal grandfather"), {} } };
            return { motherSide.grandMother, { QStringLiteral("maternal grandmother"), {} } };
        }
        if (maternal.sibling >= motherSide.siblings.size())
            return {};
        const QStringList& entry = motherSide.siblings[maternal.sibling];
        // value() gives an empty name for an index past the entry, so a stale key names no one
        // instead of reading out of range.
        return { entry.value(maternal.entryIndex), entryPlace(entry, maternal.entryIndex, true) };
    }
    const PersonKey::Parsed key = PersonKey::parse(person);
    if (key.first < 0)
        return {};
    if (!key.uncle) {
        if (key.first >= record.kinvoraVal.size())
            return {};
        return { record.kinvoraVal[key.first], { recordRole(record, key.first), {} } };
    }
    if (key.first >= record.finalArraySibling.size())
        return {};
    const QStringList& entry = record.finalArraySibling[key.first];
    return { key.second >= 0 && key.second < entry.size() ? entry[key.second] : QString(),
        entryPlace(entry, key.second, false) };
}

QString FamilyDocument::nameOf(const QString& person) const
{
    return standingAt(person).name;
}

FamilyDocument::Place FamilyDocument::placeOf(const QString& person) const
{
    return standingAt(person).place;
}

bool FamilyDocument::isStillThere(const QString& name, const Place& place, const QString& person) const
{
    // An empty stored name never matches, so a photo set on an unnamed key stays hidden.
    if (name.isEmpty())
        return false;
    const Standing there = standingAt(person);
    // An empty stored role matches any role. The uncle part is not compared here, so renaming a
    // cousin's parent keeps the cousin's entry.
    return name == there.name && (place.role.isEmpty() || place.role == there.place.role);
}

void FamilyDocument::setPhoto(const QString& person, const QImage& image)
{
    const Standing there = standingAt(person);
    // Name and place are taken as they are now; a later read checks them against the record as it
    // is then. A second photo for the same key replaces the first.
    photos.insert(person, Photo { there.name, image, there.place });
}

QImage FamilyDocument::photoOf(const QString& person) const
{
    const auto it = photos.constFind(person);
    if (it == photos.constEnd() || !isStillThere(it->name, it->place, person))
        return QImage();
    return it->image;
}

template <typename T> void FamilyDocument::follow(QHash<QString, T>& byPerson) const
{
    QHash<QString, T> kept;
    QList<T> moved;
    // Someone still at their key keeps their photo, even when the uncle or aunt of a
    // cousin was renamed.
    for (auto it = byPerson.cbegin(); it != byPerson.cend(); ++it) {
        // A kept entry gets its place refreshed, which also fills in a role that was stored empty.
        if (isStillThere(it->name, it->place, it.key())) {
            T still = *it;
            still.place = placeOf(it.key());
            kept.insert(it.key(), still);
        } else
            moved.append(*it);
    }
    // Someone whose row moved is found by their place and name, in the record's order.
    QStringList keys;
    // Search order: paternal record rows, paternal uncle entries, the maternal grandparents, then
    // the maternal sibling entries. The first free key with the same name and place wins.
    for (qsizetype row = 0; row < record.kinvoraVal.size(); ++row)
        keys.append(PersonKey::record(row));
    for (qsizetype j = 0; j < record.finalArraySibling.size(); ++j) {
        for (qsizetype k = 0; k < record.finalArraySibling[j].size(); ++k)
            keys.append(PersonKey::uncle(j, k));
    }
    keys.append(MaternalKey::grandFather());
    keys.append(MaternalKey::grandMother());
    for (qsizetype j = 0; j < motherSide.siblings.size(); ++j) {
        for (qsizetype k = 0; k < motherSide.siblings[j].size(); ++k)
            keys.append(MaternalKey::sibling(j, k));
    }
    for (const T& item : std::as_const(moved)) {
        if (item.name.isEmpty() || item.place.role.isEmpty())
            continue;
        for (const QString& key : std::as_const(keys)) {
            // A key already held is skipped, so a moved entry never overwrites another, and with
            // two siblings of the same name each moved photo takes the first one still free. For
            // example, a sibling stored at row 3 no longer matches there once an earlier row is
            // removed, and is found again at row 2.
            if (kept.contains(key))
                continue;
            if (const Standing there = standingAt(key);
                there.name == item.name && there.place == item.place) {
                kept.insert(key, item);
                break;
            }
        }
    }
    // Entries that were neither kept nor re-homed are dropped here.
    byPerson = kept;
}

void FamilyDocument::dropPhotosOfAbsentPeople()
{
    follow(photos);
    follow(lifeDates);
}

void FamilyDocument::putPhotosInto(ChartScene& scene) const
{
    // Buttons without a current photo are left as they are, not cleared.
    if (photos.isEmpty())
        return;
    for (SceneView& view : scene.views) {
        if (view.kind == ViewKind::Button && !view.person.isEmpty()) {
            const QImage image = photoOf(view.person);
            if (!image.isNull())
                view.photo = image;
        }
    }
}

void FamilyDocument::setLifeDates(const QString& person, const LifeDates& dates)
{
    if (dates.isEmpty()) {
        lifeDates.remove(person);
    } else {
        const Standing there = standingAt(person);
        lifeDates.insert(person, Dates { there.name, dates, there.place });
    }
}

LifeDates FamilyDocument::lifeDatesOf(const QString& person) const
{
    const auto it = lifeDates.constFind(person);
    if (it == lifeDates.constEnd() || !isStillThere(it->name, it->place, person))
        return {};
    return it->dates;
}

void FamilyDocument::putLifeYearsInto(ChartScene& scene) const
{
    scene.settings = settings;
    for (SceneView& view : scene.views) {
        if (view.kind == ViewKind::Label && !view.person.isEmpty())
            view.years = lifeDates.isEmpty() ? QString() : LifeYears::caption(lifeDatesOf(view.person));
    }
}

QHash<QString, LifeDates> FamilyDocument::givenLifeDates() const
{
    QHash<QString, LifeDates> given;
    given.reserve(lifeDates.size());
    // There is no isStillThere check here, so entries whose person was renamed or left unnamed are
    // returned too.
    for (auto it = lifeDates.constBegin(); it != lifeDates.constEnd(); ++it)
        given.insert(it.key(), it->dates);
    return given;
}
