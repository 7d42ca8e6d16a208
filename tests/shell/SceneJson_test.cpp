/*
 * Checks SceneJson, which turns a ChartScene into JSON bytes, and its number formatter. Scenes are
 * built by hand or by buildChart from a family fixture. Each is serialised with SceneJson::toJson,
 * parsed back with QJsonDocument and compared field by field. A second pass scans the raw bytes
 * for key order and number spelling, which parsing would hide. Parameterised suites cover the
 * background choices and single numbers.
 */
#include "chart/ChartBuilder.h"
#include "shell/SceneJson.h"
#include "support/CaseName.h"
#include "support/FamilyFixtures.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

// Builds one view. Every view made here gets the person key "record/0", and its text stays empty
// unless one is given.
SceneView view(ViewKind kind, qint64 tag, QPointF center, QSizeF size, QString text = {})
{
    SceneView v;
    v.kind = kind;
    v.tag = tag;
    v.center = center;
    v.size = size;
    v.text = std::move(text);
    v.person = QStringLiteral("record/0");
    return v;
}

// Returns a fixed scene with a box, a button and two labels. One label's text needs JSON escaping:
// a quote, a newline, a backslash and a non-ASCII sign. The other label has a fractional centre
// and no text. Two of the connectors have a negative extent.
ChartScene sampleScene()
{
    ChartScene scene;
    scene.frame = QRectF(237, 694, 450, 300);
    scene.scrollviewHeight = 230;
    scene.scrollviewWidth = 450;
    scene.background = QStringLiteral("90A4AE");
    scene.views = { view(ViewKind::Box, 1, { 312, 844 }, { 100, 100 }),
        view(ViewKind::Button, 71, { 312, 844 }, { 100, 100 }),
        view(ViewKind::Label, 0, { 312, 904 }, { 100, 20 }, QStringLiteral("Asha \"Ash\" Rao\n\\ ✓")),
        view(ViewKind::Label, 0, { 312.5, 904.25 }, { 100, 20 }) };
    scene.connectors = { QRectF(312, 644, 3, 100), QRectF(512, 744, -200, 3), QRectF(10, 20, 3, -80) };
    return scene;
}

QJsonObject dump(const ChartScene& scene)
{
    QJsonParseError error;
    // Round-trips through the parser so that tests compare values rather than spelling. A parse
    // failure is reported here, and the caller then gets an empty object, since an invalid
    // document holds no object.
    const QJsonDocument document = QJsonDocument::fromJson(SceneJson::toJson(scene), &error);
    EXPECT_EQ(error.error, QJsonParseError::NoError) << error.errorString().toStdString();
    return document.object();
}

// Builds an expected JSON array from plain numbers, keeping their order.
QJsonArray numbers(std::initializer_list<double> values)
{
    QJsonArray array;
    for (double v : values)
        array.append(v);
    return array;
}

TEST(SceneJson, HasTheDocumentedShape)
{
    const QJsonObject json = dump(sampleScene());
    // QJsonObject::keys() is sorted, so this checks which keys exist, not their order; order is
    // checked on the raw bytes in the next test.
    EXPECT_EQ(json.keys(),
        QStringList({ "background", "connectors", "constraints", "frame", "geometry", "views" }));
    // The geometry arrays are 390 by 844 although the scene's frame is 450 by 300, so they are not
    // taken from the frame.
    EXPECT_EQ(json["geometry"].toObject()["root"].toArray(), numbers({ 390, 844 }));
    EXPECT_EQ(json["geometry"].toObject()["content"].toArray(), numbers({ 390, 844 }));
    EXPECT_EQ(json["frame"].toArray(), numbers({ 237, 694, 450, 300 }));
    const QJsonObject constraints = json["constraints"].toObject();
    // The width key is spelled with a lower-case w and the height key is not; the test pins both
    // spellings.
    EXPECT_EQ(constraints.keys(), QStringList({ "scrollviewHeight", "scrollviewwidth" }));
    EXPECT_EQ(constraints["scrollviewHeight"].toDouble(), 230);
    EXPECT_EQ(constraints["scrollviewwidth"].toDouble(), 450);

    const QJsonArray views = json["views"].toArray();
    ASSERT_EQ(views.size(), 4);
    // The whole object is compared, so a box carries exactly these four keys, with no text and no
    // person key, although view() set a person.
    EXPECT_EQ(views[0].toObject(),
        QJsonObject({ { "kind", "box" }, { "tag", 1 }, { "center", numbers({ 312, 844 }) },
            { "size", numbers({ 100, 100 }) } }));
    EXPECT_EQ(views[1].toObject()["kind"], "button");
    EXPECT_EQ(views[1].toObject()["tag"], 71);
    EXPECT_FALSE(views[1].toObject().contains("text")) << "only captions carry text";
    EXPECT_EQ(views[2].toObject()["kind"], "label");
    EXPECT_EQ(views[2].toObject()["text"], QStringLiteral("Asha \"Ash\" Rao\n\\ ✓"));
    // A label with empty text still gets a text key, unlike the box and the button.
    EXPECT_EQ(views[3].toObject()["text"], "") << "a blank strip has empty text";
    EXPECT_EQ(views[3].toObject()["center"].toArray(), numbers({ 312.5, 904.25 }));

    const QJsonArray connectors = json["connectors"].toArray();
    ASSERT_EQ(connectors.size(), 3);
    EXPECT_EQ(connectors[1].toArray(), numbers({ 512, 744, -200, 3 })) << "negative extents stay negative";
    // The third connector's negative height is written as given; rectangles are not normalised
    // into positive ones.
    EXPECT_EQ(connectors[2].toArray(), numbers({ 10, 20, 3, -80 }));
}

