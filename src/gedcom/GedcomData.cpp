/*
 * Reads the columns GedcomDataBuilder fills, for the handles GedcomIndividual and GedcomFamily:
 * each accessor looks up its row m_index in a column or side table of the shared GedcomData and
 * turns ID numbers back into text through m_ids. A column that was never made reads as none, and
 * link rows are found by binary search.
 */
#include "gedcom/GedcomData.h"

#include <algorithm>

namespace {

// The rows of one person, in a column sorted by person.
template <typename Row> std::pair<const Row*, const Row*> rowsOf(const std::vector<Row>& rows, qint32 person)
{
    // The builder appends rows in person order, so one person's rows form a single run:
    // lower_bound finds its start and the scan below finds its end. A person without links gets an
    // empty range.
    const auto from = std::lower_bound(
        rows.begin(), rows.end(), person, [](const Row& row, qint32 p) { return row.person < p; });
    auto to = from;
    while (to != rows.end() && to->person == person)
        ++to;
    return { rows.data() + (from - rows.begin()), rows.data() + (to - rows.begin()) };
}

} // namespace

std::optional<int> GedcomData::year(
    const std::vector<qint16>& years, const QHash<qint32, int>& aside, qint32 i) const
{
    // The column is made only once some person has a year, so an empty column means nobody has
    // one.
    if (years.empty())
        return std::nullopt;
    const qint16 y = years[i];
    if (y == noYear)
        return std::nullopt;
    // Set for years outside the inline range: 1850 is kept in the column itself, while -40000 is
    // kept in the side table.
    if (y == yearAside)
        return aside.value(i);
    return y;
}

QStringList GedcomData::idList(const std::vector<qint32>& refs, quint32 from, quint32 to) const
{
    QStringList out;
    out.reserve(to - from);
    for (quint32 i = from; i < to; ++i)
        out.append(m_ids.text(refs[i]));
    return out;
}

GedcomIndividual GedcomData::individual(QStringView id) const
{
    const qsizetype i = individualIndex(id);
    return i < 0 ? GedcomIndividual() : individualAt(i);
}

GedcomFamily GedcomData::family(QStringView id) const
{
    const qsizetype i = familyIndex(id);
    return i < 0 ? GedcomFamily() : familyAt(i);
}

qsizetype GedcomData::individualIndex(QStringView id) const
{
    const qint32 r = m_ids.find(id);
    // Each ID number has an entry, which is -1 unless a person carries that ID, so a family's ID
    // finds no person.
    return r < 0 ? -1 : m_personOfId[r];
}

qsizetype GedcomData::familyIndex(QStringView id) const
{
    return m_familyOfId.value(m_ids.find(id), -1);
}

QString GedcomIndividual::id() const
{
    return m_data->m_ids.text(m_data->m_personId[m_index]);
}

QString GedcomIndividual::name() const
{
    if (m_data->m_nameStart.empty())
        return QString();
    // finish() adds a closing offset. For the names Ann and Bo the starts are 0, 3, 5, so person 1
    // reads bytes 3 to 5.
    const quint32 from = m_data->m_nameStart[m_index];
    const quint32 to = m_data->m_nameStart[m_index + 1];
    return QString::fromUtf8(m_data->m_names.data() + from, to - from);
}

QChar GedcomIndividual::sex() const
{
    return m_data->m_sex.empty() ? QChar() : QChar(m_data->m_sex[m_index]);
}

std::optional<int> GedcomIndividual::birthYear() const
{
    return m_data->year(m_data->m_birth, m_data->m_birthAside, m_index);
}

std::optional<int> GedcomIndividual::deathYear() const
{
    return m_data->year(m_data->m_death, m_data->m_deathAside, m_index);
}

QList<GedcomIndividual::ChildLink> GedcomIndividual::childOf() const
{
    const auto [from, to] = rowsOf(m_data->m_childOf, m_index);
    QList<ChildLink> out;
    out.reserve(to - from);
    for (auto row = from; row != to; ++row)
        out.append({ m_data->m_ids.text(row->family), m_data->m_pedigrees[row->pedigree] });
    return out;
}

QStringList GedcomIndividual::spouseOf() const
{
    const auto [from, to] = rowsOf(m_data->m_spouseOf, m_index);
    QStringList out;
    out.reserve(to - from);
    for (auto row = from; row != to; ++row)
        out.append(m_data->m_ids.text(row->family));
    return out;
}

QString GedcomIndividual::photo() const
{
    return m_data->m_photos.value(m_index);
}

QStringList GedcomIndividual::mediaIds() const
{
    return m_data->m_mediaIds.value(m_index);
}

QString GedcomFamily::id() const
{
    return m_data->m_ids.text(m_data->m_familyId[m_index]);
}

QStringList GedcomFamily::husbands() const
{
    return m_data->idList(m_data->m_members, m_data->m_husbandsStart[m_index], m_data->m_wivesStart[m_index]);
}

QStringList GedcomFamily::wives() const
{
    return m_data->idList(m_data->m_members, m_data->m_wivesStart[m_index], m_data->m_childrenStart[m_index]);
}

QStringList GedcomFamily::children() const
{
    // The closing entry that finish() adds ends the last family. With a husband, a wife and two
    // children, husbandsStart is 0, 4, wivesStart is 1 and childrenStart is 2, so the children are
    // members 2 and 3.
    return m_data->idList(
        m_data->m_members, m_data->m_childrenStart[m_index], m_data->m_husbandsStart[m_index + 1]);
}
