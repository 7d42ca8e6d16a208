/*
 * Reads a GEDCOM file into GedcomData in one streaming pass. ByteSource supplies the bytes, either
 * a whole buffer or 1 MiB device chunks. LineSource splits them at any line end and decodes each
 * line in a charset chosen beforehand. Reader joins CONC and CONT continuations onto the line they
 * continue, and counts skipped lines for the notes. Builder then turns each whole line into
 * people, families and media through GedcomDataBuilder, according to the level-0 record it sits
 * in. The first non-blank line must be "0 HEAD" or nothing is read; reading from a device walks
 * the bytes twice, once to size and probe them and once to parse.
 */
#include "gedcom/GedcomReader.h"

#include "gedcom/GedcomDataBuilder.h"
#include "gedcom/GedcomDecoder.h"
#include "gedcom/GedcomNames.h"

#include <QCoreApplication>
#include <QFile>
#include <QIODevice>
#include <QStringDecoder>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Free functions here have no class to give a translation context, so every message is looked up
// under "GedcomReader"; n fills the %n plural forms.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("GedcomReader", text, disambiguation, n);
}

// One line split into its fields; the value is everything after the one
// delimiter that follows the tag.
struct Line {
    // Levels run 0 to 99, since splitLine takes at most two digits.
    int level = 0;
    // All three views point into the line text LineSource handed out, and stay valid only while
    // that buffer holds the line; id is empty when the line carries no "@...@" before its tag.
    QStringView id;
    QStringView tag;
    QStringView value;
};

// Only space and tab separate fields; any other character, even other whitespace, becomes part of
// a tag or value.
bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// Example: "0 @I1@ INDI" gives level 0, id "I1", tag "INDI" and an empty value; "1 NAME Ann
// /Berg/" gives level 1, tag "NAME" and value "Ann /Berg/". It fails on no level, a level of three
// or more digits, no blank after the level, or no tag.
bool splitLine(QStringView raw, Line& line)
{
    qsizetype i = 0;
    const qsizetype n = raw.size();
    while (i < n && isBlank(raw[i]))
        ++i;
    int level = 0;
    qsizetype digits = 0;
    // isDigit() also accepts non-ASCII digits, whose distance from '0' would not be their value,
    // so only ASCII digits count.
    while (i < n && raw[i].isDigit() && raw[i].unicode() < 128) {
        level = level * 10 + (raw[i].unicode() - u'0');
        ++i;
        // A third digit fails the line at once, so "100 NAME" is refused rather than read as level
        // 100.
        if (++digits > 2)
            return false;
    }
    // "1NAME" and a lone "1" both fail here: the level must be followed by a blank and something
    // after it.
    if (digits == 0 || i == n || !isBlank(raw[i]))
        return false;
    while (i < n && isBlank(raw[i]))
        ++i;
    line.level = level;
    line.id = {};
    // An id counts only when a second '@' closes it before any blank; "@I1 INDI" keeps no id and
    // takes "@I1" as the tag.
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
    // A line holding only a level and blanks has no tag and is refused.
    if (i == tagStart)
        return false;
    line.tag = raw.mid(tagStart, i - tagStart);
    // Only the one delimiter after the tag is dropped: "2 CONC  x" keeps " x", so blanks at a CONC
    // join survive.
    line.value = i < n ? raw.mid(i + 1) : QStringView();
    return true;
}

// "@I1@" -> "I1"; "@VOID@" (GEDCOM 7's null pointer) and non-pointers -> empty.
QStringView pointerView(QStringView value)
{
    // Needs at least three characters, both ends '@': "@@" and "@I1@ x" give empty, as does any
    // value that is not a single pointer.
    value = value.trimmed();
    if (value.size() < 3 || value.front() != u'@' || value.back() != u'@')
        return {};
    value = value.mid(1, value.size() - 2);
    if (value == u"VOID")
        return {};
    return value;
}

