#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

// One row of a table. Cells are reused: a table hands a cell back to its data
// source for another row, which must then configure everything the row shows.
class TableViewCell : public QWidget {
    Q_OBJECT
public:
    enum class SelectionStyle { None, Default };

    explicit TableViewCell(const QString& reuseIdentifier, QWidget* parent = nullptr);

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    SelectionStyle selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(SelectionStyle style) { m_selectionStyle = style; }
    // Draws the hairline under the row (off for the last row of a section).
    void setSeparatorVisible(bool visible);
    // The hairline's colour (the theme's by default), for rows on a dark ground.
    void setSeparatorColor(const QColor& color);

    virtual void prepareForReuse() { }

    // A row that is tapped as a whole (a menu entry): screen readers then see a
    // button named by the cell's accessible name, whose press taps the row.
    bool actsAsButton() const { return m_actsAsButton; }
    void setActsAsButton(bool button);
    // Taps the row in its table, as a finger, a screen reader or the keyboard does.
    void tapRow();

protected:
    void paintEvent(QPaintEvent* event) override;
    // Such a row is a stop for Tab; Return or Space taps it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_reuseIdentifier;
    SelectionStyle m_selectionStyle = SelectionStyle::Default;
    bool m_separatorVisible = true;
    bool m_actsAsButton = false;
    QColor m_separatorColor;
};
