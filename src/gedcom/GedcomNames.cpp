#include "gedcom/GedcomNames.h"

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
    bool blank = false;
    for (qsizetype i = 0; i < value.size(); ++i) {
        QChar c = value[i];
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

} // namespace

std::optional<int> year(QStringView date)
{
    int offset = 0;
    QString text = date.trimmed().toString();
    // A date phrase in parentheses ("INT 1900 (about then)", "(unknown)") has no date of its own.
    const qsizetype paren = text.indexOf(u'(');
    if (paren >= 0)
        text.truncate(paren);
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
        if (upper == u"AND" || upper == u"TO") {
            if (found)
                break;
            continue;
        }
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
        if (isNumber(head) && head.size() <= 6)
            found = head.toInt();
    }
    if (!found)
        return std::nullopt;
    return before ? -*found : *found + offset;
}

} // namespace GedcomNames
