/*
 * Checks the entry forms' data before it is accepted: each validator runs its rules in a fixed
 * order and returns the first failing message as its English constant, or nothing when every rule
 * passes. The screens pass that constant through ValidationMessage::translated to show it in the
 * user's language.
 */
#include "entry/FamilyValidation.h"

#include <QCoreApplication>

#include <algorithm>

std::optional<QString> validateMainForm(const FamilyRecord& record)
{
    // value() gives an empty string for a row past the list's end, so a short list reads as rows
    // that were not given.
    const QStringList& v = record.kinvoraVal;
    const bool noFather = v.value(FamilyRecord::fatherRow).isEmpty();
    if (v.value(FamilyRecord::selfRow).isEmpty())
        return ValidationMessage::nameRequired;
    if (noFather && !v.value(FamilyRecord::grandFatherRow).isEmpty())
        return ValidationMessage::fatherForGrandFather;
    if (noFather && !v.value(FamilyRecord::grandMotherRow).isEmpty())
        return ValidationMessage::fatherForGrandMother;
    if (record.isMarried() && v.value(record.spouseRow()).isEmpty())
        return ValidationMessage::spouseIfMarried;
    if (noFather && !record.finalArraySibling.isEmpty())
        return ValidationMessage::fatherNameRequired;
    return std::nullopt;
}

std::optional<QString> validateUncleEntry(const QStringList& entry)
{
    using namespace RecordLayout;
    // An entry shorter than unmarriedUncleLength is not checked at all and passes, so the name and
    // spouse rules apply only to entries of at least that length.
    if (entry.size() < unmarriedUncleLength)
        return std::nullopt;
    if (entry[uncleNameIndex].isEmpty())
        return ValidationMessage::nameRequired;
    // The start is clamped to the entry's size, so an entry without cousin rows gives an empty
    // range and needs no spouse.
    const bool anyCousinNamed
        = std::any_of(entry.begin() + std::min<qsizetype>(firstCousinIndex, entry.size()), entry.end(),
            [](const QString& s) { return !s.isEmpty(); });
    if (anyCousinNamed && entry.value(uncleSpouseIndex).isEmpty())
        return ValidationMessage::uncleSpouseRequired;
    return std::nullopt;
}

std::optional<QString> validateUncleEntries(const QList<QStringList>& entries)
{
    for (const QStringList& entry : entries) {
        if (auto message = validateUncleEntry(entry))
            return message;
    }
    return std::nullopt;
}

std::optional<QString> validateMotherSide(const FamilyRecord& record, const MotherSide& side)
{
    // With the mother named, her side has nothing more to require.
    if (!record.kinvoraVal.value(FamilyRecord::motherRow).isEmpty())
        return std::nullopt;
    if (!side.grandFather.isEmpty())
        return ValidationMessage::motherForHerFather;
    if (!side.grandMother.isEmpty())
        return ValidationMessage::motherForHerMother;
    if (!side.siblings.isEmpty())
        return ValidationMessage::motherNameRequired;
    return std::nullopt;
}

QString ValidationMessage::translated(const QString& message)
{
    return QCoreApplication::translate("ValidationMessage", message.toUtf8().constData());
}
