#include "entry/ui/TableMarriedCell.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "ui_TableMarriedCell.h"

TableMarriedCell::TableMarriedCell(QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_ui(std::make_unique<Ui::TableMarriedCell>())
{
    m_ui->setupUi(this);
    MarriedText = m_ui->MarriedText;
    areYouMarried = m_ui->areYouMarried;
    // The check box carries the label's text as its name; a screen reader (which walks
    // children in order) should meet the control first, not the caption beside it.
    MarriedText->raise();
}

TableMarriedCell::~TableMarriedCell() = default;
