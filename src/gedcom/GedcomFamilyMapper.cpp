/*
 * Builds one person's family chart from parsed GEDCOM data: the person, the parents, the siblings,
 * the father's parents and his brothers and sisters, the first spouse and children, and then the
 * mother's side in the same way. map checks the index and hands the work to a Mapper that is used
 * for one run. run fills a GedcomImport step by step, and its helpers share that import, its notes
 * and a list of missing pointers. Each group of people placed joins a set that later lists of
 * children leave out. Where the forms need a name that the file lacks, unknownName is written and
 * a note says so.
 */
#include "gedcom/GedcomFamilyMapper.h"
#include "gedcom/GedcomPeople.h"

#include "core/PersonKey.h"
#include "core/RecordLayout.h"

#include <QCoreApplication>
#include <QSet>

#include <algorithm>
#include <functional>

namespace {

// Messages here are translated under the context GedcomFamilyMapper; n picks the plural form of a
// %n string.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("GedcomFamilyMapper", text, disambiguation, n);
}

using Person = GedcomIndividual;
using Family = GedcomFamily;

// Caps taken from the record layout. Any brothers and sisters of a parent, or children of an
// uncle, beyond these caps are cut off and named in a note.
constexpr qsizetype chartUncles = RecordLayout::maxUncles;
constexpr qsizetype chartCousins = RecordLayout::maxCousins;
// How many missing-pointer entries the closing note lists before it adds an ellipsis.
constexpr qsizetype listedInNote = 5;

// Wraps an ID in the @ signs that GEDCOM puts around cross-references, for example I1 -> @I1@.
QString ref(const QString& id)
{
    return u'@' + id + u'@';
}

// A person as notes name them: "Ann Smith (@I3@)", or only "@I3@" when the file gives no name.
QString label(Person person)
{
    return person.name().isEmpty() ? ref(person.id())
                                   : person.name() + QStringLiteral(" (") + ref(person.id()) + u')';
}

// The people a note names: the first few, then how many more, so a family of
// thousands still gives a note one can read.
QString nameList(const QList<Person>& people)
{
    constexpr qsizetype shown = 20;
    QStringList names;
    for (qsizetype i = 0; i < people.size() && i < shown; ++i)
        names << label(people[i]);
    QString list = names.join(QStringLiteral(", "));
    // For example, 25 people give 20 labels followed by " and 5 more".
    if (people.size() > shown)
        list += tr(" and %1 more").arg(people.size() - shown);
    return list;
}

// run moves m_import out, so each Mapper serves a single run; map builds a fresh one for each
// call.
class Mapper {
public:
    // Holds a reference to data, so the data must outlive the Mapper.
    explicit Mapper(const GedcomData& data)
        : m_data(data)
    {
    }

