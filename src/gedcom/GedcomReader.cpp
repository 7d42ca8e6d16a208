#include "gedcom/GedcomReader.h"

#include "gedcom/GedcomDecoder.h"
#include "gedcom/GedcomNames.h"

#include <QCoreApplication>
#include <QFile>

#include <utility>

namespace {

QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("GedcomReader", text, disambiguation, n);
}

// One line split into its fields; the value is everything after the one
// delimiter that follows the tag.
struct Line {
    int level = 0;
    QStringView id;
    QStringView tag;
    QStringView value;
};

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

bool splitLine(QStringView raw, Line& line)
{
    qsizetype i = 0;
    const qsizetype n = raw.size();
    while (i < n && isBlank(raw[i]))
        ++i;
    int level = 0;
    qsizetype digits = 0;
    while (i < n && raw[i].isDigit() && raw[i].unicode() < 128) {
        level = level * 10 + (raw[i].unicode() - u'0');
        ++i;
        if (++digits > 2)
            return false;
    }
    if (digits == 0 || i == n || !isBlank(raw[i]))
        return false;
    while (i < n && isBlank(raw[i]))
        ++i;
    line.level = level;
    line.id = {};
    if (i < n && raw[i] == u'@') {
        qsizetype end = i + 1;
        while (end < n && raw[end] != u'@' && !isBlank(raw[end]))
            ++end;
        if (end < n && raw[end] == u'@') {
            line.id = raw.mid(i + 1, end - i - 1);
            i = end + 1;
            while (i < n && isBlank(raw[i]))
                ++i;
        }
    }
    const qsizetype tagStart = i;
    while (i < n && !isBlank(raw[i]))
        ++i;
    if (i == tagStart)
        return false;
    line.tag = raw.mid(tagStart, i - tagStart);
    line.value = i < n ? raw.mid(i + 1) : QStringView();
    return true;
}

// "@I1@" -> "I1"; "@VOID@" (GEDCOM 7's null pointer) and non-pointers -> empty.
QString pointer(QStringView value)
{
    value = value.trimmed();
    if (value.size() < 3 || value.front() != u'@' || value.back() != u'@')
        return {};
    value = value.mid(1, value.size() - 2);
    if (value == u"VOID")
        return {};
    return value.toString();
}

enum class RecordKind { Other, Header, Individual, Family, Media };

class Builder {
public:
    GedcomData data;

    void line(const Line& line, QStringView value)
    {
        if (line.level == 0) {
            startRecord(line);
            return;
        }
        if (line.level == 1) {
            m_level1 = line.tag;
            m_firstOfItsKind = true;
            if (line.tag == u"BIRT")
                m_firstOfItsKind = !std::exchange(m_birthSeen, true);
            else if (line.tag == u"DEAT")
                m_firstOfItsKind = !std::exchange(m_deathSeen, true);
        }
        switch (m_kind) {
        case RecordKind::Header:
            header(line, value);
            break;
        case RecordKind::Individual:
            individual(line, value);
            break;
        case RecordKind::Family:
            family(line, value);
            break;
        case RecordKind::Media:
            if (line.level == 1 && line.tag == u"FILE" && !data.mediaFiles.contains(m_mediaId))
                data.mediaFiles.insert(m_mediaId, value.trimmed().toString());
            break;
        case RecordKind::Other:
            break;
        }
    }

private:
    void startRecord(const Line& line)
    {
        m_kind = RecordKind::Other;
        m_birthSeen = m_deathSeen = m_nameSeen = false;
        m_level1 = {};
        const QString id = line.id.toString();
        if (line.tag == u"HEAD") {
            m_kind = RecordKind::Header;
        } else if (line.tag == u"INDI") {
            m_kind = RecordKind::Individual;
            if (!id.isEmpty() && !data.individualIndex.contains(id))
                data.individualIndex.insert(id, data.individuals.size());
            data.individuals.append(GedcomIndividual());
            data.individuals.last().id = id;
        } else if (line.tag == u"FAM") {
            m_kind = RecordKind::Family;
            if (!id.isEmpty() && !data.familyIndex.contains(id))
                data.familyIndex.insert(id, data.families.size());
            data.families.append(GedcomFamily());
            data.families.last().id = id;
        } else if (line.tag == u"OBJE") {
            m_kind = RecordKind::Media;
            m_mediaId = id;
        }
    }