// An owned copy for values stored past the current line, whose view would not outlive it.
QString pointer(QStringView value)
{
    return pointerView(value).toString();
}

// Which level-0 record the current lines belong to; anything not listed is Other and its lines are
// ignored.
enum class RecordKind { Other, Header, Individual, Family, Media };

// The level-1 tags whose level-2 lines are read. Kept as a value: the line the tag
// came from is gone by the time its level-2 lines arrive.
enum class Level1 { Other, Birth, Death, Gedc, Famc, Obje };

// A level-1 tag outside this list maps to Other, so level-2 lines under it are never matched.
Level1 level1Of(QStringView tag)
{
    if (tag == u"BIRT")
        return Level1::Birth;
    if (tag == u"DEAT")
        return Level1::Death;
    if (tag == u"GEDC")
        return Level1::Gedc;
    if (tag == u"FAMC")
        return Level1::Famc;
    if (tag == u"OBJE")
        return Level1::Obje;
    return Level1::Other;
}

// Consumes whole lines in file order. A level-0 line sets the record kind, a level-1 line sets
// m_level1, and level-2 lines are read against those two. The record's fields go into
// GedcomDataBuilder, whose current individual or family is the last one started.
class Builder {
public:
    GedcomDataBuilder records;

    // value is passed apart from line.value because Reader hands over the value joined from
    // continuations.
    void line(const Line& line, QStringView value)
    {
        if (line.level == 0) {
            startRecord(line);
            return;
        }
        if (line.level == 1) {
            m_level1 = level1Of(line.tag);
            // Every level-1 line counts as the first of its kind except a repeated BIRT or DEAT in
            // the same record, so a second birth event's DATE is ignored and the first one's year
            // stands.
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
        case RecordKind::Media: {
            QHash<QString, QString>& mediaFiles = records.data().mediaFiles;
            // The first FILE line for a media id wins; a later FILE, or a later record with the
            // same id, does not replace it.
            if (line.level == 1 && line.tag == u"FILE" && !mediaFiles.contains(m_mediaId))
                mediaFiles.insert(m_mediaId, value.trimmed().toString());
            break;
        }
        case RecordKind::Other:
            break;
        }
    }

private:
    void startRecord(const Line& line)
    {
        // Resetting here makes each record's first NAME, BIRT and DEAT count again; an unknown
        // record such as SOUR or NOTE leaves the kind at Other until the next level-0 line.
        m_kind = RecordKind::Other;
        m_birthSeen = m_deathSeen = m_nameSeen = false;
        m_level1 = Level1::Other;
        if (line.tag == u"HEAD") {
            m_kind = RecordKind::Header;
        } else if (line.tag == u"INDI") {
            m_kind = RecordKind::Individual;
            records.addIndividual(line.id);
        } else if (line.tag == u"FAM") {
            m_kind = RecordKind::Family;
            records.addFamily(line.id);
        } else if (line.tag == u"OBJE") {
            m_kind = RecordKind::Media;
            m_mediaId = line.id.toString();
        }
    }

    void header(const Line& line, QStringView value)
    {
        GedcomData& data = records.data();
        // Underscore tags are GEDCOM's user-defined ones; both spellings are taken as a pointer to
        // the home person, and the last one wins.
        if (line.level == 1 && (line.tag == u"_HME" || line.tag == u"_HOME"))
            data.homePerson = pointer(value);
        else if (line.level == 2 && line.tag == u"VERS" && m_level1 == Level1::Gedc)
            data.version = value.trimmed().toString();
    }

