/*
 * Declares the married toggle row, built from a generated form whose label and check box the
 * constructor copies into the public pointers.
 */
#pragma once

#include "core/RecordLayout.h"
#include "platform/TableViewCell.h"

#include <memory>

class Button;
class QLabel;
namespace Ui {
class TableMarriedCell;
}

// The married toggle: a label and a check box button.
class TableMarriedCell : public TableViewCell {
    Q_OBJECT
public:
    // The table uses this identifier to reuse cells of this kind.
    static inline const QString& reuseIdentifier = CellIdentifier::tableMarriedCell;

    explicit TableMarriedCell(QWidget* parent = nullptr);
    ~TableMarriedCell() override;

    QLabel* MarriedText = nullptr;
    Button* areYouMarried = nullptr;

private:
    std::unique_ptr<Ui::TableMarriedCell> m_ui;
};