    // The order is fixed: the parents and siblings, then the father's side, the record rows, the
    // spouse and children, then the mother's side. The missing-pointer note is added last, after
    // every look-up has had its chance to add to m_missing.
    GedcomImport run(qsizetype index)
    {
        Person self = m_data.individualAt(index);
        Family birth = birthFamily(self);
        // partner takes the first listed husband, or wife, who exists in the file; any later ones
        // are ignored.
        Person father = birth ? partner(birth.husbands(), birth) : Person();
        Person mother = birth ? partner(birth.wives(), birth) : Person();
        // A person recorded as their own parent is a cycle. The link is noted and cleared, so that
        // self is not drawn in a parent row as well.
        if (father == self || mother == self) {
            cycle(self);
            if (father == self)
                father = {};
            if (mother == self)
                mother = {};
        }
        // An absent parent is an empty Person, so it is removed and the set holds only real
        // people.
        QSet<Person> ancestors { self, father, mother };
        ancestors.remove({});
        // Siblings are the birth family's other children. Self and the parents are left out, and a
        // parent listed as a child is noted as a cycle.
        QList<Person> siblings = birth ? childrenOf(birth, ancestors) : QList<Person>();
        byBirthYear(siblings);

        Family fatherBirth = father ? birthFamily(father) : Family();
        Person grandFather = fatherBirth ? partner(fatherBirth.husbands(), fatherBirth) : Person();
        Person grandMother = fatherBirth ? partner(fatherBirth.wives(), fatherBirth) : Person();
        // A grandparent who is self, the father or the mother closes a loop; it is noted and
        // cleared so that the grandparent row stays empty.
        for (Person* grandParent : { &grandFather, &grandMother }) {
            if (*grandParent && ancestors.contains(*grandParent)) {
                cycle(*grandParent);
                *grandParent = {};
            }
        }
        // Looks for deeper loops that the direct checks above cannot see.
        ownAncestorCheck(self);

        QSet<Person> older { self, father, mother, grandFather, grandMother };
        older.remove({});
        // The father's brothers and sisters are his birth family's children minus everyone placed
        // so far. If there are n of them and n exceeds the cap c, the first c by birth year are
        // kept and the other n−c are named in the note.
        QList<Person> uncles = fatherBirth ? childrenOf(fatherBirth, older) : QList<Person>();
        byBirthYear(uncles);
        if (uncles.size() > chartUncles) {
            m_import.notes.append(
                tr("The chart draws %1 of the father's %2 brothers and sisters; left out: %3.")
                    .arg(chartUncles)
                    .arg(uncles.size())
                    .arg(nameList(uncles.mid(chartUncles))));
            uncles.resize(chartUncles);
        }

        FamilyRecord& record = m_import.record;
        // Rows must exist before setName writes to them. Sibling k lives at firstSiblingRow + k.
        // The call is repeated below once a spouse family and its children are known.
        record.addRows(siblings.size(), false, 0);
        // Only self and the spouse are given a role, so only their rows are filled with
        // unknownName when empty; an empty parent or grandparent row stays empty unless the check
        // further down fills it.
        setName(FamilyRecord::selfRow, self, tr("the chosen person"));
        setName(FamilyRecord::fatherRow, father);
        setName(FamilyRecord::motherRow, mother);
        setName(FamilyRecord::grandFatherRow, grandFather);
        setName(FamilyRecord::grandMotherRow, grandMother);
        for (qsizetype k = 0; k < siblings.size(); ++k)
            setName(FamilyRecord::firstSiblingRow + k, siblings[k]);

        // Only the first spouse family is charted. Its children leave out the older people, so a
        // parent or self listed as a child does not appear again.
        if (Family own = firstSpouseFamily(self)) {
            Person spouse = otherPartner(own, self);
            QList<Person> children = childrenOf(own, older);
            record.addRows(siblings.size(), true, children.size());
            const qint64 firstChild = record.firstChildRow();
            // Child k is written to firstChild + k.
            for (qsizetype k = 0; k < children.size(); ++k)
                setName(firstChild + k, children[k]);
            // The role is always given, so a family with no other partner, or one whose partner
            // has no name, still gets its spouse row filled with unknownName and a note.
            setName(record.spouseRow(), spouse, tr("the spouse of %1").arg(label(self)));
        }

        // Father's siblings need a father beside them; grandparents need one above him.
        const bool fatherNeeded = !record.kinvoraVal[FamilyRecord::grandFatherRow].isEmpty()
            || !record.kinvoraVal[FamilyRecord::grandMotherRow].isEmpty() || !uncles.isEmpty();
        // A father is filled in only when something hangs on him, such as a grandparent or an
        // uncle.
        if (fatherNeeded && record.kinvoraVal[FamilyRecord::fatherRow].isEmpty())
            fillUnknown(FamilyRecord::fatherRow, tr("the father of %1").arg(label(self)));

        const QString fatherSide = tr("a brother or sister of the father");
        // keyOf turns an index inside entry j into the PersonKey under which that person's photo
        // and dates are stored.
        for (qsizetype j = 0; j < uncles.size(); ++j)
            record.finalArraySibling.append(uncleEntry(
                uncles[j], older, fatherSide, [j](qsizetype k) { return PersonKey::uncle(j, k); }));

        // The mother's siblings also leave out the father's siblings, so a person listed on both
        // sides is drawn only on the father's side.
        mapMotherSide(self, mother, older + QSet<Person>(uncles.begin(), uncles.end()));

        // For example, 7 missing pointers list the first 5, then "…", and %n reads 7.
        if (!m_missing.isEmpty()) {
            QStringList shown = m_missing.mid(0, listedInNote);
            if (m_missing.size() > listedInNote)
                shown << tr("…");
            m_import.notes.append(tr("%n pointer(s) to records that are not in the file were skipped: %1.",
                "", int(m_missing.size()))
                                      .arg(shown.join(QStringLiteral(", "))));
        }
        // The import is moved out, which leaves this Mapper's copy unusable for another run.
        return std::move(m_import);
    }

private:
    // The mother's birth family, as the father's: her parents, then her brothers and
    // sisters (none of the people already placed) with their first spouse and children.
    void mapMotherSide(Person self, Person mother, const QSet<Person>& placed)
    {
        // Without the mother's birth family nothing of her side is mapped.
        Family motherBirth = mother ? birthFamily(mother) : Family();
        if (!motherBirth)
            return;
        Person grandFather = partner(motherBirth.husbands(), motherBirth);
        Person grandMother = partner(motherBirth.wives(), motherBirth);
        for (Person* grandParent : { &grandFather, &grandMother }) {
            // Only self or the mother as her own parent counts as a cycle. A maternal grandparent
            // who is the father or a paternal grandparent is dropped without a note, because that
            // person is already drawn.
            if (*grandParent && placed.contains(*grandParent)) {
                // Her parent already stands elsewhere in the chart (self, a parent, a grandparent).
                if (*grandParent == self || *grandParent == mother)
                    cycle(*grandParent);
                *grandParent = {};
            }
        }
        // The maternal grandparents join the set, so neither of them is counted among her brothers
        // and sisters.
        QSet<Person> older = placed;
        older << grandFather << grandMother;
        older.remove({});
        // The mother herself is in older, so she is not counted among her own siblings.
        QList<Person> siblings = childrenOf(motherBirth, older);
        byBirthYear(siblings);
        if (siblings.size() > chartUncles) {
            m_import.notes.append(
                tr("The chart draws %1 of the mother's %2 brothers and sisters; left out: %3.")
                    .arg(chartUncles)
                    .arg(siblings.size())
                    .arg(nameList(siblings.mid(chartUncles))));
            siblings.resize(chartUncles);
        }
        MotherSide& side = m_import.motherSide;
        // The maternal grandparents go into MotherSide by name, not into record rows, and their
        // photos are keyed by MaternalKey.
        if (grandFather) {
            side.grandFather = grandFather.name();
            photo(MaternalKey::grandFather(), grandFather);
        }
        if (grandMother) {
            side.grandMother = grandMother.name();
            photo(MaternalKey::grandMother(), grandMother);
        }
        const QString motherSideRole = tr("a brother or sister of the mother");
        for (qsizetype j = 0; j < siblings.size(); ++j)
            side.siblings.append(uncleEntry(
                siblings[j], older, motherSideRole, [j](qsizetype k) { return MaternalKey::sibling(j, k); }));
        // Her side needs her in the chart.
        if (!side.isEmpty() && m_import.record.kinvoraVal[FamilyRecord::motherRow].isEmpty())
            fillUnknown(FamilyRecord::motherRow, tr("the mother of %1").arg(label(self)));
    }

