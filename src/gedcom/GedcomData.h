#pragma once

#include "gedcom/GedcomIds.h"

#include <QChar>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <type_traits>
#include <vector>

class GedcomData;

// What the handles of a person and of a family share: the file's data they point
// into and their row in it. A default handle points at nothing.
template <typename Self> class GedcomHandle {
public:
    explicit operator bool() const { return m_data != nullptr; }
    qsizetype index() const { return m_index; }

    friend bool operator==(const Self& a, const Self& b)
    {
        const GedcomHandle& x = a;
        const GedcomHandle& y = b;
        return x.m_data == y.m_data && x.m_index == y.m_index;
    }
    friend bool operator!=(const Self& a, const Self& b) { return !(a == b); }
    friend size_t qHash(const Self& handle, size_t seed = 0) { return qHash(handle.index(), seed); }

protected:
    GedcomHandle() = default;
    GedcomHandle(const GedcomData* data, qint32 index)
        : m_data(data)
        , m_index(index)
    {
    }

    const GedcomData* m_data = nullptr;
    qint32 m_index = -1;
};

// One person of a GEDCOM file, as a handle into the file's data (valid while the
// data lives and is not moved); a default handle is no one.
class GedcomIndividual : public GedcomHandle<GedcomIndividual> {
public:
    struct ChildLink {
        QString family;
        QString pedigree; // PEDI, lower case; empty when not given
    };

    GedcomIndividual() = default;

    QString id() const; // empty when the record has none
    QString name() const; // first NAME, cleaned; empty when none
    QChar sex() const; // M, F, U, X; null when not given
    std::optional<int> birthYear() const; // from the first BIRT's DATE
    std::optional<int> deathYear() const; // from the first DEAT's DATE
    QList<ChildLink> childOf() const; // FAMC, in file order
    QStringList spouseOf() const; // FAMS, in file order
    QString photo() const; // FILE of the first OBJE that has one, as written
    QStringList mediaIds() const; // OBJE pointers, for a photo kept in an OBJE record

private:
    friend class GedcomData;
    using GedcomHandle::GedcomHandle;
};

// One family of a GEDCOM file, a handle as GedcomIndividual is.
class GedcomFamily : public GedcomHandle<GedcomFamily> {
public:
    GedcomFamily() = default;

    QString id() const;
    QStringList husbands() const; // HUSB (one in a well-formed file)
    QStringList wives() const; // WIFE
    QStringList children() const; // CHIL, in file order

private:
    friend class GedcomData;
    using GedcomHandle::GedcomHandle;
};

// The people or the families of a file, as a list of handles.
template <typename Record> class GedcomRecords {
public:
    class const_iterator {
    public:
        const_iterator(const GedcomRecords* records, qsizetype at)
            : m_records(records)
            , m_at(at)
        {
        }
        Record operator*() const { return (*m_records)[m_at]; }
        const_iterator& operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator!=(const const_iterator& other) const { return m_at != other.m_at; }
        bool operator==(const const_iterator& other) const { return m_at == other.m_at; }

    private:
        const GedcomRecords* m_records;
        qsizetype m_at;
    };

    GedcomRecords(const GedcomData* data, qsizetype count)
        : m_data(data)
        , m_count(count)
    {
    }

    qsizetype size() const { return m_count; }
    bool isEmpty() const { return m_count == 0; }
    Record operator[](qsizetype i) const;
    Record first() const { return (*this)[0]; }
    Record last() const { return (*this)[m_count - 1]; }
    const_iterator begin() const { return { this, 0 }; }
    const_iterator end() const { return { this, m_count }; }

private:
    const GedcomData* m_data;
    qsizetype m_count;
};

// What the importer keeps of a GEDCOM file: people, families and the links between
// them. Pointers are cross-reference IDs without their @ signs; a pointer to a
// record that does not exist stays as written and is skipped where it is used.
//
// Kept in columns rather than an object a person: IDs are numbered once (GedcomIds)
// and records and links hold those numbers; names lie as UTF-8 in one block; the
// lists of links are ranges of shared arrays; photos, media and rare values are
// side tables. A dense file's people take about as much memory as its text.
class GedcomData {
public:
    QString version; // GEDC VERS; empty when the header has none
    QString encoding; // the character set the file was read in
    QString homePerson; // the person the header names as the submitter's own
    QHash<QString, QString> mediaFiles; // OBJE record -> its first FILE
    QStringList notes; // what the reader had to work around

    GedcomRecords<GedcomIndividual> individuals() const { return { this, qsizetype(m_personId.size()) }; }
    GedcomRecords<GedcomFamily> families() const { return { this, qsizetype(m_familyId.size()) }; }

    // The first record of the ID (without @ signs); none, or -1, when there is none.
    GedcomIndividual individual(QStringView id) const;
    GedcomFamily family(QStringView id) const;
    qsizetype individualIndex(QStringView id) const;
    qsizetype familyIndex(QStringView id) const;

    GedcomIndividual individualAt(qsizetype index) const { return { this, qint32(index) }; }
    GedcomFamily familyAt(qsizetype index) const { return { this, qint32(index) }; }

private:
    friend class GedcomIndividual;
    friend class GedcomFamily;
    friend class GedcomDataBuilder;

    // A year out of this range is kept in a side table; none is noYear.
    static constexpr qint16 noYear = -32768;
    static constexpr qint16 yearAside = -32767;
    // Links are rows in their owner's order, found by binary search: a person
    // without links costs nothing.
    struct ChildRow {
        qint32 person;
        qint32 family; // an ID number
        qint32 pedigree; // into m_pedigrees; 0 is none
    };
    struct SpouseRow {
        qint32 person;
        qint32 family;
    };

    std::optional<int> year(
        const std::vector<qint16>& years, const QHash<qint32, int>& aside, qint32 i) const;
    QStringList idList(const std::vector<qint32>& refs, quint32 from, quint32 to) const;

    GedcomIds m_ids;
    // Per ID number: the first person of that ID, or -1.
    std::vector<qint32> m_personOfId;
    // ID number -> the first family of that ID.
    QHash<qint32, qint32> m_familyOfId;

    // People. The columns of names, sexes and years are made when the first person
    // needs them (empty until then): files whose people have none spend nothing on them.
    std::vector<qint32> m_personId; // an ID number, -1 when the record has none
    std::vector<char> m_names;
    std::vector<quint32> m_nameStart; // a name runs to the next person's start
    std::vector<char16_t> m_sex;
    std::vector<qint16> m_birth;
    std::vector<qint16> m_death;
    QHash<qint32, int> m_birthAside;
    QHash<qint32, int> m_deathAside;
    std::vector<ChildRow> m_childOf;
    std::vector<SpouseRow> m_spouseOf;
    QStringList m_pedigrees { QString() };
    QHash<qint32, QString> m_photos;
    QHash<qint32, QStringList> m_mediaIds;

    // Families: each one's husbands, then wives, then children, in m_members.
    std::vector<qint32> m_familyId;
    std::vector<qint32> m_members;
    std::vector<quint32> m_husbandsStart; // the children run to the next family's start
    std::vector<quint32> m_wivesStart;
    std::vector<quint32> m_childrenStart;
};

template <typename Record> Record GedcomRecords<Record>::operator[](qsizetype i) const
{
    if constexpr (std::is_same_v<Record, GedcomIndividual>)
        return m_data->individualAt(i);
    else
        return m_data->familyAt(i);
}
