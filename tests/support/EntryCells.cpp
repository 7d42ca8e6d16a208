/*
 * Maps each entry-form cell class to its text field and button by trying qobject_cast against each
 * known class in turn. A null cell, or a cell of none of these classes, gives nullptr.
 */
#include "support/EntryCells.h"

#include "entry/ui/ButtonTableViewCell.h"
#include "entry/ui/RemovableTableCell.h"
#include "entry/ui/TableMarriedCell.h"
#include "entry/ui/tableViewCell.h"

TextField* fieldOf(TableViewCell* cell)
{
    // Only tableViewCell and RemovableTableCell have a text field.
    if (auto* name = qobject_cast<tableViewCell*>(cell))
        return name->txtFieldValue;
    if (auto* removable = qobject_cast<RemovableTableCell*>(cell))
        return removable->txtFieldVal;
    return nullptr;
}

Button* buttonOf(TableViewCell* cell)
{
    if (auto* name = qobject_cast<tableViewCell*>(cell))
        return name->btnExpendCell;
    if (auto* removable = qobject_cast<RemovableTableCell*>(cell))
        return removable->RemoveCell;
    // TableMarriedCell and ButtonTableViewCell give only a button.
    if (auto* married = qobject_cast<TableMarriedCell*>(cell))
        return married->areYouMarried;
    if (auto* last = qobject_cast<ButtonTableViewCell*>(cell))
        return last->btnGetTree;
    return nullptr;
}
