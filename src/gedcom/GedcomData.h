#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What the importer keeps of a GEDCOM file: people, families and the links between
// them. Pointers are cross-reference IDs without their @ signs; a pointer to a
// record that does not exist stays as written and is skipped where it is used.
struct GedcomIndividual {
    struct ChildLink {
        QString family;
        QString pedigree; // PEDI, lower case; empty when not given
    };

    QString id;
    QString name; // first NAME, cleaned; empty when none
    QChar sex; // M, F, U, X; null when not given
    std::optional<int> birthYear; // from the first BIRT's DATE
    std::optional<int> deathYear; // from the first DEAT's DATE
    QList<ChildLink> childOf; // FAMC, in file order
    QStringList spouseOf; // FAMS, in file order
    QString photo; // FILE of the first OBJE that has one, as written
    QStringList mediaIds; // OBJE pointers, for a photo kept in an OBJE record
};

struct GedcomFamily {
    QString id;
    QStringList husbands; // HUSB (one in a well-formed file)
    QStringList wives; // WIFE
    QStringList children; // CHIL, in file order
};

struct GedcomData {
    QString version; // GEDC VERS; empty when the header has none
    QString encoding; // the character set the file was read in
    QString homePerson; // the person the header names as the submitter's own
    QList<GedcomIndividual> individuals;
    QList<GedcomFamily> families;
    QHash<QString, qsizetype> individualIndex;
    QHash<QString, qsizetype> familyIndex;
    QHash<QString, QString> mediaFiles; // OBJE record -> its first FILE
    QStringList notes; // what the reader had to work around

    const GedcomIndividual* individual(const QString& id) const
    {
        auto it = individualIndex.constFind(id);
        return it == individualIndex.constEnd() ? nullptr : &individuals[*it];
    }
    const GedcomFamily* family(const QString& id) const
    {
        auto it = familyIndex.constFind(id);
        return it == familyIndex.constEnd() ? nullptr : &families[*it];
    }
};
