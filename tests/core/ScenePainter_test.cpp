/*
 * Renders hand-made scenes through SceneExporter and ScenePainter and probes single pixels for
 * what must lie under them: black boxes, white connectors (including ones with negative width or
 * height), aspect-filled photos with white borders, empty photo buttons with a badge, and grey
 * caption strips blended over the background. Further tests check scale two, drawing limited to
 * the exposed rect, back-to-front order, white centred caption text, glyphs for several scripts
 * and clipping of long names. They also check that a caption matches, pixel for pixel, a
 * hand-drawn strip with the elided text. The aspect-fill cases check the source rectangle
 * directly, and the last test checks a picture background that must fill a frame far wider than
 * itself.
 */
#include "core/BackgroundCatalog.h"
#include "core/ScenePainter.h"
#include "export/SceneExporter.h"
#include "support/CaseName.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QPainter>
#include <QTextLayout>

#include <gtest/gtest.h>

namespace {

// A hand-made scene with one of each thing the painter draws, on a known colour,
// so every probe below knows exactly what must be under it. The frame starts at
// (0, 0): image pixels are content points.
const QColor background(0x33, 0x66, 0x99);

// Views are given by centre and size, so a 100 x 100 view at (100, 100) covers 50 to 150 on both
// axes.
SceneView view(ViewKind kind, QPointF center, QSizeF size, QString text = {})
{
    SceneView v;
    v.kind = kind;
    v.center = center;
    v.size = size;
    v.text = std::move(text);
    return v;
}

// 300 x 100: green, red and blue thirds. Its centred square is the red third.
QImage widePhoto()
{
    // Each third is 100 pixels wide, so an aspect-filled square crop of the middle shows red only.
    QImage photo(300, 100, QImage::Format_RGB32);
    photo.fill(Qt::green);
    QPainter p(&photo);
    p.fillRect(100, 0, 100, 100, Qt::red);
    p.fillRect(200, 0, 100, 100, Qt::blue);
    return photo;
}

ChartScene probeScene()
{
    ChartScene scene;
    // At scale 1 the image is 800 x 600 and pixel coordinates equal content points.
    scene.frame = QRectF(0, 0, 800, 600);
    scene.background = QStringLiteral("#336699");
    scene.connectors = {
        QRectF(0, 300, 200, 3), // plain horizontal line
        QRectF(600, 500, -200, 3), // reaches left of its origin
        QRectF(700, 400, 3, -100), // reaches above its origin
        QRectF(100, 100, 3, 100), // runs under the box
    };
    // The box covers 50 to 150 on both axes, over the fourth connector at x 100 to 103, which must
    // not show through.
    scene.views.push_back(view(ViewKind::Box, { 100, 100 }, { 100, 100 }));
    // The photo button covers 250 to 350; its 300 x 100 photo is cropped to source x 100 to 200,
    // the red third.
    SceneView photoButton = view(ViewKind::Button, { 300, 100 }, { 100, 100 });
    photoButton.photo = widePhoto();
    scene.views.push_back(photoButton);
    scene.views.push_back(view(ViewKind::Button, { 500, 100 }, { 100, 100 }));
    // The strip covers x 50 to 150 and y 150 to 170.
    scene.views.push_back(view(ViewKind::Label, { 100, 160 }, { 100, 20 }, QStringLiteral("Asha")));
    scene.views.push_back(view(ViewKind::Label, { 300, 160 }, { 100, 20 }));
    return scene;
}

QImage render(const ChartScene& scene, double scale = 1.0)
{
    // On failure the EXPECT records the message and a null image is returned, so the probes fail
    // instead of crashing.
    const Result<QImage> image = SceneExporter::renderImage(scene, scale);
    EXPECT_TRUE(image.ok()) << image.error().toStdString();
    return image.valueOr(QImage());
}

// The grey strip over the background: rgb 64 at 70 % over what lies beneath.
QColor captionOver(const QColor& under)
{
    // Each channel is 0.7 of 64 plus 0.3 of the channel below. Over the background (51, 102, 153)
    // that gives (60, 75, 91).
    auto blend = [](int top, int bottom) { return qRound(0.7 * top + 0.3 * bottom); };
    return QColor(blend(64, under.red()), blend(64, under.green()), blend(64, under.blue()));
}

::testing::AssertionResult near(const QColor& actual, const QColor& expected, int tolerance = 3)
{
    // Only the largest of the three channel differences counts, and alpha is ignored; the
    // tolerance of 3 covers anti-aliasing and rounding.
    const int d = std::max({ std::abs(actual.red() - expected.red()),
        std::abs(actual.green() - expected.green()), std::abs(actual.blue() - expected.blue()) });
    if (d <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
        << "pixel " << actual.name().toStdString() << " expected " << expected.name().toStdString();
}

struct Probe {
    const char* name;
    QPointF at; // in content points
    QColor expected;
};

class PainterProbe : public ::testing::TestWithParam<Probe> { };

TEST_P(PainterProbe, PixelShowsWhatIsDrawnThere)
{
    // Static, so the probe scene is rendered once and shared by every probe row.
    static const QImage image = render(probeScene());
    const Probe& p = GetParam();
    EXPECT_TRUE(near(image.pixelColor(p.at.toPoint()), p.expected)) << p.name;
}

INSTANTIATE_TEST_SUITE_P(Scale1, PainterProbe,
    ::testing::Values(Probe { "a box is black", { 100, 120 }, Qt::black },
        Probe { "a box covers the connector running under it", { 101, 130 }, Qt::black },
        Probe { "a connector is white", { 150, 301 }, Qt::white },
        Probe { "a connector with negative width reaches left of its origin", { 450, 501 }, Qt::white },
        Probe { "a connector with negative height reaches above its origin", { 701, 350 }, Qt::white },
        Probe { "the background colour fills a corner", { 2, 2 }, background },
        Probe { "the background shows beside a connector", { 150, 306 }, background },
        Probe { "a photo shows its centred square", { 300, 100 }, Qt::red },
        Probe { "a photo's left edge is cropped away", { 256, 100 }, Qt::red },
        Probe { "a photo's right edge is cropped away", { 344, 100 }, Qt::red },
        Probe { "a photo button has a white border over its photo", { 251, 100 }, Qt::white },
        Probe { "an empty photo button has a white border", { 500, 51 }, Qt::white },
        Probe { "an empty photo button is black around its icon", { 460, 140 }, Qt::black },
        Probe { "an empty photo button shows the add-photo badge", { 518, 81 }, QColor(0xE9, 0x1E, 0x63) },
        Probe { "a blank caption strip is grey over the background", { 300, 160 }, captionOver(background) },
        Probe { "a caption strip's edge is grey", { 51, 152 }, captionOver(background) }),
    RowName());

// Scale 2 doubles every coordinate: content (100, 120) is pixel (200, 240), and the line at y 300
// to 303 spans pixels 600 to 606.
TEST(ScenePainter, ScaleTwoDrawsTheSameThingsAtDoubleSize)
{
    const QImage image = render(probeScene(), 2.0);
    ASSERT_EQ(image.size(), QSize(1600, 1200));
    EXPECT_TRUE(near(image.pixelColor(200, 240), Qt::black));
    EXPECT_TRUE(near(image.pixelColor(300, 602), Qt::white));
    // The line's one-point outline reaches half a point beyond its rectangle.
    EXPECT_TRUE(near(image.pixelColor(300, 599), Qt::white));
    EXPECT_TRUE(near(image.pixelColor(300, 606), Qt::white));
    EXPECT_TRUE(near(image.pixelColor(300, 608), background));
    // Pixel (600, 200) is content (300, 100), the middle of the red crop.
    EXPECT_TRUE(near(image.pixelColor(600, 200), Qt::red));
    EXPECT_TRUE(near(image.pixelColor(600, 320), captionOver(background)));
}

TEST(ScenePainter, DrawsOnlyWhatTouchesTheExposedRect)
{
    // Filled with the background first, so anything the painter skips shows as background.
    QImage image(800, 600, QImage::Format_RGB32);
    image.fill(background);
    QPainter painter(&image);
    // Only the box at 50 to 150 lies inside the 200 x 200 exposed rect; the photo button and the
    // connector at x 400 to 600 lie outside it.
    ScenePainter::paintScene(painter, probeScene(), QRectF(0, 0, 200, 200));
    painter.end();
    EXPECT_TRUE(near(image.pixelColor(100, 120), Qt::black)) << "the box inside the exposed rect";
    EXPECT_TRUE(near(image.pixelColor(300, 100), background)) << "the photo button outside it";
    EXPECT_TRUE(near(image.pixelColor(450, 501), background)) << "the connector outside it";
}

TEST(ScenePainter, ViewsAreDrawnBackToFront)
{
    ChartScene scene;
    scene.frame = QRectF(0, 0, 200, 200);
    scene.background = QStringLiteral("#336699");
    // The strip covers 50 to 150 by 90 to 110 and the box 80 to 120, so (100, 100) is under both
    // and (60, 100) only under the strip.
    scene.views.push_back(view(ViewKind::Label, { 100, 100 }, { 100, 20 }));
    scene.views.push_back(view(ViewKind::Box, { 100, 100 }, { 40, 40 }));
    const QImage image = render(scene);
    EXPECT_TRUE(near(image.pixelColor(100, 100), Qt::black)) << "the later box lies over the caption";
    EXPECT_TRUE(near(image.pixelColor(60, 100), captionOver(background)));
}

TEST(ScenePainter, CaptionTextIsWhiteAndCentred)
{
    ChartScene scene;
    scene.frame = QRectF(0, 0, 200, 100);
    scene.background = QStringLiteral("#000000");
    scene.views.push_back(view(ViewKind::Label, { 100, 50 }, { 100, 20 }, QStringLiteral("WWW")));
    const QImage image = render(scene);
    // left starts past the scan's right edge and right before its left edge, so ASSERT_GE fails if
    // no pixel was brighter than 160.
    int left = 200, right = -1, brightest = 0;
    for (int y = 40; y < 60; ++y) {
        for (int x = 50; x < 150; ++x) {
            const int value = qGray(image.pixel(x, y));
            brightest = std::max(brightest, value);
            if (value > 160) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    EXPECT_GT(brightest, 240) << "white text";
    ASSERT_GE(right, left);
    // The strip's centre is x 100; the midpoint of the bright span must lie within 3 pixels of it.
    EXPECT_NEAR((left + right) / 2.0, 100.0, 3.0) << "centred in the strip";
}

// Counts text pixels: clearly brighter than the grey strip.
int inkInside(const QImage& image, const QRect& rect)
{
    // Over black the strip is grey 45 (0.7 × 64), so only text pixels pass the threshold of 110.
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += qGray(image.pixel(x, y)) > 110;
    return count;
}

struct ScriptCase {
    const char* name;
    QString text;
};

class CaptionScript : public ::testing::TestWithParam<ScriptCase> { };

TEST_P(CaptionScript, NamesOfEveryScriptGetRealGlyphs)
{
    const ScriptCase& c = GetParam();
    // Every glyph comes from a font that has it (glyph 0 would be an empty box).
    QTextLayout layout(c.text, ScenePainter::captionFont());
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int glyphs = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (quint32 index : run.glyphIndexes()) {
            EXPECT_NE(index, 0u) << c.name << " in " << run.rawFont().familyName().toStdString();
            ++glyphs;
        }
    }
    EXPECT_GT(glyphs, 0);

    ChartScene scene;
    scene.frame = QRectF(0, 0, 200, 100);
    scene.background = QStringLiteral("#000000");
    scene.views.push_back(view(ViewKind::Label, { 100, 50 }, { 100, 20 }, c.text));
    const QImage image = render(scene);
    // The strip covers 50 to 150 by 40 to 60; more than 25 bright pixels there show the glyphs
    // were actually drawn.
    EXPECT_GT(inkInside(image, QRect(50, 40, 100, 20)), 25) << c.name << ": glyphs drawn inside the strip";
}

INSTANTIATE_TEST_SUITE_P(Scripts, CaptionScript,
    ::testing::Values(ScriptCase { "Greek", QStringLiteral("Αλέξανδρος") },
        ScriptCase { "Arabic", QStringLiteral("محمد علي") },
        ScriptCase { "Hebrew", QStringLiteral("דוד כהן") },
        ScriptCase { "Chinese", QStringLiteral("王小明") },
        ScriptCase { "Devanagari", QStringLiteral("अर्जुन") },
        ScriptCase { "Cyrillic", QStringLiteral("Наталья") }),
    RowName());

TEST(ScenePainter, LongNamesAreElidedInsideTheirStrip)
{
    // Two neighbouring captions 10 points apart, the first with a 10,000-character name.
    ChartScene scene;
    scene.frame = QRectF(0, 0, 260, 100);
    scene.background = QStringLiteral("#000000");
    // The first strip covers x 20 to 120 and the second 130 to 230, leaving a gap at 120 to 130;
    // the second strip has no text.
    scene.views.push_back(view(ViewKind::Label, { 70, 50 }, { 100, 20 }, QString(10000, u'W')));
    scene.views.push_back(view(ViewKind::Label, { 180, 50 }, { 100, 20 }));
    const QImage image = render(scene);
    EXPECT_EQ(inkInside(image, QRect(120, 30, 10, 40)), 0) << "nothing drawn in the gap";
    EXPECT_EQ(inkInside(image, QRect(130, 40, 100, 20)), 0) << "nothing drawn over the neighbour";
    EXPECT_EQ(inkInside(image, QRect(0, 0, 260, 39)) + inkInside(image, QRect(0, 61, 260, 39)), 0)
        << "nothing above or below the strip";
    // The cut name must still leave more than 50 text pixels in its own strip.
    EXPECT_GT(inkInside(image, QRect(20, 40, 100, 20)), 50) << "the name itself is drawn";

    const QFontMetricsF metrics(ScenePainter::captionFont());
    // 96 is the strip's 100-point width less 2 points of padding on each side.
    const QString shown = metrics.elidedText(QString(10000, u'W'), Qt::ElideRight, 96);
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << "ends in an ellipsis";
}

// A name between the strip's text width (96 points inside its padding) and its full
// width: drawn whole it would run over the padding, so it must be cut.
QString nameWiderThanTheTextButNotTheStrip(const QFontMetricsF& metrics)
{
    // 'n' is added while the name still fits in 96 points, then 'i' until it no longer does. The
    // narrow 'i' makes it likely the name stays within the strip's 100 points, which the next test
    // asserts.
    QString name = QStringLiteral("N");
    while (metrics.horizontalAdvance(name + u'n') <= 96)
        name += u'n';
    while (metrics.horizontalAdvance(name) <= 96)
        name += u'i';
    return name;
}

TEST(ScenePainter, ACaptionIsDrawnExactlyAsItsElidedText)
{
    const QFontMetricsF metrics(ScenePainter::captionFont());
    const QString name = nameWiderThanTheTextButNotTheStrip(metrics);
    ASSERT_GT(metrics.horizontalAdvance(name), 96);
    // A name wider than 100 would be clipped by the strip anyway, so the test would not show
    // whether the padding width was used.
    ASSERT_LE(metrics.horizontalAdvance(name), 100) << "wider than the strip: the case is lost";

    ChartScene scene;
    scene.frame = QRectF(0, 0, 140, 60);
    scene.background = QStringLiteral("#000000");
    scene.views.push_back(view(ViewKind::Label, { 70, 30 }, { 100, 20 }, name));
    const QImage drawn = render(scene);
    ASSERT_FALSE(drawn.isNull());

    // What the strip should show: the name cut to the width inside the padding.
    const QString expectedText = metrics.elidedText(name, Qt::ElideRight, 96);
    // Equal would mean the name fitted and nothing was cut, so the comparison would prove nothing.
    ASSERT_NE(expectedText, name);
    QImage expected(drawn.size(), drawn.format());
    expected.fill(Qt::black);
    QPainter painter(&expected);
    // The label centred at (70, 30) with size 100 x 20 has its top-left corner at (20, 20).
    const QRectF strip(20, 20, 100, 20);
    painter.fillRect(strip, ScenePainter::captionColor);
    painter.setFont(ScenePainter::captionFont());
    painter.setPen(Qt::white);
    painter.setClipRect(strip);
    // Insetting by 2 on each side leaves the 96-point text width. The exact image comparison below
    // means the painter must use this font, pen colour, clip, padding and elided text.
    painter.drawText(strip.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextSingleLine, expectedText);
    painter.end();
    EXPECT_EQ(drawn, expected) << "the painter drew other text than " << expectedText.toStdString();
}

struct FillCase {
    const char* name;
    QSizeF source, target;
    QRectF expected;
};

class AspectFill : public ::testing::TestWithParam<FillCase> { };

TEST_P(AspectFill, ShowsTheCentredPartThatFillsTheTarget)
{
    const FillCase& c = GetParam();
    // For the portrait case the target is 4:1, so the full 1080 width keeps 1080 / 4 = 270 rows,
    // starting at (1920 - 270) / 2 = 825.
    EXPECT_EQ(ScenePainter::aspectFillSource(c.source, c.target), c.expected) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Cases, AspectFill,
    ::testing::Values(FillCase { "a wide photo in a square loses its sides", { 300, 100 }, { 100, 100 },
                          { 100, 0, 100, 100 } },
        FillCase {
            "a tall photo in a square loses top and bottom", { 100, 400 }, { 50, 50 }, { 0, 150, 100, 100 } },
        FillCase { "a portrait picture behind a wide chart shows a middle band", { 1080, 1920 },
            { 2160, 540 }, { 0, 825, 1080, 270 } },
        FillCase { "same shape keeps everything", { 200, 100 }, { 400, 200 }, { 0, 0, 200, 100 } }),
    RowName());

TEST(ScenePainter, PictureBackgroundFillsTheWholeArea)
{
    ChartScene scene;
    // Picture index 2 in the catalog is drawn into a frame 2000 x 300.
    scene.frame = QRectF(0, 0, 2000, 300); // far wider than the portrait picture
    scene.background = BackgroundCatalog::pictureNames().at(2);
    const QImage image = render(scene);
    const QColor asColour = BackgroundCatalog::colorOf(scene.background);
    for (QPoint corner : { QPoint(1, 1), QPoint(1998, 1), QPoint(1, 298), QPoint(1998, 298) }) {
        const QColor pixel = image.pixelColor(corner);
        // A white corner would mean the picture did not stretch to cover the frame.
        EXPECT_FALSE(near(pixel, Qt::white, 8)) << "no blank margin at " << corner.x() << "," << corner.y();
        // The pixel must also differ from what colorOf gives for the name, so the picture name was
        // not painted as a plain colour.
        EXPECT_FALSE(near(pixel, asColour, 8)) << "not read as a colour";
    }
}

} // namespace
