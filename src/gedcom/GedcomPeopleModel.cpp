/*
 * A flat list model over shared GedcomData, with one row per individual. A row shows the name, or
 * the given placeholder, with life years; the ID as its tooltip; and the person's index under
 * individualRole. setPeople resets the model together with its cache of year captions.
 */
#include "gedcom/GedcomPeopleModel.h"

#include "gedcom/GedcomPeople.h"

#include <climits>

GedcomPeopleModel::GedcomPeopleModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void GedcomPeopleModel::setPeople(std::shared_ptr<const GedcomData> data, const QString& noName)
{
    // The cache is cleared inside the reset, so no view reads captions belonging to the old data.
    beginResetModel();
    m_data = std::move(data);
    m_noName = noName;
    m_years.clear();
    endResetModel();
}

int GedcomPeopleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_data ? 0 : int(m_data->individuals().size());
}

QVariant GedcomPeopleModel::data(const QModelIndex& index, int role) const
{
    // Rows are checked against rowCount(), so an index left over from older data returns nothing.
    if (!m_data || index.parent().isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const GedcomIndividual person = m_data->individualAt(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const QString name = person.name();
        QString text = name.isEmpty() ? m_noName : name;
        const QString years = yearsOf(person);
        if (!years.isEmpty())
            text += QStringLiteral("  ") + years;
        return text;
    }
    case Qt::ToolTipRole:
        return QString(u'@' + person.id() + u'@');
    case individualRole:
        return QVariant::fromValue(person.index());
    default:
        return {};
    }
}

QString GedcomPeopleModel::yearsOf(const GedcomIndividual& person) const
{
    // A person with no years at all is never cached.
    const std::optional<int> born = person.birthYear(), died = person.deathYear();
    if (!born && !died)
        return QString();
    // INT_MIN stands for no year: no date gives it.
    const std::pair<int, int> key { born.value_or(INT_MIN), died.value_or(INT_MIN) };
    // The cache is keyed by the pair of years, not by the person, so people with the same years
    // share one caption.
    auto it = m_years.constFind(key);
    if (it != m_years.constEnd())
        return *it;
    // Once the cap is reached, the whole cache is dropped and refilled as rows are shown.
    constexpr qsizetype kept = 1 << 16; // pairs of years spread wide cannot grow it without end
    if (m_years.size() >= kept)
        m_years.clear();
    return *m_years.insert(key, GedcomPeople::lifeYears(person));
}
