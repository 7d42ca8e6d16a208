#pragma once

#include <QString>
#include <QStringView>

#include <optional>

// A person's birth and death as the user or a file gave them: a year ("1901") or a
// GEDCOM date ("12 MAR 1901", "ABT 1850", "BET 1900 AND 1905"). The text is kept as
// given; only its year is shown.
struct LifeDates {
    QString born;
    QString died;

    bool isEmpty() const { return born.isEmpty() && died.isEmpty(); }
    bool operator==(const LifeDates&) const = default;
};

namespace LifeYears {

// The year of a date: the first date of a range or period, whatever its qualifier
// (ABT, BEF, AFT, CAL, EST, INT); B.C. years are negative. Dates in the French
// Republican and Hebrew calendars are moved to the common era's years.
std::optional<int> yearOf(QStringView date);

// What the user may type for a birth or death: empty, or a date whose year is in
// the common era and not in the future.
bool isPlausible(QStringView date, int currentYear);

// Why the user's dates cannot be kept (a date without a plausible year, a death
// before the birth), for an alert; nothing when they can.
std::optional<QString> problem(const LifeDates& dates, int currentYear);

// "1901–1975", "1901–" when only the birth is known, "–1975" when only the death;
// empty when neither year is known.
QString caption(const LifeDates& dates);

} // namespace LifeYears
