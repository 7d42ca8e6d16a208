#include "export/ui/TableViewCellOption.h"
#include "platform/Theme.h"
#include "ui_TableViewCellOption.h"

#include <QLabel>

TableViewCellOption::TableViewCellOption(QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_ui(std::make_unique<Ui::TableViewCellOption>())
{
    m_ui->setupUi(this);
    textLabel = m_ui->textLabel;
    textLabel->setFont(Theme::fieldFont());
    // The list's own dark, translucent ground shows through.
    setAutoFillBackground(false);
    setSeparatorColor(QColor(255, 255, 255, 38));
    // A tap anywhere on the row chooses its action.
    setActsAsButton(true);
}

TableViewCellOption::~TableViewCellOption() = default;
