/*
 * Drives the photo import end to end through the app harness. The entry form is filled in, the
 * chart is opened and a person's photo button is tapped. The file dialog is answered by a chooser
 * installed in SetUp, and the real crop step is then confirmed, dragged or cancelled. The
 * fixture's nextFile is what the dialog returns, and lastFilter records the filter it was asked
 * with; TearDown removes both hooks. Parameterised cases feed files that the picker must refuse
 * and check that only an alert follows.
 */
#include "chart/ui/ChartView.h"
#include "chart/ui/PhotoImport.h"
#include "chart/ui/TreeFrameViewController.h"
#include "entry/ui/FirstViewController.h"
#include "platform/CropView.h"
#include "platform/DesktopImagePickerController.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "support/AccessibleWidgets.h"
#include "support/AppHarness.h"
#include "support/CaseName.h"
#include "support/ChartSceneProbes.h"
#include "support/FamilyFixtures.h"
#include "support/ImageFiles.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Red in its top half, blue in its bottom half.
QImage redOverBlue(QSize size)
{
    // The image is filled blue first and then the top height/2 rows (rounded down) are painted
    // red, so an odd height leaves the extra row blue.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, size.width(), size.height() / 2, Qt::red);
    return image;
}

bool isRed(const QColor& c)
{
    // The thresholds are loose so that colours passed through JPEG compression and scaling still
    // count.
    return c.red() > 200 && c.blue() < 60;
}
bool isBlue(const QColor& c)
{
    return c.blue() > 200 && c.red() < 60;
}

// The whole app, as a user goes through it: the form filled in, the chart created,
// the pictures picked through the file dialog (answered by the test) and the real
// crop step.
class PhotoFlow : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Replaces the platform file dialog: each call records the filter and returns whatever
        // nextFile holds at that moment, so a test sets nextFile before triggering Gallery.
        DesktopImagePickerController::setFileChooser([this](QWidget*, const QString&, const QString& filter) {
            lastFilter = filter;
            return nextFile;
        });
        // Reports no camera, so choosing Camera takes the refusal path.
        DesktopImagePickerController::setCameraProbe([] { return false; });
        app.type(0, "Asha");
        app.type(1, "Vikram");
        app.type(3, "Meera");
        FamilyFixture fixture;
        // Three uncles, the second married with one child; that cousin's photo button is the one
        // the tests reach as uncle/1/3.
        fixture.uncles = { unmarriedUncle("A"), marriedUncle("B", "b", { "b1" }), unmarriedUncle("C") };
        app.form()->finishpassingWithArray(fixture.uncleEntries());
        settle();
        openChart();
    }
    void TearDown() override
    {
        DesktopImagePickerController::setFileChooser(nullptr);
        DesktopImagePickerController::setCameraProbe(nullptr);
    }

    void openChart()
    {
        // Taps the form's button row, which pushes the chart; the chart is then read back as the
        // navigation's top controller.
        app.tap(int(app.form()->record().buttonRow()));
        settle();
        chart = qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController());
        ASSERT_NE(chart, nullptr) << "the form opened the chart";
        // Clearing here makes each test's alert count start from the media chooser alone.
        app.alerts().clear();
    }

    const SceneView* buttonOf(const QString& person) const
    {
        return probe::showing(chart->scene(), ViewKind::Button, person);
    }
    int photosShown() const
    {
        int count = 0;
        for (const SceneView& view : chart->scene().views)
            count += !view.photo.isNull();
        return count;
    }

    // Taps a person's photo button and picks `file` from the pictures.
    void pick(const QString& person, const QString& file)
    {
        const SceneView* button = buttonOf(person);
        ASSERT_NE(button, nullptr) << person.toStdString();
        nextFile = file;
        // Emits the chart view's signal as a tap would, then answers the media chooser with
        // Gallery, which reaches the file dialog hook.
        emit chart->chartView()->buttonPressed(button->tag);
        ASSERT_TRUE(app.alerts().trigger("Gallery"));
        settle();
    }
    // The crop step's "Choose" once the picture has loaded; nullptr when it does not come.
    QAbstractButton* chooseButton()
    {
        QAbstractButton* choose = nullptr;
        // Polls for up to ten seconds because the picture loads after the dialog returns; the
        // button must both exist and be enabled to count.
        const bool ready = QTest::qWaitFor(
            [&] {
                choose = qobject_cast<QAbstractButton*>(findByAccessibleName(app.window(), "Choose"));
                return choose && choose->isEnabled();
            },
            10000);
        return ready ? choose : nullptr;
    }
    // Waits for the picker to report without a crop step (a refusal).
    void waitForAlert()
    {
        // More than one alert means something followed the media chooser; since openChart cleared
        // the list, that is the refusal.
        EXPECT_TRUE(QTest::qWaitFor([&] { return app.alerts().alerts().size() > 1; }, 10000));
    }

    AppHarness app;
    QTemporaryDir dir;
    QString nextFile;
    QString lastFilter;
    TreeFrameViewController* chart = nullptr;
};

