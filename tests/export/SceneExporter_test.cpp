/*
 * Exercises SceneExporter on a small hand-made scene and on charts built from family fixtures.
 * PNG, SVG and PDF output is written into a QBuffer and read back to check sizes, element counts,
 * page boxes and pixel colours. It also covers the refusals (pixel budget, side limit, bad scales,
 * unwritable devices) and format detection from file names. Strip-wise PNG export must match a
 * single whole render, and the PDF creation date is rewritten from SOURCE_DATE_EPOCH in place.
 */
#include "chart/ChartBuilder.h"
#include "export/SceneExporter.h"
#include "support/CaseName.h"
#include "support/FamilyFixtures.h"

#include <QBuffer>
#include <QImage>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

SceneView box(QPointF center)
{
    SceneView v;
    v.kind = ViewKind::Box;
    v.center = center;
    v.size = QSizeF(100, 100);
    return v;
}

// Two boxes and three lines on a plain colour; its frame is 450 x 300 at (50, 20).
ChartScene smallScene()
{
    ChartScene scene;
    scene.frame = QRectF(50, 20, 450, 300);
    scene.background = QStringLiteral("#607D8B");
    scene.views = { box({ 150, 120 }), box({ 350, 120 }) };
    // Three connector rectangles, the last with a negative width of -100, so it reaches back left
    // from x = 250.
    scene.connectors = { QRectF(150, 120, 200, 3), QRectF(250, 120, 3, 100), QRectF(250, 220, -100, 3) };
    return scene;
}

QByteArray exportScene(const ChartScene& scene, SceneExporter::Format format, double scale)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // The result is checked with EXPECT so the test goes on with whatever bytes were written, and
    // any error text is printed.
    const Result<void> written = SceneExporter::exportTo(&buffer, format, scene, scale);
    EXPECT_TRUE(written.ok()) << written.error().toStdString();
    return buffer.data();
}

QImage renderImage(const ChartScene& scene, double scale, bool withBackground = true)
{
    const Result<QImage> image = SceneExporter::renderImage(scene, scale, withBackground);
    EXPECT_TRUE(image.ok()) << image.error().toStdString();
    // On a refusal this returns a null image, which the callers' isNull asserts catch.
    return image.valueOr(QImage());
}

// Why an export was refused; empty when it was not.
QString refusal(const Result<QImage>& image)
{
    return image.ok() ? QString() : image.error();
}

class PngAtScale : public ::testing::TestWithParam<double> { };

TEST_P(PngAtScale, DecodesAtTheChartsSizeTimesTheScale)
{
    const double scale = GetParam();
    const QByteArray png = exportScene(smallScene(), SceneExporter::Format::Png, scale);
    const QImage image = QImage::fromData(png, "PNG");
    ASSERT_FALSE(image.isNull());
    // Each side is the chart side times the scale, rounded up: scale 1.5 gives 675 x 450 and scale
    // 0.5 gives 225 x 150.
    EXPECT_EQ(image.size(), QSize(qCeil(450 * scale), qCeil(300 * scale)));
    // The frame's top-left is the image's origin: the first box's centre is at (100, 100).
    EXPECT_EQ(image.pixelColor(QPointF(100 * scale, 100 * scale).toPoint()), QColor(Qt::black));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(0x60, 0x7D, 0x8B));
    EXPECT_FALSE(image.hasAlphaChannel()) << "an opaque chart needs no alpha channel";
}

INSTANTIATE_TEST_SUITE_P(Scales, PngAtScale, ::testing::Values(1.0, 2.0, 0.5, 1.5));

TEST(SceneExporter, SvgHoldsOneRectanglePerBoxLineAndBackground)
{
    const QByteArray svg = exportScene(smallScene(), SceneExporter::Format::Svg, 2.0);
    EXPECT_TRUE(svg.contains("<svg"));
    // One background rectangle, three connectors and two boxes.
    EXPECT_EQ(svg.count("<rect"), 1 + 3 + 2) << svg.toStdString();
    EXPECT_TRUE(svg.contains("viewBox=\"0 0 450 300\"")) << "drawn in chart points";
    EXPECT_TRUE(svg.contains("width=\"900\" height=\"600\"")) << svg.left(300).toStdString();
}

