/*
 * Turns a FamilyRecord, a form of name rows for a person, parents, paternal grandparents,
 * siblings, the father's siblings with their spouses and children, and a spouse and children, plus
 * the mother's birth family from Options, into a GEDCOM 5.5.1 file in UTF-8. Builder first gathers
 * people and families, numbering people I1, I2 and families F1, F2 by position and linking each
 * person to its families. Output then writes the header, the submitter, every INDI record, every
 * FAM record and TRLR. People must be added before the families that name them, since family()
 * finds a person by the number in its ID.
 */
#include "gedcom/GedcomWriter.h"

#include "gedcom/GedcomNames.h"

#include "core/MotherSide.h"
#include "core/PersonKey.h"
#include "core/RecordLayout.h"

#include <QFileInfo>
#include <QList>
#include <QStringList>

namespace {

// A 200-character value leaves room for the level, tag and blanks inside a 255-character line.
constexpr qsizetype maxValueLength = 200; // well inside the standard's 255-character lines
// Longer name parts still go in NAME, but get no GIVN or SURN line.
constexpr qsizetype maxNamePartLength = 120;

enum class Sex { Male, Female, Unknown };

struct Person {
    QString name;
    Sex sex = Sex::Unknown;
    QString photo;
    // IDs such as "F1"; they become FAMC and FAMS pointers.
    QStringList childOf; // family IDs
    QStringList spouseOf;
};

struct Family {
    QString husband, wife; // person IDs, empty when none
    // Person IDs; family() leaves out empty ones.
    QStringList children;
};

// Text as a GEDCOM value: one line, "@" doubled.
QString value(QString text)
{
    // Control characters and line or paragraph separators become spaces, and '@' is doubled, so
    // "a@b\nc" becomes "a@@b c".
    for (QChar& c : text) {
        if (c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = u' ';
    }
    return text.replace(u'@', QStringLiteral("@@"));
}

// A date as a GEDCOM value: a leading calendar escape ("@#DJULIAN@") stays as it is.
QString dateValue(const QString& date)
{
    // "@#DJULIAN@ 1700" keeps its escape and passes only the rest through value(); with no closing
    // '@' the whole date goes through value(), its '@'s doubled.
    const qsizetype end = date.startsWith(QStringLiteral("@#")) ? date.indexOf(u'@', 2) : -1;
    return end < 0 ? value(date) : date.left(end + 1) + value(date.mid(end + 1));
}

class Builder {
public:
    // Holds references to the caller's hashes, which must outlive the Builder.
    Builder(const QHash<QString, QString>& photos, const QHash<QString, LifeDates>& lifeDates)
        : m_photos(photos)
        , m_lifeDates(lifeDates)
    {
    }

    // Birth and death by person ID.
    QHash<QString, LifeDates> datesById;

    QList<Person> people;
    QList<Family> families;

    // The person's ID, or empty when the row is empty and not kept.
    QString add(const QString& name, const QString& key, Sex sex, bool keepUnnamed = false)
    {
        // A row with no name is dropped unless it has a photo or keepUnnamed is set; a kept
        // person's ID is "I" plus its position from 1, so the third is "I3".
        if (name.isEmpty() && !keepUnnamed && !m_photos.contains(key))
            return {};
        people.append({ name, sex, m_photos.value(key), {}, {} });
        const QString id = personId(people.size() - 1);
        // Only non-empty dates are stored, so a person without dates has no entry.
        if (const LifeDates dates = m_lifeDates.value(key); !dates.isEmpty())
            datesById.insert(id, dates);
        return id;
    }

    QString family(const QString& husband, const QString& wife, const QStringList& children)
    {
        QStringList kids;
        for (const QString& c : children) {
            // Rows that add() dropped arrive as empty IDs and are left out.
            if (!c.isEmpty())
                kids << c;
        }
        // A family says who belongs together: two partners, or a parent and a
        // child, or brothers and sisters. One child alone with no parent says nothing.
        if (husband.isEmpty() && wife.isEmpty() && kids.size() < 2)
            return {};
        families.append({ husband, wife, kids });
        const QString id = familyId(families.size() - 1);
        // Each partner gets the family as a FAMS link and each child as a FAMC link, so the person
        // records and the FAM record agree.
        for (const QString& partner : { husband, wife }) {
            if (!partner.isEmpty())
                person(partner).spouseOf << id;
        }
        for (const QString& c : kids)
            person(c).childOf << id;
        return id;
    }

    // A married couple keeps its family even with no one else in it.
    void marriedCouple(const QString& partner, const QString& spouse, const QStringList& children)
    {
        // Requires a partner, so a spouse alone is never written as a one-parent family; with a
        // partner it is kept even with no spouse and no children.
        if (!partner.isEmpty())
            family(partner, spouse, children);
    }

    // Index 0 gives "I1"; familyId does the same with "F".
    static QString personId(qsizetype index) { return QStringLiteral("I%1").arg(index + 1); }
    static QString familyId(qsizetype index) { return QStringLiteral("F%1").arg(index + 1); }

private:
    // Reads the number after the first letter back into a position: "I12" is people[11]; only IDs
    // from personId work here.
    Person& person(const QString& id) { return people[id.mid(1).toLongLong() - 1]; }

    const QHash<QString, QString>& m_photos;
    const QHash<QString, LifeDates>& m_lifeDates;
};

// Rows of a list: one empty row alone is the form's placeholder, not a person.
QList<qsizetype> rows(const QStringList& names)
{
    QList<qsizetype> out;
    // [""] gives no rows, but ["", "Ann"] gives both, leaving add() to drop or keep the empty one.
    if (names.size() == 1 && names.first().isEmpty())
        return out;
    for (qsizetype i = 0; i < names.size(); ++i)
        out << i;
    return out;
}

class Output {
public:
    QByteArray bytes;

    void line(int level, const QString& tag, const QString& text = QString())
    {
        // Long values go on in CONC lines, split where no blank is at either side
        // of the cut so that readers trimming lines lose nothing.
        QString rest = text;
        // Even an empty text writes one line, because the loop runs at least once.
        QString current = tag;
        int currentLevel = level;
        do {
            qsizetype cut = rest.size();
            if (cut > maxValueLength) {
                cut = maxValueLength;
                // The cut moves left while a blank lies on either side of it or it would split a
                // surrogate pair; it stops at 1, so each piece holds at least one character and
                // the loop always ends.
                while (cut > 1 && (rest[cut - 1] == u' ' || rest[cut] == u' ' || rest[cut].isLowSurrogate()))
                    --cut;
            }
            // Each piece is its own line, ended by LF; pieces after the first are CONC lines one
            // level deeper.
            bytes += QByteArray::number(currentLevel) + ' ' + current.toUtf8();
            if (cut > 0)
                bytes += ' ' + rest.left(cut).toUtf8();
            bytes += '\n';
            rest = rest.mid(cut);
            current = QStringLiteral("CONC");
            currentLevel = level + 1;
        } while (!rest.isEmpty());
    }

    void record(const QString& id, const QString& tag)
    {
        // A record line has the form "0 @ID@ TAG".
        bytes += "0 @" + id.toUtf8() + "@ " + tag.toUtf8() + '\n';
    }
};

QString photoForm(const QString& path)
{
    // The lower-cased suffix, with "jpeg" and "tiff" shortened to "jpg" and "tif"; empty when the
    // path has none, and then no FORM line is written.
    QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"jpeg")
        suffix = QStringLiteral("jpg");
    if (suffix == u"tiff")
        suffix = QStringLiteral("tif");
    return suffix;
}

void writePerson(Output& out, const QString& id, const Person& person, const LifeDates& dates)
{
    out.record(id, QStringLiteral("INDI"));
    if (!person.name.isEmpty()) {
        // '@' is doubled and blanks are collapsed before the split, so the parts hold no runs of
        // blanks.
        const QString name = value(person.name).simplified();
        // The last word is the surname, as most programs expect a surname between slashes.
        const qsizetype space = name.lastIndexOf(u' ');
        // "Anna Maria Berg" gives "Anna Maria" and "Berg", written as "Anna Maria /Berg/"; a
        // single word stays a given name with no slashes.
        const QString given = space < 0 ? name : name.left(space);
        const QString surname = space < 0 ? QString() : name.mid(space + 1);
        // Only the slashes around the surname are slashes in NAME.
        out.line(1, QStringLiteral("NAME"),
            surname.isEmpty() ? GedcomNames::namePart(given)
                              : GedcomNames::namePart(given) + QStringLiteral(" /")
                    + GedcomNames::namePart(surname) + u'/');
        if (given.size() <= maxNamePartLength && surname.size() <= maxNamePartLength) {
            // GIVN is written only with a surname, since a lone word is already the whole NAME.
            if (!given.isEmpty() && !surname.isEmpty())
                out.line(2, QStringLiteral("GIVN"), given);
            if (!surname.isEmpty())
                out.line(2, QStringLiteral("SURN"), surname);
        }
    }
    // SEX is always written, with U when the sex is unknown.
    out.line(1, QStringLiteral("SEX"),
        person.sex == Sex::Male         ? QStringLiteral("M")
            : person.sex == Sex::Female ? QStringLiteral("F")
                                        : QStringLiteral("U"));
    for (const auto& [tag, date] : { std::pair { QStringLiteral("BIRT"), dates.born },
             std::pair { QStringLiteral("DEAT"), dates.died } }) {
        // A blank date writes no event at all.
        if (date.trimmed().isEmpty())
            continue;
        out.line(1, tag);
        out.line(2, QStringLiteral("DATE"), dateValue(date.trimmed()));
    }
    // One pointer line for each family link that family() added.
    for (const QString& family : person.childOf)
        out.line(1, QStringLiteral("FAMC"), u'@' + family + u'@');
    for (const QString& family : person.spouseOf)
        out.line(1, QStringLiteral("FAMS"), u'@' + family + u'@');
    if (!person.photo.isEmpty()) {
        // The photo is written inside the person as an OBJE with FILE and FORM below it, not as a
        // separate media record.
        out.line(1, QStringLiteral("OBJE"));
        out.line(2, QStringLiteral("FILE"), value(person.photo));
        const QString form = photoForm(person.photo);
        if (!form.isEmpty())
            out.line(3, QStringLiteral("FORM"), form);
    }
}

} // namespace

