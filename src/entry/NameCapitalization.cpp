/*
 * Copies the text in one pass. Every white-space character is written through as it is, and each
 * run of other characters is rebuilt with its first code point title-cased and the rest
 * lower-cased.
 */
#include "entry/NameCapitalization.h"

#include <array>

QString capitalized(const QString& text)
{
    QString result;
    result.reserve(text.size());
    qsizetype wordStart = -1;
    auto flushWord = [&](qsizetype end) {
        if (wordStart < 0)
            return;
        const QString word = text.mid(wordStart, end - wordStart);
        // The first code point takes its title case (one code point, unlike upper case for some letters).
        const char32_t first = word.at(0).isHighSurrogate() && word.size() > 1
            ? QChar::surrogateToUcs4(word.at(0), word.at(1))
            : word.at(0).unicode();
        // A surrogate pair counts as two units, so the lower-cased rest starts after the whole
        // first code point; "éLAN  bob" gives "Élan  Bob".
        const qsizetype firstLength = QChar::requiresSurrogates(first) ? 2 : 1;
        result += QString::fromUcs4(std::array<char32_t, 1> { QChar::toTitleCase(first) }.data(), 1);
        result += word.mid(firstLength).toLower();
        wordStart = -1;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isSpace()) {
            flushWord(i);
            result += text.at(i);
        } else if (wordStart < 0) {
            wordStart = i;
        }
    }
    flushWord(text.size());
    return result;
}