    void individual(const Line& line, QStringView value)
    {
        if (line.level == 1) {
            if (line.tag == u"NAME") {
                // Only the first NAME is used; later names in the same record are dropped.
                if (!std::exchange(m_nameSeen, true))
                    records.setName(GedcomNames::clean(value));
            } else if (line.tag == u"SEX") {
                const QStringView sex = value.trimmed();
                if (!sex.isEmpty())
                    records.setSex(sex.front().toUpper());
            } else if (line.tag == u"FAMC") {
                const QStringView id = pointerView(value);
                if (!id.isEmpty())
                    records.addChildOf(id);
                // Remembers whether this FAMC made a link, so a PEDI below a FAMC without a usable
                // pointer is not applied to an earlier link.
                m_linkAdded = !id.isEmpty();
            } else if (line.tag == u"FAMS") {
                const QStringView id = pointerView(value);
                if (!id.isEmpty())
                    records.addSpouseOf(id);
            } else if (line.tag == u"OBJE") {
                const QString id = pointer(value);
                if (!id.isEmpty())
                    records.addMediaId(id);
            }
            return;
        }
        if (line.level != 2)
            return;
        // Only the first BIRT or DEAT of the record sets the year, through m_firstOfItsKind.
        if (line.tag == u"DATE" && m_firstOfItsKind) {
            if (m_level1 == Level1::Birth)
                records.setBirthYear(GedcomNames::year(value));
            else if (m_level1 == Level1::Death)
                records.setDeathYear(GedcomNames::year(value));
        } else if (line.tag == u"PEDI" && m_level1 == Level1::Famc && m_linkAdded) {
            // Lower-cased, so "BIRTH" and "Birth" store the same pedigree.
            records.setPedigree(value.trimmed().toString().toLower());
        } else if (line.tag == u"FILE" && m_level1 == Level1::Obje && !records.hasPhoto()) {
            // Only an OBJE written inline in the person, with its FILE at level 2, gives a photo,
            // and only its first one; a level-1 OBJE pointer is only recorded as a media id above.
            records.setPhoto(value.trimmed().toString());
        }
    }

    void family(const Line& line, QStringView value)
    {
        // Only the level-1 HUSB, WIFE and CHIL pointers of a family are read; everything else,
        // dates and events included, is skipped.
        if (line.level != 1)
            return;
        const bool husband = line.tag == u"HUSB";
        const bool wife = line.tag == u"WIFE";
        if (!husband && !wife && line.tag != u"CHIL")
            return;
        const QStringView id = pointerView(value);
        // An empty or VOID pointer adds no member.
        if (id.isEmpty())
            return;
        if (husband)
            records.addHusband(id);
        else if (wife)
            records.addWife(id);
        else
            records.addChild(id);
    }

    RecordKind m_kind = RecordKind::Other;
    Level1 m_level1 = Level1::Other;
    QString m_mediaId;
    bool m_firstOfItsKind = false;
    // The seen flags last for one record and are cleared by startRecord.
    bool m_birthSeen = false;
    bool m_deathSeen = false;
    bool m_nameSeen = false;
    // Set only by a FAMC line and read only by the PEDI below it.
    bool m_linkAdded = false;
};

// Where the bytes come from: all in memory, or read from a device a chunk at a time.
class ByteSource {
public:
    // From memory the whole buffer is handed out as one chunk.
    explicit ByteSource(QByteArrayView bytes)
        : m_bytes(bytes)
        , m_total(bytes.size())
    {
    }
    // total is the byte count from the first pass; it drives progress only, and reading stops at
    // the device's own end.
    ByteSource(QIODevice& device, qint64 total)
        : m_device(&device)
        , m_total(total)
    {
    }

    qint64 total() const { return m_total; }
    bool failed() const { return m_failed; }