TEST_F(PhotoFlow, APhonePhotoTakenSidewaysGoesUprightIntoTheCousinsBoxAndStaysAfterTheFormIsChanged)
{
    const QString file = dir.filePath("sideways.jpg");
    // A 400 by 200 picture is stored sideways. The test expects it turned clockwise into a 200 by
    // 400 upright picture with red on the right. The centred 200 by 200 square keeps that split,
    // so x=20 is blue and x=180 is red.
    ASSERT_TRUE(writeJpegWithOrientation(file, redOverBlue(QSize(400, 200)), 6));
    pick("uncle/1/3", file);
    EXPECT_TRUE(lastFilter.contains("*.jpg")) << lastFilter.toStdString();
    EXPECT_TRUE(lastFilter.contains("All files (*)"));
    QAbstractButton* choose = chooseButton();
    ASSERT_NE(choose, nullptr) << "the crop step shows the picture";
    EXPECT_NE(findByAccessibleName(app.window(), "Crop frame"), nullptr);
    EXPECT_NE(findByAccessibleName(app.window(), "Cancel"), nullptr);
    choose->click();
    settle();
    EXPECT_EQ(findByAccessibleName(app.window(), "Crop frame"), nullptr) << "the crop step is gone";

    const QImage photo = buttonOf("uncle/1/3")->photo;
    ASSERT_EQ(photo.size(), QSize(200, 200)) << "the centred square of the upright picture, not enlarged";
    EXPECT_TRUE(isBlue(photo.pixelColor(20, 100))) << "turned clockwise: what was the top is on the right";
    EXPECT_TRUE(isRed(photo.pixelColor(180, 100)));
    EXPECT_EQ(photosShown(), 1);

    // Back to the form to fix another name, then the chart again.
    chart->goBack();
    settle();
    app.type(1, "Vikram Rao");
    openChart();
    ASSERT_NE(buttonOf("uncle/1/3"), nullptr);
    EXPECT_TRUE(isRed(buttonOf("uncle/1/3")->photo.pixelColor(180, 100))) << "the photo is still there";
    EXPECT_EQ(photosShown(), 1);
}

TEST_F(PhotoFlow, DraggingTheFrameChoosesWhatIsCut)
{
    // Left half green, right half magenta; the frame starts in the middle.
    QImage picture(800, 400, QImage::Format_RGB32);
    picture.fill(Qt::magenta);
    QPainter(&picture).fillRect(0, 0, 400, 400, Qt::green);
    ASSERT_TRUE(picture.save(dir.filePath("halves.png")));
    pick("record/0", dir.filePath("halves.png"));
    QAbstractButton* choose = chooseButton();
    ASSERT_NE(choose, nullptr);
    auto* crop = qobject_cast<CropView*>(findByAccessibleName(app.window(), "Crop frame"));
    ASSERT_NE(crop, nullptr);
    // The drag starts at the frame's centre and moves left by the whole widget width, more room
    // than there is. The frame therefore ends at the picture's left edge: x 0, a 400 square over
    // the 800 by 400 picture, all in the green half.
    const QPoint from = crop->frameRect().center().toPoint();
    QTest::mousePress(crop, Qt::LeftButton, {}, from);
    QTest::mouseMove(crop, from - QPoint(crop->width(), 0));
    QTest::mouseRelease(crop, Qt::LeftButton, {}, from - QPoint(crop->width(), 0));
    EXPECT_EQ(crop->frame().rect(), QRectF(0, 0, 400, 400)) << "dragged to the left edge";
    choose->click();
    settle();
    const QImage photo = buttonOf("record/0")->photo;
    // The 400 pixel square is scaled down to 300 pixels, and both corner samples near 5 and 294
    // lie in green.
    ASSERT_EQ(photo.size(), QSize(300, 300)) << "scaled down to the box's pixels";
    EXPECT_EQ(photo.pixelColor(5, 5), QColor(Qt::green));
    EXPECT_EQ(photo.pixelColor(294, 294), QColor(Qt::green));
}

