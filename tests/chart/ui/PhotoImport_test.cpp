/*
 * Tests PhotoImport inside the chart screen against a fake picker, so each step of the media
 * chooser, the picker's settings and its results can be driven and inspected directly. SetUp
 * builds a family document, hands it to a new chart, pushes the chart and swaps its picker for the
 * fake, keeping a raw pointer to the fake. Each test taps a button through buttonPressed, answers
 * the chooser through the harness's alerts and then finishes or cancels the fake. It then checks
 * the scene, the document, the chosen image, the photoChosen signal and the alerts.
 */
#include "chart/ui/ChartView.h"
#include "chart/ui/PhotoImport.h"
#include "chart/ui/TreeFrameViewController.h"
#include "platform/NavigationController.h"
#include "support/AppHarness.h"
#include "support/CaseName.h"
#include "support/ChartSceneProbes.h"
#include "support/FamilyFixtures.h"
#include "support/fakes/FakeImagePickerController.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>

namespace {

QImage filled(QColor colour)
{
    // A 300 by 300 image of a single colour, so any pixel checked shows the colour that arrived.
    QImage image(300, 300, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// The chart screen of a family whose second uncle's cousin is placed by a branch
// builder, with a fake picker in place of the system's.
class PhotoImportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FamilyFixture fixture;
        fixture.father = "Vikram";
        fixture.mother = "Meera";
        fixture.siblings = { "Kiran" };
        fixture.uncles = { unmarriedUncle("A"), marriedUncle("B", "b", { "b1" }), unmarriedUncle("C") };
        document = std::make_shared<FamilyDocument>();
        document->record = fixture.record();
        chart = new TreeFrameViewController;
        chart->setFamily(document);
        app.navigation()->pushViewController(chart, false);
        settle();
        // PhotoImport must exist once the chart is shown, because setPicker below is called on it.
        ASSERT_NE(chart->photoImport(), nullptr);
        auto fake = std::make_unique<FakeImagePickerController>();
        // The pointer is taken before the move; after it, the chart's PhotoImport holds the fake.
        picker = fake.get();
        chart->photoImport()->setPicker(std::move(fake));
        // Clears the alerts raised during setup so each test's counts begin at zero.
        app.alerts().clear();
    }

    const SceneView* buttonOf(const QString& person) const
    {
        return probe::showing(chart->scene(), ViewKind::Button, person);
    }
    qint64 tagOf(const QString& person) const
    {
        const SceneView* button = buttonOf(person);
        // Returns -1 when no button shows that person, and buttonPressed receives that value
        // unchanged.
        return button ? button->tag : -1;
    }
    int photosShown() const
    {
        int count = 0;
        for (const SceneView& view : chart->scene().views)
            count += !view.photo.isNull();
        return count;
    }
    // Tap a person's photo button and take one of the chooser's actions.
    void choose(const QString& person, const QString& action)
    {
        // Calls the chart's slot directly; trigger returns false when no action with that title is
        // found, which fails the test.
        chart->buttonPressed(tagOf(person));
        ASSERT_TRUE(app.alerts().trigger(action)) << action.toStdString();
    }

    AppHarness app;
    std::shared_ptr<FamilyDocument> document;
    TreeFrameViewController* chart = nullptr;
    FakeImagePickerController* picker = nullptr;
};

TEST_F(PhotoImportTest, APhotoButtonAsksWhereThePictureComesFrom)
{
    chart->buttonPressed(tagOf("record/0"));
    ASSERT_EQ(app.alerts().alerts().size(), 1);
    const Alert& alert = app.alerts().alerts().first();
    EXPECT_EQ(alert.title, "Choose Media Type");
    EXPECT_EQ(alert.message, "Import Picture");
    ASSERT_EQ(alert.actions.size(), 3);
    EXPECT_EQ(alert.actions[0].title, "Gallery");
    EXPECT_EQ(alert.actions[1].title, "Camera");
    EXPECT_EQ(alert.actions[2].title, "Cancel");
    EXPECT_EQ(alert.actions[2].style, AlertAction::Style::Cancel);
    // buttontag stays 0 while the chooser is open and is set only once an action is taken; Cancel
    // leaves it at 0 and presents nothing.
    EXPECT_EQ(chart->buttontag(), 0) << "the tag is taken when an action is";

    ASSERT_TRUE(app.alerts().trigger("Cancel"));
    EXPECT_EQ(picker->presentCount, 0);
    EXPECT_EQ(chart->buttontag(), 0);
}

TEST_F(PhotoImportTest, GalleryOpensTheEditingPickerOnThePictures)
{
    choose("record/0", "Gallery");
    EXPECT_EQ(chart->buttontag(), tagOf("record/0"));
    EXPECT_EQ(picker->presentCount, 1);
    EXPECT_TRUE(picker->allowsEditing());
    EXPECT_EQ(picker->sourceType(), ImagePickerSourceType::PhotoLibrary);
    // libraryMediaTypes is what the fake reports as available, and Gallery must request exactly
    // that list.
    EXPECT_EQ(picker->mediaTypes(), picker->libraryMediaTypes);
    EXPECT_EQ(picker->modalPresentationStyle(), ImagePickerPresentationStyle::Popover);
    EXPECT_EQ(picker->preferredContentSize(), QSizeF(100, 100));
}

TEST_F(PhotoImportTest, TheCroppedPictureGoesIntoTheBuilderPlacedCousinsButtonOnly)
{
    const QString cousin = "uncle/1/3";
    ASSERT_NE(buttonOf(cousin), nullptr);
    QSignalSpy chosen(chart->photoImport(), &PhotoImport::photoChosen);
    choose(cousin, "Gallery");
    // The fake delivers a red 300 pixel image. The picker is dismissed once, the picture goes onto
    // the cousin's button alone and becomes chosenImage. The family document stores it, and
    // photoChosen carries the person's id once.
    picker->finishWithImage(filled(Qt::red));
    EXPECT_EQ(picker->dismissCount, 1);
    EXPECT_FALSE(picker->isPresented());
    EXPECT_EQ(buttonOf(cousin)->photo.pixelColor(150, 150), QColor(Qt::red));
    EXPECT_EQ(photosShown(), 1) << "every other button keeps add2.png";
    EXPECT_EQ(chart->photoImport()->chosenImage().pixelColor(0, 0), QColor(Qt::red));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.first().first().toString(), cousin);
    EXPECT_EQ(document->photoOf(cousin).pixelColor(0, 0), QColor(Qt::red)) << "the family keeps it";
    // The media chooser is still the only alert.
    EXPECT_TRUE(app.alerts().alerts().size() == 1) << "no alert after the chooser";
}

