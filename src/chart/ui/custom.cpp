#include "chart/ui/custom.h"
#include "platform/Theme.h"

#include <QHBoxLayout>
#include <QLabel>

custom::custom(QWidget* parent)
    : TableViewCell(reuseIdentifier, parent)
    , textLabel(new QLabel(this))
{
    setAttribute(Qt::WA_TranslucentBackground);
    textLabel->setFont(Theme::fieldFont());
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(Theme::sideMargin + 4, 0, Theme::sideMargin, 0);
    layout->addWidget(textLabel);
    setSeparatorVisible(false);
    setActsAsButton(true);
    setAutoFillBackground(false);
}
