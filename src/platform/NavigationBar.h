#pragma once

#include "platform/ViewController.h"

#include <QWidget>

class QLabel;
class QHBoxLayout;

// The bar above the top screen: its left button, title and right button.
class NavigationBar : public QWidget {
    Q_OBJECT
public:
    explicit NavigationBar(QWidget* parent = nullptr);

    // Shows what the item asks for; the buttons stay owned by their screen.
    void showItem(const NavigationItem& item);
    QColor tintColor() const { return m_tint; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void takeButton(QAbstractButton* button, QHBoxLayout* slot);

    QLabel* m_title;
    QHBoxLayout* m_leftSlot;
    QHBoxLayout* m_rightSlot;
    QColor m_tint;
};
