/*
 * Checks the background catalogue and its asset images. It covers the fixed order of the fifteen
 * pictures, their thumbnails and the forty-colour palette. It covers how a stored choice string
 * resolves either to a picture scaled to a requested size or to a colour. It checks that every
 * picture and thumbnail meets size, opacity and brightness bounds, and that the named icons load
 * and draw. Finally it checks that each palette swatch and picture gets a distinct spoken name or
 * title. The parameterised suites pass RowName as their name generator so each row reports under
 * its own name.
 */
#include "core/AssetImages.h"
#include "core/BackgroundCatalog.h"
#include "core/ColorNames.h"
#include "core/HexColor.h"
#include "support/CaseName.h"

#include <QFile>
#include <QImage>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Each thumbnail name comes from the picture at the same index by replacing ".png" with
// "_thumb.png", so "background_twelve.png" at index 11 pairs with "background_twelve_thumb.png".
TEST(BackgroundCatalog, PalettesHaveTheirEntriesInOrder)
{
    const QStringList pictures = BackgroundCatalog::pictureNames();
    const QStringList thumbs = BackgroundCatalog::thumbnailNames();
    ASSERT_EQ(pictures.size(), 15);
    ASSERT_EQ(thumbs.size(), 15);
    EXPECT_EQ(pictures.first(), "background_one.png");
    EXPECT_EQ(pictures.at(9), "background_ten.png");
    EXPECT_EQ(pictures.last(), "background_fifteen.png");
    EXPECT_EQ(thumbs.at(11), "background_twelve_thumb.png");
    for (int k = 0; k < 15; ++k)
        EXPECT_EQ(thumbs[k], QString(pictures[k]).replace(".png", "_thumb.png"));

    // Only a few indexes are spot-checked; the loop below covers the rest by round trip.
    const QStringList colours = BackgroundCatalog::colorPalette();
    ASSERT_EQ(colours.size(), 40);
    EXPECT_EQ(colours.at(0), "#90A4AE");
    EXPECT_EQ(colours.at(3), "#E91E63");
    EXPECT_EQ(colours.at(17), "#009688");
    EXPECT_EQ(colours.at(33), "#795548");
    EXPECT_EQ(colours.at(38), "#000000");
    EXPECT_EQ(colours.at(39), "#FFFFFF");
    // removeDuplicates returns how many entries it dropped, so 0 means all forty swatches are
    // distinct.
    EXPECT_EQ(QStringList(colours).removeDuplicates(), 0);
    // Parsing and printing a swatch must give back its lower-case form, so "#E91E63" must come
    // back as "#e91e63".
    for (const QString& colour : colours)
        EXPECT_EQ(toHexString(colorWithHexString(colour)), colour.toLower());
}

// One stored choice, whether it should resolve to a picture, and the colour expected in
// resolved.color, which is white under a picture.
struct ChoiceCase {
    const char* name;
    QString choice;
    bool picture;
    QColor color;
};

class BackgroundChoice : public ::testing::TestWithParam<ChoiceCase> { };

TEST_P(BackgroundChoice, IsAPictureWhenOneHasThatNameAndOtherwiseAColour)
{
    const ChoiceCase& c = GetParam();
    // The target 54×96 is arbitrary; a picture must come back at exactly that size, and a colour
    // choice leaves the picture null.
    const BackgroundCatalog::Resolved resolved = BackgroundCatalog::resolve(c.choice, QSize(54, 96));
    EXPECT_EQ(resolved.isPicture(), c.picture) << c.name;
    // The string-only isPicture check must agree with what resolve decides.
    EXPECT_EQ(BackgroundCatalog::isPicture(c.choice), c.picture) << c.name;
    EXPECT_EQ(resolved.picture.isNull(), !c.picture) << c.name;
    if (c.picture)
        EXPECT_EQ(resolved.picture.size(), QSize(54, 96));
    EXPECT_EQ(resolved.color, c.color) << c.name;
}

