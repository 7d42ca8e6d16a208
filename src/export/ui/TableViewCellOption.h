#pragma once

#include "platform/TableViewCell.h"

#include <memory>

class QLabel;
namespace Ui {
class TableViewCellOption;
}

// A row of the preview's action list: its title in white on the list's dark ground.
class TableViewCellOption : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("CellOption");

    explicit TableViewCellOption(QWidget* parent = nullptr);
    ~TableViewCellOption() override;

    QLabel* textLabel = nullptr;

private:
    std::unique_ptr<Ui::TableViewCellOption> m_ui;
};
