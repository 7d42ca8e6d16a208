#include "chart/ui/custom.h"
#include "platform/Theme.h"

#include <QLabel>

custom::custom(QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
    , textLabel(new QLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
    setActsAsButton(true);
    textLabel->setFont(Theme::fieldFont());
}

void custom::resizeEvent(QResizeEvent* event)
{
    TableViewCell::resizeEvent(event);
    // The label fills the row but for the margins; set here so a cell made while
    // its table was hidden is laid out the moment it gets its size.
    textLabel->setGeometry(rect().adjusted(leadingInset, 0, -trailingInset, 0));
}