// The rows cover bare and hashed hex, picture names with and without extension, thumbnails, and
// names that are not catalogue pictures; those fall back to hex parsing, and the path with
// directories resolves to black.
INSTANTIATE_TEST_SUITE_P(Choices, BackgroundChoice,
    ::testing::Values(
        ChoiceCase { "the initial value is a colour", "90A4AE", false, QColor(0x90, 0xA4, 0xAE) },
        ChoiceCase { "a palette colour with its hash", "#E91E63", false, QColor(0xE9, 0x1E, 0x63) },
        ChoiceCase { "a picture is drawn over white", "background_one.png", true, Qt::white },
        ChoiceCase { "a picture named without its extension", "background_seven", true, Qt::white },
        ChoiceCase { "a thumbnail is a picture too", "background_two_thumb.png", true, Qt::white },
        // "ba" and "c" are hex digits: an unknown picture reads as the colour 0x000bac.
        ChoiceCase { "an unknown picture name reads as a colour", "background_sixteen.png", false,
            QColor(0x00, 0x0b, 0xac) },
        ChoiceCase { "an icon is not a background", "add2.png", false, QColor(0x00, 0xad, 0xd2) },
        ChoiceCase { "a path outside the assets is not a picture", "../backgrounds/background_one.png", false,
            Qt::black }),
    RowName());

// Samples every fourth pixel in both directions and averages qGray scaled to 0..1; the divisor is
// the sample count, since a height of 10 samples y = 0, 4, 8 and (10 + 3) / 4 = 3.
double meanLuminance(const QImage& image)
{
    double sum = 0;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4)
            sum += qGray(image.pixel(x, y)) / 255.0;
    return sum / (((image.height() + 3) / 4) * ((image.width() + 3) / 4));
}

// The parameter is an index from 0 to 14 into both pictureNames and thumbnailNames.
class BackgroundPicture : public ::testing::TestWithParam<int> { };

TEST_P(BackgroundPicture, IsPhoneSizedOpaqueAndMidToned)
{
    const QString name = BackgroundCatalog::pictureNames().at(GetParam());
    const QSize natural = AssetImages::naturalSize(name);
    EXPECT_GE(natural.width(), 1080) << name.toStdString();
    EXPECT_GE(natural.height(), 1920) << name.toStdString();
    // The picture is decoded at a quarter of its natural size, so a 1080×1920 picture is sampled
    // at 270×480.
    const QImage picture = AssetImages::image(name, natural / 4);
    ASSERT_FALSE(picture.isNull());
    // Only the top-left pixel is checked; after conversion to ARGB32, an alpha of 255 there means
    // opaque.
    EXPECT_EQ(picture.convertToFormat(QImage::Format_ARGB32).pixelColor(0, 0).alpha(), 255);
    // Dark enough for the white lines and borders, light enough to tell from the boxes.
    const double luminance = meanLuminance(picture);
    EXPECT_GT(luminance, 0.12) << name.toStdString();
    EXPECT_LT(luminance, 0.55) << name.toStdString();

    const QString thumb = BackgroundCatalog::thumbnailNames().at(GetParam());
    const QImage thumbnail = AssetImages::image(thumb);
    ASSERT_FALSE(thumbnail.isNull()) << thumb.toStdString();
    EXPECT_LE(thumbnail.width(), 400);
    // The thumbnail is loaded at its own size, which may be at most 400 wide, and its mean
    // brightness must lie within 0.12 of the full picture's.
    EXPECT_NEAR(meanLuminance(thumbnail), luminance, 0.12) << "the swatch looks like its picture";
}

INSTANTIATE_TEST_SUITE_P(All, BackgroundPicture, ::testing::Range(0, 15));