    // Resolves a pointer to a person. When the file has no such person, the ID is recorded as
    // missing against the record that holds it, and an empty Person is returned.
    Person individual(const QString& id, const QString& from)
    {
        if (Person p = m_data.individual(id))
            return p;
        missing(id, from);
        return {};
    }

    // Does the same as individual, but for family pointers.
    Family family(const QString& id, const QString& from)
    {
        if (Family f = m_data.family(id))
            return f;
        missing(id, from);
        return {};
    }

    // Entries are deduplicated by their text and listed in the order first seen. The same ID
    // pointed to from two records therefore gives two entries.
    void missing(const QString& id, const QString& from)
    {
        const QString entry = tr("%1 (from %2)").arg(ref(id), ref(from));
        if (!m_missingSeen.contains(entry)) {
            m_missingSeen.insert(entry);
            m_missing.append(entry);
        }
    }

    // The FAMC marked as the birth family, else the first; pointers to missing
    // families count as absent.
    Family birthFamily(Person person)
    {
        // Pointers to missing families are recorded and skipped; each remaining link keeps its
        // pedigree value.
        QList<std::pair<Family, QString>> families;
        for (const auto& link : person.childOf()) {
            if (Family f = family(link.family, person.id()))
                families.append({ f, link.pedigree });
        }
        if (families.isEmpty())
            return {};
        // Only an exact "birth" pedigree is preferred; failing that, the first resolved link wins.
        auto birth = std::find_if(families.begin(), families.end(),
            [](const auto& f) { return f.second == QLatin1String("birth"); });
        Family chosen = birth != families.end() ? birth->first : families.first().first;
        // Two FAMC links to one family count once, so a child listed twice in the same family
        // brings no note.
        QSet<Family> distinct;
        for (const auto& f : families)
            distinct.insert(f.first);
        if (distinct.size() > 1)
            m_import.notes.append(tr("%1 is a child in %2 families; the chart shows the %3 family %4.")
                                      .arg(label(person))
                                      .arg(distinct.size())
                                      .arg(birth != families.end() ? tr("birth") : tr("first"))
                                      .arg(ref(chosen.id())));
        return chosen;
    }

