#pragma once

#include "platform/TableViewCell.h"

class QLabel;

// A row of the chart's options menu: one line of text.
class custom : public TableViewCell {
    Q_OBJECT
public:
    static inline const QString reuseIdentifier = QStringLiteral("cell2");

    explicit custom(QWidget* parent = nullptr);

    QLabel* textLabel;

protected:
    void resizeEvent(QResizeEvent* event) override;
};
