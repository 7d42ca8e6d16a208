/*
 * Fills GedcomData's columns as the reader walks the file: each add starts a row, and the setters
 * write into the last person's row. The name, sex and year columns are made on first use and are
 * then padded for every later person. A family's members are buffered and laid out when the next
 * record starts or when finish() closes the data.
 */
#include "gedcom/GedcomDataBuilder.h"

#include <limits>

void GedcomDataBuilder::reserveFor(qint64 fileBytes)
{
    // Room reserved but never written costs address space, not memory. The
    // estimates are generous (a record without content takes a dozen bytes, a dense
    // person some hundred), so a large file's columns are seldom copied to grow,
    // which for a moment would hold them twice.
    const auto records = size_t(fileBytes / 16);
    // A 16,000,000-byte file reserves 1,000,000 records, 666,666 people and 100,000 families, plus
    // one extra husband start for finish()'s closing entry.
    const auto people = size_t(fileBytes / 24);
    const auto families = size_t(fileBytes / 160);
    GedcomData& d = m_data;
    d.m_ids.reserve(records, size_t(fileBytes / 3));
    d.m_personOfId.reserve(records);
    d.m_personId.reserve(people);
    d.m_familyId.reserve(families);
    d.m_husbandsStart.reserve(families + 1);
    d.m_wivesStart.reserve(families);
    d.m_childrenStart.reserve(families);
}

qint32 GedcomDataBuilder::ref(QStringView id)
{
    const qint32 r = m_data.m_ids.intern(id);
    // A number one past the end is an ID seen for the first time. Its -1 entry keeps one entry per
    // ID number, which individualIndex indexes directly.
    if (size_t(r) == m_data.m_personOfId.size())
        m_data.m_personOfId.push_back(-1);
    return r;
}

void GedcomDataBuilder::addIndividual(QStringView id)
{
    closeFamily();
    GedcomData& d = m_data;
    const auto index = qint32(d.m_personId.size());
    const qint32 r = id.isEmpty() ? -1 : ref(id);
    // Only the first person of an ID is found by it. A person without an ID gets -1 and is never
    // found.
    if (r >= 0 && d.m_personOfId[r] < 0)
        d.m_personOfId[r] = index;
    d.m_personId.push_back(r);
    // Columns already made get this person's empty entry, so they stay as long as m_personId.
    if (!d.m_nameStart.empty())
        d.m_nameStart.push_back(quint32(d.m_names.size()));
    if (!d.m_sex.empty())
        d.m_sex.push_back(0);
    if (!d.m_birth.empty())
        d.m_birth.push_back(GedcomData::noYear);
    if (!d.m_death.empty())
        d.m_death.push_back(GedcomData::noYear);
}

void GedcomDataBuilder::setName(const QString& name)
{
    std::vector<quint32>& starts = m_data.m_nameStart;
    if (starts.empty()) {
        if (name.isEmpty())
            return;
        // Everyone before had no name: each starts and ends at 0.
        starts.assign(m_data.m_personId.size(), 0);
    }
    // The name is the last thing in the block, so it can be replaced.
    std::vector<char>& names = m_data.m_names;
    // Precondition: a person has been added. With Ann at 0 and the last start at 3, setting Bo
    // twice still leaves the block 5 bytes long.
    names.resize(starts.back());
    const QByteArray utf8 = name.toUtf8();
    names.insert(names.end(), utf8.cbegin(), utf8.cend());
}

void GedcomDataBuilder::setSex(QChar sex)
{
    if (m_data.m_sex.empty()) {
        if (sex.isNull())
            return;
        m_data.m_sex.assign(m_data.m_personId.size(), 0);
    }
    m_data.m_sex.back() = sex.unicode();
}

void GedcomDataBuilder::setYear(
    std::vector<qint16>& years, QHash<qint32, int>& aside, std::optional<int> year)
{
    // Cleared first, so a replaced year leaves no stale side entry.
    aside.remove(lastPerson());
    if (years.empty()) {
        if (!year)
            return;
        years.assign(m_data.m_personId.size(), GedcomData::noYear);
    }
    if (!year) {
        years.back() = GedcomData::noYear;
    } else if (*year > GedcomData::yearAside && *year <= std::numeric_limits<qint16>::max()) {
        years.back() = qint16(*year);
    } else {
        years.back() = GedcomData::yearAside;
        aside.insert(lastPerson(), *year);
    }
}