TEST(SceneExporter, PdfIsOnePageTheChartsSizeTimesTheScale)
{
    const QByteArray pdf = exportScene(smallScene(), SceneExporter::Format::Pdf, 2.0);
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    // Only "/Type /Page" followed by a newline or a space is counted, so a "/Type /Pages" tree
    // node is not taken for a page.
    EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page "), 1);
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto match = mediaBox.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(match.hasMatch());
    // The page is the 450 x 300 chart at scale 2.
    EXPECT_NEAR(match.captured(1).toDouble(), 900, 1);
    EXPECT_NEAR(match.captured(2).toDouble(), 600, 1);
}

TEST(SceneExporter, RefusesPngsOverThePixelBudgetWithoutWriting)
{
    ChartScene scene = smallScene();
    scene.frame = QRectF(0, 0, 20000, 4000); // 80 megapixels at scale 1
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const Result<void> written = SceneExporter::exportTo(&buffer, SceneExporter::Format::Png, scene, 1.0);
    ASSERT_FALSE(written.ok());
    EXPECT_TRUE(buffer.data().isEmpty());
    // The refusal must name the pixel size asked for and a scale that would fit.
    EXPECT_TRUE(written.error().contains(QStringLiteral("20000 x 4000"))) << written.error().toStdString();
    EXPECT_TRUE(written.error().contains(QStringLiteral("Use a scale of 0.89 or less")))
        << written.error().toStdString();
    // 450 x 300 at scale 200 is 90000 x 60000 and must be refused. At scale 10 it is 4500 x 3000
    // and must be drawn.
    EXPECT_FALSE(SceneExporter::renderImage(smallScene(), 200.0).ok()) << "90000 x 60000 is refused";
    EXPECT_TRUE(SceneExporter::renderImage(smallScene(), 10.0).ok()) << "4500 x 3000 is drawn";
}

TEST(SceneExporter, WritesVectorFormatsAtAnySize)
{
    ChartScene scene = smallScene();
    scene.frame = QRectF(0, 0, 200000, 4000); // 800 megapixels, and far wider than a raster side
    for (auto format : { SceneExporter::Format::Svg, SceneExporter::Format::Pdf }) {
        // Neither the pixel budget nor the raster side limit applies to SVG or PDF.
        EXPECT_TRUE(SceneExporter::canExport(scene, 1.0, format).ok());
        const QByteArray data = exportScene(scene, format, 1.0);
        EXPECT_GT(data.size(), 100) << int(format);
    }
}

TEST(SceneExporter, PdfPagesPastWhatReadersAcceptAreScaledDownToTheLimit)
{
    ChartScene scene = smallScene();
    scene.frame = QRectF(0, 0, 200000, 4000);
    const QByteArray pdf = exportScene(scene, SceneExporter::Format::Pdf, 1.0);
    const QRegularExpression mediaBox(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"));
    const auto match = mediaBox.match(QString::fromLatin1(pdf));
    ASSERT_TRUE(match.hasMatch());
    // The long side is clamped to maxPdfPageSide, and the short side shrinks by the same factor,
    // giving 4000 * maxPdfPageSide / 200000.
    EXPECT_NEAR(match.captured(1).toDouble(), SceneExporter::maxPdfPageSide, 1);
    EXPECT_NEAR(match.captured(2).toDouble(), 4000 * SceneExporter::maxPdfPageSide / 200000, 1)
        << "the chart keeps its proportions";
}

TEST(SceneExporter, DrawsTheChartAloneOnATransparentGround)
{
    const QImage image = renderImage(smallScene(), 2.0, false);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(900, 600));
    EXPECT_TRUE(image.hasAlphaChannel());
    // Without the background the corner is fully transparent. At scale 2, pixel (200, 200) is the
    // first box's centre (100, 100) doubled.
    EXPECT_EQ(image.pixelColor(2, 2).alpha(), 0) << "no background";
    EXPECT_EQ(image.pixelColor(200, 200), QColor(Qt::black)) << "the first box, opaque";
    const QImage png = QImage::fromData(exportScene(smallScene(), SceneExporter::Format::Png, 1.0), "PNG");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.pixelColor(2, 2), QColor(0x60, 0x7D, 0x8B)) << "files keep the background by default";
}

