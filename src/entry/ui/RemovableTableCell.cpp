/*
 * Builds the removable row from its generated form, then copies the form's remove button and text
 * field into the public pointers.
 */
#include "entry/ui/RemovableTableCell.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "ui_RemovableTableCell.h"

RemovableTableCell::RemovableTableCell(QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_ui(std::make_unique<Ui::RemovableTableCell>())
{
    // setupUi must run first, because the form's widgets exist only after it.
    m_ui->setupUi(this);
    RemoveCell = m_ui->RemoveCell;
    txtFieldVal = m_ui->txtFieldVal;
}

RemovableTableCell::~RemovableTableCell() = default;
