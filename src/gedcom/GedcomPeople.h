#pragma once

#include "core/LifeYears.h"
#include "gedcom/GedcomData.h"

#include <QList>
#include <QString>

#include <optional>

// Finding the person a family is imported for.
struct GedcomPersonChoice {
    qsizetype index = -1; // into GedcomData::individuals(); -1 when none was found
    QList<qsizetype> matches; // several people of the name asked for
    QString error;
};

namespace GedcomPeople {

// The person the header names as the submitter's own, else the file's first.
qsizetype defaultPerson(const GedcomData& data);

// A cross-reference ID with or without its @ signs ("@I1@", "I1"), else an exact
// name as the importer shows it.
GedcomPersonChoice find(const GedcomData& data, const QString& idOrName);

// The years of the person's first BIRT and DEAT dates, as the family keeps dates.
LifeDates lifeDates(const GedcomIndividual& person);
LifeDates lifeDates(std::optional<int> born, std::optional<int> died);

// "1820–1890", "1820–", "–1890" or empty: the years shown beside a name.
QString lifeYears(const GedcomIndividual& person);

// "@I1@ John Smith (born 1820)": one line of a list of people.
QString describe(const GedcomIndividual& person);

} // namespace GedcomPeople
