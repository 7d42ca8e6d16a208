#include "entry/MainFormRows.h"

QString fatherSiblingRowText(qsizetype count)
{
    if (count == 0)
        return MainFormText::addFatherSibling;
    return QString::number(count) + MainFormText::fatherSiblingAddedSuffix;
}

namespace {

MainFormRow nameRow(const FamilyRecord& record, qint64 row, const QString& placeholder)
{
    MainFormRow r;
    r.reuseIdentifier = QStringLiteral("tableViewCell");
    r.hasTextField = true;
    r.text = record.kinvoraVal.value(row);
    r.placeholder = placeholder;
    r.editable = true;
    r.tag = row;
    return r;
}

MainFormRow removableRow(const FamilyRecord& record, qint64 row, const QString& placeholder)
{
    MainFormRow r = nameRow(record, row, placeholder);
    r.reuseIdentifier = QStringLiteral("RemovableTableCell");
    r.buttonVisible = true;
    r.action = MainRowAction::Remove;
    return r;
}

MainFormRow withButton(MainFormRow r, MainRowAction action)
{
    r.buttonVisible = true;
    r.action = action;
    return r;
}

} // namespace

MainFormRow mainFormRow(const FamilyRecord& record, qint64 row)
{
    const qint64 s = record.sibling;
    const qint64 c = record.child;

    switch (row) {
    case FamilyRecord::selfRow: {
        MainFormRow r = nameRow(record, row, MainFormText::namePlaceholder);
        r.placeholderInSystemBlue = true;
        return r;
    }
    case FamilyRecord::fatherRow:
        return nameRow(record, row, MainFormText::fatherPlaceholder);
    case FamilyRecord::fatherSiblingRow: {
        MainFormRow r = withButton(nameRow(record, row, QString()), MainRowAction::OpenFatherSiblings);
        r.text = fatherSiblingRowText(record.finalArraySibling.size());
        r.editable = false;
        r.selectable = false;
        return r;
    }
    case FamilyRecord::motherRow:
        return nameRow(record, row, MainFormText::motherPlaceholder);
    case FamilyRecord::grandFatherRow:
        return nameRow(record, row, MainFormText::grandFatherPlaceholder);
    case FamilyRecord::grandMotherRow:
        return nameRow(record, row, MainFormText::grandMotherPlaceholder);
    case FamilyRecord::firstSiblingRow:
        return withButton(nameRow(record, row, MainFormText::siblingPlaceholder), MainRowAction::AddSibling);
    default:
        break;
    }

    if (row == record.buttonRow()) {
        MainFormRow r;
        r.reuseIdentifier = QStringLiteral("ButtonTableViewCell");
        r.buttonVisible = true;
        r.action = MainRowAction::GetTree;
        r.selectable = false;
        return r;
    }
    if (row <= 5 + s)
        return removableRow(record, row, MainFormText::siblingPlaceholder);
    if (row == 6 + s) {
        MainFormRow r;
        r.reuseIdentifier = QStringLiteral("TableMarriedCell");
        r.buttonVisible = true;
        r.action = MainRowAction::ToggleMarried;
        r.tag = row;
        r.checkImage = c >= 1 ? QStringLiteral("check1") : QStringLiteral("uncheck1");
        r.selectable = false;
        return r;
    }
    if (row == 7 + s)
        return nameRow(record, row, MainFormText::spousePlaceholder);
    if (row == 8 + s)
        return withButton(nameRow(record, row, MainFormText::childPlaceholder), MainRowAction::AddChild);
    return removableRow(record, row, MainFormText::childPlaceholder);
}
