#include "gedcom/LegacyCharsets.h"

#include <QStringView>

#include <algorithm>
#include <array>

namespace {

// 0x80..0x9F of cp1252; the rest of the upper half is Latin-1. The five unused
// positions keep their C1 control value.
constexpr std::array<char16_t, 32> cp1252High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F, // 88
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178, // 98
};

constexpr char16_t unmapped = 0xFFFD;

// ANSEL 0xA0..0xDF: spacing characters (with the LDS additions GEDCOM uses).
constexpr std::array<char16_t, 64> anselSpacing = {
    unmapped, 0x0141, 0x00D8, 0x0110, 0x00DE, 0x00C6, 0x0152, 0x02B9, // A0
    0x00B7, 0x266D, 0x00AE, 0x00B1, 0x01A0, 0x01AF, 0x02BC, unmapped, // A8
    0x02BB, 0x0142, 0x00F8, 0x0111, 0x00FE, 0x00E6, 0x0153, 0x02BA, // B0
    0x0131, 0x00A3, 0x00F0, unmapped, 0x01A1, 0x01B0, 0x25A1, 0x25A0, // B8
    0x00B0, 0x2113, 0x2117, 0x00A9, 0x266F, 0x00BF, 0x00A1, 0x00DF, // C0
    0x20AC, unmapped, unmapped, unmapped, unmapped, 0x0065, 0x006F, 0x00DF, // C8
    unmapped, unmapped, unmapped, unmapped, unmapped, unmapped, unmapped, unmapped, // D0
    unmapped, unmapped, unmapped, unmapped, unmapped, unmapped, unmapped, unmapped, // D8
};

// ANSEL 0xE0..0xFF: combining marks, written before the letter they belong to.
constexpr std::array<char16_t, 32> anselCombining = {
    0x0309, 0x0300, 0x0301, 0x0302, 0x0303, 0x0304, 0x0306, 0x0307, // E0
    0x0308, 0x030C, 0x030A, 0xFE20, 0xFE21, 0x0315, 0x030B, 0x0310, // E8
    0x0327, 0x0328, 0x0323, 0x0324, 0x0325, 0x0333, 0x0332, 0x0326, // F0
    0x031C, 0x032E, 0xFE22, 0xFE23, unmapped, unmapped, 0x0313, unmapped, // F8
};

} // namespace

namespace LegacyCharsets {

QString fromCp1252(QByteArrayView bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    QChar* out = text.data();
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        *out++ = QChar(b >= 0x80 && b < 0xA0 ? cp1252High[b - 0x80] : char16_t(b));
    }
    return text;
}

QString fromAnsel(QByteArrayView bytes)
{
    QString text;
    text.reserve(bytes.size());
    QString marks; // combining marks waiting for their letter
    qsizetype letter = -1; // where the last character that takes marks begins
    // Puts the waiting marks after text[from] and brings that one cluster into NFC.
    // The marks are first put in canonical order, a stable sort by combining class,
    // which the normalisation would otherwise do one swap at a time.
    auto attachMarks = [&](qsizetype from) {
        std::stable_sort(marks.begin(), marks.end(),
            [](QChar a, QChar b) { return a.combiningClass() < b.combiningClass(); });
        text.append(marks);
        marks.clear();
        const QString cluster
            = QStringView(text).sliced(from).toString().normalized(QString::NormalizationForm_C);
        text.truncate(from);
        text.append(cluster);
        letter = from;
    };
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0xE0) {
            const char16_t mark = anselCombining[b - 0xE0];
            if (mark != unmapped)
                marks.append(QChar(mark));
            continue;
        }
        char16_t ch = unmapped;
        if (b < 0x80)
            ch = b;
        else if (b >= 0xA0)
            ch = anselSpacing[b - 0xA0];
        // A mark before a line end has no letter; it is kept on its own rather than
        // moved onto the next line (after the character before it, as Unicode has it).
        if ((ch == u'\r' || ch == u'\n') && !marks.isEmpty())
            attachMarks(letter >= 0 ? letter : text.size());
        text.append(QChar(ch));
        letter = text.size() - 1;
        if (!marks.isEmpty())
            attachMarks(letter);
    }
    if (!marks.isEmpty())
        attachMarks(letter >= 0 ? letter : text.size());
    return text;
}

} // namespace LegacyCharsets