    void header(const Line& line, QStringView value)
    {
        if (line.level == 1 && (line.tag == u"_HME" || line.tag == u"_HOME"))
            data.homePerson = pointer(value);
        else if (line.level == 2 && line.tag == u"VERS" && m_level1 == u"GEDC")
            data.version = value.trimmed().toString();
    }

    void individual(const Line& line, QStringView value)
    {
        GedcomIndividual& person = data.individuals.last();
        if (line.level == 1) {
            if (line.tag == u"NAME") {
                if (!std::exchange(m_nameSeen, true))
                    person.name = GedcomNames::clean(value);
            } else if (line.tag == u"SEX") {
                const QStringView sex = value.trimmed();
                if (!sex.isEmpty())
                    person.sex = sex.front().toUpper();
            } else if (line.tag == u"FAMC") {
                const QString id = pointer(value);
                if (!id.isEmpty())
                    person.childOf.append({ id, QString() });
                m_linkAdded = !id.isEmpty();
            } else if (line.tag == u"FAMS") {
                const QString id = pointer(value);
                if (!id.isEmpty())
                    person.spouseOf.append(id);
            } else if (line.tag == u"OBJE") {
                const QString id = pointer(value);
                if (!id.isEmpty())
                    person.mediaIds.append(id);
            }
            return;
        }
        if (line.level != 2)
            return;
        if (line.tag == u"DATE" && m_firstOfItsKind) {
            if (m_level1 == u"BIRT")
                person.birthYear = GedcomNames::year(value);
            else if (m_level1 == u"DEAT")
                person.deathYear = GedcomNames::year(value);
        } else if (line.tag == u"PEDI" && m_level1 == u"FAMC" && m_linkAdded) {
            person.childOf.last().pedigree = value.trimmed().toString().toLower();
        } else if (line.tag == u"FILE" && m_level1 == u"OBJE" && person.photo.isEmpty()) {
            person.photo = value.trimmed().toString();
        }
    }

    void family(const Line& line, QStringView value)
    {
        if (line.level != 1)
            return;
        GedcomFamily& family = data.families.last();
        QStringList* list = line.tag == u"HUSB" ? &family.husbands
            : line.tag == u"WIFE"               ? &family.wives
            : line.tag == u"CHIL"               ? &family.children
                                                : nullptr;
        if (!list)
            return;
        const QString id = pointer(value);
        if (!id.isEmpty())
            list->append(id);
    }

    RecordKind m_kind = RecordKind::Other;
    QStringView m_level1;
    QString m_mediaId;
    bool m_firstOfItsKind = false;
    bool m_birthSeen = false;
    bool m_deathSeen = false;
    bool m_nameSeen = false;
    bool m_linkAdded = false;
};

// Feeds the builder whole lines: a line's CONC (joined as is) and CONT (a line
// break) continuations are added to its value before it is handed on.
class Reader {
public:
    explicit Reader(const QString& text)
        : m_text(text)
    {
    }

