/*
 * Helpers for choosing and showing people of a parsed file. defaultPerson and find pick an index
 * into individuals(), lifeDates and lifeYears turn birth and death years into the family's date
 * text, and describe writes one line of a list.
 */
#include "gedcom/GedcomPeople.h"

#include "gedcom/GedcomNames.h"

#include "core/LifeYears.h"

#include <QCoreApplication>

namespace {

QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("GedcomPeople", text, disambiguation, n);
}

} // namespace

namespace GedcomPeople {

qsizetype defaultPerson(const GedcomData& data)
{
    // A header person whose ID is not in the file falls back to the first individual, or to -1
    // when there are none.
    if (!data.homePerson.isEmpty()) {
        const qsizetype home = data.individualIndex(data.homePerson);
        if (home >= 0)
            return home;
    }
    return data.individuals().isEmpty() ? -1 : 0;
}

GedcomPersonChoice find(const GedcomData& data, const QString& idOrName)
{
    GedcomPersonChoice choice;
    QString id = idOrName.trimmed();
    // The @ signs are stripped only around something, so "@@" is looked up as it stands.
    if (id.size() > 2 && id.startsWith(u'@') && id.endsWith(u'@'))
        id = id.mid(1, id.size() - 2);
    choice.index = data.individualIndex(id);
    if (choice.index >= 0)
        return choice;
    // The name is matched against the cleaned input, so "John /Smith/" finds "John Smith". The
    // comparison is exact and case-sensitive.
    const QString name = GedcomNames::clean(idOrName);
    for (qsizetype i = 0; !name.isEmpty() && i < data.individuals().size(); ++i) {
        if (data.individualAt(i).name() == name)
            choice.matches.append(i);
    }
    // One match is taken as the choice. Several matches leave index at -1 and an error that lists
    // each of them.
    if (choice.matches.size() == 1) {
        choice.index = choice.matches.first();
        choice.matches.clear();
    } else if (choice.matches.isEmpty()) {
        choice.error = tr("No person with the ID or name \"%1\" is in the file.").arg(idOrName);
    } else {
        QString list;
        for (qsizetype i : choice.matches)
            list += QStringLiteral("\n  ") + describe(data.individualAt(i));
        choice.error = tr("%n people are named \"%1\"; choose one by its ID with --person:", "",
                           int(choice.matches.size()))
                           .arg(name)
            + list;
    }
    return choice;
}

LifeDates lifeDates(std::optional<int> born, std::optional<int> died)
{
    // Written so the family's own reading of dates gives the same years back.
    const auto year = [](const std::optional<int>& y) {
        if (!y)
            return QString();
        // For example, -44 gives "44 B.C." and an absent year gives an empty string.
        return *y < 0 ? QStringLiteral("%1 B.C.").arg(-*y) : QString::number(*y);
    };
    return { year(born), year(died) };
}

LifeDates lifeDates(const GedcomIndividual& person)
{
    return lifeDates(person.birthYear(), person.deathYear());
}

QString lifeYears(const GedcomIndividual& person)
{
    return LifeYears::caption(lifeDates(person));
}

QString describe(const GedcomIndividual& person)
{
    const QString name = person.name();
    const std::optional<int> born = person.birthYear();
    // A missing name or birth year is written as text in parentheses, so every line has the same
    // shape.
    QString line = u'@' + person.id() + u'@';
    line += u' ' + (name.isEmpty() ? tr("(no name)") : name);
    line += u' ' + (born ? tr("(born %1)").arg(*born) : tr("(birth year unknown)"));
    return line;
}

} // namespace GedcomPeople