void GedcomDataBuilder::setBirthYear(std::optional<int> year)
{
    setYear(m_data.m_birth, m_data.m_birthAside, year);
}

void GedcomDataBuilder::setDeathYear(std::optional<int> year)
{
    setYear(m_data.m_death, m_data.m_deathAside, year);
}

void GedcomDataBuilder::addChildOf(QStringView family)
{
    m_data.m_childOf.push_back({ lastPerson(), ref(family), 0 });
}

void GedcomDataBuilder::setPedigree(const QString& pedigree)
{
    // Each new value gets the next index after the empty 0, so birth, adopted, birth gives 1, 2,
    // 1.
    qint32 r = 0;
    if (!pedigree.isEmpty()) {
        auto it = m_pedigreeRefs.constFind(pedigree);
        if (it == m_pedigreeRefs.constEnd()) {
            it = m_pedigreeRefs.insert(pedigree, qint32(m_data.m_pedigrees.size()));
            m_data.m_pedigrees.append(pedigree);
        }
        r = *it;
    }
    // Sets the row that the last addChildOf added.
    m_data.m_childOf.back().pedigree = r;
}

void GedcomDataBuilder::addSpouseOf(QStringView family)
{
    m_data.m_spouseOf.push_back({ lastPerson(), ref(family) });
}

void GedcomDataBuilder::addMediaId(const QString& id)
{
    m_data.m_mediaIds[lastPerson()].append(id);
}

bool GedcomDataBuilder::hasPhoto() const
{
    return m_data.m_photos.contains(lastPerson());
}

void GedcomDataBuilder::setPhoto(const QString& file)
{
    if (file.isEmpty())
        m_data.m_photos.remove(lastPerson());
    else
        m_data.m_photos.insert(lastPerson(), file);
}

void GedcomDataBuilder::addFamily(QStringView id)
{
    closeFamily();
    GedcomData& d = m_data;
    const auto index = qint32(d.m_familyId.size());
    const qint32 r = id.isEmpty() ? -1 : ref(id);
    if (r >= 0 && !d.m_familyOfId.contains(r))
        d.m_familyOfId.insert(r, index);
    d.m_familyId.push_back(r);
    m_familyOpen = true;
}

void GedcomDataBuilder::addHusband(QStringView id)
{
    // Held until closeFamily lays out all three kinds together.
    m_husbands.push_back(ref(id));
}

void GedcomDataBuilder::addWife(QStringView id)
{
    m_wives.push_back(ref(id));
}

void GedcomDataBuilder::addChild(QStringView id)
{
    m_children.push_back(ref(id));
}

// A family's lines come in any order; its members are laid out by kind once it ends.
void GedcomDataBuilder::closeFamily()
{
    if (!m_familyOpen)
        return;
    m_familyOpen = false;
    GedcomData& d = m_data;
    // A husband, a wife and two children added at members size 0 give starts 0, 1, 2 and leave
    // members at size 4.
    d.m_husbandsStart.push_back(quint32(d.m_members.size()));
    d.m_members.insert(d.m_members.end(), m_husbands.begin(), m_husbands.end());
    d.m_wivesStart.push_back(quint32(d.m_members.size()));
    d.m_members.insert(d.m_members.end(), m_wives.begin(), m_wives.end());
    d.m_childrenStart.push_back(quint32(d.m_members.size()));
    d.m_members.insert(d.m_members.end(), m_children.begin(), m_children.end());
    m_husbands.clear();
    m_wives.clear();
    m_children.clear();
}

GedcomData GedcomDataBuilder::finish()
{
    closeFamily();
    GedcomData& d = m_data;
    if (!d.m_nameStart.empty())
        d.m_nameStart.push_back(quint32(d.m_names.size()));
    // Ends the last family's children, as the closing name start ends the last name.
    d.m_husbandsStart.push_back(quint32(d.m_members.size()));
    // The data is reset, and the pedigree numbers, which index the moved list, are dropped so the
    // builder starts over empty.
    GedcomData out = std::move(m_data);
    m_data = GedcomData();
    m_pedigreeRefs.clear();
    return out;
}