    std::optional<QString> run(GedcomData& out)
    {
        // Real exports spend some hundreds of characters on a person; growing the
        // lists and indexes step by step costs more than the reading.
        const qsizetype expected = m_text.size() / 400;
        m_builder.data.individuals.reserve(expected);
        m_builder.data.individualIndex.reserve(expected);
        m_builder.data.families.reserve(expected / 3);
        m_builder.data.familyIndex.reserve(expected / 3);
        Line pending;
        bool hasPending = false;
        QString joined;
        bool isJoined = false;
        bool sawHeader = false;
        bool sawTrailer = false;
        int malformed = 0, firstMalformed = 0, tooLong = 0, firstTooLong = 0;

        auto flush = [&]() {
            if (hasPending)
                m_builder.line(pending, isJoined ? QStringView(joined) : pending.value);
            hasPending = false;
            isJoined = false;
        };

        QStringView raw;
        int number = 0;
        while (nextLine(raw, number)) {
            if (raw.trimmed().isEmpty())
                continue;
            if (raw.size() > GedcomReader::maxLineLength) {
                if (!sawHeader)
                    return notGedcom();
                if (tooLong++ == 0)
                    firstTooLong = number;
                continue;
            }
            Line line;
            if (!splitLine(raw, line)) {
                if (!sawHeader)
                    return notGedcom();
                if (malformed++ == 0)
                    firstMalformed = number;
                continue;
            }
            if (!sawHeader) {
                if (line.level != 0 || line.tag != u"HEAD")
                    return notGedcom();
                sawHeader = true;
            }
            if (hasPending && line.level == pending.level + 1
                && (line.tag == u"CONC" || line.tag == u"CONT")) {
                if (!isJoined) {
                    joined = pending.value.toString();
                    isJoined = true;
                }
                if (line.tag == u"CONT")
                    joined.append(u'\n');
                joined.append(line.value);
                continue;
            }
            flush();
            if (line.level == 0 && line.tag == u"TRLR") {
                sawTrailer = true;
                break;
            }
            pending = line;
            hasPending = true;
        }
        flush();
        if (!sawHeader)
            return notGedcom();

        out = std::move(m_builder.data);
        if (!sawTrailer)
            out.notes.append(
                tr("The file ends without its closing TRLR line: it may have been cut short, and "
                   "people or links after the cut are missing."));
        if (malformed > 0)
            out.notes.append(
                tr("%n line(s) that are not GEDCOM lines were skipped (the first is line %1).", "", malformed)
                    .arg(firstMalformed));
        if (tooLong > 0)
            out.notes.append(
                tr("%n line(s) longer than %1 characters were skipped (the first is line %2).", "", tooLong)
                    .arg(GedcomReader::maxLineLength)
                    .arg(firstTooLong));
        return std::nullopt;
    }

private:
    // Lines end in LF, CRLF, CR or LF+CR.
    bool nextLine(QStringView& line, int& number)
    {
        const qsizetype n = m_text.size();
        if (m_pos >= n)
            return false;
        const QChar* data = m_text.constData();
        qsizetype end = m_pos;
        while (end < n && data[end] != u'\n' && data[end] != u'\r')
            ++end;
        line = QStringView(data + m_pos, end - m_pos);
        ++number;
        if (end < n) {
            const QChar first = data[end];
            ++end;
            if (end < n && (data[end] == u'\n' || data[end] == u'\r') && data[end] != first)
                ++end;
        }
        m_pos = end;
        return true;
    }

    static QString notGedcom()
    {
        return tr("This is not a GEDCOM file: a GEDCOM file begins with a \"0 HEAD\" line.");
    }

    const QString& m_text;
    qsizetype m_pos = 0;
    Builder m_builder;
};

GedcomReadResult invalid(const QString& message)
{
    return Failure(GedcomReadError { GedcomReadError::Kind::Invalid, message });
}

GedcomReadResult unreadable(const QString& message)
{
    return Failure(GedcomReadError { GedcomReadError::Kind::Unreadable, message });
}

} // namespace

namespace GedcomReader {

GedcomReadResult parse(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return invalid(tr("The file is empty."));
    GedcomText decoded = GedcomDecoder::decode(bytes);
    GedcomData data;
    Reader reader(decoded.text);
    if (auto error = reader.run(data))
        return invalid(*error);
    data.encoding = decoded.encoding;
    if (!decoded.note.isEmpty())
        data.notes.prepend(decoded.note);
    if (data.individuals.isEmpty())
        return invalid(tr("The file has no people in it (no INDI records)."));
    return data;
}

GedcomReadResult read(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(tr("cannot read %1: %2").arg(path, file.errorString()));
    if (file.size() > maxFileBytes)
        return invalid(tr("%1 is larger than %2 MB: too large to import.").arg(path).arg(maxFileBytes >> 20));
    const QByteArray bytes = file.read(maxFileBytes + 1);
    if (file.error() != QFileDevice::NoError)
        return unreadable(tr("cannot read %1: %2").arg(path, file.errorString()));
    if (bytes.size() > maxFileBytes)
        return invalid(tr("%1 is larger than %2 MB: too large to import.").arg(path).arg(maxFileBytes >> 20));
    GedcomReadResult result = parse(bytes);
    if (!result)
        return Failure(
            GedcomReadError { result.error().kind, path + QStringLiteral(": ") + result.error().message });
    return result;
}

} // namespace GedcomReader
