#pragma once

#include "platform/TableViewCell.h"
#include "platform/Theme.h"

class QLabel;

// A row of the chart's options menu: one line of text.
class custom : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("cell2");

    // The text's margins in the row: a menu is as wide as its longest text plus these.
    static constexpr int leadingInset = Theme::sideMargin + 4;
    static constexpr int trailingInset = Theme::sideMargin;

    explicit custom(QWidget* parent = nullptr);

    QLabel* textLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
