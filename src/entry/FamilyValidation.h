#pragma once

#include "core/FamilyRecord.h"
#include "core/MotherSide.h"

#include <QString>

#include <optional>

// The messages the forms show, word for word.
namespace ValidationMessage {
inline const QString nameRequired = QStringLiteral("Name is Required");
inline const QString fatherForGrandFather = QStringLiteral("Father is required,if grand father is filled");
inline const QString fatherForGrandMother = QStringLiteral("Father is required,if Grand Mother is filled");
inline const QString spouseIfMarried = QStringLiteral("wife Name is required,if Married");
inline const QString fatherNameRequired = QStringLiteral("Father Name is Required");
inline const QString uncleLimit = QStringLiteral("The maximum limit of father sibling 4");
inline const QString cousinLimit = QStringLiteral("Maximum child limit 4");
inline const QString uncleSpouseRequired = QStringLiteral("Wife Name is Required");
inline const QString motherNameRequired = QStringLiteral("Mother Name is Required");
inline const QString motherForHerFather = QStringLiteral("Mother is required, if her father is filled");
inline const QString motherForHerMother = QStringLiteral("Mother is required, if her mother is filled");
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
