#pragma once

#include "core/RecordLayout.h"
#include "platform/TableViewCell.h"

#include <memory>

class Button;
class QLabel;
class TextField;
namespace Ui {
class tableViewCell;
}

// A name row: a text field and a button beside it (add, or open a form).
// A touch on the row outside the field closes the keyboard.
class tableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString& reuseIdentifier = CellIdentifier::tableViewCell;

    explicit tableViewCell(QWidget* parent = nullptr);
    ~tableViewCell() override;

    TextField* txtFieldValue = nullptr;
    Button* btnExpendCell = nullptr;

    // A short line beside the field saying what the row's button added; empty hides it.
    void setDetail(const QString& text);
    QLabel* detailLabel() const { return m_detail; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    std::unique_ptr<Ui::tableViewCell> m_ui;
    QLabel* m_detail = nullptr;
};