    // Hands the next piece to the caller, which keeps it until the next call;
    // empty at the end (or on a read error, see failed()).
    QByteArrayView nextChunk()
    {
        // The buffer goes out once, then stays empty, which the caller takes as the end.
        if (!m_device) {
            const QByteArrayView all = m_bytes;
            m_bytes = {};
            return all;
        }
        // The one buffer is reused for each chunk, which is why a chunk lasts only until the next
        // call.
        m_chunk.resize(chunkBytes);
        const qint64 got = m_device->read(m_chunk.data(), chunkBytes);
        // A read error and the end both give an empty chunk; only m_failed tells them apart.
        if (got < 0) {
            m_failed = true;
            return {};
        }
        return QByteArrayView(m_chunk.constData(), got);
    }

private:
    // 1 MiB per chunk, so the device path holds about this much plus any carried line.
    static constexpr qint64 chunkBytes = 1 << 20;
    QIODevice* m_device = nullptr;
    QByteArrayView m_bytes;
    QByteArray m_chunk;
    qint64 m_total = 0;
    bool m_failed = false;
};

// Hands out the file's lines as text, each decoded as it comes; only UTF-16
// files (rare) are decoded whole first. A line handed out stays valid until the
// next line, or, once kept, until another line is kept.
class LineSource {
public:
    enum class Got { End, Line, TooLong };

    LineSource(ByteSource& bytes, const GedcomCharset& charset)
        : m_source(bytes)
        , m_charset(charset)
    {
        // A charset whose lines cannot be found byte by byte is read from all the chunks and
        // decoded whole into m_text, which nextOfText then splits.
        if (!charset.isByteLines()) {
            QByteArray all;
            for (QByteArrayView chunk = bytes.nextChunk(); !chunk.isEmpty(); chunk = bytes.nextChunk())
                all.append(chunk);
            m_text = GedcomDecoder::decodeLines(charset, all);
        }
    }

    double fraction() const
    {
        // An empty source reports 1.0, and the ratio is capped at 1.0.
        return m_source.total() <= 0 ? 1.0 : qMin(1.0, double(m_consumed) / double(m_source.total()));
    }
    qint64 position() const { return m_consumed; }

    // Lines end in LF, CRLF, CR or LF+CR.
    Got next(QStringView& line, int& number)
    {
        // Whole-text charsets take the other path; below, lines are found in the bytes themselves.
        if (!m_charset.isByteLines())
            return nextOfText(line, number);
        if (!m_started) {
            // The first call loads the first chunk and steps over the leading bytes the charset
            // says to skip, capped by what was read.
            m_started = true;
            refill();
            m_pos = qMin<qsizetype>(m_charset.skip, m_bytes.size());
            m_consumed = m_pos;
        }
        // When the bytes at hand are used up, the next chunk comes in; End comes only when none is
        // left.
        if (m_pos >= m_bytes.size() && !refill())
            return Got::End;
        ++number;
        qsizetype end = lineEnd(m_bytes.constData(), m_pos, m_bytes.size());
        // A line end, and the second byte of a two-byte one, may lie in the next chunk.
        while ((end >= m_bytes.size() - 1) && !m_atEnd) {
            // Stops carrying a line once its scanned part passes 4 × maxLineLength bytes, so a
            // file with no line breaks is never gathered whole.
            if (end - m_pos > 4 * GedcomReader::maxLineLength)
                return skipLongLine();
            // The scan resumes at the same distance from m_pos, because refill moves the unread
            // bytes to offset 0 and nothing already scanned is scanned again.
            const qsizetype scanned = end - m_pos;
            refill();
            end = lineEnd(m_bytes.constData(), m_pos + scanned, m_bytes.size());
        }
        const qsizetype start = m_pos;
        // Moving past the line end before decoding makes m_consumed count the end bytes too.
        advance(afterLineEnd(m_bytes.constData(), end, m_bytes.size()));
        // No character takes more than four bytes, so such a line has more
        // characters than a line may: it is not decoded at all.
        if (end - start > 4 * GedcomReader::maxLineLength)
            return Got::TooLong;
        // New lines go into the buffer that is not the kept one: with m_kept at 0 lines fill
        // m_lines[1]; after keep() flips it to 1 they fill m_lines[0], leaving the pending line
        // intact.
        QString& buffer = m_lines[m_kept ^ 1];
        decodeInto(buffer, QByteArrayView(m_bytes.constData() + start, end - start));
        line = buffer;
        return Got::Line;
    }

