/*
 * Checks the SVG export of chart scenes by writing small scenes into an in-memory buffer and
 * reading the result back as XML. The helpers build labels and buttons, make solid-colour photos,
 * run the writer with the scene frame as both source rectangle and output size, and parse collects
 * element names and the contents of text elements. The tests check that a repeated drawing and a
 * shared photo are written once and reused, that captions match the painter's shortening, that
 * characters XML cannot hold are dropped, that background ids are prefixed, and that a device that
 * stops accepting bytes is reported.
 */
#include "core/ScenePainter.h"
#include "export/SvgSceneWriter.h"
#include "support/FailingDevice.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QImage>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// Sets only kind, center, size and text; every other SceneView field keeps its default, so a view
// has no photo until a test assigns one.
SceneView view(ViewKind kind, QPointF center, QSizeF size, const QString& text = {})
{
    SceneView v;
    v.kind = kind;
    v.center = center;
    v.size = size;
    v.text = text;
    return v;
}

QImage solidPhoto(QColor color)
{
    // A 40 by 40 image in a single colour, enough to tell photos apart by their encoded data.
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// The scene frame serves as the source rectangle, and its size as the output size. A failed write
// is reported with the writer's error text, but the buffer is still returned so the test can go on
// to parse whatever was written.
QByteArray writeSvg(const ChartScene& scene, bool withBackground = true)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SvgSceneWriter writer;
    EXPECT_TRUE(writer.write(&buffer, scene, scene.frame, scene.frame.size().toSize(), withBackground))
        << writer.errorString().toStdString();
    return buffer.data();
}

// Every element's name and the text of the <text> elements, read back as XML.
struct Parsed {
    QStringList elements;
    QStringList texts;
    QString error;
    // Counts exact element names, so counting "use" never includes "symbol" or any other element.
    qsizetype count(const char* name) const { return elements.count(QLatin1String(name)); }
};

// The loop stops at the end of the input or at the first XML error, because atEnd turns true on an
// error; the error string then records why the file is not well formed.
Parsed parse(const QByteArray& svg)
{
    Parsed parsed;
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        parsed.elements << reader.name().toString();
        // readElementText consumes everything up to the closing tag, so the loop resumes after the
        // text element.
        if (reader.name() == QLatin1String("text"))
            parsed.texts << reader.readElementText();
    }
    if (reader.hasError())
        parsed.error = reader.errorString();
    return parsed;
}

// Buttons 100 wide, one in each 120-wide slot, so they never overlap: for three buttons the frame
// is 360 wide and the centres sit at 60, 180 and 300, each with 10 points free on either side.
ChartScene rowOfButtons(int count)
{
    ChartScene scene;
    scene.frame = QRectF(0, 0, 120.0 * count, 200);
    for (int i = 0; i < count; ++i)
        scene.views.push_back(view(ViewKind::Button, { 60.0 + 120 * i, 100 }, { 100, 100 }));
    return scene;
}

TEST(SvgSceneWriter, AnEmptyPhotoButtonIsDrawnOnceAndPlacedForEveryPerson)
{
    const Parsed svg = parse(writeSvg(rowOfButtons(50)));
    ASSERT_TRUE(svg.error.isEmpty()) << svg.error.toStdString();
    EXPECT_EQ(svg.count("symbol"), 2) << "the icon and the button around it";
    // One inside the button's symbol, one per button.
    EXPECT_EQ(svg.count("use"), 1 + 50);
    // With 50 buttons, any per-button copy of the icon's drawing would give at least 50 paths, far
    // above this bound.
    EXPECT_LT(svg.count("path"), 10) << "the icon's drawing is not repeated";
}

TEST(SvgSceneWriter, APhotoSharedByTwoPeopleIsEmbeddedOnce)
{
    ChartScene scene = rowOfButtons(3);
    const QImage shared = solidPhoto(Qt::red);
    scene.views[0].photo = shared;
    scene.views[1].photo = shared;
    scene.views[2].photo = solidPhoto(Qt::blue);
    const QByteArray svg = writeSvg(scene);
    // Each embedded image starts with a data URI prefix: red, shared by two views, plus blue gives
    // 2.
    EXPECT_EQ(svg.count("data:image/png;base64,"), 2);
    EXPECT_FALSE(svg.contains("add-photo")) << "no empty button, no icon";
    EXPECT_TRUE(parse(svg).error.isEmpty());
}

