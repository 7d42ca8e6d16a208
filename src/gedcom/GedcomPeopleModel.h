#pragma once

#include "gedcom/GedcomData.h"

#include <QAbstractListModel>
#include <QHash>

#include <memory>
#include <utility>

// The people of a GEDCOM file as a list, one row a person, each row's text made
// when it is asked for: a file of a million people lists them without a million
// items held beside the data.
class GedcomPeopleModel : public QAbstractListModel {
public:
    // The person's index in GedcomData::individuals(), as a qsizetype.
    static constexpr int individualRole = Qt::UserRole + 1;

    explicit GedcomPeopleModel(QObject* parent = nullptr);

    // noName stands where a person has no name.
    void setPeople(std::shared_ptr<const GedcomData> data, const QString& noName);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Display: "name  years"; tool tip: "@ID@"; individualRole: the index.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QString yearsOf(const GedcomIndividual& person) const;

    std::shared_ptr<const GedcomData> m_data;
    QString m_noName;
    // The years shown for each pair of birth and death years met so far: a search
    // asks for every row's text, and most people share their pair with others.
    mutable QHash<std::pair<int, int>, QString> m_years;
};
