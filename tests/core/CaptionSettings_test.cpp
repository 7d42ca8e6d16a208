// The chart settings as the painter draws them: full names, life years, and empty
// photo buttons in pictures.
#include "core/ScenePainter.h"

#include "export/SceneExporter.h"
#include "support/CaseName.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace {

// Each laid-out name line is measured against this width, not against the full 100-point area.
constexpr double textWidth = 96; // a 100-point strip inside its padding

// Builds a 100×20 label centred on center, so center (200, 100) gives the strip (150, 90, 100, 20)
// used by the layout test.
SceneView caption(QPointF center, QString text, QString years = {})
{
    SceneView v;
    v.kind = ViewKind::Label;
    v.center = center;
    v.size = QSizeF(100, 20);
    v.text = std::move(text);
    v.years = std::move(years);
    return v;
}

QImage render(const ChartScene& scene)
{
    // Renders at scale 1.0 through the exporter; if rendering fails, the failure is recorded and a
    // null image is returned.
    const Result<QImage> image = SceneExporter::renderImage(scene, 1.0);
    EXPECT_TRUE(image.ok());
    return image.valueOr(QImage());
}

// Counts the pixels brighter than grey 110 inside rect, both edges included as QRect's bottom and
// right are; on the black backgrounds used here, that is whatever was drawn.
int inkInside(const QImage& image, const QRect& rect)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            count += qGray(image.pixel(x, y)) > 110;
    return count;
}

double widthAt(const QString& text, int pixelSize)
{
    // Uses the painter's caption font at the given pixel size, the same measure the layout is held
    // to.
    QFont font = ScenePainter::captionFont();
    font.setPixelSize(pixelSize);
    return QFontMetricsF(font).horizontalAdvance(text);
}

// U+2026, the single-character ellipsis that marks a name cut short.
const QString ellipsis = QString(QChar(0x2026));

struct LayoutCase {
    const char* name;
    ChartSettings settings;
    QString text;
    QString years;
    int lines; // name lines expected
    bool whole; // every character of the name is shown
    bool shrunk; // the name is drawn smaller than the caption font
    bool yearsShown;
};

// The values fill ChartSettings' fields in declaration order; each helper turns on full names,
// life years or both, with the third field true.
ChartSettings fullNames()
{
    return { true, false, true };
}
ChartSettings lifeYears()
{
    return { false, true, true };
}
ChartSettings both()
{
    return { true, true, true };
}

// Names of rising length: the first shrinks to fit two lines, the second wraps at full size, and
// the third is too long even when shrunk.
const QString royal = QStringLiteral("Elizabeth Alexandra Mary");
const QString twoWords = QStringLiteral("Margaret Rose");
const QString endless = QStringLiteral("Edward Albert Christian George Andrew Patrick David Windsor");

class CaptionLayouts : public ::testing::TestWithParam<LayoutCase> { };

