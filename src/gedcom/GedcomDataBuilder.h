#pragma once

#include "gedcom/GedcomData.h"

#include <QStringView>

#include <optional>

// Fills GedcomData a record at a time, in file order: the person or family last
// added takes what follows until the next one is added.
class GedcomDataBuilder {
public:
    // Room for the records of a file of this many bytes, so the columns seldom move.
    void reserveFor(qint64 fileBytes);

    void addIndividual(QStringView id);
    void setName(const QString& name);
    void setSex(QChar sex);
    void setBirthYear(std::optional<int> year);
    void setDeathYear(std::optional<int> year);
    void addChildOf(QStringView family);
    void setPedigree(const QString& pedigree); // of the last FAMC
    void addSpouseOf(QStringView family);
    void addMediaId(const QString& id);
    bool hasPhoto() const;
    void setPhoto(const QString& file);

    void addFamily(QStringView id);
    void addHusband(QStringView id);
    void addWife(QStringView id);
    void addChild(QStringView id);

    GedcomData& data() { return m_data; }
    // Closes the last record; the builder is empty afterwards.
    GedcomData finish();

private:
    qint32 ref(QStringView id);
    void closeFamily();
    void setYear(std::vector<qint16>& years, QHash<qint32, int>& aside, std::optional<int> year);
    qint32 lastPerson() const { return qint32(m_data.m_personId.size()) - 1; }

    GedcomData m_data;
    QHash<QString, qint32> m_pedigreeRefs;
    // The open family's members, until it is closed.
    std::vector<qint32> m_husbands;
    std::vector<qint32> m_wives;
    std::vector<qint32> m_children;
    bool m_familyOpen = false;
};
