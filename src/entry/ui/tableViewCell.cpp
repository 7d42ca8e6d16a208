/*
 * Builds the name row from its generated form and adds a hidden, right-aligned detail label to its
 * row layout; a press on the row itself is swallowed and only closes the keyboard.
 */
#include "entry/ui/tableViewCell.h"
#include "platform/Button.h"
#include "platform/TextField.h"
#include "platform/Theme.h"
#include "ui_tableViewCell.h"

#include <QLabel>
#include <QMouseEvent>

tableViewCell::tableViewCell(QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_ui(std::make_unique<Ui::tableViewCell>())
{
    m_ui->setupUi(this);
    txtFieldValue = m_ui->txtFieldValue;
    btnExpendCell = m_ui->btnExpendCell;
    m_detail = new QLabel(this);
    m_detail->setObjectName(QStringLiteral("detailLabel"));
    m_detail->setFont(Theme::font(12));
    m_detail->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::secondaryText.name()));
    m_detail->setWordWrap(true);
    // The fixed width keeps long detail text wrapping within the label rather than pushing the
    // field aside.
    m_detail->setFixedWidth(180);
    m_detail->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_detail->hide();
    // Index 1 places the label after the first item of the form's row layout.
    m_ui->rowLayout->insertWidget(1, m_detail);
}

void tableViewCell::setDetail(const QString& text)
{
    m_detail->setText(text);
    // Visibility follows the text, so an empty string hides the label and the layout gives its
    // width back.
    m_detail->setVisible(!text.isEmpty());
}

tableViewCell::~tableViewCell() = default;

void tableViewCell::mousePressEvent(QMouseEvent*)
{
    // Not passed on: the touch only closes the keyboard.
    txtFieldValue->resignFirstResponder();
}