TEST_P(CaptionLayouts, StayInTheStripsWidthAndShowWhatFits)
{
    const LayoutCase& c = GetParam();
    const SceneView view = caption({ 200, 100 }, c.text, c.years);
    const ScenePainter::CaptionLayout layout = ScenePainter::layoutCaption(view, c.settings, nullptr);
    const QRectF strip(150, 90, 100, 20);

    // Lines are joined with '|' in the message so the break points show on failure.
    ASSERT_EQ(layout.nameLines.size(), c.lines) << layout.nameLines.join(u'|').toStdString();
    EXPECT_EQ(layout.area.left(), strip.left()) << "never wider: neighbours never meet";
    EXPECT_EQ(layout.area.width(), strip.width());
    EXPECT_EQ(layout.area.top(), strip.top()) << "grows downwards only, off the box";
    EXPECT_GE(layout.area.height(), strip.height());
    EXPECT_LE(layout.area.height(), ScenePainter::maxCaptionHeight);
    const int size = layout.nameFont.pixelSize();
    // With the scale at the 70 % the message states, the floor is ceil(17 × 0.7) = ceil(11.9) = 12
    // pixels.
    EXPECT_GE(size, std::ceil(17 * ScenePainter::minFullNameScale)) << "never below 70 % of the caption font";
    // shrunk is true exactly when the name is drawn below the caption font's size.
    EXPECT_EQ(size < ScenePainter::captionFont().pixelSize(), c.shrunk) << size;
    for (const QString& line : layout.nameLines)
        EXPECT_LE(widthAt(line, size), textWidth) << line.toStdString() << " at " << size;
    const QString shown = layout.nameLines.join(u' ');
    if (c.whole) {
        // Spaces are ignored because wrapping can split inside a word, as the long single-word row
        // does, so rejoining with ' ' may add or drop spaces.
        EXPECT_EQ(QString(shown).remove(u' '), QString(c.text).remove(u' ')) << shown.toStdString();
        EXPECT_FALSE(shown.contains(ellipsis));
    } else {
        EXPECT_TRUE(shown.endsWith(ellipsis)) << shown.toStdString();
    }
    // Years are passed through only when the settings ask for them; otherwise layout.years is
    // empty.
    EXPECT_EQ(layout.years, c.yearsShown ? c.years : QString());
    // Height the lines need: 0 with no name, lines × nameLineHeight when that is positive, and
    // otherwise 20; for example, two lines of 16 need 32 plus the years line, with 1e-9 allowed
    // for rounding.
    const double linesHeight = layout.nameLines.isEmpty() ? 0
        : layout.nameLineHeight > 0                       ? layout.nameLines.size() * layout.nameLineHeight
                                                          : 20;
    EXPECT_GE(layout.area.height() + 1e-9, linesHeight + layout.yearsLineHeight)
        << "everything inside the strip";
}

// The default `{}` settings keep a name on one line and hide years even when years are given.
INSTANTIATE_TEST_SUITE_P(Settings, CaptionLayouts,
    ::testing::Values(
        LayoutCase { "by default a long name is cut on one line", {}, royal, {}, 1, false, false, false },
        LayoutCase { "by default years are not shown", {}, QStringLiteral("Asha"),
            QStringLiteral("1901–1975"), 1, true, false, false },
        LayoutCase { "a short name under full names stays one line", fullNames(), QStringLiteral("Asha Rao"),
            {}, 1, true, false, false },
        LayoutCase {
            "a long name wraps to two lines at full size", fullNames(), twoWords, {}, 2, true, false, false },
        LayoutCase { "a longer name shrinks to fit two lines", fullNames(), royal, {}, 2, true, true, false },
        LayoutCase { "a name too long even when shrunk is cut at its second line", fullNames(), endless, {},
            2, false, true, false },
        LayoutCase { "a single word wider than a line is broken inside it", fullNames(),
            QStringLiteral("Wolfeschlegelsteinhausen"), {}, 2, true, true, false },
        LayoutCase { "years go under a short name", lifeYears(), QStringLiteral("Asha"),
            QStringLiteral("1901–"), 1, true, false, true },
        LayoutCase {
            "years under a cut name", lifeYears(), royal, QStringLiteral("–1975"), 1, false, false, true },
        LayoutCase { "years and a long name share the height", both(), royal, QStringLiteral("1926–2022"), 2,
            true, true, true },
        LayoutCase { "a caption without a name still shows the years", both(), QString(),
            QStringLiteral("1901–"), 0, true, false, true }),
    RowName());

TEST(CaptionSettings, TheDefaultsDrawEveryCaptionExactlyAsWritten)
{
    // Captions centred 100 apart have 100-wide strips that touch; on a black background any stray
    // drawing would show.
    ChartScene written;
    written.frame = QRectF(0, 0, 400, 120);
    written.background = QStringLiteral("#000000");
    written.views = { caption({ 60, 40 }, royal), caption({ 160, 40 }, QStringLiteral("Asha")),
        caption({ 260, 40 }, QString()) };
    ChartScene withYears = written;
    for (SceneView& view : withYears.views)
        view.years = QStringLiteral("1901–1975");
    // QImage equality compares pixels, so equal renders prove the default settings ignore the
    // years.
    EXPECT_EQ(render(written), render(withYears)) << "years are drawn only when asked for";

    // Asked for, they change the picture; a caption the settings leave alone stays.
    withYears.settings.lifeYears = true;
    // Only lifeYears differs from the default, and the render changes.
    EXPECT_NE(render(written), render(withYears));
}

