/*
 * Builds and paints one swatch of the background strip. Two image views share the same round area,
 * inset from the cell's edges, and the cell draws an outline ring around them. The chosen state
 * and the spoken detail both feed one accessible description, which is rebuilt whenever either
 * changes.
 */
#include "chart/ui/collectionviewCell.h"
#include "platform/ImageView.h"
#include "platform/Theme.h"

#include <QPainter>

namespace {
constexpr int ring = 4; // room for the ring around the swatch
}

collectionviewCell::collectionviewCell(QWidget* parent)
    : CollectionViewCell(reuseIdentifier, parent)
    , imageCell(new ImageView(this))
    , imageBackground(new ImageView(this))
{
    setFixedSize(side, side);
    // With side 56 and ring 4, the swatch is 48×48 at (4,4); a radius of 24 makes it a full
    // circle.
    const QRect swatch = rect().adjusted(ring, ring, -ring, -ring);
    for (ImageView* view : { imageCell, imageBackground }) {
        view->setGeometry(swatch);
        view->setCornerRadius(swatch.width() / 2.0);
        view->setContentMode(ImageView::ContentMode::AspectFill);
        // Clicks pass through both views to the cell, so the cell itself receives the selection.
        view->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

void collectionviewCell::setChosen(bool chosen)
{
    m_chosen = chosen;
    describe();
    update();
}

void collectionviewCell::setSpokenDetail(const QString& detail)
{
    m_detail = detail;
    describe();
}

void collectionviewCell::describe()
{
    QStringList parts;
    if (!m_detail.isEmpty())
        parts << m_detail;
    if (m_chosen)
        parts << tr("Selected");
    // For example, "#FF0000, Selected". The description is empty when there is no detail and the
    // cell is not chosen.
    setAccessibleDescription(parts.join(QStringLiteral(", ")));
}

void collectionviewCell::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // A thin white rim keeps every swatch visible on any background; the chosen
    // one gets the accent ring.
    const QRectF outer = QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5);
    painter.setPen(QPen(m_chosen ? Theme::accent : QColor(255, 255, 255, 200), m_chosen ? 3 : 1.5));
    painter.setBrush(Qt::NoBrush);
    // The unchosen rim is drawn 2 px further in than the accent ring.
    painter.drawEllipse(m_chosen ? outer : outer.adjusted(2, 2, -2, -2));
}
