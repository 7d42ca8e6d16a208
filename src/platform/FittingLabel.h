#pragma once

#include <QLabel>

// A one-line title that keeps all its words in the room it is given: a longer
// language's title is set a little smaller, down to a floor, and only past the floor
// goes onto two lines. The room is the layout's to give (the title gives way to the
// buttons beside it).
class FittingLabel : public QLabel {
    Q_OBJECT
public:
    FittingLabel(const QString& text, QWidget* parent, qreal smallestPointSize = 12);

    // The font the text is drawn in at its present width.
    QFont fittedFont() const { return font(); }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fit();

    QFont m_fullFont;
    qreal m_smallest;
    bool m_fitting = false;
};
