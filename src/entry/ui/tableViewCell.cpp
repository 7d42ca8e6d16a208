#include "entry/ui/tableViewCell.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "ui_tableViewCell.h"

#include <QMouseEvent>

tableViewCell::tableViewCell(QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_ui(std::make_unique<Ui::tableViewCell>())
{
    m_ui->setupUi(this);
    txtFieldValue = m_ui->txtFieldValue;
    btnExpendCell = m_ui->btnExpendCell;
}

tableViewCell::~tableViewCell() = default;

void tableViewCell::mousePressEvent(QMouseEvent*)
{
    // Not passed on: the touch only closes the keyboard.
    txtFieldValue->resignFirstResponder();
}