TEST(SvgSceneWriter, CaptionsShowWhatThePainterShows)
{
    const QString longName = QStringLiteral("Maximiliana Alexandrina Wolfeschlegelsteinhausen");
    ChartScene scene;
    scene.frame = QRectF(0, 0, 400, 100);
    scene.views = { view(ViewKind::Label, { 60, 50 }, { 100, 20 }, QStringLiteral("Asha")),
        view(ViewKind::Label, { 180, 50 }, { 100, 20 }, longName),
        view(ViewKind::Label, { 300, 50 }, { 100, 20 }) };
    const Parsed svg = parse(writeSvg(scene));
    // The third label has no text, so it must produce no text element at all.
    ASSERT_EQ(svg.texts.size(), 2) << "a blank strip has no text";
    const QFontMetricsF metrics(ScenePainter::captionFont());
    EXPECT_EQ(svg.texts[0], QStringLiteral("Asha"));
    // The expected caption comes from the painter, using the same caption font and the label's
    // 100-point width, so both ways of drawing shorten the name identically.
    EXPECT_EQ(svg.texts[1], ScenePainter::captionText(longName, metrics, 100));
    EXPECT_TRUE(svg.texts[1].endsWith(QChar(0x2026))) << svg.texts[1].toStdString();
}

TEST(SvgSceneWriter, NamesWithCharactersXmlCannotCarryStillMakeAWellFormedFile)
{
    ChartScene scene;
    scene.frame = QRectF(0, 0, 400, 100);
    scene.views = { view(ViewKind::Label, { 200, 50 }, { 300, 20 },
        QStringLiteral("A\u0001B<&>") + QChar(0xD800) + QStringLiteral("\"C")) };
    const Parsed svg = parse(writeSvg(scene));
    ASSERT_TRUE(svg.error.isEmpty()) << svg.error.toStdString();
    ASSERT_EQ(svg.texts.size(), 1);
    EXPECT_EQ(svg.texts[0], QStringLiteral("AB<&>\"C"));
}

TEST(SvgSceneWriter, ABackgroundPictureFillsTheChartAndItsIdsCannotClash)
{
    ChartScene scene = rowOfButtons(1);
    scene.background = QStringLiteral("background_one.png");
    const QByteArray svg = writeSvg(scene);
    const Parsed parsed = parse(svg);
    ASSERT_TRUE(parsed.error.isEmpty()) << parsed.error.toStdString();
    // "slice" scales the picture to cover the whole frame, cropping whatever overflows rather than
    // leaving bars.
    EXPECT_TRUE(svg.contains("preserveAspectRatio=\"xMidYMid slice\""));
    EXPECT_TRUE(svg.contains("url(#bg-")) << "references follow their prefixed ids";
    // The picture's own ids, unprefixed, could collide with ids the chart itself defines.
    EXPECT_FALSE(svg.contains("url(#base)"));
}

TEST(SvgSceneWriter, WithoutTheBackgroundOnlyTheChartIsDrawn)
{
    ChartScene scene = rowOfButtons(1);
    scene.background = QStringLiteral("#E91E63");
    // The writer emits the colour in lower case, so the search uses the lower-case form.
    EXPECT_TRUE(writeSvg(scene, true).contains("#e91e63"));
    EXPECT_FALSE(writeSvg(scene, false).contains("#e91e63"));
}

TEST(SvgSceneWriter, ReportsADeviceThatFillsUp)
{
    FailingDevice full(512);
    SvgSceneWriter writer;
    const ChartScene scene = rowOfButtons(20);
    EXPECT_FALSE(writer.write(&full, scene, scene.frame, scene.frame.size().toSize(), true));
    // The writer's error text must be the device's own message, not a generic failure.
    EXPECT_EQ(writer.errorString(), QStringLiteral("No space left on device"));
}

} // namespace
