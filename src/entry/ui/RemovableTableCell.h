#pragma once

#include "core/RecordLayout.h"
#include "platform/TableViewCell.h"

#include <memory>

class Button;
class TextField;
namespace Ui {
class RemovableTableCell;
}

// A name row that can be removed: a remove button and a text field.
class RemovableTableCell : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString& reuseIdentifier = CellIdentifier::removableTableCell;

    explicit RemovableTableCell(QWidget* parent = nullptr);
    ~RemovableTableCell() override;

    Button* RemoveCell = nullptr;
    TextField* txtFieldVal = nullptr;

private:
    std::unique_ptr<Ui::RemovableTableCell> m_ui;
};