TEST(SceneExporter, RefusesASideLongerThanTheLimit)
{
    ChartScene scene = smallScene();
    scene.frame = QRectF(0, 0, 40000, 300); // 12 megapixels, but too wide
    // 40000 x 300 is only 12 megapixels, yet the refusal must cite the 32767-pixel side limit.
    EXPECT_TRUE(refusal(SceneExporter::renderImage(scene, 1.0)).contains(QStringLiteral("32767")));
}

TEST(SceneExporter, ReportsADeviceThatCannotBeWritten)
{
    // The QBuffer is never opened, and the second call passes no device at all. Both must fail
    // with a message.
    QBuffer closed;
    const Result<void> toClosed = SceneExporter::exportTo(&closed, SceneExporter::Format::Png, smallScene());
    ASSERT_FALSE(toClosed.ok());
    EXPECT_FALSE(toClosed.error().isEmpty());
    const Result<void> toNothing = SceneExporter::exportTo(nullptr, SceneExporter::Format::Svg, smallScene());
    ASSERT_FALSE(toNothing.ok());
    EXPECT_FALSE(toNothing.error().isEmpty());
}

TEST(SceneExporter, RefusesAScaleThatIsNotPositive)
{
    // NaN is tried alongside zero and a negative scale, and every one must be refused with a
    // reason.
    for (double scale : { 0.0, -1.0, std::numeric_limits<double>::quiet_NaN() }) {
        EXPECT_FALSE(refusal(SceneExporter::renderImage(smallScene(), scale)).isEmpty()) << scale;
    }
}

struct FormatCase {
    const char* name;
    QString fileName;
    std::optional<SceneExporter::Format> format;
};

class FormatByName : public ::testing::TestWithParam<FormatCase> { };

TEST_P(FormatByName, ComesFromTheExtension)
{
    EXPECT_EQ(SceneExporter::formatForFileName(GetParam().fileName), GetParam().format) << GetParam().name;
}

// Matching ignores case and uses only the last suffix. A ".png" inside a folder name does not
// count, and unknown or missing extensions give no format.
INSTANTIATE_TEST_SUITE_P(Names, FormatByName,
    ::testing::Values(FormatCase { "png", "out/chart.png", SceneExporter::Format::Png },
        FormatCase { "upper case svg", "CHART.SVG", SceneExporter::Format::Svg },
        FormatCase { "pdf with dots in the name", "my.family.chart.pdf", SceneExporter::Format::Pdf },
        FormatCase { "jpeg is not offered", "chart.jpg", std::nullopt },
        FormatCase { "no extension", "chart", std::nullopt },
        FormatCase { "extension only in a folder name", "charts.png/out", std::nullopt }),
    RowName());

TEST(SceneExporter, ABuiltChartIsDrawnAtItsMeasuredExtent)
{
    FamilyFixture family;
    family.father = QStringLiteral("Vikram");
    family.mother = QStringLiteral("Meera");
    family.siblings = { QStringLiteral("Kiran") };
    const ChartScene scene = buildChart(family.chartInput());
    const QImage image = renderImage(scene, 1.0);
    ASSERT_FALSE(image.isNull());
    // At scale 1 the image is the frame size in whole pixels.
    EXPECT_EQ(image.size(), scene.frame.size().toSize());
    const SceneView* user = scene.find(ViewKind::Box, 1);
    ASSERT_NE(user, nullptr);
    // Inside the user's photo button, away from its icon and border: black.
    const QPointF inButton = user->center - scene.frame.topLeft() + QPointF(-40, 40);
    EXPECT_EQ(image.pixelColor(inButton.toPoint()), QColor(Qt::black));
}

