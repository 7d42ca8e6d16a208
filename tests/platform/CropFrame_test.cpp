/*
 * Tests CropFrame, a square selection kept inside an image of a given size. The frame starts as
 * the largest centred square, and moveBy, zoomBy and dragCorner change it while clamping it to the
 * picture and its side to between a quarter of the shorter image side and that whole side.
 * pixelRect turns it into whole pixels. expectInside checks those bounds after moves where
 * rounding could push past an edge.
 */
#include "platform/CropFrame.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

void expectInside(const CropFrame& frame)
{
    const QRectF r = frame.rect();
    // A tolerance of 1e-9 absorbs floating-point rounding at the edges.
    EXPECT_GE(r.left(), -1e-9);
    EXPECT_GE(r.top(), -1e-9);
    EXPECT_LE(r.right(), frame.imageSize().width() + 1e-9);
    EXPECT_LE(r.bottom(), frame.imageSize().height() + 1e-9);
    EXPECT_DOUBLE_EQ(r.width(), r.height()) << "always square";
}

TEST(CropFrame, StartsAsTheLargestCentredSquare)
{
    // For 1200 by 800 the side is 800 and the left offset is (1200 - 800) / 2 = 200.
    EXPECT_EQ(CropFrame(QSizeF(1200, 800)).rect(), QRectF(200, 0, 800, 800));
    EXPECT_EQ(CropFrame(QSizeF(600, 900)).rect(), QRectF(0, 150, 600, 600));
    EXPECT_EQ(CropFrame(QSizeF(1200, 800)).pixelRect(), QRect(200, 0, 800, 800));
}

TEST(CropFrame, MovesButNeverLeavesThePicture)
{
    CropFrame frame(QSizeF(1200, 800));
    // Moving by (-50, 30) takes x to 150, but y stays 0 as the 800 square already fills the
    // height.
    frame.moveBy(QPointF(-50, 30));
    EXPECT_EQ(frame.rect(), QRectF(150, 0, 800, 800)) << "no room to move down";
    frame.moveBy(QPointF(-10000, 0));
    EXPECT_EQ(frame.rect().topLeft(), QPointF(0, 0));
    frame.moveBy(QPointF(10000, 10000));
    // A huge move clamps to the far corner: 1200 - 800 = 400 on x, 0 on y.
    EXPECT_EQ(frame.rect().topLeft(), QPointF(400, 0));
}

TEST(CropFrame, ZoomingShrinksAroundTheAnchorDownToAQuarterAndBackToTheWhole)
{
    CropFrame frame(QSizeF(1200, 800));
    // Factor 2 halves the side to 400 and keeps the anchor at the same place within the frame:
    // anchor 600,400 gives top-left 400,200.
    frame.zoomBy(2, QPointF(600, 400)); // the centre
    EXPECT_EQ(frame.rect(), QRectF(400, 200, 400, 400));
    // 400 / 2 = 200 reaches the smallest side, 800 / 4 = 200, so the zoomBy(100) after it leaves
    // the side at 200.
    frame.zoomBy(2, QPointF(400, 200)); // its top-left corner stays
    EXPECT_EQ(frame.rect(), QRectF(400, 200, 200, 200)) << "stopped at a quarter of the shorter side";
    frame.zoomBy(100);
    EXPECT_DOUBLE_EQ(frame.rect().width(), 200);
    frame.zoomBy(0.01);
    EXPECT_DOUBLE_EQ(frame.rect().width(), 800) << "never larger than the shorter side";
    expectInside(frame);
    // Zero and infinity are rejected and the frame keeps its 800 side.
    frame.zoomBy(0);
    frame.zoomBy(std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(frame.rect().width(), 800) << "nonsense factors change nothing";
}

TEST(CropFrame, ZoomingOutNearAnEdgeStaysInside)
{
    CropFrame frame(QSizeF(1000, 1000));
    frame.zoomBy(4, QPointF(0, 0));
    EXPECT_EQ(frame.rect(), QRectF(0, 0, 250, 250));
    frame.moveBy(QPointF(750, 750));
    // Zooming out around the bottom-right corner doubles 250 to 500 with that corner fixed, so the
    // frame starts at 500,500.
    frame.zoomBy(0.5, QPointF(1000, 1000));
    EXPECT_EQ(frame.rect(), QRectF(500, 500, 500, 500));
    // Doubling to 1000 around 600,900 cannot keep the anchor in place inside a 1000 picture, yet
    // the frame must still end inside it, covering the whole image.
    frame.zoomBy(0.5, QPointF(600, 900));
    expectInside(frame);
    EXPECT_DOUBLE_EQ(frame.rect().width(), 1000);
}

struct CornerRow {
    const char* name;
    CropFrame::Corner corner;
    QPointF to;
    QRectF expected;
};

class CropCorner : public ::testing::TestWithParam<CornerRow> { };

TEST_P(CropCorner, DraggingACornerKeepsTheOppositeOneAndTheSquare)
{
    const CornerRow row = GetParam();
    CropFrame frame(QSizeF(1000, 1000));
    frame.zoomBy(2); // (250, 250) to (750, 750)
    frame.dragCorner(row.corner, row.to);
    EXPECT_EQ(frame.rect(), row.expected);
    expectInside(frame);
}

// In each row the corner opposite the dragged one stays fixed and the side follows the larger
// distance to the pointer, clamped to the picture and to the 250 minimum; bottom right to 850,800
// from 250,250 gives max(600, 550) = 600.
INSTANTIATE_TEST_SUITE_P(Corners, CropCorner,
    ::testing::Values(CornerRow { "bottom right outwards", CropFrame::Corner::BottomRight, QPointF(850, 800),
                          QRectF(250, 250, 600, 600) },
        CornerRow {
            "top left inwards", CropFrame::Corner::TopLeft, QPointF(450, 400), QRectF(400, 400, 350, 350) },
        CornerRow { "top right past the edge stops at the picture", CropFrame::Corner::TopRight,
            QPointF(2000, -500), QRectF(250, 0, 750, 750) },
        CornerRow { "bottom left dragged almost onto the opposite corner keeps the smallest frame",
            CropFrame::Corner::BottomLeft, QPointF(740, 260), QRectF(500, 250, 250, 250) }),
    RowName());

TEST(CropFrame, PixelRectIsWholePixelsInsideThePicture)
{
    // An odd image size and a fractional anchor near the bottom-right corner make rounding to
    // whole pixels matter at the edges.
    CropFrame frame(QSizeF(401, 301));
    frame.zoomBy(1.3, QPointF(400.6, 300.6));
    const QRect pixels = frame.pixelRect();
    EXPECT_EQ(pixels.width(), pixels.height());
    EXPECT_TRUE(QRect(0, 0, 401, 301).contains(pixels))
        << pixels.x() << "," << pixels.y() << " " << pixels.width();
}

} // namespace
