/*
 * Pulls a year out of a plain or GEDCOM date and uses it to check and caption a person's birth and
 * death. yearOf does all the parsing; isPlausible, problem and caption go through it, so a date
 * read differently there changes both what is accepted and what is shown.
 */
#include "core/LifeYears.h"

#include <QCoreApplication>
#include <QStringList>

namespace {

bool isNumber(QStringView token)
{
    if (token.isEmpty())
        return false;
    for (QChar c : token) {
        if (!c.isDigit())
            return false;
    }
    return true;
}

bool isEraBeforeCommon(QStringView token)
{
    return token.compare(u"B.C.", Qt::CaseInsensitive) == 0 || token.compare(u"BC", Qt::CaseInsensitive) == 0
        || token.compare(u"BCE", Qt::CaseInsensitive) == 0
        || token.compare(u"B.C.E.", Qt::CaseInsensitive) == 0;
}

QString yearText(const std::optional<int>& year)
{
    return year ? QString::number(*year) : QString();
}

} // namespace

namespace LifeYears {

std::optional<int> yearOf(QStringView date)
{
    int offset = 0;
    QString text = date.trimmed().toString();
    // A date phrase in parentheses ("INT 1900 (about then)", "(unknown)") has no date of its own.
    const qsizetype paren = text.indexOf(u'(');
    // Everything from the first parenthesis on is dropped, so "(unknown)" leaves nothing and gives
    // no year.
    if (paren >= 0)
        text.truncate(paren);
    // A calendar escape such as "@#DHEBREW@" sets the offset and is cut off; an escape with no
    // closing @ gives no year.
    if (text.startsWith(u"@#")) {
        const qsizetype end = text.indexOf(u'@', 2);
        if (end < 0)
            return std::nullopt;
        const QString calendar = text.mid(2, end - 2).toUpper();
        if (calendar.startsWith(u"DFRENCH"))
            offset = 1791;
        else if (calendar.startsWith(u"DHEBREW"))
            offset = -3760;
        text = text.mid(end + 1);
    }
    const QStringList tokens = text.simplified().split(u' ', Qt::SkipEmptyParts);
    std::optional<int> found;
    bool before = false;
    for (const QString& token : tokens) {
        const QString upper = token.toUpper();
        // In a range the first date wins: AND or TO ends the scan once a year has been found.
        if (upper == u"AND" || upper == u"TO") {
            if (found)
                break;
            continue;
        }
        // A B.C. marker ends the scan and negates the year found so far, leaving out the calendar
        // offset.
        if (isEraBeforeCommon(token)) {
            before = true;
            break;
        }
        // GEDCOM 7 puts the calendar as a word before the date.
        if (upper == u"FRENCH_R") {
            offset = 1791;
            continue;
        }
        if (upper == u"HEBREW") {
            offset = -3760;
            continue;
        }
        // "1699/00": a dual year, the first is the year.
        const QStringView head
            = QStringView(token).left(token.indexOf(u'/') < 0 ? token.size() : token.indexOf(u'/'));
        // Each number overwrites the one before, so in "12 MAR 1901" the day 12 is replaced by
        // 1901; at most six digits keeps toInt within int.
        if (isNumber(head) && head.size() <= 6)
            found = head.toInt();
    }
    if (!found)
        return std::nullopt;
    // For "@#DHEBREW@ 5760" this gives 5760 - 3760 = 2000; for "44 BC" it gives -44.
    return before ? -*found : *found + offset;
}

bool isPlausible(QStringView date, int currentYear)
{
    // An empty field is allowed; any other text needs a year from 1 to currentYear, so B.C. years
    // and text without a number fail.
    if (date.trimmed().isEmpty())
        return true;
    const std::optional<int> year = yearOf(date);
    return year && *year >= 1 && *year <= currentYear;
}

std::optional<QString> problem(const LifeDates& dates, int currentYear)
{
    auto tr = [](const char* text) { return QCoreApplication::translate("LifeYears", text); };
    if (!isPlausible(dates.born, currentYear))
        return tr("Born: enter a year such as 1901, or a date such as 12 MAR 1901");
    if (!isPlausible(dates.died, currentYear))
        return tr("Died: enter a year such as 1975, or a date such as 3 JUN 1975");
    // Both fields passed the checks above, so each is empty or has a year; the order is compared
    // only when both years exist.
    const std::optional<int> born = yearOf(dates.born), died = yearOf(dates.died);
    if (born && died && *died < *born)
        return tr("Died cannot be before Born");
    return std::nullopt;
}

QString caption(const LifeDates& dates)
{
    const std::optional<int> born = yearOf(dates.born), died = yearOf(dates.died);
    if (!born && !died)
        return QString();
    // U+2013 is an en dash; a missing year leaves its side empty, as in "1901–".
    return yearText(born) + QChar(0x2013) + yearText(died);
}

} // namespace LifeYears
