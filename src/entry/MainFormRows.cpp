/*
 * Builds the description of each main-form row from the family record: layoutRow picks the row's
 * look from the record's row kind, mainFormRow adds the mother's-side button and its texts, and
 * named sets the screen-reader names last, once the row's action is final. Texts shown to the user
 * come from the MainFormText and MainFormRows translation contexts.
 */
#include "entry/MainFormRows.h"
#include "entry/MotherSideForm.h"

#include <QCoreApplication>

QString MainFormText::translated(const QString& text)
{
    // The UTF-8 bytes are the lookup key, matching the source texts the constants were marked
    // with.
    return QCoreApplication::translate("MainFormText", text.toUtf8().constData());
}

QString fatherSiblingRowText(qsizetype count)
{
    // No siblings shows the add text; otherwise the count goes in as %n, so the translation picks
    // the plural form that matches it, such as the one for 2.
    if (count == 0)
        return MainFormText::translated(MainFormText::addFatherSibling);
    //: The father's-siblings row once some were added: the count, then the words
    return QCoreApplication::translate("MainFormText", "%n Father's Sibling Added", nullptr, int(count));
}

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("MainFormRows", text);
}

QString buttonNameOf(const MainFormRow& row)
{
    switch (row.action) {
    case MainRowAction::OpenFatherSiblings:
        // The father's-siblings row is named by its own text, the count line set by layoutRow.
        return row.text;
    case MainRowAction::OpenMotherSide:
        // Kept as mainFormRow set it before calling named.
        return row.buttonName;
    case MainRowAction::AddSibling:
        return tr("Add brother or sister");
    case MainRowAction::AddChild:
        return tr("Add child");
    case MainRowAction::Remove:
        return tr("Remove");
    case MainRowAction::ToggleMarried:
        return MainFormText::translated(MainFormText::married);
    case MainRowAction::GetTree:
        return MainFormText::translated(MainFormText::createFamilyTree);
    case MainRowAction::None:
        break;
    }
    return {};
}

MainFormRow named(MainFormRow row)
{
    // The father's-siblings row is built with an empty placeholder, so it gets a fixed field name;
    // other rows are named by their placeholder.
    row.fieldName = row.action == MainRowAction::OpenFatherSiblings ? tr("Father's brothers and sisters")
                                                                    : row.placeholder;
    row.buttonName = buttonNameOf(row);
    return row;
}

MainFormRow nameRow(const FamilyRecord& record, qint64 row, const QString& placeholder)
{
    MainFormRow r;
    r.reuseIdentifier = CellIdentifier::tableViewCell;
    r.hasTextField = true;
    // value() gives an empty string when the record's list is shorter than row.
    r.text = record.kinvoraVal.value(row);
    r.placeholder = placeholder;
    r.editable = true;
    r.tag = row;
    return r;
}

MainFormRow removableRow(const FamilyRecord& record, qint64 row, const QString& placeholder)
{
    MainFormRow r = nameRow(record, row, placeholder);
    r.reuseIdentifier = CellIdentifier::removableTableCell;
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

namespace {

MainFormRow layoutRow(const FamilyRecord& record, qint64 row)
{
    using Row = RecordLayout::Row;
    switch (record.rowAt(row)) {
    case Row::Self: {
        MainFormRow r = nameRow(record, row, MainFormText::translated(MainFormText::namePlaceholder));
        r.placeholderInSystemBlue = true;
        return r;
    }
    case Row::Father:
        return nameRow(record, row, MainFormText::translated(MainFormText::fatherPlaceholder));
    case Row::FatherSiblings: {
        // Starts as a name row for its tag, then shows the count text in place of a name and takes
        // no typing or selection.
        MainFormRow r = withButton(nameRow(record, row, QString()), MainRowAction::OpenFatherSiblings);
        r.text = fatherSiblingRowText(record.finalArraySibling.size());
        r.editable = false;
        r.selectable = false;
        return r;
    }
    case Row::Mother:
        return nameRow(record, row, MainFormText::translated(MainFormText::motherPlaceholder));
    case Row::GrandFather:
        return nameRow(record, row, MainFormText::translated(MainFormText::grandFatherPlaceholder));
    case Row::GrandMother:
        return nameRow(record, row, MainFormText::translated(MainFormText::grandMotherPlaceholder));
    case Row::Sibling:
        // The first brother/sister's row adds more; the others can be removed.
        if (row == RecordLayout::firstSiblingRow)
            return withButton(
                nameRow(record, row, MainFormText::translated(MainFormText::siblingPlaceholder)),
                MainRowAction::AddSibling);
        return removableRow(record, row, MainFormText::translated(MainFormText::siblingPlaceholder));
    case Row::Married: {
        MainFormRow r;
        r.reuseIdentifier = CellIdentifier::tableMarriedCell;
        r.buttonVisible = true;
        r.action = MainRowAction::ToggleMarried;
        r.tag = row;
        // The check image follows the record's married state, not a stored string.
        r.checkImage = record.isMarried() ? QStringLiteral("check1") : QStringLiteral("uncheck1");
        r.selectable = false;
        return r;
    }
    case Row::Spouse:
        return nameRow(record, row, MainFormText::translated(MainFormText::spousePlaceholder));
    case Row::Child:
        // Only the first child row adds children; later ones get a remove button.
        if (row == record.firstChildRow())
            return withButton(nameRow(record, row, MainFormText::translated(MainFormText::childPlaceholder)),
                MainRowAction::AddChild);
        return removableRow(record, row, MainFormText::translated(MainFormText::childPlaceholder));
    case Row::Button:
    case Row::None:
        break;
    }
    // Row::Button and Row::None both end here and get the create-family-tree button row.
    MainFormRow r;
    r.reuseIdentifier = CellIdentifier::buttonTableViewCell;
    r.buttonVisible = true;
    r.action = MainRowAction::GetTree;
    r.selectable = false;
    return r;
}

} // namespace

MainFormRow mainFormRow(const FamilyRecord& record, qint64 row, const MotherSide& motherSide)
{
    MainFormRow r = layoutRow(record, row);
    // The mother's row keeps its text field, but its button now opens the mother's side;
    // buttonName is set here because buttonNameOf returns it unchanged for this action.
    if (record.rowAt(row) == RecordLayout::Row::Mother) {
        r = withButton(r, MainRowAction::OpenMotherSide);
        r.buttonName = motherSideRowText(motherSide);
        r.detail = motherSideRowDetail(motherSide);
    }
    return named(r);
}
