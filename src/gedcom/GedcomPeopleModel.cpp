#include "gedcom/GedcomPeopleModel.h"

#include "gedcom/GedcomPeople.h"

GedcomPeopleModel::GedcomPeopleModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void GedcomPeopleModel::setPeople(std::shared_ptr<const GedcomData> data, const QString& noName)
{
    beginResetModel();
    m_data = std::move(data);
    m_noName = noName;
    endResetModel();
}

int GedcomPeopleModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() || !m_data ? 0 : int(m_data->individuals().size());
}

QVariant GedcomPeopleModel::data(const QModelIndex& index, int role) const
{
    if (!m_data || index.parent().isValid() || index.row() < 0 || index.row() >= rowCount())
        return {};
    const GedcomIndividual person = m_data->individualAt(index.row());
    switch (role) {
    case Qt::DisplayRole: {
        const QString name = person.name();
        QString text = name.isEmpty() ? m_noName : name;
        const QString years = GedcomPeople::lifeYears(person);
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
