/*
 * Tests the geometry and drawing of PreviewScreenImage. aspectFitRect must place an image size
 * inside a frame, keeping its proportions and centring it. shownSize reports the captured image's
 * size, or else the scene frame times the capture scale. render must give a picture covering the
 * whole screen at a pixel scale, with the chart fitted and centred over the background colour
 * named by imageName.
 */
#include "export/PreviewScreenImage.h"
#include "support/CaseName.h"

#include <gtest/gtest.h>

namespace {

struct FitCase {
    const char* name;
    QSizeF image;
    QRectF frame;
    QRectF expected;
};

// Lets gtest print a case by its label instead of dumping its bytes.
void PrintTo(const FitCase& row, std::ostream* out)
{
    *out << row.name;
}

class AspectFit : public ::testing::TestWithParam<FitCase> { };

TEST_P(AspectFit, FitsTheWholeImageCentredWithoutDistortion)
{
    EXPECT_EQ(PreviewScreenImage::aspectFitRect(GetParam().image, GetParam().frame), GetParam().expected);
}

// In the first case 200 x 100 fits 400 x 400 at twice its size, giving 400 x 200, and is centred
// at y = 20 + (400 - 200) / 2 = 120. A tall 100 x 300 in 300 x 150 halves to 50 x 150 at x = (300
// - 50) / 2 = 125. A zero width or height on either side gives a null rect.
INSTANTIATE_TEST_SUITE_P(PreviewScreenImage, AspectFit,
    ::testing::Values(FitCase { "a wide image in a square frame away from the corner", QSizeF(200, 100),
                          QRectF(10, 20, 400, 400), QRectF(10, 120, 400, 200) },
        FitCase { "a tall image in a wide frame", QSizeF(100, 300), QRectF(0, 0, 300, 150),
            QRectF(125, 0, 50, 150) },
        FitCase { "an image larger than the frame is shrunk", QSizeF(1688, 780), QRectF(0, 0, 844, 390),
            QRectF(0, 0, 844, 390) },
        FitCase { "an image of no size shows nowhere", QSizeF(0, 50), QRectF(0, 0, 100, 100), QRectF() },
        FitCase { "a frame of no size shows nothing", QSizeF(50, 50), QRectF(5, 5, 0, 30), QRectF() }),
    RowName());

// A 300 x 200 chart area holding one 60 x 60 box, so its position in a render can be checked.
std::shared_ptr<const ChartScene> oneBoxScene()
{
    auto scene = std::make_shared<ChartScene>();
    scene->frame = QRectF(0, 0, 300, 200);
    SceneView box;
    box.center = QPointF(100, 80); // left of the middle and above it
    box.size = QSizeF(60, 60);
    scene->views = { box };
    return scene;
}

TEST(PreviewScreenImage, TheShownSizeIsTheCapturedImagesOrElseTheChartAreaAtTheCaptureScale)
{
    ChartCapture capture;
    // An empty capture gives an empty size. With the scene at scale 2 it is 300 x 200 * 2 = 600 x
    // 400, and once imageC is set its own size wins whatever the scale.
    EXPECT_TRUE(PreviewScreenImage::shownSize(capture).isEmpty()) << "nothing captured";
    capture.scene = oneBoxScene();
    capture.scale = 2.0;
    EXPECT_EQ(PreviewScreenImage::shownSize(capture), QSizeF(600, 400));
    capture.imageC = QImage(450, 120, QImage::Format_ARGB32);
    EXPECT_EQ(PreviewScreenImage::shownSize(capture), QSizeF(450, 120))
        << "the captured image, when there is one";
}

struct RenderSizeCase {
    const char* name;
    QSizeF root;
    double scale;
    QSize pixels;
};

void PrintTo(const RenderSizeCase& row, std::ostream* out)
{
    *out << row.name;
}

class RenderSize : public ::testing::TestWithParam<RenderSizeCase> { };

TEST_P(RenderSize, CoversTheWholeScreenAtTheScale)
{
    ChartCapture capture;
    capture.scene = oneBoxScene();
    // The colour named here is the background the render tests expect wherever no chart is drawn.
    capture.imageName = QStringLiteral("#E91E63");
    const RenderSizeCase& c = GetParam();
    const QImage image = PreviewScreenImage::render(capture, c.root, QRectF(QPointF(0, 0), c.root), c.scale);
    EXPECT_EQ(image.size(), c.pixels);
}

// 844 x 390 at scale 3 is 2532 x 1170 pixels. 101 x 51 at 1.5 is 151.5 x 76.5, which becomes 152 x
// 77. A zero width gives 0 x 0 even though the height is not zero.
INSTANTIATE_TEST_SUITE_P(PreviewScreenImage, RenderSize,
    ::testing::Values(
        RenderSizeCase { "the landscape phone window", QSizeF(844, 390), 3.0, QSize(2532, 1170) },
        RenderSizeCase { "half pixels are rounded up, never cut off", QSizeF(101, 51), 1.5, QSize(152, 77) },
        RenderSizeCase { "a screen of no size gives no picture", QSizeF(0, 390), 3.0, QSize(0, 0) }),
    RowName());

TEST(PreviewScreenImage, DrawsTheChartFromTheSceneWhereTheScreenShowsItOverTheBackground)
{
    ChartCapture capture;
    capture.scene = oneBoxScene();
    capture.imageName = QStringLiteral("#E91E63");
    // The chart area (300 x 200) fitted into 600 x 300 is 450 x 300 from x = 75: one
    // and a half points a chart point.
    const QImage image = PreviewScreenImage::render(capture, QSizeF(600, 300), QRectF(0, 0, 600, 300), 1.0);
    ASSERT_EQ(image.size(), QSize(600, 300));
    const QRgb pink = qRgb(0xE9, 0x1E, 0x63);
    // x = 30 and x = 570 lie outside the fitted chart's span from 75 to 525.
    EXPECT_EQ(image.pixel(30, 150), pink) << "left of the fitted chart: background only";
    EXPECT_EQ(image.pixel(570, 150), pink) << "right of the fitted chart: background only";
    // The box's centre (100, 80) lands at (75 + 150, 120).
    EXPECT_LT(qGray(image.pixel(225, 120)), 60) << "the box is drawn there";
    // Where the box would be were the chart drawn from the screen's left edge, not centred.
    EXPECT_EQ(image.pixel(150, 120), pink);
}

} // namespace
