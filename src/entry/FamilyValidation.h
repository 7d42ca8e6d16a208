#pragma once

#include "core/FamilyRecord.h"
#include "core/MotherSide.h"

#include <QString>

#include <optional>

// The messages the forms show, word for word.
namespace ValidationMessage {
inline const QString nameRequired
    = QString::fromUtf8(QT_TRANSLATE_NOOP("ValidationMessage", "Name is Required"));
inline const QString fatherForGrandFather = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ValidationMessage", "Father is required,if grand father is filled"));
inline const QString fatherForGrandMother = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ValidationMessage", "Father is required,if Grand Mother is filled"));
inline const QString spouseIfMarried
    = QString::fromUtf8(QT_TRANSLATE_NOOP("ValidationMessage", "wife Name is required,if Married"));
inline const QString fatherNameRequired
    = QString::fromUtf8(QT_TRANSLATE_NOOP("ValidationMessage", "Father Name is Required"));
inline const QString uncleLimit
    = QString::fromUtf8(QT_TRANSLATE_NOOP("ValidationMessage", "The maximum limit of father sibling 4"));
inline const QString cousinLimit
    = QString::fromUtf8(QT_TRANSLATE_NOOP("ValidationMessage", "Maximum child limit 4"));
inline const QString uncleSpouseRequired
    = QString::fromUtf8(QT_TRANSLATE_NOOP("ValidationMessage", "Wife Name is Required"));
inline const QString motherNameRequired
    = QString::fromUtf8(QT_TRANSLATE_NOOP("ValidationMessage", "Mother Name is Required"));
inline const QString motherForHerFather = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ValidationMessage", "Mother is required, if her father is filled"));
inline const QString motherForHerMother = QString::fromUtf8(
    QT_TRANSLATE_NOOP("ValidationMessage", "Mother is required, if her mother is filled"));
// A message in the user's language (the constants are the English texts the rules give).
QString translated(const QString& message);
} // namespace ValidationMessage

// The main form's rules in their order; the first that fails gives the message.
// Blanks count as a name: only the empty string is "not given". Father's siblings
// without a father are refused last, since the chart has no box to put them beside.
std::optional<QString> validateMainForm(const FamilyRecord& record);

// The father's-siblings form's rules for one uncle or aunt: a name, and a spouse
// as soon as any of the cousins is named.
std::optional<QString> validateUncleEntry(const QStringList& entry);

// validateUncleEntry over every entry, in order.
std::optional<QString> validateUncleEntries(const QList<QStringList>& entries);

// The mother's side needs the mother: her father, her mother, then her brothers and
// sisters, in that order. The entries' own rules are validateUncleEntries'.
std::optional<QString> validateMotherSide(const FamilyRecord& record, const MotherSide& side);
