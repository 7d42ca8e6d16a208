#include "platform/CollectionView.h"

#include <QPainter>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// A round swatch of one colour, drawn by the cell itself over whatever lies behind it.
class SwatchCell : public CollectionViewCell {
public:
    SwatchCell()
        : CollectionViewCell(QStringLiteral("SwatchCell"))
    {
    }
    QColor colour;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(rect()).adjusted(2, 2, -2, -2));
    }
};

class Swatches : public CollectionViewDataSource {
public:
    int numberOfItemsInSection(CollectionView*, int) override { return 30; }
    CollectionViewCell* cellForItemAtIndex(CollectionView* view, int item) override
    {
        auto* cell = static_cast<SwatchCell*>(view->dequeueReusableCell(QStringLiteral("SwatchCell"), item));
        cell->colour = QColor::fromHsv(item * 12, 200, 90 + item * 5);
        return cell;
    }
};

const QColor pinkPage(0xE9, 0x1E, 0x63);
const QColor darkSurface(38, 50, 56);

// The strip as it reached the screen, and as a fresh draw of the same widgets.
struct StripPictures {
    QImage onScreen;
    QImage fresh;
};

StripPictures pictures(QWidget& window, CollectionView& strip)
{
    QCoreApplication::processEvents();
    const QRect area = strip.geometry();
    return { window.screen()
                 ->grabWindow(window.winId())
                 .toImage()
                 .copy(area)
                 .convertToFormat(QImage::Format_RGB32),
        window.grab(area).toImage().convertToFormat(QImage::Format_RGB32) };
}

TEST(CollectionView, ScrollingAndTappingLeaveTheStripAsAFreshDrawOfItself)
{
    // On a pink page, as the chart screen can be: the surface between the swatches
    // must be the strip's own, not the page's colour.
    QWidget window;
    QPalette page = window.palette();
    page.setColor(QPalette::Window, pinkPage);
    window.setPalette(page);
    window.setAutoFillBackground(true);
    window.resize(390, 300);
    Swatches source;
    CollectionView strip(&window);
    strip.setBackgroundColor(darkSurface, 14);
    strip.setItemSize(QSize(48, 48));
    strip.registerCell(QStringLiteral("SwatchCell"), [] { return new SwatchCell; });
    strip.setDataSource(&source);
    strip.setGeometry(8, 100, 374, 72);
    strip.reloadData();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QScrollBar* bar = strip.horizontalScrollBar();
    ASSERT_GT(bar->maximum(), 200);
    // Drag-like small steps both ways, then a tap that repaints one cell.
    const QList<int> positions { 7, 19, 40, 41, 90, 155, 60, 3, 200, 120 };
    for (int position : positions) {
        SCOPED_TRACE(position);
        bar->setValue(position);
        const StripPictures seen = pictures(window, strip);
        EXPECT_EQ(seen.onScreen, seen.fresh) << "stale pixels left after scrolling";
        // Across the middle of the items' row, between the rounded ends, every pixel is
        // a swatch or the strip's surface: the page never shows through.
        int pagePixels = 0;
        for (int x = 20; x < seen.onScreen.width() - 20; ++x)
            pagePixels += seen.onScreen.pixelColor(x, seen.onScreen.height() / 2) == pinkPage;
        EXPECT_EQ(pagePixels, 0) << "page colour shows through the strip";
    }
    strip.cellForItem(5)->update();
    const StripPictures tapped = pictures(window, strip);
    EXPECT_EQ(tapped.onScreen, tapped.fresh);
}

} // namespace
