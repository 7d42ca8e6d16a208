#pragma once

#include "core/FamilyRecord.h"
#include "core/MotherSide.h"

#include <QString>

// What one row of the main form shows and does, decided from the record alone.
enum class MainRowAction {
    None,
    OpenFatherSiblings, // row 2's button
    OpenMotherSide, // the mother row's button
    AddSibling,
    AddChild,
    Remove,
    ToggleMarried,
    GetTree, // validate and open the chart
};

struct MainFormRow {
    QString reuseIdentifier; // one of CellIdentifier's
    bool hasTextField = false;
    QString text; // the entry (or row 2's count text); empty shows the placeholder
    QString placeholder;
    bool placeholderInSystemBlue = false; // row 0 only
    bool editable = false;
    bool buttonVisible = false;
    MainRowAction action = MainRowAction::None;
    qint64 tag = 0; // text field tag and, for removable rows, the remove button's tag
    QString checkImage; // married row: "check1" or "uncheck1"
    bool selectable = true;
    // What a screen reader calls the row's controls: the field by its placeholder (row 2's
    // by what it is for), the button by what it does or by its text.
    QString fieldName;
    QString buttonName;
    // A line under the field saying what was added through the row's button (the mother's
    // row: her side); empty shows none.
    QString detail;
};

namespace MainFormText {
inline const QString namePlaceholder = QStringLiteral("Name");
inline const QString fatherPlaceholder = QStringLiteral("Father Name");
inline const QString motherPlaceholder = QStringLiteral("Mother Name");
inline const QString grandFatherPlaceholder = QStringLiteral("Grand Father Name");
inline const QString grandMotherPlaceholder = QStringLiteral("Grand Mother Name");
inline const QString siblingPlaceholder = QStringLiteral("Your Brother/Sister Name");
inline const QString spousePlaceholder = QStringLiteral("Wife/Husband Name");
inline const QString childPlaceholder = QStringLiteral("Child Name");
inline const QString addFatherSibling = QStringLiteral("ADD Father's Sibling");
inline const QString fatherSiblingAddedSuffix = QStringLiteral(" Father's Sibling Added");
inline const QString married = QStringLiteral("Married ?");
inline const QString createFamilyTree = QStringLiteral("Create Family Tree");
} // namespace MainFormText

// Row 2's text: "ADD Father's Sibling", or the count followed by " Father's Sibling Added".
QString fatherSiblingRowText(qsizetype count);

// The row at `row` (0 <= row < record.kinvoraVal.size()); the mother's row also says
// what of her side was added.
MainFormRow mainFormRow(const FamilyRecord& record, qint64 row, const MotherSide& motherSide = {});