// 2 parents, 2 grandparents, 6 brothers and sisters, married with 5 children, 4
// married uncles and aunts with 4 cousins each: about 2140 x 1300 points.
ChartScene largestFamily()
{
    FamilyFixture family;
    family.father = QStringLiteral("Vikram Rao");
    family.mother = QStringLiteral("Meera Rao");
    family.grandFather = QStringLiteral("Raghav Rao");
    family.grandMother = QStringLiteral("Lata Rao");
    family.siblings = numberedNames(QStringLiteral("Sibling "), 6);
    family.married = true;
    family.spouse = QStringLiteral("Nikhil");
    family.children = numberedNames(QStringLiteral("Child "), 5);
    for (const char* uncle : { "A", "B", "C", "D" })
        family.uncles.append(
            marriedUncle(uncle, QStringLiteral("Spouse"), numberedNames(QStringLiteral("Cousin "), 4)));
    return buildChart(family.chartInput());
}

class PngInStrips : public ::testing::TestWithParam<double> { };

// The PNG is drawn in strips of rows that cut through boxes, lines and captions;
// it must show exactly what one drawing of the whole picture shows.
TEST_P(PngInStrips, ShowsExactlyTheWholePicture)
{
    const double scale = GetParam();
    const ChartScene scene = largestFamily();
    // The same scene is drawn twice at the same scale: once whole, and once exported as PNG and
    // decoded back to RGB32.
    const QImage whole = renderImage(scene, scale);
    const QImage decoded = QImage::fromData(exportScene(scene, SceneExporter::Format::Png, scale), "PNG")
                               .convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(decoded.size(), whole.size());
    // The test is only meaningful if the picture is tall enough to need several strips.
    ASSERT_GT(whole.height(), 1000) << "tall enough for several strips";
    int differing = 0;
    for (int y = 0; y < whole.height(); ++y)
        differing
            += std::memcmp(whole.constScanLine(y), decoded.constScanLine(y), size_t(whole.width()) * 4) != 0;
    EXPECT_EQ(differing, 0) << "rows that differ";
}

INSTANTIATE_TEST_SUITE_P(Scales, PngInStrips, ::testing::Values(1.0, 1.5, 2.0));

} // namespace

namespace {

// The PDF's creation time, with and without SOURCE_DATE_EPOCH, in UTC and in a
// zone Qt writes as an offset: the date keeps its length, so no offset in the file moves.
TEST(SceneExporterSourceDate, ReplacesTheCreationTimeInPlace)
{
    struct Case {
        const char* name;
        // nullptr leaves SOURCE_DATE_EPOCH unset, so the date already in the file must stay.
        const char* epoch; // nullptr: not set
        QByteArray pdf;
        QByteArray expected;
    };
    const QByteArray head = "%PDF-1.4\n1 0 obj\n<<\n/Producer (Qt)\n";
    const QByteArray tail = "\n>>\nendobj\nxref\n";
    for (const Case& c : { Case { "not set", nullptr, head + "/CreationDate (D:20261213140301Z)" + tail,
                               head + "/CreationDate (D:20261213140301Z)" + tail },
             Case { "set, written in UTC", "1700000000", head + "/CreationDate (D:20261213140301Z)" + tail,
                 head + "/CreationDate (D:20231114221320Z)" + tail },
             Case { "set, written with an offset", "0",
                 head + "/CreationDate (D:20261213195927+05'30')" + tail,
                 head + "/CreationDate (D:19700101000000Z)      " + tail },
             Case { "not a number", "soon", head + "/CreationDate (D:20261213140301Z)" + tail,
                 head + "/CreationDate (D:20261213140301Z)" + tail },
             Case { "no date in the file", "1700000000", head + tail, head + tail } }) {
        if (c.epoch)
            qputenv("SOURCE_DATE_EPOCH", c.epoch);
        else
            qunsetenv("SOURCE_DATE_EPOCH");
        // Round 1 runs over round 0's expected output, so applying it twice must change nothing.
        // The size must match the input every time: the shorter UTC form replacing an offset date
        // is padded with spaces.
        for (int round = 0; round < 2; ++round) {
            QByteArray pdf = round == 0 ? c.pdf : c.expected; // and again over its own output
            SceneExporter::applySourceDate(pdf);
            EXPECT_EQ(pdf, c.expected) << c.name << ", round " << round;
            EXPECT_EQ(pdf.size(), c.pdf.size()) << c.name;
        }
    }
    // The variable is cleared so no later test sees it.
    qunsetenv("SOURCE_DATE_EPOCH");
}

} // namespace