    // The last line handed out is held on to (it waits for its continuations).
    void keep() { m_kept ^= 1; }

private:
    void advance(qsizetype to)
    {
        // m_consumed counts bytes of the whole file, unlike m_pos, which refill sets back to 0.
        m_consumed += to - m_pos;
        m_pos = to;
    }

    // Keeps the unread bytes and adds the next chunk after them; false when none came.
    bool refill()
    {
        // After the end has been met no more chunks are asked for.
        if (m_atEnd)
            return false;
        // Copied before the source reuses the memory they may lie in.
        m_carry = QByteArray(m_bytes.constData() + m_pos, m_bytes.size() - m_pos);
        // Reading from the carry makes m_pos 0 the first unread byte.
        m_bytes = m_carry;
        m_pos = 0;
        const QByteArrayView chunk = m_source.nextChunk();
        // At the end the carried tail stays in m_bytes, so a last line without a line end is still
        // returned.
        if (chunk.isEmpty()) {
            m_atEnd = true;
            return false;
        }
        if (m_carry.isEmpty()) {
            // No copy when nothing was left over; the view lasts until the next refill, and the
            // lines given out are decoded copies, not views into it.
            m_bytes = chunk; // nothing left over: read where it lies
        } else {
            m_carry.append(chunk);
            m_bytes = m_carry;
        }
        return true;
    }

    // Reads past a line too long to be one, keeping none of it.
    Got skipLongLine()
    {
        for (;;) {
            const qsizetype end = lineEnd(m_bytes.constData(), m_pos, m_bytes.size());
            // Done when the line end and the byte after it are both here (a two-byte end cannot be
            // split), or when no more bytes will come.
            if (end < m_bytes.size() - 1 || m_atEnd) {
                advance(afterLineEnd(m_bytes.constData(), end, m_bytes.size()));
                return Got::TooLong;
            }
            // Drops the scanned part before refilling, so the carry holds at most the unread tail,
            // never the long line.
            advance(end);
            if (!refill()) {
                // The file ends inside the long line: all of it counts as consumed.
                advance(m_bytes.size());
                return Got::TooLong;
            }
        }
    }

    // Most lines are ASCII: they are copied into the line's own buffer, which keeps
    // its memory from one line to the next.
    void decodeInto(QString& buffer, QByteArrayView bytes)
    {
        // ASCII is itself in every byte-line charset, ANSEL included.
        const char* p = bytes.data();
        const qsizetype n = bytes.size();
        // The buffer is sized to the byte count, since no byte-line charset yields more UTF-16
        // units than bytes; the ASCII prefix is written straight into its storage.
        buffer.resize(n);
        char16_t* out = reinterpret_cast<char16_t*>(buffer.data());
        qsizetype i = 0;
        for (; i < n && static_cast<unsigned char>(p[i]) < 0x80; ++i)
            out[i] = char16_t(p[i]);
        if (i == n)
            return;
        // For UTF-8 only the part after the ASCII prefix goes through the decoder, written in
        // place behind it, and the buffer is cut to what the decoder produced.
        if (m_charset.kind == GedcomCharset::Kind::Utf8) {
            // Valid UTF-8 (checked before) has no more characters than bytes.
            QChar* end = m_utf8.appendToBuffer(buffer.data() + i, bytes.sliced(i));
            buffer.truncate(end - buffer.constData());
            return;
        }
        // Other byte charsets decode the whole line again, throwing away the ASCII copy.
        buffer = GedcomDecoder::decodeLines(m_charset, bytes);
    }