    Family firstSpouseFamily(Person person)
    {
        QList<Family> families;
        QSet<Family> seen;
        for (const QString& id : person.spouseOf()) {
            // Duplicate FAMS pointers are dropped, so the count in the note is of distinct
            // families.
            if (Family f = family(id, person.id()); f && !seen.contains(f)) {
                seen.insert(f);
                families.append(f);
            }
        }
        if (families.isEmpty())
            return {};
        if (families.size() > 1) {
            // The partner named in the note is looked up without adding to m_missing.
            Person other = otherPartner(families.first(), person, false);
            m_import.notes.append(tr("%1 has %2 families; the chart shows the first, %3%4.")
                                      .arg(label(person))
                                      .arg(families.size())
                                      .arg(ref(families.first().id()))
                                      .arg(other ? tr(" with %1").arg(label(other)) : QString()));
        }
        return families.first();
    }

    // Returns an empty Person when no listed ID resolves, after recording each one that is
    // missing.
    Person partner(const QStringList& ids, Family family)
    {
        for (const QString& id : ids) {
            if (Person p = individual(id, family.id()))
                return p;
        }
        return {};
    }

    Person otherPartner(Family family, Person person, bool noteMissing = true)
    {
        // Husbands are searched before wives. The result is the first existing person other than
        // person, so a person listed twice in a family is skipped.
        for (const QStringList& ids : { family.husbands(), family.wives() }) {
            for (const QString& id : ids) {
                // With noteMissing false, the look-up goes straight to the data, and missing IDs
                // are not recorded.
                Person p = noteMissing ? individual(id, family.id()) : m_data.individual(id);
                if (p && p != person)
                    return p;
            }
        }
        return {};
    }

    // The family's children in CHIL order, each once, without the given people
    // (a parent listed as their own child is a cycle, noted).
    QList<Person> childrenOf(Family family, const QSet<Person>& leaveOut)
    {
        QList<Person> children;
        QSet<Person> seen;
        for (const QString& id : family.children()) {
            Person child = individual(id, family.id());
            // The seen check comes before leaveOut, so a child listed twice is judged once.
            if (!child || seen.contains(child))
                continue;
            seen.insert(child);
            // Only a left-out child who is also a partner in this same family is reported as a
            // cycle; other left-out people are skipped silently.
            if (leaveOut.contains(child)) {
                if (family.husbands().contains(child.id()) || family.wives().contains(child.id()))
                    cycle(child);
                continue;
            }
            children.append(child);
        }
        return children;
    }

    // Birth order when every one has a birth year; the file's order otherwise.
    static void byBirthYear(QList<Person>& people)
    {
        // For example, a single undated sibling keeps the file's order for all of them.
        // stable_sort keeps twins, who share a year, in the file's order.
        const bool allDated
            = std::all_of(people.begin(), people.end(), [](Person p) { return p.birthYear().has_value(); });
        if (allDated)
            std::stable_sort(people.begin(), people.end(),
                [](Person a, Person b) { return *a.birthYear() < *b.birthYear(); });
    }

    // Adds the note once per person, however many links reach that person.
    void cycle(Person person)
    {
        const QString note
            = tr("The file's families form a cycle: %1 is their own ancestor; that link was left out.")
                  .arg(label(person));
        if (!m_import.notes.contains(note))
            m_import.notes.append(note);
    }

    // Walks all of the person's ancestors once, to say so when the person is among them.
    void ownAncestorCheck(Person self)
    {
        // Each family is expanded once, which ends the walk even when links loop. takeLast makes
        // the walk depth-first. Looking up through m_data directly adds nothing to m_missing.
        QSet<Family> visited;
        QList<Person> queue { self };
        while (!queue.isEmpty()) {
            Person person = queue.takeLast();
            for (const auto& link : person.childOf()) {
                Family f = m_data.family(link.family);
                if (!f || visited.contains(f))
                    continue;
                visited.insert(f);
                for (const QStringList& ids : { f.husbands(), f.wives() }) {
                    for (const QString& id : ids) {
                        Person parent = m_data.individual(id);
                        // The text differs from the note written by cycle(), so the same person
                        // can be named by both.
                        if (parent == self) {
                            const QString note
                                = tr("The file's families form a cycle: %1 is their own ancestor.")
                                      .arg(label(self));
                            if (!m_import.notes.contains(note))
                                m_import.notes.append(note);
                        } else if (parent) {
                            queue.append(parent);
                        }
                    }
                }
            }
        }
    }

    // The photo and dates are stored even when the name is empty. The role only fills a row that
    // is still empty afterwards.
    void setName(qint64 row, Person person, const QString& roleForUnknown = QString())
    {
        if (person) {
            m_import.record.setName(row, person.name());
            photo(PersonKey::record(row), person);
        }
        if (!roleForUnknown.isEmpty() && m_import.record.kinvoraVal[row].isEmpty())
            fillUnknown(row, roleForUnknown);
    }

