#include "gedcom/GedcomDecoder.h"

#include "gedcom/LegacyCharsets.h"

#include <QCoreApplication>
#include <QStringDecoder>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GedcomDecoder", text);
}

enum class Charset { Utf8, Utf16Le, Utf16Be, Ansel, Cp1252 };

// UTF-16 without a byte-order mark still starts with "0", the level of HEAD.
std::optional<Charset> charsetFromBytes(const QByteArray& bytes)
{
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return Charset::Utf8;
    if (bytes.startsWith("\xFF\xFE"))
        return Charset::Utf16Le;
    if (bytes.startsWith("\xFE\xFF"))
        return Charset::Utf16Be;
    if (bytes.size() >= 2 && bytes[0] != 0 && bytes[1] == 0)
        return Charset::Utf16Le;
    if (bytes.size() >= 2 && bytes[0] == 0 && bytes[1] != 0)
        return Charset::Utf16Be;
    return std::nullopt;
}

QString decodeWith(QStringConverter::Encoding encoding, const QByteArray& bytes, bool* error = nullptr)
{
    QStringDecoder decoder(encoding);
    QString text = decoder.decode(bytes);
    if (error)
        *error = decoder.hasError();
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

bool isAscii(const QByteArray& bytes)
{
    for (const char c : bytes) {
        if (static_cast<unsigned char>(c) >= 0x80)
            return false;
    }
    return true;
}

} // namespace

namespace GedcomDecoder {

QByteArray declaredCharset(const QByteArray& bytes)
{
    // The header is the first record: read its lines until the next level-0 line.
    qsizetype pos = 0;
    bool first = true;
    while (pos < bytes.size()) {
        qsizetype end = pos;
        while (end < bytes.size() && bytes[end] != '\n' && bytes[end] != '\r')
            ++end;
        const QByteArray line = bytes.mid(pos, end - pos).simplified();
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

GedcomText decode(const QByteArray& bytes)
{
    GedcomText result;
    if (auto fromBytes = charsetFromBytes(bytes)) {
        switch (*fromBytes) {
        case Charset::Utf16Le:
            result.text = decodeWith(QStringConverter::Utf16LE, bytes);
            result.encoding = QStringLiteral("UTF-16LE");
            return result;
        case Charset::Utf16Be:
            result.text = decodeWith(QStringConverter::Utf16BE, bytes);
            result.encoding = QStringLiteral("UTF-16BE");
            return result;
        default:
            break;
        }
    }
    const QByteArray declared = declaredCharset(bytes);
    if (isAscii(bytes)) {
        result.text = QString::fromLatin1(bytes);
        result.encoding = QStringLiteral("ASCII");
        return result;
    }
    bool invalidUtf8 = false;
    QString utf8 = decodeWith(QStringConverter::Utf8, bytes, &invalidUtf8);
    if (!invalidUtf8) {
        result.text = std::move(utf8);
        result.encoding = QStringLiteral("UTF-8");
        if (!declared.isEmpty() && declared != "UTF-8" && declared != "UTF8" && declared != "UNICODE")
            result.note
                = tr("The file says its character set is %1 but is written in UTF-8; it was read as UTF-8.")
                      .arg(QString::fromLatin1(declared));
        return result;
    }
    if (declared == "ANSEL") {
        result.text = LegacyCharsets::fromAnsel(bytes);
        result.encoding = QStringLiteral("ANSEL");
        return result;
    }
    result.text = LegacyCharsets::fromCp1252(bytes);
    if (result.text.startsWith(QStringLiteral("\u00EF\u00BB\u00BF")))
        result.text.remove(0, 3);
    result.encoding = QStringLiteral("Windows-1252");
    const bool declaredEightBit = declared == "ANSI" || declared == "ASCII" || declared.startsWith("IBM")
        || declared.contains("1252") || declared.startsWith("WINDOWS") || declared.startsWith("ISO")
        || declared.startsWith("LATIN");
    if (!declaredEightBit)
        result.note = tr("The file is not valid %1; it was read as Windows-1252 (ANSI).")
                          .arg(declared.isEmpty() ? QStringLiteral("UTF-8") : QString::fromLatin1(declared));
    return result;
}

} // namespace GedcomDecoder