QAccessibleInterface* accessibleButton(ChartView* view, const QString& name)
{
    // Searches only the direct accessible children of the chart view; returns nullptr when the
    // view has no interface or when no child has that name.
    QAccessibleInterface* chart = QAccessible::queryAccessibleInterface(view);
    for (int i = 0; chart && i < chart->childCount(); ++i) {
        QAccessibleInterface* child = chart->child(i);
        if (child && child->text(QAccessible::Name) == name)
            return child;
    }
    return nullptr;
}

TEST_F(PhotoImportTest, AScreenReaderHearsWhichButtonsHaveAPhoto)
{
    QAccessibleInterface* cousin = accessibleButton(chart->chartView(), "Photo of b1");
    QAccessibleInterface* user = accessibleButton(chart->chartView(), "Photo of Asha");
    ASSERT_TRUE(cousin && user);
    EXPECT_EQ(cousin->text(QAccessible::Description), "No photo yet");
    choose("uncle/1/3", "Gallery");
    picker->finishWithImage(filled(Qt::red));
    // The same interface objects are read again after the import, so their descriptions follow the
    // button's current photo without a new lookup.
    EXPECT_EQ(cousin->text(QAccessible::Description), "Has a photo");
    EXPECT_EQ(user->text(QAccessible::Description), "No photo yet");
}