// Names are given both with and without an extension; each icon drawn at 48×48 must have more than
// 20 of its 2304 pixels with alpha above 200.
TEST(AssetImages, TheIconsTheScreensNameAreThereAndDrawn)
{
    for (const char* name : { "add2.png", "back", "option", "check1", "uncheck1", "back.png" }) {
        EXPECT_TRUE(AssetImages::exists(name)) << name;
        const QImage icon = AssetImages::image(name, QSize(48, 48));
        ASSERT_EQ(icon.size(), QSize(48, 48)) << name;
        int opaque = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 48; ++x)
                opaque += qAlpha(icon.pixel(x, y)) > 200;
        EXPECT_GT(opaque, 20) << name << " draws something";
    }
    // An unknown name neither exists nor loads, and an empty name has no resource path.
    EXPECT_FALSE(AssetImages::exists("missing_icon"));
    EXPECT_TRUE(AssetImages::image("missing_icon").isNull());
    EXPECT_TRUE(AssetImages::resourcePath("").isEmpty());
}

TEST(AssetImages, ResourcePathsAreOpenToCodeThatUsesThemDirectly)
{
    // After registration, the ":/" resource paths open through QFile itself, and an extensionless
    // icon name maps to its svg file.
    AssetImages::registerResources();
    EXPECT_TRUE(QFile::exists(":/icons/back.svg"));
    EXPECT_TRUE(QFile::exists(":/backgrounds/background_fifteen_thumb.svg"));
    EXPECT_EQ(AssetImages::resourcePath("check1"), ":/icons/check1.svg");
}

} // namespace

namespace {

struct SpokenColourRow {
    const char* name;
    QColor colour;
    QString spoken;
};

class SpokenColours : public testing::TestWithParam<SpokenColourRow> { };

TEST_P(SpokenColours, EveryColourIsCalledByItsNearestNamedColour)
{
    // nearestName picks the closest named colour, so colours that are not in the palette still get
    // a name.
    EXPECT_EQ(ColorNames::nearestName(GetParam().colour), GetParam().spoken);
}

INSTANTIATE_TEST_SUITE_P(ColorNames, SpokenColours,
    testing::Values(SpokenColourRow { "the accent is pink", QColor("#E91E63"), "Pink" },
        SpokenColourRow { "its lighter shade is light pink", QColor("#F06292"), "Light pink" },
        SpokenColourRow { "the bars' colour is blue grey", QColor("#607D8B"), "Blue grey" },
        SpokenColourRow { "the first swatch is light blue grey", QColor("#90A4AE"), "Light blue grey" },
        SpokenColourRow { "a near-black is black", QColor("#0A0A0A"), "Black" },
        SpokenColourRow { "an off-white is white", QColor("#FAFAF5"), "White" },
        SpokenColourRow { "a colour off the palette finds its neighbour", QColor("#D81B60"), "Pink" },
        SpokenColourRow { "a dark red is red, not brown", QColor("#E53935"), "Red" }),
    RowName());

TEST(ColorNames, EverySwatchOfThePaletteHasANameOfItsOwn)
{
    // Two swatches spoken alike could not be told apart by ear.
    QSet<QString> spoken;
    // colorOf turns each palette string into a QColor; equal names collapse in the set, so a size
    // of forty means no two swatches share a name.
    for (const QString& colour : BackgroundCatalog::colorPalette())
        spoken.insert(ColorNames::nearestName(BackgroundCatalog::colorOf(colour)));
    EXPECT_EQ(spoken.size(), BackgroundCatalog::colorPalette().size());
}

TEST(BackgroundCatalog, EveryPictureHasATitleAndUnknownNamesHaveNone)
{
    // Titles collapse in the set the same way, so equal sizes mean every picture has its own
    // title.
    QSet<QString> titles;
    for (const QString& picture : BackgroundCatalog::pictureNames())
        titles.insert(BackgroundCatalog::pictureTitle(picture));
    EXPECT_EQ(titles.size(), BackgroundCatalog::pictureNames().size());
    EXPECT_FALSE(titles.contains(QString()));
    EXPECT_EQ(BackgroundCatalog::pictureTitle("background_one.png"), "Kraft paper");
    EXPECT_EQ(BackgroundCatalog::pictureTitle("background_fifteen.png"), "Honeycomb");
    // Titles exist only for picture names; a thumbnail name gets an empty title.
    EXPECT_TRUE(BackgroundCatalog::pictureTitle("background_one_thumb.png").isEmpty());
}

} // namespace
