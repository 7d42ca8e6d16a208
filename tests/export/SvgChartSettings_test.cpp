// The chart settings in SVG, written by its own writer: drawn as the painter draws them.
#include "core/ScenePainter.h"
#include "export/SvgSceneWriter.h"

#include <QBuffer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

// A 240 x 200 scene holding a button, a captioned label with a long name and years, and a
// neighbouring label 100 points to its right with a short name and no years.
ChartScene scene(const ChartSettings& settings)
{
    ChartScene s;
    s.frame = QRectF(0, 0, 240, 200);
    s.background = QStringLiteral("#336699");
    s.settings = settings;
    SceneView button;
    button.kind = ViewKind::Button;
    button.center = QPointF(60, 60);
    button.size = QSizeF(100, 100);
    SceneView caption;
    caption.kind = ViewKind::Label;
    caption.center = QPointF(60, 120);
    caption.size = QSizeF(100, 20);
    caption.text = QStringLiteral("Elizabeth Alexandra Mary");
    caption.years = QStringLiteral("1926–2022");
    SceneView neighbour = caption;
    neighbour.center = QPointF(160, 120);
    neighbour.text = QStringLiteral("Asha");
    neighbour.years.clear();
    s.views = { button, caption, neighbour };
    return s;
}

// What the test reads back from the SVG: whether the add-photo icon is used, each text in document
// order, and each caption viewport.
struct Written {
    bool icon = false;
    QStringList texts; // every <text>, in order
    QList<QRectF> strips; // the nested viewports the captions are written in
};

Written write(const ChartScene& scene)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    SvgSceneWriter writer;
    EXPECT_TRUE(writer.write(&buffer, scene, scene.frame, scene.frame.size().toSize(), true));
    Written out;
    QXmlStreamReader xml(buffer.data());
    // The first <svg> element is the root at depth 1 and is never taken as a caption strip. Nested
    // ones without preserveAspectRatio are.
    int depth = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            ++depth;
            const auto a = xml.attributes();
            if (xml.name() == u"use" && a.value(QStringLiteral("xlink:href")) == u"#add-photo")
                out.icon = true;
            if (xml.name() == u"svg" && depth > 1 && !a.hasAttribute(QStringLiteral("preserveAspectRatio")))
                out.strips << QRectF(a.value(QStringLiteral("x")).toDouble(),
                    a.value(QStringLiteral("y")).toDouble(), a.value(QStringLiteral("width")).toDouble(),
                    a.value(QStringLiteral("height")).toDouble());
            if (xml.name() == u"text")
                out.texts << xml.readElementText();
        } else if (xml.isEndElement()) {
            --depth;
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    return out;
}

TEST(SvgChartSettings, TheWrittenLookByDefaultAndEachSettingAsThePainterLaysItOut)
{
    // With default settings the icon is drawn and there are exactly two texts. The long name is
    // cut with an ellipsis and the years are not shown.
    const Written plain = write(scene({}));
    EXPECT_TRUE(plain.icon);
    ASSERT_EQ(plain.texts.size(), 2);
    EXPECT_TRUE(plain.texts[0].endsWith(QChar(0x2026))) << "cut on one line";
    EXPECT_FALSE(plain.texts.join(u' ').contains(QStringLiteral("1926")));

    const ChartSettings all { true, true, false };
    const Written styled = write(scene(all));
    EXPECT_FALSE(styled.icon) << "empty boxes plain";
    const ChartScene drawn = scene(all);
    // The expected texts are the painter's own name lines for the long caption, then its years,
    // then the neighbour's name, so SVG and painter must lay the caption out alike.
    const ScenePainter::CaptionLayout layout = ScenePainter::layoutCaption(drawn.views[1], all, nullptr);
    const QStringList expected
        = layout.nameLines + QStringList { QStringLiteral("1926–2022"), QStringLiteral("Asha") };
    EXPECT_EQ(styled.texts, expected);
    ASSERT_EQ(styled.strips.size(), 2);
    EXPECT_EQ(styled.strips[0], layout.area) << "the same strip as the painter's";
    // Strips are recorded left to right, so the first must end before the second begins.
    EXPECT_LE(styled.strips[0].right(), styled.strips[1].left()) << "neighbours never meet";

    // Only the years: the name cut on one line as written, the years under it.
    const Written years = write(scene({ false, true, true }));
    EXPECT_TRUE(years.icon);
    EXPECT_EQ(
        years.texts, (QStringList { plain.texts[0], QStringLiteral("1926–2022"), QStringLiteral("Asha") }));

    // Only the photo buttons off: captions as written.
    const Written buttonsOff = write(scene({ false, false, false }));
    EXPECT_FALSE(buttonsOff.icon);
    EXPECT_EQ(buttonsOff.texts, plain.texts);
}

} // namespace