TEST_F(PhotoImportTest, EachImportGoesToTheButtonThatOpenedItAndASecondPickReplaces)
{
    // Three imports go through one picker. Each result goes to the button whose tag was taken when
    // its Gallery was chosen, and the third import replaces the first on record/0, leaving two
    // photos.
    choose("record/0", "Gallery");
    picker->finishWithImage(filled(Qt::red));
    choose("record/1", "Gallery");
    picker->finishWithImage(filled(Qt::green));
    choose("record/0", "Gallery");
    picker->finishWithImage(filled(Qt::blue));
    EXPECT_EQ(buttonOf("record/0")->photo.pixelColor(1, 1), QColor(Qt::blue));
    EXPECT_EQ(buttonOf("record/1")->photo.pixelColor(1, 1), QColor(Qt::green));
    EXPECT_EQ(photosShown(), 2);
    EXPECT_EQ(document->photoOf("record/0").pixelColor(1, 1), QColor(Qt::blue));
}

// One result that holds no usable edited picture: a case name, the picker info to deliver and the
// exact alert message expected.
struct NoPicture {
    const char* name;
    ImagePickerInfo info;
    const char* message;
};

class PhotoImportNoPicture : public PhotoImportTest, public ::testing::WithParamInterface<NoPicture> { };

TEST_P(PhotoImportNoPicture, ClosesThePickerSaysWhyAndChangesNothing)
{
    choose("record/0", "Gallery");
    // A good red photo comes first, so the test can show that the failed second pick leaves it in
    // place.
    picker->finishWithImage(filled(Qt::red));
    app.alerts().clear();
    choose("record/0", "Gallery");
    picker->finishWithInfo(GetParam().info);
    // Two dismissals: the successful pick and the failed one.
    EXPECT_EQ(picker->dismissCount, 2);
    // The second chooser plus the explanatory alert, which has a single Ok action.
    ASSERT_EQ(app.alerts().alerts().size(), 2);
    const Alert& alert = app.alerts().alerts().last();
    EXPECT_EQ(alert.title, "Alert");
    EXPECT_EQ(alert.message, GetParam().message);
    ASSERT_EQ(alert.actions.size(), 1);
    EXPECT_EQ(alert.actions[0].title, "Ok");
    EXPECT_EQ(buttonOf("record/0")->photo.pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(chart->photoImport()->chosenImage().pixelColor(1, 1), QColor(Qt::red));
}

INSTANTIATE_TEST_SUITE_P(Picks, PhotoImportNoPicture,
    ::testing::Values(
        NoPicture { "a video", { { ImagePickerInfoKey::mediaType, ImagePickerMediaType::movie } },
            "Choose photos Only" },
        NoPicture { "an original without an edited picture",
            { { ImagePickerInfoKey::originalImage, QImage(10, 10, QImage::Format_RGB32) } },
            "Choose photos Only" },
        NoPicture { "a picture that could not be read",
            { { ImagePickerInfoKey::error, QStringLiteral("photo x.png: the file is empty") } },
            "photo x.png: the file is empty" }),
    RowName());

TEST_F(PhotoImportTest, CancelInThePickerChangesNothing)
{
    choose("record/0", "Gallery");
    picker->finishWithImage(filled(Qt::red));
    choose("record/0", "Gallery");
    picker->cancel();
    EXPECT_FALSE(picker->isPresented());
    EXPECT_EQ(buttonOf("record/0")->photo.pixelColor(1, 1), QColor(Qt::red));
    // The two choosers and no alert for the cancel.
    EXPECT_EQ(app.alerts().alerts().size(), 2) << "just the two choosers";
}

TEST_F(PhotoImportTest, ATagThatFindsNoButtonKeepsThePictureOnlyAsTheChosenImage)
{
    // The tag is picked because the scene has no button with it, as the next line asserts.
    const qint64 unused = 987654;
    ASSERT_EQ(chart->scene().find(ViewKind::Button, unused), nullptr);
    QSignalSpy chosen(chart->photoImport(), &PhotoImport::photoChosen);
    // Calls importFromLibrary directly, skipping the chooser. The picture is still kept as
    // chosenImage, but no button shows it and no photoChosen is emitted.
    chart->photoImport()->importFromLibrary(unused);
    picker->finishWithImage(filled(Qt::red));
    EXPECT_EQ(chart->photoImport()->chosenImage().pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(photosShown(), 0);
    EXPECT_EQ(chosen.count(), 0);
    EXPECT_FALSE(picker->isPresented());
}

TEST_F(PhotoImportTest, CameraTurnsTheDeviceToPortraitThenOpensTheCamera)
{
    picker->cameraAvailable = true;
    DeviceOrientation* device = chart->deviceOrientation();
    ASSERT_NE(device, nullptr);
    device->setValue(Orientation::LandscapeRight);
    Orientation whenPresented = Orientation::LandscapeRight;
    // Each orientation change overwrites whenPresented, so portrait there shows that the turn
    // reached listeners before the camera picker was checked.
    QObject::connect(device, &DeviceOrientation::changed, [&](Orientation o) { whenPresented = o; });
    choose("record/3", "Camera");
    EXPECT_EQ(device->value(), Orientation::Portrait);
    EXPECT_EQ(whenPresented, Orientation::Portrait);
    EXPECT_EQ(picker->presentCount, 1);
    EXPECT_EQ(picker->sourceType(), ImagePickerSourceType::Camera);
    // The camera picker is given the library's media types too.
    EXPECT_EQ(picker->mediaTypes(), picker->libraryMediaTypes)
        << "the pictures' media types, for the camera too";
    picker->finishWithImage(filled(Qt::yellow));
    EXPECT_EQ(buttonOf("record/3")->photo.pixelColor(1, 1), QColor(Qt::yellow));
}

TEST_F(PhotoImportTest, WithoutACameraTheUserIsToldAndOfferedThePictures)
{
    picker->cameraAvailable = false;
    choose("record/3", "Camera");
    // Without a camera, the picker is not presented. The second alert explains why and offers
    // Gallery and Cancel, and Gallery then opens the library picker for the same button.
    EXPECT_EQ(picker->presentCount, 0) << "a camera picker is never presented";
    ASSERT_EQ(app.alerts().alerts().size(), 2);
    const Alert& alert = app.alerts().alerts().last();
    EXPECT_EQ(alert.message, "No camera is available on this device");
    ASSERT_EQ(alert.actions.size(), 2);
    EXPECT_EQ(alert.actions[0].title, "Gallery");
    EXPECT_EQ(alert.actions[1].title, "Cancel");
    ASSERT_TRUE(app.alerts().trigger("Gallery"));
    EXPECT_EQ(picker->presentCount, 1);
    EXPECT_EQ(picker->sourceType(), ImagePickerSourceType::PhotoLibrary);
    picker->finishWithImage(filled(Qt::cyan));
    EXPECT_EQ(buttonOf("record/3")->photo.pixelColor(1, 1), QColor(Qt::cyan));
}

TEST_F(PhotoImportTest, ALibraryWithoutMediaTypesStartsNothing)
{
    // With no media types available, Gallery presents nothing.
    picker->libraryMediaTypes.clear();
    choose("record/0", "Gallery");
    EXPECT_EQ(picker->presentCount, 0);
}

TEST_F(PhotoImportTest, ADamagedPictureIsShownWithAWarning)
{
    choose("record/0", "Gallery");
    // An edited image arrives together with a warning: the picture is used, and the warning text
    // becomes the last alert.
    picker->finishWithInfo({ { ImagePickerInfoKey::editedImage, filled(Qt::gray) },
        { ImagePickerInfoKey::warning, QStringLiteral("photo cut.jpg: the picture is incomplete") } });
    EXPECT_FALSE(buttonOf("record/0")->photo.isNull());
    EXPECT_EQ(app.alerts().lastMessage(), "photo cut.jpg: the picture is incomplete");
}

} // namespace
