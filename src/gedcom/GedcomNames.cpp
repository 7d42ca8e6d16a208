/*
 * Converts name text between GEDCOM NAME values and display. namePart stores slashes as
 * writtenSlash, clean turns a value into readable text, and year hands dates to LifeYears.
 */
#include "gedcom/GedcomNames.h"

#include "core/LifeYears.h"

#include <QStringList>

namespace GedcomNames {

QString namePart(QStringView part)
{
    QString out = part.toString();
    out.replace(u'/', QChar(writtenSlash));
    return out;
}

QString clean(QStringView value)
{
    QString out;
    out.reserve(value.size());
    // blank turns true only after some text, so leading and trailing blanks are dropped; for
    // example, "/Smith/ Jr." -> "Smith Jr.".
    bool blank = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value[i];
        // The second @ is skipped and the first is kept.
        if (c == u'@' && i + 1 < value.size() && value[i + 1] == u'@')
            ++i;
        if (c == u'/' || c == u'\t' || c == u' ' || c == u'\n' || c == u'\r') {
            blank = !out.isEmpty();
            continue;
        }
        if (blank)
            out.append(u' ');
        blank = false;
        out.append(c == QChar(writtenSlash) ? QChar(u'/') : c);
    }
    return out;
}

// The family's own dates are read the same way.
std::optional<int> year(QStringView date)
{
    return LifeYears::yearOf(date);
}

} // namespace GedcomNames
