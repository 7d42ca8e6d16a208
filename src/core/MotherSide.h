#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The mother's birth family, kept beside the family record rather than in it: the
// record's positional layout is what the main form and the father's side are built
// on, and a family without the mother's side must stay exactly what it was.
//
// Her brothers and sisters are entries in the uncle/aunt layout (UncleEntry): [name, ""]
// or [name, "", spouse, cousin, ...], at most RecordLayout::maxUncles of them.
struct MotherSide {
    QString grandFather;
    QString grandMother;
    QList<QStringList> siblings;

    // Nothing of the mother's side was given (not even an empty brother/sister entry).
    bool isEmpty() const { return grandFather.isEmpty() && grandMother.isEmpty() && siblings.isEmpty(); }
    // Every entry is well formed and within the limits.
    bool invariantsHold() const;
    bool operator==(const MotherSide&) const = default;
};

// How the chart's views, the family file and the family document name the people of
// the mother's side ("maternal/grandfather", "maternal/<j>/<index in entry j>").
namespace MaternalKey {

QString grandFather();
QString grandMother();
QString sibling(qsizetype siblingIndex, qsizetype entryIndex);

// Parsed back; `sibling` is -1 for a grandparent (`grandFather` says which).
struct Parsed {
    bool valid = false;
    bool grandParent = false;
    bool grandFather = false;
    qsizetype sibling = -1;
    qsizetype entryIndex = -1;
};
Parsed parse(const QString& key);

} // namespace MaternalKey