    Got nextOfText(QStringView& line, int& number)
    {
        // m_text is split here; its lines are views into it and stay valid for the whole read.
        if (m_pos >= m_text.size())
            return Got::End;
        ++number;
        const QChar* data = m_text.constData();
        const qsizetype end = lineEnd(data, m_pos, m_text.size());
        line = QStringView(data + m_pos, end - m_pos);
        m_pos = afterLineEnd(data, end, m_text.size());
        // Characters are scaled to bytes so progress and report steps stay in bytes: 500 of 1000
        // characters in a 2000-byte file counts as 1000 bytes.
        m_consumed = m_pos * m_source.total() / qMax<qsizetype>(1, m_text.size());
        return Got::Line;
    }

    template <typename Char> static qsizetype lineEnd(const Char* data, qsizetype from, qsizetype size)
    {
        // Returns the first CR or LF from `from`, or size when the line has no end yet.
        qsizetype end = from;
        while (end < size && data[end] != Char('\n') && data[end] != Char('\r'))
            ++end;
        return end;
    }

    template <typename Char> static qsizetype afterLineEnd(const Char* data, qsizetype end, qsizetype size)
    {
        // One end is a CR or LF plus the other one if it follows: "\r\n" and "\n\r" are single
        // ends, but "\n\n" ends one line and then an empty one.
        if (end < size) {
            const Char first = data[end];
            ++end;
            if (end < size && (data[end] == Char('\n') || data[end] == Char('\r')) && data[end] != first)
                ++end;
        }
        return end;
    }

    ByteSource& m_source;
    GedcomCharset m_charset;
    QByteArrayView m_bytes; // the bytes at hand: a chunk, or the carry
    QByteArray m_carry; // a line begun in one chunk, with the next chunk after it
    bool m_started = false;
    bool m_atEnd = false;
    // Decodes the non-ASCII tails of UTF-8 lines and keeps its state from one line to the next.
    QStringDecoder m_utf8 { QStringDecoder::Utf8, QStringDecoder::Flag::ConvertInitialBom };
    // Filled only for the whole-text charsets.
    QString m_text;
    QString m_lines[2];
    int m_kept = 0; // the buffer of the line held on to; the other takes each new line
    // The read offset into m_bytes, or into m_text on the whole-text path.
    qsizetype m_pos = 0;
    qint64 m_consumed = 0;
};

// Feeds the builder whole lines: a line's CONC (joined as is) and CONT (a line
// break) continuations are added to its value before it is handed on.
class Reader {
public:
    // Building m_source first matters: for whole-text charsets its constructor already reads every
    // byte.
    Reader(ByteSource& bytes, const GedcomCharset& charset, const GedcomReader::Progress& progress)
        : m_source(bytes, charset)
        , m_progress(progress)
        , m_total(bytes.total())
    {
    }