TEST(SceneJson, KeepsTheDocumentedOrderAndWritesWholeNumbersAsIntegers)
{
    const QByteArray text = SceneJson::toJson(sampleScene());
    const QList<QByteArray> keys
        = { "\"geometry\"", "\"frame\"", "\"constraints\"", "\"background\"", "\"views\"", "\"connectors\"" };
    // Starting at -1 makes a missing key fail too, because indexOf then returns -1, which is not
    // greater than -1. Each key must appear after the one before it.
    qsizetype last = -1;
    for (const QByteArray& key : keys) {
        const qsizetype at = text.indexOf(key);
        EXPECT_GT(at, last) << key.toStdString();
        last = at;
    }
    // The exact substring fixes the separators (a space after each colon and comma) and shows
    // whole numbers written without a decimal point.
    EXPECT_TRUE(text.contains(R"({"kind": "box", "tag": 1, "center": [312, 844], "size": [100, 100]})"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("[512, 744, -200, 3]"));
    EXPECT_FALSE(text.contains("312.0"));
    EXPECT_FALSE(text.contains("e+")) << "no exponent for ordinary numbers";
}

struct BackgroundCase {
    const char* name;
    QString choice;
    QJsonValue image, color;
};

class SceneJsonBackground : public ::testing::TestWithParam<BackgroundCase> { };

TEST_P(SceneJsonBackground, NamesAPictureOrGivesTheColourInLowerCase)
{
    const BackgroundCase& c = GetParam();
    ChartScene scene = sampleScene();
    scene.background = c.choice;
    const QJsonObject background = dump(scene)["background"].toObject();
    // Both keys are always written, and the unused one is JSON null.
    EXPECT_EQ(background.keys(), QStringList({ "color", "image" }));
    EXPECT_EQ(background["image"], c.image) << c.name;
    EXPECT_EQ(background["color"], c.color) << c.name;
}

// The rows show the colour rule: a missing hash is added, surrounding blanks are trimmed and
// letters are lowered. Text without digits becomes black, and a file name goes to image instead of
// color.
INSTANTIATE_TEST_SUITE_P(Choices, SceneJsonBackground,
    ::testing::Values(BackgroundCase { "the initial colour", "90A4AE", QJsonValue::Null, "#90a4ae" },
        BackgroundCase { "a palette colour", "#E91E63", QJsonValue::Null, "#e91e63" },
        BackgroundCase { "a colour with blanks around it", " #00BCD4\n", QJsonValue::Null, "#00bcd4" },
        BackgroundCase { "text without digits reads as black", "pink", QJsonValue::Null, "#000000" },
        BackgroundCase { "a picture", "background_four.png", "background_four.png", QJsonValue::Null }),
    RowName());

struct NumberCase {
    const char* name;
    double value;
    const char* text;
};

class SceneJsonNumber : public ::testing::TestWithParam<NumberCase> { };

TEST_P(SceneJsonNumber, IsWrittenShortestAndExact)
{
    const NumberCase& c = GetParam();
    // Compares the exact bytes, so both the value and its spelling count.
    EXPECT_EQ(SceneJson::number(c.value), QByteArray(c.text)) << c.name;
}

// -0.0 loses its sign, and 844 * 0.7 is written in the shortest form that reads back as the same
// double. A third keeps all sixteen digits, a large whole number has no exponent, and NaN, which
// JSON cannot hold, becomes null.
INSTANTIATE_TEST_SUITE_P(Values, SceneJsonNumber,
    ::testing::Values(NumberCase { "whole", 312, "312" }, NumberCase { "negative whole", -200, "-200" },
        NumberCase { "negative zero", -0.0, "0" }, NumberCase { "half", 0.5, "0.5" },
        NumberCase { "a ratio keeps every digit", 844 * 0.7, "590.8" },
        NumberCase { "a third", 1.0 / 3, "0.3333333333333333" },
        NumberCase { "large whole", 123456789012, "123456789012" },
        NumberCase { "not a number", std::numeric_limits<double>::quiet_NaN(), "null" }),
    RowName());

TEST(SceneJson, ABuiltChartDumpsEveryViewAndConnector)
{
    // 150 siblings make a large scene; the last check keeps it above 450 views, so the count
    // comparisons cover a scene of that size.
    FamilyFixture family;
    family.father = QStringLiteral("Vikram");
    family.siblings = numberedNames(QStringLiteral("S"), 150);
    const ChartScene scene = buildChart(family.chartInput());
    const QJsonObject json = dump(scene);
    EXPECT_EQ(json["views"].toArray().size(), qsizetype(scene.views.size()));
    EXPECT_EQ(json["connectors"].toArray().size(), qsizetype(scene.connectors.size()));
    EXPECT_GT(scene.views.size(), 450u);
}

TEST(SceneJson, AnEmptySceneIsStillValidJson)
{
    // A default scene has no views or connectors, and dump still requires its bytes to parse.
    ChartScene scene;
    const QJsonObject json = dump(scene);
    EXPECT_TRUE(json["views"].toArray().isEmpty());
    EXPECT_TRUE(json["connectors"].toArray().isEmpty());
}

} // namespace