// Two neighbouring captions touching each other, with long names, full names on.
TEST(CaptionSettings, FullNamesUseASecondLineAndNeverReachTheNeighbour)
{
    // The strips span x 10–110, 110–210 and 210–310, all at y 30–50.
    ChartScene scene;
    scene.frame = QRectF(0, 0, 320, 140);
    scene.background = QStringLiteral("#000000");
    scene.views = { caption({ 60, 40 }, endless), caption({ 160, 40 }, QString()),
        caption({ 260, 40 }, royal, QStringLiteral("1900–2002")) };
    const QImage asWritten = render(scene);
    // y 52 onwards lies below every strip's bottom edge at 50, so as written nothing spills
    // downward.
    EXPECT_EQ(inkInside(asWritten, QRect(10, 52, 300, 80)), 0) << "as written, nothing under the strips";

    scene.settings = both();
    const QImage image = render(scene);
    // The first caption's second line falls inside its padding, x 12–107, just under the strip.
    EXPECT_GT(inkInside(image, QRect(12, 52, 96, 20)), 20) << "the first name's second line";
    // The middle caption has neither name nor years, so its column stays dark unless a neighbour
    // draws wider than its own strip.
    EXPECT_EQ(inkInside(image, QRect(112, 30, 96, 100)), 0)
        << "nothing drawn over the empty neighbour's strip";
    EXPECT_GT(inkInside(image, QRect(212, 52, 96, 40)), 20) << "the third's second line and years";
    // 30 + maxCaptionHeight + 1 is the first row past the tallest caption allowed from the strip
    // top at 30.
    EXPECT_EQ(inkInside(image, QRect(0, 30 + int(ScenePainter::maxCaptionHeight) + 1, 320, 40)), 0)
        << "nothing below the tallest caption allowed";
}

// A photo button without a photo, painted for a picture and for the screen.
TEST(CaptionSettings, EmptyPhotoButtonsArePlainInPicturesOnlyWhenAskedFor)
{
    // The 100×100 button spans 10–110; inside (14–105) excludes its white border.
    ChartScene scene;
    scene.frame = QRectF(0, 0, 120, 120);
    scene.background = QStringLiteral("#000000");
    SceneView button;
    button.kind = ViewKind::Button;
    button.center = QPointF(60, 60);
    button.size = QSizeF(100, 100);
    scene.views = { button };
    const QRect inside(14, 14, 92, 92); // inside the white border

    // Paints through paintScene directly, so both the Picture and Screen surfaces can be tried.
    auto paint = [&](ScenePainter::Surface surface) {
        QImage image(120, 120, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::black);
        QPainter painter(&image);
        ScenePainter::paintScene(painter, scene, QRectF(0, 0, 120, 120), surface);
        painter.end();
        return image;
    };
    struct Row {
        const char* name;
        bool photoButtons;
        ScenePainter::Surface surface;
        bool icon;
    };
    // Only a picture with photoButtonsInPictures off draws a plain box; the screen always shows
    // the icon.
    const Row rows[] = {
        { "a picture as written shows the icon", true, ScenePainter::Surface::Picture, true },
        { "a picture without photo buttons shows a plain box", false, ScenePainter::Surface::Picture, false },
        { "the screen keeps its buttons whatever the setting", false, ScenePainter::Surface::Screen, true },
        { "the screen as written shows the icon", true, ScenePainter::Surface::Screen, true },
    };
    for (const Row& row : rows) {
        scene.settings.photoButtonsInPictures = row.photoButtons;
        const QImage image = paint(row.surface);
        EXPECT_EQ(inkInside(image, inside) > 0, row.icon) << row.name;
        // Of the 200 pixels in the button's top two rows, more than 90 must be lit for the border
        // to count as drawn.
        EXPECT_GT(inkInside(image, QRect(10, 10, 100, 2)), 90) << row.name << ": the white border stays";
    }
    // The exporter draws pictures.
    scene.settings.photoButtonsInPictures = false;
    // The exporter's output matches the Picture surface: no icon inside when the setting is off.
    EXPECT_EQ(inkInside(render(scene), inside), 0);
}

} // namespace