    // Returns the error message, or nothing with out filled. Each line is held as pending until a
    // later line shows it has no more continuations.
    std::optional<QString> run(GedcomData& out)
    {
        // Lets the builder size its storage from the file's byte count before any record is read.
        m_builder.records.reserveFor(m_total);
        Line pending;
        bool hasPending = false;
        QString joined;
        bool isJoined = false;
        bool valueCut = false; // the value being joined has reached maxValueLength
        bool sawHeader = false;
        bool sawTrailer = false;
        int malformed = 0, firstMalformed = 0, tooLong = 0, firstTooLong = 0, cut = 0, firstCut = 0;
        int pendingNumber = 0;

        // Hands the pending line on with its joined value when continuations were added, else with
        // its own value.
        auto flush = [&]() {
            if (hasPending)
                m_builder.line(pending, isJoined ? QStringView(joined) : pending.value);
            hasPending = false;
            isJoined = false;
        };

        QStringView raw;
        int number = 0;
        // Progress is reported after each 4 MiB of bytes; a false answer ends the read as
        // cancelled.
        qint64 nextReport = progressStep;
        for (;;) {
            const LineSource::Got got = m_source.next(raw, number);
            if (got == LineSource::Got::End)
                break;
            if (m_progress && m_source.position() >= nextReport) {
                nextReport = m_source.position() + progressStep;
                if (!m_progress(m_source.fraction()))
                    return GedcomReader::cancelledMessage();
            }
            // Blank lines are skipped even before the header, so leading blank lines are allowed;
            // a TooLong result has no text and goes to the next check.
            if (got == LineSource::Got::Line && raw.trimmed().isEmpty())
                continue;
            if (got == LineSource::Got::TooLong || raw.size() > GedcomReader::maxLineLength) {
                // Before the header any bad line means the file is not GEDCOM, so a binary file
                // with no line breaks is refused early.
                if (!sawHeader)
                    return notGedcom();
                // Counts every such line but records only the first line number.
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
                // The first line that parses must be "0 HEAD".
                if (line.level != 0 || line.tag != u"HEAD")
                    return notGedcom();
                sawHeader = true;
            }
            // A continuation is exactly one level deeper than the pending line: "1 NOTE ab", "2
            // CONC cd", "2 CONT ef" give "abcd\nef". A CONC two levels deeper flushes the pending
            // line and is handed on as a line of its own.
            if (hasPending && line.level == pending.level + 1
                && (line.tag == u"CONC" || line.tag == u"CONT")) {
                if (!isJoined) {
                    // The first continuation copies the pending value, which is only a view into
                    // LineSource's kept buffer.
                    joined = pending.value.toString();
                    isJoined = true;
                    valueCut = false;
                }
                // Once a value is cut, its further continuations are dropped, and the value counts
                // as one cut.
                if (valueCut)
                    continue;
                const bool newLine = line.tag == u"CONT";
                constexpr qsizetype limit = GedcomReader::maxValueLength;
                // Example: with the limit at 65536 and 65530 characters joined, a 10-character
                // CONT needs 65541: the newline brings it to 65531, and only 5 of the characters
                // fit.
                if (joined.size() + line.value.size() + (newLine ? 1 : 0) > limit) {
                    if (newLine && joined.size() < limit)
                        joined.append(u'\n');
                    joined.append(line.value.left(limit - joined.size()));
                    valueCut = true;
                    // The note names the line being continued, not the continuation that ran over.
                    if (cut++ == 0)
                        firstCut = pendingNumber;
                    continue;
                }
                if (newLine)
                    joined.append(u'\n');
                joined.append(line.value);
                continue;
            }
            // The pending line is done before TRLR, and nothing after TRLR is read.
            flush();
            if (line.level == 0 && line.tag == u"TRLR") {
                sawTrailer = true;
                break;
            }
            pending = line;
            pendingNumber = number;
            hasPending = true;
            // keep() protects the pending line's text from being overwritten by the lines decoded
            // next.
            m_source.keep();
        }
        // The last pending line of a file without TRLR is delivered here.
        flush();
        // A file of only blank lines gets here without a header.
        if (!sawHeader)
            return notGedcom();

        // The notes are added after finish(), so they come after any the builder made.
        out = m_builder.records.finish();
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
        if (cut > 0)
            out.notes.append(tr("%n value(s) continued by CONC or CONT lines ran past %1 characters and "
                                "were cut there (the first is on line %2).",
                "", cut)
                                 .arg(GedcomReader::maxValueLength)
                                 .arg(firstCut));
        return std::nullopt;
    }

private:
    // Bytes between progress reports: 4 MiB.
    static constexpr qint64 progressStep = 4 << 20;

    static QString notGedcom()
    {
        return tr("This is not a GEDCOM file: a GEDCOM file begins with a \"0 HEAD\" line.");
    }

    LineSource m_source;
    // Points at the caller's function; the Reader lives only inside readFrom.
    const GedcomReader::Progress& m_progress;
    qint64 m_total = 0;
    Builder m_builder;
};

GedcomReadResult invalid(const QString& message)
{
    // Invalid is the kind for content that cannot be used, cancellation included; read(path)
    // phrases it as "path: message".
    return Failure(GedcomReadError { GedcomReadError::Kind::Invalid, message });
}

