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
// The English texts, as the rows carry them; translated() gives the words on screen.
inline const QString namePlaceholder = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Name"));
inline const QString fatherPlaceholder = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Father Name"));
inline const QString motherPlaceholder = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Mother Name"));
inline const QString grandFatherPlaceholder
    = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Grand Father Name"));
inline const QString grandMotherPlaceholder
    = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Grand Mother Name"));
inline const QString siblingPlaceholder
    = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Your Brother/Sister Name"));
inline const QString spousePlaceholder
    = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Wife/Husband Name"));
inline const QString childPlaceholder = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Child Name"));
inline const QString addFatherSibling
    = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "ADD Father's Sibling"));
inline const QString fatherSiblingAddedSuffix = QStringLiteral(" Father's Sibling Added");
inline const QString married = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Married ?"));
inline const QString createFamilyTree
    = QString::fromUtf8(QT_TRANSLATE_NOOP("MainFormText", "Create Family Tree"));
// One of these texts in the user's language.
QString translated(const QString& text);
} // namespace MainFormText

// Row 2's text: "ADD Father's Sibling", or the count followed by " Father's Sibling Added".
QString fatherSiblingRowText(qsizetype count);

// The row at `row` (0 <= row < record.kinvoraVal.size()); the mother's row also says
// what of her side was added.
MainFormRow mainFormRow(const FamilyRecord& record, qint64 row, const MotherSide& motherSide = {});