namespace GedcomWriter {

QByteArray write(const FamilyRecord& record, const Options& options)
{
    // v holds the names by row; QStringList::value gives an empty string past the end, so a
    // missing row reads as an empty name.
    const QStringList& v = record.kinvoraVal;
    Builder b(options.photos, options.lifeDates);
    using K = FamilyRecord;
    auto row = [&](qint64 r, Sex sex, bool keep = false) {
        return b.add(v.value(r), PersonKey::record(r), sex, keep);
    };

    // The person is kept even unnamed, so the file always has at least one person.
    const QString self = row(K::selfRow, Sex::Unknown, true);
    const QString father = row(K::fatherRow, Sex::Male);
    const QString mother = row(K::motherRow, Sex::Female);
    const QString grandFather = row(K::grandFatherRow, Sex::Male);
    const QString grandMother = row(K::grandMotherRow, Sex::Female);

    // The person heads the children so that they and their siblings share the parents' family.
    QStringList children { self };
    const QStringList siblingNames = v.mid(K::firstSiblingRow, record.sibling);
    for (qsizetype i : rows(siblingNames))
        children << row(K::firstSiblingRow + i, Sex::Unknown, true);
    b.family(father, mother, children);

    QStringList fatherAndSiblings { father };
    QList<QStringList> uncleIds;
    for (qsizetype j = 0; j < record.finalArraySibling.size(); ++j) {
        const QStringList& entry = record.finalArraySibling[j];
        // Each entry of the father's siblings gives a person, and when married a spouse and
        // cousins; their families are made after the grandparents' one.
        const QString uncle = b.add(entry.value(RecordLayout::uncleNameIndex),
            PersonKey::uncle(j, RecordLayout::uncleNameIndex), Sex::Unknown, true);
        fatherAndSiblings << uncle;
        QStringList ids { uncle };
        if (UncleEntry::isMarried(entry)) {
            // The spouse's ID is added even when empty, so ids has more than one entry exactly
            // when the entry is married.
            ids << b.add(entry.value(RecordLayout::uncleSpouseIndex),
                PersonKey::uncle(j, RecordLayout::uncleSpouseIndex), Sex::Unknown);
            const QStringList cousins = entry.mid(RecordLayout::firstCousinIndex);
            for (qsizetype i : rows(cousins))
                ids << b.add(
                    cousins[i], PersonKey::uncle(j, RecordLayout::firstCousinIndex + i), Sex::Unknown, true);
        }
        uncleIds << ids;
    }
    // The grandparents' family takes the father and his siblings as its children.
    b.family(grandFather, grandMother, fatherAndSiblings);

    if (record.isMarried()) {
        // The spouse and children rows are located by the record, since their positions depend on
        // it.
        const QString spouse = row(record.spouseRow(), Sex::Unknown);
        QStringList kids;
        const QStringList childNames = v.mid(record.firstChildRow(), record.child);
        for (qsizetype i : rows(childNames))
            kids << row(record.firstChildRow() + i, Sex::Unknown, true);
        b.marriedCouple(self, spouse, kids);
    }
    // These families come after the person's own, which fixes their F numbers.
    for (const QStringList& ids : uncleIds) {
        if (ids.size() > 1)
            b.marriedCouple(ids[0], ids[1], ids.mid(2));
    }

    // The mother's birth family, in the same shape as the father's.
    const MotherSide& side = options.motherSide;
    // Nothing of the mother's side is written when it is empty; the mother herself came from her
    // row above.
    if (!side.isEmpty()) {
        const QString maternalGrandFather = b.add(side.grandFather, MaternalKey::grandFather(), Sex::Male);
        const QString maternalGrandMother = b.add(side.grandMother, MaternalKey::grandMother(), Sex::Female);
        QStringList motherAndSiblings { mother };
        QList<QStringList> auntIds;
        for (qsizetype j = 0; j < side.siblings.size(); ++j) {
            const QStringList& entry = side.siblings[j];
            const QString sibling = b.add(entry.value(RecordLayout::uncleNameIndex),
                MaternalKey::sibling(j, RecordLayout::uncleNameIndex), Sex::Unknown, true);
            motherAndSiblings << sibling;
            QStringList ids { sibling };
            if (UncleEntry::isMarried(entry)) {
                ids << b.add(entry.value(RecordLayout::uncleSpouseIndex),
                    MaternalKey::sibling(j, RecordLayout::uncleSpouseIndex), Sex::Unknown);
                const QStringList cousins = entry.mid(RecordLayout::firstCousinIndex);
                for (qsizetype i : rows(cousins))
                    ids << b.add(cousins[i], MaternalKey::sibling(j, RecordLayout::firstCousinIndex + i),
                        Sex::Unknown, true);
            }
            auntIds << ids;
        }
        // The maternal grandparents take the mother and her siblings as children, as on the
        // father's side.
        b.family(maternalGrandFather, maternalGrandMother, motherAndSiblings);
        for (const QStringList& ids : auntIds) {
            if (ids.size() > 1)
                b.marriedCouple(ids[0], ids[1], ids.mid(2));
        }
    }

    Output out;
    // The header declares UTF-8, matching the toUtf8() encoding used for every line.
    out.line(0, QStringLiteral("HEAD"));
    out.line(1, QStringLiteral("GEDC"));
    out.line(2, QStringLiteral("VERS"), QStringLiteral("5.5.1"));
    out.line(2, QStringLiteral("FORM"), QStringLiteral("LINEAGE-LINKED"));
    out.line(1, QStringLiteral("CHAR"), QStringLiteral("UTF-8"));
    out.line(1, QStringLiteral("SOUR"), QStringLiteral("KINVORA_TREE"));
    out.line(2, QStringLiteral("VERS"), options.version);
    out.line(2, QStringLiteral("NAME"), QStringLiteral("Kinvora Tree"));
    if (options.date.isValid()) {
        // Indexed by month() - 1, since QDate months run from 1 to 12.
        static const char* const months[]
            = { "JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC" };
        out.line(1, QStringLiteral("DATE"),
            QStringLiteral("%1 %2 %3")
                .arg(options.date.day())
                .arg(QLatin1String(months[options.date.month() - 1]))
                .arg(options.date.year()));
    }
    // The SUBM pointer names the U1 record written right after it.
    out.line(1, QStringLiteral("SUBM"), QStringLiteral("@U1@"));
    out.record(QStringLiteral("U1"), QStringLiteral("SUBM"));
    out.line(1, QStringLiteral("NAME"), QStringLiteral("Kinvora Tree"));
    // People are written in position order, so each ID matches its index, and dates are found
    // under the same ID.
    for (qsizetype i = 0; i < b.people.size(); ++i)
        writePerson(out, Builder::personId(i), b.people[i], b.datesById.value(Builder::personId(i)));
    for (qsizetype i = 0; i < b.families.size(); ++i) {
        const Family& f = b.families[i];
        out.record(Builder::familyId(i), QStringLiteral("FAM"));
        if (!f.husband.isEmpty())
            out.line(1, QStringLiteral("HUSB"), u'@' + f.husband + u'@');
        if (!f.wife.isEmpty())
            out.line(1, QStringLiteral("WIFE"), u'@' + f.wife + u'@');
        for (const QString& c : f.children)
            out.line(1, QStringLiteral("CHIL"), u'@' + c + u'@');
    }
    // TRLR closes the file; readers may take a file without it as cut short.
    out.line(0, QStringLiteral("TRLR"));
    return out.bytes;
}

} // namespace GedcomWriter