GedcomReadResult unreadable(const QString& message)
{
    // Unreadable is the kind for device errors; read(path) phrases it as "cannot read path:
    // message".
    return Failure(GedcomReadError { GedcomReadError::Kind::Unreadable, message });
}

// Follows the file's name in the message.
QString tooLarge()
{
    // Starts in lower case to follow the file's name; read(path) finds this message by its start.
    // maxFileBytes >> 20 gives 1024.
    return tr("is larger than %1 MB: too large to import.").arg(GedcomReader::maxFileBytes >> 20);
}

GedcomReadResult readFrom(
    ByteSource& source, const GedcomCharset& charset, const GedcomReader::Progress& progress)
{
    // The charset note is put first among the notes, and a file with no INDI record fails even if
    // everything else parsed.
    GedcomData data;
    Reader reader(source, charset, progress);
    if (auto error = reader.run(data))
        return invalid(*error);
    data.encoding = charset.encoding;
    if (!charset.note.isEmpty())
        data.notes.prepend(charset.note);
    if (data.individuals().isEmpty())
        return invalid(tr("The file has no people in it (no INDI records)."));
    // The last report of 1.0 gives the caller one more chance to cancel before the data is
    // returned.
    if (progress && !progress(1.0))
        return invalid(GedcomReader::cancelledMessage());
    return data;
}

} // namespace

namespace GedcomReader {

QString cancelledMessage()
{
    return tr("The import was stopped.");
}

GedcomReadResult parse(QByteArrayView bytes, const Progress& progress)
{
    // An empty buffer is refused before charset detection; no size limit is applied on this path.
    if (bytes.isEmpty())
        return invalid(tr("The file is empty."));
    ByteSource source(bytes);
    return readFrom(source, GedcomDecoder::detect(bytes), progress);
}

GedcomReadResult read(QIODevice& file, const Progress& progress)
{
    // A first pass chooses the charset from all the bytes, a second reads the lines.
    GedcomCharsetProbe probe;
    // The first pass keeps only the charset probe's state, never the bytes.
    QByteArray chunk;
    qint64 total = 0;
    for (;;) {
        chunk.resize(1 << 20);
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            return unreadable(file.errorString());
        if (got == 0)
            break;
        total += got;
        // Reading stops as soon as the total passes maxFileBytes, without reading the rest.
        if (total > maxFileBytes)
            return invalid(tooLarge());
        probe.feed(QByteArrayView(chunk.constData(), got));
    }
    if (total == 0)
        return invalid(tr("The file is empty."));
    // The second pass needs the start again, so a device that cannot seek fails here.
    if (!file.seek(0))
        return unreadable(file.errorString());
    ByteSource source(file, total);
    GedcomReadResult result = readFrom(source, probe.result(), progress);
    // A read error midway looks like the end of the file to the line source, so it is checked
    // after parsing and replaces whatever that gave.
    if (source.failed())
        return unreadable(file.errorString());
    return result;
}

GedcomReadResult read(const QString& path, const Progress& progress)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return unreadable(tr("cannot read %1: %2").arg(path, file.errorString()));
    // Checking the size first spares both passes on a file plainly too large.
    if (file.size() > maxFileBytes)
        return invalid(path + QStringLiteral(" ") + tooLarge());
    GedcomReadResult result = read(file, progress);
    if (!result) {
        const bool unreadable = result.error().kind == GedcomReadError::Kind::Unreadable;
        // Three forms: device errors become "cannot read path: error", the size message becomes
        // "path is larger than...", and all others become "path: message".
        const QString message = unreadable ? tr("cannot read %1: %2").arg(path, result.error().message)
            : result.error().message.startsWith(tooLarge())
            ? path + QStringLiteral(" ") + result.error().message
            : path + QStringLiteral(": ") + result.error().message;
        return Failure(GedcomReadError { result.error().kind, message });
    }
    return result;
}

} // namespace GedcomReader
