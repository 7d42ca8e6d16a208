#include "gedcom/GedcomDecoder.h"

#include "gedcom/LegacyCharsets.h"

#include <QCoreApplication>
#include <QStringDecoder>

#include <cstring>
#include <optional>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GedcomDecoder", text);
}

// UTF-16 without a byte-order mark still starts with "0", the level of HEAD.
std::optional<GedcomCharset::Kind> charsetFromBytes(QByteArrayView bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return GedcomCharset::Kind::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return GedcomCharset::Kind::Utf16Le;
    if (bytes.startsWith("\xFE\xFF"))
        return GedcomCharset::Kind::Utf16Be;
    if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0)
        return GedcomCharset::Kind::Utf16Le;
    if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0)
        return GedcomCharset::Kind::Utf16Be;
    return std::nullopt;
}

QString decodeWith(QStringConverter::Encoding encoding, QByteArrayView bytes)
{
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(bytes);
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

// Eight bytes at a time: files of hundreds of megabytes are checked whole first.
bool isAscii(QByteArrayView bytes)
{
    const char* p = bytes.data();
    const char* end = p + bytes.size();
    for (; end - p >= 8; p += 8) {
        quint64 word;
        std::memcpy(&word, p, 8);
        if (word & 0x8080808080808080ULL)
            return false;
    }
    for (; p < end; ++p) {
        if (static_cast<unsigned char>(*p) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

namespace GedcomDecoder {

QByteArray declaredCharset(QByteArrayView bytes)
{
    // The header is the first record: read its lines until the next level-0 line.
    qsizetype pos = 0;
    bool first = true;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArray line = bytes.sliced(pos, end - pos).toByteArray().simplified();
        pos = end + 1;
        if (line.isEmpty())
            continue;
        if (!first && line.startsWith("0 "))
            break;
        first = false;
        if (line.startsWith("1 CHAR ") || line == "1 CHAR")
            return line.mid(7).trimmed().toUpper();
    }
    return {};
}

} // namespace GedcomDecoder

namespace {

// The charset of a file that starts with these bytes, given whether all its bytes
// are ASCII and whether they are valid UTF-8.
GedcomCharset choose(QByteArrayView bytes, bool ascii, bool utf8)
{
    GedcomCharset result;
    if (auto fromBytes = charsetFromBytes(bytes)) {
        switch (*fromBytes) {
        case GedcomCharset::Kind::Utf16Le:
            result.kind = GedcomCharset::Kind::Utf16Le;
            result.encoding = QStringLiteral("UTF-16LE");
            return result;
        case GedcomCharset::Kind::Utf16Be:
            result.kind = GedcomCharset::Kind::Utf16Be;
            result.encoding = QStringLiteral("UTF-16BE");
            return result;
        default:
            break;
        }
    }
    const QByteArray declared = GedcomDecoder::declaredCharset(bytes);
    if (ascii) {
        result.kind = GedcomCharset::Kind::Ascii;
        result.encoding = QStringLiteral("ASCII");
        return result;
    }
    result.skip = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    if (utf8) {
        result.kind = GedcomCharset::Kind::Utf8;
        result.encoding = QStringLiteral("UTF-8");
        if (!declared.isEmpty() && declared != "UTF-8" && declared != "UTF8" && declared != "UNICODE")
            result.note
                = tr("The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.")
                      .arg(QString::fromLatin1(declared));
        return result;
    }
    if (declared == "ANSEL") {
        // An ANSEL file has no byte-order mark; bytes that look like one are its text.
        result.skip = 0;
        result.kind = GedcomCharset::Kind::Ansel;
        result.encoding = QStringLiteral("ANSEL");
        return result;
    }
    result.kind = GedcomCharset::Kind::Cp1252;
    result.encoding = QStringLiteral("Windows-1252");
    const bool declaredEightBit = declared == "ANSI" || declared == "ASCII" || declared.startsWith("IBM")
        || declared.contains("1252") || declared.startsWith("WINDOWS") || declared.startsWith("ISO")
        || declared.startsWith("LATIN");
    if (!declaredEightBit)
        result.note = tr("The file is not valid %1; it was read as Windows-1252 (ANSI).")
                          .arg(declared.isEmpty() ? QStringLiteral("UTF-8") : QString::fromLatin1(declared));
    return result;
}

} // namespace

namespace GedcomDecoder {

GedcomCharset detect(QByteArrayView bytes)
{
    const bool ascii = isAscii(bytes);
    return choose(bytes, ascii, ascii || bytes.isValidUtf8());
}

QString decodeLines(const GedcomCharset& charset, QByteArrayView bytes)
{
    switch (charset.kind) {
    case GedcomCharset::Kind::Ascii:
        return QString::fromLatin1(bytes);
    case GedcomCharset::Kind::Utf8:
        return QString::fromUtf8(bytes);
    case GedcomCharset::Kind::Ansel:
        return LegacyCharsets::fromAnsel(bytes);
    case GedcomCharset::Kind::Cp1252:
        return LegacyCharsets::fromCp1252(bytes);
    case GedcomCharset::Kind::Utf16Le:
        return decodeWith(QStringConverter::Utf16LE, bytes);
    case GedcomCharset::Kind::Utf16Be:
        return decodeWith(QStringConverter::Utf16BE, bytes);
    }
    return {};
}

} // namespace GedcomDecoder

namespace {
// The header and byte-order mark are looked for in this much of a file's start.
constexpr qsizetype probedHead = 1 << 20;
} // namespace

void GedcomCharsetProbe::feed(QByteArrayView bytes)
{
    if (m_head.size() < probedHead)
        m_head.append(bytes.first(qMin(bytes.size(), probedHead - m_head.size())));
    if (m_ascii && isAscii(bytes))
        return;
    m_ascii = false;
    if (!m_utf8)
        return;
    // A sequence held back from the last piece is finished with the bytes it needs.
    qsizetype from = 0;
    if (!m_pending.isEmpty()) {
        const auto lead = static_cast<unsigned char>(m_pending[0]);
        const qsizetype length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
        from = qMin(qMax<qsizetype>(0, length - m_pending.size()), bytes.size());
        m_pending += bytes.first(from).toByteArray();
        if (m_pending.size() < length)
            return;
        m_utf8 = QByteArrayView(m_pending).isValidUtf8();
        m_pending.clear();
        if (!m_utf8)
            return;
    }
    const QByteArrayView rest = bytes.sliced(from);
    // A sequence cut by the end of the piece is held back: it starts at the last
    // lead byte among the last four, unless an ASCII byte comes after that.
    qsizetype cut = rest.size();
    for (qsizetype k = 1; k <= 4 && k <= rest.size(); ++k) {
        const auto b = static_cast<unsigned char>(rest[rest.size() - k]);
        if (b < 0x80)
            break;
        if (b >= 0xC0) {
            cut = rest.size() - k;
            break;
        }
    }
    m_utf8 = rest.first(cut).isValidUtf8();
    m_pending = rest.sliced(cut).toByteArray();
}

GedcomCharset GedcomCharsetProbe::result() const
{
    return choose(m_head, m_ascii, m_ascii || (m_utf8 && QByteArrayView(m_pending).isValidUtf8()));
}

namespace GedcomDecoder {

GedcomText decode(const QByteArray& bytes)
{
    const GedcomCharset charset = detect(bytes);
    return { decodeLines(charset, QByteArrayView(bytes).sliced(charset.skip)), charset.encoding,
        charset.note };
}

} // namespace GedcomDecoder
