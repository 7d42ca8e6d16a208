/*
 * Maps a main-form row index to what it holds: the six fixed rows by constant, then the button
 * row, brothers/sisters, the married row, and the spouse or children after it.
 */
#include "core/RecordLayout.h"

namespace RecordLayout {

Row rowAt(qint64 row, qint64 siblings, qint64 children, qint64 rowCount)
{
    switch (row) {
    case selfRow:
        return Row::Self;
    case fatherRow:
        return Row::Father;
    case fatherSiblingRow:
        return Row::FatherSiblings;
    case motherRow:
        return Row::Mother;
    case grandFatherRow:
        return Row::GrandFather;
    case grandMotherRow:
        return Row::GrandMother;
    default:
        break;
    }
    if (row == rowCount - 1)
        return Row::Button;
    if (row <= lastSiblingRow(siblings))
        return Row::Sibling;
    if (row == marriedRow(siblings))
        return Row::Married;
    // Without children no spouse row exists, so a row between the married and button rows is None.
    if (children < 1)
        return Row::None;
    return row == spouseRow(siblings) ? Row::Spouse : Row::Child;
}

} // namespace RecordLayout
