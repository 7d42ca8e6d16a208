/*
 * Builds the chart button's row from its generated form and exposes that button so the main form
 * can wire it.
 */
#include "entry/ui/ButtonTableViewCell.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "ui_ButtonTableViewCell.h"

ButtonTableViewCell::ButtonTableViewCell(QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_ui(std::make_unique<Ui::ButtonTableViewCell>())
{
    m_ui->setupUi(this);
    btnGetTree = m_ui->btnGetTree;
}

ButtonTableViewCell::~ButtonTableViewCell() = default;