    // Every call appends its own note, even for a role that is already noted.
    void fillUnknown(qint64 row, const QString& role)
    {
        m_import.record.setName(row, GedcomFamilyMapper::unknownName);
        m_import.notes.append(tr("The file gives no name for %1; \"%2\" was written instead.")
                                  .arg(role, GedcomFamilyMapper::unknownName));
    }

    // An uncle or aunt of either side; `role` says whose brother or sister, keyOf names
    // the people of the entry.
    QStringList uncleEntry(Person uncle, const QSet<Person>& older, const QString& role,
        const std::function<QString(qsizetype)>& keyOf)
    {
        // The uncle's photo and dates are keyed before his name is checked, so a nameless uncle
        // still keeps them.
        QStringList entry = UncleEntry::make();
        entry[RecordLayout::uncleNameIndex] = uncle.name();
        photo(keyOf(RecordLayout::uncleNameIndex), uncle);
        if (entry[RecordLayout::uncleNameIndex].isEmpty()) {
            entry[RecordLayout::uncleNameIndex] = GedcomFamilyMapper::unknownName;
            m_import.notes.append(tr("The file gives no name for %1, %2; \"%3\" was written instead.")
                                      .arg(label(uncle), role, GedcomFamilyMapper::unknownName));
        }
        // Only the uncle's first spouse family counts; without one, the entry stays unmarried and
        // has no cousins.
        Family own = firstSpouseFamily(uncle);
        if (!own)
            return entry;
        UncleEntry::toggleMarried(entry);
        Person spouse = otherPartner(own, uncle);
        if (spouse) {
            entry[RecordLayout::uncleSpouseIndex] = spouse.name();
            photo(keyOf(RecordLayout::uncleSpouseIndex), spouse);
        }
        // The cousins leave out everyone older and the uncle himself.
        QList<Person> cousins = childrenOf(own, older + QSet<Person> { uncle });
        if (cousins.size() > chartCousins) {
            m_import.notes.append(tr("The chart draws %1 of the %2 children of %3; left out: %4.")
                                      .arg(chartCousins)
                                      .arg(cousins.size())
                                      .arg(label(uncle), nameList(cousins.mid(chartCousins))));
            cousins.resize(chartCousins);
        }
        bool anyNamed = false;
        for (qsizetype k = 0; k < cousins.size(); ++k) {
            // The first cousin goes into the slot the entry starts with; each further cousin needs
            // addCousin first.
            if (k > 0)
                UncleEntry::addCousin(entry);
            entry[RecordLayout::firstCousinIndex + k] = cousins[k].name();
            anyNamed = anyNamed || !cousins[k].name().isEmpty();
            photo(keyOf(RecordLayout::firstCousinIndex + k), cousins[k]);
        }
        // The spouse is filled with unknownName only when some cousin is named; nameless children
        // alone leave the spouse slot empty.
        if (anyNamed && entry[RecordLayout::uncleSpouseIndex].isEmpty()) {
            entry[RecordLayout::uncleSpouseIndex] = GedcomFamilyMapper::unknownName;
            m_import.notes.append(
                tr("The file gives no name for the spouse of %1; \"%2\" was written instead.")
                    .arg(label(uncle), GedcomFamilyMapper::unknownName));
        }
        return entry;
    }

    // The person's photo and life years, under the key of their place in the family.
    void photo(const QString& key, Person person)
    {
        // Dates are stored only when there is at least one year to store.
        const LifeDates dates = GedcomPeople::lifeDates(person);
        if (!dates.isEmpty())
            m_import.lifeDates.insert(key, dates);
        QString file = person.photo();
        // The person's own photo wins. Otherwise the first media ID that maps to a file in
        // mediaFiles is used.
        for (qsizetype i = 0; file.isEmpty() && i < person.mediaIds().size(); ++i)
            file = m_data.mediaFiles.value(person.mediaIds()[i]);
        if (!file.isEmpty())
            m_import.photos.append({ key, file });
    }

    // m_data is borrowed, not owned.
    const GedcomData& m_data;
    GedcomImport m_import;
    // m_missing keeps the order for the note, and m_missingSeen rejects repeated entries.
    QStringList m_missing;
    QSet<QString> m_missingSeen;
};

} // namespace

namespace GedcomFamilyMapper {

GedcomImport map(const GedcomData& data, qsizetype person)
{
    // An index out of range gives an empty import, with no notes.
    if (person < 0 || person >= data.individuals().size())
        return {};
    return Mapper(data).run(person);
}

} // namespace GedcomFamilyMapper
