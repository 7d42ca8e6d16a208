#pragma once

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <utility>

// One level entry: "Title" is the name at that record position (also when empty),
// "Level" the chart level 0 to 4 (0: not drawn). `position` is the index in
// kinvoraArr, kept so a box can say whom it shows ("record/<position>", empty when
// nobody is named there).
struct LevelEntry {
    QString title;
    int level = 0;
    qsizetype position = 0;
    QString person;
};

// Summary of one father's sibling: "SiblingVal" (the entry as handed over),
// "Married" (1 when a spouse is named) and "Child" (the named cousins).
struct FatherSiblingSummary {
    QStringList siblingVal;
    qint64 married = 0;
    qint64 child = 0;
};

// The chart model, derived from the four values the entry form hands over. The
// field names are the chart screen's own; the *Person lists run parallel to the
// name lists and say whom each name belongs to ("record/<position>" or
// "uncle/<j>/<index>").
struct ChartModel {
    // Inputs.
    QStringList kinvoraArr;
    QList<QStringList> fatherSibling;
    qint64 sibling = 0;
    qint64 child = 0;

    // The split of the record.
    QList<LevelEntry> kinvoraLevel;
    QStringList kinvoraSibling;
    QStringList kinvoraSiblingPerson;
    QStringList kinvoraChild;
    QStringList kinvoraChildPerson;
    qint64 level1 = 0;
    qint64 level2 = 0;
    qint64 wife = 0;
    qint64 circularFwife = 0;

    // Father's siblings.
    QStringList FatherlevelSibling;
    QStringList FatherlevelSiblingPerson;
    QStringList Fatherleftchild;
    QStringList FatherleftchildPerson;
    QStringList FatherRightChild;
    QStringList FatherRightChildPerson;
    qint64 fatherSib = 0;
    qint64 fatherSibchild = 0;
    qint64 fatherSibMarried = 0;
    qint64 fathersibTotalMarried = 0;
    FatherSiblingSummary dictFatherSib;
    QList<FatherSiblingSummary> finalDictArray;
    qint64 fatherleft = 0;
    qint64 fatherright = 0;
    qint64 fatherSibLeftChild = 0;
    qint64 fatherSibRightChild = 0;

    // Tags of the boxes, in creation order.
    QList<qint64> kinvoraTreeLevel1;
    QList<qint64> kinvoraTreeLevel2;
    QList<qint64> kinvoraTreeLevel3;
    QList<qint64> kinvoraTreeLevel4;
    QList<qint64> kinvoraTreeLevel3left;
    QList<qint64> kinvoraTreeLevel3right;

    QPointF connectionStartCor;
    QPointF connectionEndCor;
    qint64 TMarried = 0;
    qint64 TUnmaried = 0;

    // Pass 1: level entries, the user's generation, the children and the counts.
    void splitRecord();
    // Pass 3: the summaries and the cousin name lists of the father's siblings.
    void summarizeFatherSiblings();
    // Boxes (sibling and spouse) on each side of the parents.
    void computeSides();
    // Named cousins on each side.
    void computeCousinCounts();

    // Father's siblings the chart draws (at most RecordLayout::maxUncles; more cannot come from the forms).
    qsizetype fatherSiblingCount() const;
    // Boxes summary j needs on level 2: 2 when married, else 1; 0 when there is no such summary.
    qint64 boxesOf(qsizetype j) const;
    qint64 childOf(qsizetype j) const;
    qint64 marriedOf(qsizetype j) const;
    // Whether father's sibling j stands on the father's left.
    bool isLeftSide(qsizetype j) const;
    // A per-sibling count summed over the left and the right side (both 0 outside 1..4 siblings).
    std::pair<qint64, qint64> sumBySide(qint64 (ChartModel::*perSibling)(qsizetype) const) const;
};