TEST_F(PhotoFlow, CancelInTheCropStepChangesNothing)
{
    ASSERT_TRUE(writeThirdsPhoto(dir.filePath("a.png"), QSize(600, 400), Qt::red, Qt::green, Qt::blue));
    pick("record/0", dir.filePath("a.png"));
    ASSERT_NE(chooseButton(), nullptr);
    auto* cancel = qobject_cast<QAbstractButton*>(findByAccessibleName(app.window(), "Cancel"));
    ASSERT_NE(cancel, nullptr);
    cancel->click();
    settle();
    EXPECT_EQ(photosShown(), 0);
    EXPECT_EQ(findByAccessibleName(app.window(), "Crop frame"), nullptr);
    // The single alert is the media chooser; cancelling the crop raises none.
    EXPECT_EQ(app.alerts().alerts().size(), 1) << "only the chooser";
}

TEST_F(PhotoFlow, WithoutACameraTheCameraIsRefusedAndThePicturesOffered)
{
    ASSERT_TRUE(writeThirdsPhoto(dir.filePath("a.png"), QSize(600, 400), Qt::red, Qt::green, Qt::blue));
    nextFile = dir.filePath("a.png");
    // Landscape is set first so the test can see the Camera path turn the device to portrait, even
    // though it then refuses.
    chart->deviceOrientation()->setValue(Orientation::LandscapeRight);
    emit chart->chartView()->buttonPressed(buttonOf("record/0")->tag);
    ASSERT_TRUE(app.alerts().trigger("Camera"));
    settle();
    EXPECT_EQ(chart->deviceOrientation()->value(), Orientation::Portrait);
    EXPECT_EQ(findByAccessibleName(app.window(), "Take photo"), nullptr) << "no camera screen";
    // After the refusal, the alert offers Gallery, and the flow continues to the ordinary crop
    // step.
    EXPECT_EQ(app.alerts().lastMessage(), "No camera is available on this device");
    ASSERT_TRUE(app.alerts().trigger("Gallery"));
    settle();
    QAbstractButton* choose = chooseButton();
    ASSERT_NE(choose, nullptr);
    choose->click();
    settle();
    EXPECT_EQ(buttonOf("record/0")->photo.pixelColor(150, 150), QColor(Qt::green));
}

// One refused file: a case name, a writer that creates the file at a given path, and text that the
// refusal message must contain.
struct Unusable {
    const char* name;
    std::function<bool(const QString&)> write;
    const char* says;
};

class PhotoFlowUnusable : public PhotoFlow, public ::testing::WithParamInterface<Unusable> { };

TEST_P(PhotoFlowUnusable, IsRefusedWithAnAlertAndNothingChanges)
{
    const QString file = dir.filePath("picked");
    ASSERT_TRUE(GetParam().write(file));
    pick("record/0", file);
    waitForAlert();
    // Exactly two alerts, the chooser and the refusal, and the refusal is titled Alert.
    ASSERT_EQ(app.alerts().alerts().size(), 2);
    EXPECT_EQ(app.alerts().alerts().last().title, "Alert");
    EXPECT_TRUE(app.alerts().lastMessage().contains(GetParam().says))
        << app.alerts().lastMessage().toStdString();
    settle();
    // No crop frame remains, so the refusal closed the picker.
    EXPECT_EQ(findByAccessibleName(app.window(), "Crop frame"), nullptr) << "the picker is closed";
    EXPECT_EQ(photosShown(), 0);
}

INSTANTIATE_TEST_SUITE_P(Files, PhotoFlowUnusable,
    ::testing::Values(Unusable { "a text file", writeNotAnImage, "Choose photos Only" },
        Unusable { "an empty file",
            [](const QString& path) {
                QFile file(path);
                // Opening for writing creates a zero-byte file.
                return file.open(QIODevice::WriteOnly);
            },
            "the file is empty" },
        Unusable { "a png declaring a billion pixels",
            [](const QString& path) { return writeHugeDeclaredPng(path, QSize(40000, 40000)); },
            "megapixels" }),
    RowName());

} // namespace
