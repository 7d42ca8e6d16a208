#pragma once

#include "core/RecordLayout.h"
#include "platform/TableViewCell.h"

#include <memory>

class Button;
namespace Ui {
class ButtonTableViewCell;
}

// The last row of the main form: the button that opens the chart.
class ButtonTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString& reuseIdentifier = CellIdentifier::buttonTableViewCell;

    explicit ButtonTableViewCell(QWidget* parent = nullptr);
    ~ButtonTableViewCell() override;

    Button* btnGetTree = nullptr;

private:
    std::unique_ptr<Ui::ButtonTableViewCell> m_ui;
};
