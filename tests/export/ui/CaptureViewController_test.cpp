/*
 * Checks the capture preview screen by pushing it onto a harness app's navigation stack, with fake
 * alert, mail, share, URL-opening and photo-library services standing behind it. The Preview
 * fixture builds a chart scene from a family fixture, renders it to an image, sets the store and
 * feedback settings, and drives the screen by accessible names through tapControl and choose,
 * waiting with settle and qWaitFor for drawing that finishes later. The tests cover the layout and
 * action list, print preview, backgrounds both on screen and in the drawn screen image, and saving
 * to the album, including late or refused access and screens destroyed mid-save. They also cover
 * sharing, store links and feedback mail. Parameterized suites take rows whose names RowName turns
 * into test names.
 */
#include "export/ui/CaptureViewController.h"
#include "support/fakes/FakeAlertPresenter.h"
#include "support/fakes/FakeMailComposer.h"
#include "support/fakes/FakeShareSheet.h"
#include "support/fakes/FakeUrlOpener.h"

#include "support/AppHarness.h"
#include "support/CaseName.h"
#include "support/FamilyFixtures.h"

#include "chart/ui/TreeFrameViewController.h"
#include "entry/ui/FirstViewController.h"
#include "export/CustomPhotoAlbum.h"
#include "export/ExportExecutor.h"
#include "export/PreviewScreenImage.h"
#include "export/SceneExporter.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/ShareSheet.h"
#include "platform/TableView.h"
#include "platform/TableViewCell.h"
#include "platform/services/MailComposer.h"
#include "platform/services/UrlOpener.h"
#include "support/fakes/FakePhotoLibrary.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QPrintPreviewDialog>
#include <QTest>
#include <QThreadPool>
#include <QTimer>
#include <QToolButton>

#include <optional>

namespace {

using Status = PhotoLibrary::AuthorizationStatus;

// Compared character for character with the first shared item, so the double space and the
// trailing newline and space must stay as they are.
const QString shareText = QStringLiteral("I just love  KinvoraTree App and hope you will love it too. \n ");

// Renders the scene at scale 1.0, so the captured image's pixels match chart points one to one; a
// failed export leaves imageC as a null image instead of aborting. The background string serves as
// both the scene's background and the capture's image name.
ChartCapture captureOf(const FamilyFixture& family, const QString& background)
{
    auto scene = std::make_shared<ChartScene>(buildChart(family.chartInput()));
    scene->background = background;
    ChartCapture capture;
    capture.scene = scene;
    capture.imageName = background;
    capture.imageC = ExportExecutor::run(ExportJob::toImage(scene, 1.0, false)).valueOr(QImage());
    return capture;
}

FamilyFixture smallFamily()
{
    FamilyFixture family;
    family.self = QStringLiteral("Asha");
    family.father = QStringLiteral("Vikram");
    family.mother = QStringLiteral("Meera");
    family.siblings = { QStringLiteral("Kiran") };
    return family;
}

// Returns the first visible widget with the accessible name. Hidden widgets are skipped, so the
// rows of a closed action list are never found and clicked.
QWidget* findByName(QWidget* root, const QString& name)
{
    for (QWidget* widget : root->findChildren<QWidget*>()) {
        if (widget->accessibleName() == name && widget->isVisible())
            return widget;
    }
    return nullptr;
}

// The preview in the phone window, pushed over a chart as the app does it.
class Preview : public ::testing::Test {
protected:
    // Each call replaces capture, preview and album, which lets a test open a second preview after
    // deleting the first.
    void open(
        const QString& background = QStringLiteral("#E91E63"), const FamilyFixture& family = smallFamily())
    {
        capture = captureOf(family, background);
        preview = new CaptureViewController;
        preview->setCapture(capture);
        // The app id reappears in the store link checked by the Rate Us tests.
        preview->appid = 1234567890;
        preview->storeHost = QStringLiteral("itunes.apple.com");
        preview->makerPage = QUrl(QStringLiteral("itms://itunes.apple.com/us/developer/kinvora/id42"));
        preview->feedbackAddress = QStringLiteral("feedback@kinvoratree.com");
        // Made here, so it sets up on the library as the test configured it.
        album = std::make_unique<CustomPhotoAlbum>(library);
        preview->setPhotoAlbum(album.get());
        // The push is made without animation, and settle lets the layout finish before the first
        // check.
        app.navigation()->pushViewController(preview, false);
        settle();
    }
    void tapControl(const QString& name)
    {
        QWidget* control = findByName(app.window(), name);
        ASSERT_NE(control, nullptr) << name.toStdString();
        // Clicks the control's centre and settles, so any screen pushed or popped by the tap is in
        // place on return.
        QTest::mouseClick(control, Qt::LeftButton, {}, control->rect().center());
        settle();
    }
    // Opens the action list and picks a row by its title.
    void choose(const QString& action)
    {
        // Tapping Actions while the list is open would close it, so the list is opened only when
        // it is hidden.
        if (!preview->tableView->isVisible())
            tapControl(QStringLiteral("Actions"));
        tapControl(action);
    }
    QImage screenImage()
    {
        std::optional<QImage> image;
        // The screen image is drawn asynchronously and handed to the callback; after 20 seconds
        // without an answer the test fails and gets a null image.
        preview->drawScreenImage(preview, [&](const QImage& drawn) { image = drawn; });
        EXPECT_TRUE(QTest::qWaitFor([&] { return image.has_value(); }, 20000));
        return image.value_or(QImage());
    }
    // Where a point of the screen lands in the screen image.
    static QPoint inImage(const QPointF& point)
    {
        // Converts a point in screen coordinates into a pixel of the screen image by the image's
        // fixed scale.
        return (point * PreviewScreenImage::screenScale).toPoint();
    }

    FakeAlertPresenter& alerts() { return app.alerts(); }
    // Where the screen shows the chart image.
    QRectF shownChart() const
    {
        // Uses the same fit computation as the image view, with its real content mode, so the
        // rectangle is where the chart actually appears.
        return ImageView::imageRect(preview->captureImage->image().size(),
            QRectF(preview->captureImage->geometry()), preview->captureImage->contentMode());
    }

    int albumsCreated() const
    {
        // Counts album creations in the fake library's call log, to show that repeated saves reuse
        // one album.
        return int(library.calls().count(QStringLiteral("createAlbum Kinvora Tree")));
    }

    // The app is declared after the album and the library, so it is destroyed first, before the
    // album the preview was given and the library that album is built on.
    FakePhotoLibrary library;
    std::unique_ptr<CustomPhotoAlbum> album;
    AppHarness app;
    ChartCapture capture;
    CaptureViewController* preview = nullptr;
};

TEST_F(Preview, IsLandscapeWithBackActionsAndTheSixActionsNamed)
{
    open();
    // The preview forces a landscape window: 844 by 390.
    EXPECT_EQ(app.window()->size(), QSize(844, 390));
    EXPECT_FALSE(preview->shouldAutorotate());
    EXPECT_NE(findByName(app.window(), QStringLiteral("Back")), nullptr);
    EXPECT_NE(findByName(app.window(), QStringLiteral("Actions")), nullptr);
    EXPECT_FALSE(preview->tableView->isVisible()) << "the list starts closed";

    tapControl(QStringLiteral("Actions"));
    ASSERT_TRUE(preview->tableView->isVisible());
    // Section 0 holds the six actions listed below, in this order.
    EXPECT_EQ(preview->tableView->numberOfRows(0), 6);
    const QStringList titles { "Save", "Share", "Home", "Rate Us", "More App", "Feedback" };
    for (int row = 0; row < titles.size(); ++row) {
        TableViewCell* cell = preview->tableView->cellForRow({ 0, row });
        ASSERT_NE(cell, nullptr) << row;
        EXPECT_EQ(cell->reuseIdentifier(), QStringLiteral("CellOption"));
        EXPECT_EQ(cell->accessibleName(), titles[row]);
        EXPECT_EQ(cell->selectionStyle(), TableViewCell::SelectionStyle::None);
        auto* label = cell->findChild<QLabel*>();
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), titles[row]);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << "white text";
    }
    // Left edge past the middle and right edge inside the screen: the list floats over the right
    // half.
    EXPECT_TRUE(preview->tableView->geometry().right() < preview->width()
        && preview->tableView->geometry().left() > preview->width() / 2)
        << "the list floats at the right";

    tapControl(QStringLiteral("Actions"));
    EXPECT_FALSE(preview->tableView->isVisible()) << "the same button closes it";
}

// Ctrl+P opens the print dialog with its preview, over the preview screen; closing
// it leaves the screen as it was, and it opens again.
TEST_F(Preview, CtrlPOpensThePrintPreview)
{
    open();
    // Run twice, to show that the dialog opens again after it is closed.
    for (int time = 1; time <= 2; ++time) {
        // Keys go to the active window; the closed dialog hands activation back.
        app.window()->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(app.window()));
        QString seen;
        // keyClick only returns once the modal dialog's own loop ends, so this zero timer, which
        // runs inside that loop, waits for the dialog, records its accessible name (or the class
        // of any other modal widget), and closes it; otherwise the test would hang.
        QTimer::singleShot(0, [&] {
            QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 10000);
            if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
                seen = dialog->accessibleName();
                dialog->reject();
            } else if (QWidget* other = QApplication::activeModalWidget()) {
                seen = QString::fromLatin1(other->metaObject()->className());
                other->close();
            }
        });
        preview->setFocus();
        QTest::keyClick(preview, Qt::Key_P, Qt::ControlModifier);
        EXPECT_EQ(seen, QStringLiteral("Print preview")) << "time " << time;
        EXPECT_EQ(app.navigation()->topViewController(), preview) << "time " << time;
    }
}

TEST_F(Preview, BackReturnsToTheScreenBelow)
{
    open();
    // The screen below the preview plus the preview itself.
    ASSERT_EQ(app.navigation()->count(), 2);
    tapControl(QStringLiteral("Back"));
    EXPECT_EQ(app.navigation()->count(), 1);
}

struct BackgroundRow {
    const char* name;
    const char* imageName;
    bool picture;
    QRgb color; // for colours
};

class PreviewBackground : public Preview, public ::testing::WithParamInterface<BackgroundRow> { };

TEST_P(PreviewBackground, ShowsThePictureOrTheColourOnScreenAndInTheScreenImage)
{
    const BackgroundRow& row = GetParam();
    open(QString::fromUtf8(row.imageName));
    const QImage image = screenImage();
    // The expected size is three times the 844 by 390 window on each side: 2532 by 1170.
    ASSERT_EQ(image.size(), QSize(2532, 1170));
    // The bottom left of the screen, away from the chart and the controls, where only the
    // background is drawn.
    const QPoint corner = inImage(QPointF(60, 380)); // bottom left: background only
    if (row.picture) {
        EXPECT_FALSE(preview->backGroundImage->image().isNull());
        // With a picture there is no colour behind it: the view's background is fully transparent.
        EXPECT_EQ(preview->backGroundImage->backgroundColor().alpha(), 0) << "nothing behind the picture";
    } else {
        EXPECT_TRUE(preview->backGroundImage->image().isNull());
        EXPECT_EQ(preview->backGroundImage->backgroundColor().rgb(), row.color);
        EXPECT_EQ(image.pixel(corner), row.color);
        const QImage onScreen = preview->grab().toImage();
        // grab returns device pixels, so the point in screen coordinates is scaled by the pixel
        // ratio.
        EXPECT_EQ(onScreen.pixel(QPoint(60, 380) * onScreen.devicePixelRatio()), row.color);
    }
}

INSTANTIATE_TEST_SUITE_P(CaptureViewController, PreviewBackground,
    ::testing::Values(BackgroundRow { "a background picture by its name", "background_one.png", true, 0 },
        BackgroundRow { "a hex colour with a hash", "#E91E63", false, qRgb(0xE9, 0x1E, 0x63) },
        BackgroundRow { "the chart's first colour", "90A4AE", false, qRgb(0x90, 0xA4, 0xAE) },
        BackgroundRow { "an empty name is black", "", false, qRgb(0, 0, 0) }),
    RowName());

TEST_F(Preview, TheScreenImageNeverShowsTheControlsEvenWithTheListOpen)
{
    open(QStringLiteral("#E91E63"));
    tapControl(QStringLiteral("Actions"));
    ASSERT_TRUE(preview->tableView->isVisible());
    const QRgb pink = qRgb(0xE9, 0x1E, 0x63);
    const QRectF chart = shownChart();
    // Points on the back button and the list where only the background lies beneath.
    QList<QPoint> probes;
    // A grid every 12 points over the back button and the list, kept 6 points from the top and
    // left edges and 4 from the bottom and right; points within 2 points of the chart are skipped,
    // so every probe has only background under it.
    for (const QRect& control : { preview->backButton->geometry(), preview->tableView->geometry() }) {
        for (int x = control.left() + 6; x < control.right() - 4; x += 12) {
            for (int y = control.top() + 6; y < control.bottom() - 4; y += 12) {
                if (!chart.adjusted(-2, -2, 2, 2).contains(QPointF(x, y)))
                    probes << QPoint(x, y);
            }
        }
    }
    // Too few probes would make the checks below meaningless.
    ASSERT_GT(probes.size(), 20);
    const QImage onScreen = preview->grab().toImage();
    const int covered = int(std::count_if(probes.begin(), probes.end(),
        [&](const QPoint& p) { return onScreen.pixel(p * onScreen.devicePixelRatio()) != pink; }));
    // More than half of the probes are not the background colour on screen, which proves the
    // controls really cover them; the screen image must still show the background at every one.
    ASSERT_GT(covered, probes.size() / 2) << "the controls cover the probes on screen";

    const QImage image = screenImage();
    for (const QPoint& probe : probes)
        EXPECT_EQ(image.pixel(inImage(probe)), pink) << probe.x() << "," << probe.y();
    // The controls are hidden only while the image is drawn, then shown again.
    EXPECT_TRUE(preview->backButton->isVisible()) << "shown again after drawing";
    EXPECT_TRUE(preview->tableView->isVisible());
}

TEST_F(Preview, TheChartIsDrawnFromTheSceneWhereTheScreenShowsIt)
{
    open(QStringLiteral("#E91E63"));
    const QRectF shown = shownChart();
    // The screen image places the chart by the same aspect fit that the image view shows.
    EXPECT_EQ(shown,
        PreviewScreenImage::aspectFitRect(capture.imageC.size(), QRectF(preview->captureImage->geometry())))
        << "the screen image uses the layout the screen shows";

    // Without the captured pixels the chart is still there: it is drawn from the scene.
    preview->imageC = QImage(capture.imageC.size(), QImage::Format_ARGB32_Premultiplied);
    preview->imageC.fill(Qt::transparent);
    const QImage image = screenImage();

    const QRectF area = SceneExporter::chartArea(*capture.scene);
    // Screen points per chart point, valid because the capture was rendered at scale 1.0; for
    // example, an image 1000 wide shown 500 wide gives 0.5, so 8 chart points inside the box's
    // corner become 4 screen points.
    const double pointsPerChartPoint = shown.width() / capture.imageC.width();
    const SceneView* user = capture.scene->find(ViewKind::Box, 1);
    ASSERT_NE(user, nullptr);
    // The box's top left corner, taken from its centre minus half its size.
    const QPointF boxCorner = user->center - QPointF(user->size.width() / 2, user->size.height() / 2);
    // Just inside the box's top left corner: the box's black, not the pink ground.
    const QPointF inside
        = shown.topLeft() + (boxCorner + QPointF(8, 8) - area.topLeft()) * pointsPerChartPoint;
    const QPointF outside
        = shown.topLeft() + (boxCorner - QPointF(8, 8) - area.topLeft()) * pointsPerChartPoint;
    // Near black, allowing for edge blending.
    EXPECT_LT(qGray(image.pixel(inImage(inside))), 60);
    EXPECT_EQ(image.pixel(inImage(outside)), qRgb(0xE9, 0x1E, 0x63));
}

TEST_F(Preview, SaveConfirmsOnlyOnceTheImageIsInTheAlbum)
{
    library.setAuthorizationStatus(Status::Authorized);
    // The album exists already, so the save must not create another one.
    library.addAlbum(QStringLiteral("Kinvora Tree"));
    open();
    choose(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts().alerts().isEmpty(); }, 20000));
    const Alert& alert = alerts().alerts().last();
    EXPECT_EQ(alert.title, QString());
    EXPECT_EQ(alert.message, QStringLiteral("Image saved successfully"));
    ASSERT_EQ(alert.actions.size(), 1);
    EXPECT_EQ(alert.actions.first().title, QStringLiteral("Ok"));
    const QList<QImage> stored = library.images(QStringLiteral("Kinvora Tree"));
    ASSERT_EQ(stored.size(), 1);
    EXPECT_EQ(stored.first().size(), QSize(2532, 1170));
    EXPECT_TRUE(preview->tableView->isVisible()) << "the list is shown again after the drawing";
}

TEST_F(Preview, ASaveOnAFirstStartIsConfirmedAfterTheUserAllowsAccess)
{
    // The fake library holds the access prompt open until answerPrompt is called.
    library.setAnswersLater(true);
    open();
    choose(QStringLiteral("Save"));
    // The save is queued in the album and waits on the prompt; it must not be confirmed yet.
    ASSERT_TRUE(QTest::qWaitFor([&] { return album->pendingSaves() == 1; }, 20000));
    EXPECT_TRUE(alerts().alerts().isEmpty()) << "no confirmation before the image is stored";
    library.answerPrompt(Status::Authorized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts().alerts().isEmpty(); }, 5000));
    EXPECT_EQ(alerts().lastMessage(), QStringLiteral("Image saved successfully"));
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 1);
}

TEST_F(Preview, ARefusedSaveSaysSoAndHowToAllowIt)
{
    library.setAuthorizationStatus(Status::Denied);
    open();
    choose(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts().alerts().isEmpty(); }, 20000));
    const Alert& alert = alerts().alerts().last();
    EXPECT_EQ(alert.title, QStringLiteral("Image Not Saved"));
    EXPECT_NE(alert.message, QStringLiteral("Image saved successfully"));
    // The refusal tells the user how to allow access, using the library's own advice text.
    EXPECT_TRUE(alert.message.contains(library.accessAdvice()));
    EXPECT_TRUE(library.albums().isEmpty());
}

// The album's answer to Save comes after the user has left the preview: it is
// still told, over the window, whichever way it went.
struct LateAnswerRow {
    const char* name;
    Status answer; // the user's answer to the access prompt, given after leaving
    const char* title;
    const char* message; // contained in the alert's message
};

// Lets gtest print a row by its name in failure messages.
void PrintTo(const LateAnswerRow& row, std::ostream* out)
{
    *out << row.name;
}

class PreviewLateAnswer : public Preview, public ::testing::WithParamInterface<LateAnswerRow> { };

TEST_P(PreviewLateAnswer, IsToldOverTheWindowAfterThePreviewIsGone)
{
    const LateAnswerRow& row = GetParam();
    library.setAnswersLater(true);
    open();
    choose(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return album->pendingSaves() == 1; }, 20000));

    // QPointer becomes null when the preview is deleted, which detects the destruction triggered
    // by Back.
    QPointer<CaptureViewController> gone(preview);
    tapControl(QStringLiteral("Back"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return gone.isNull(); })) << "the preview is destroyed";
    // Cleared so nothing in the test touches the deleted controller.
    preview = nullptr;
    EXPECT_TRUE(alerts().alerts().isEmpty());

    library.answerPrompt(row.answer);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !alerts().alerts().isEmpty(); }))
        << "the answer is not lost with the screen";
    // Exactly one alert: the late answer is reported once, not once per screen.
    EXPECT_EQ(alerts().alerts().size(), 1);
    EXPECT_EQ(alerts().alerts().last().title, QString::fromUtf8(row.title));
    EXPECT_TRUE(alerts().lastMessage().contains(QString::fromUtf8(row.message)))
        << alerts().lastMessage().toStdString();
}

INSTANTIATE_TEST_SUITE_P(CaptureViewController, PreviewLateAnswer,
    ::testing::Values(
        LateAnswerRow { "the user allows access", Status::Authorized, "", "Image saved successfully" },
        LateAnswerRow {
            "the user refuses access", Status::Denied, "Image Not Saved", "Allow access in the settings." }),
    RowName());

// Both saves wait on one prompt; a single yes stores both pictures, confirms each, and creates the
// album only once.
TEST_F(Preview, TwoSaveTapsBeforeTheFirstIsAnsweredStoreTwoPicturesAndAreEachConfirmed)
{
    library.setAnswersLater(true);
    open();
    choose(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return album->pendingSaves() == 1; }, 20000));
    choose(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return album->pendingSaves() == 2; }, 20000));
    library.answerPrompt(Status::Authorized);
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts().alerts().size() == 2; }));
    for (const Alert& alert : alerts().alerts())
        EXPECT_EQ(alert.message, QStringLiteral("Image saved successfully"));
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 2);
    EXPECT_EQ(albumsCreated(), 1);
}

TEST_F(Preview, ASaveAfterARefusedOneGoesThroughOnceAccessIsGiven)
{
    library.setAuthorizationStatus(Status::Denied);
    open();
    choose(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts().alerts().size() == 1; }, 20000));
    EXPECT_EQ(alerts().alerts().last().title, QStringLiteral("Image Not Saved"));

    // A later save checks access again instead of remembering the refusal.
    library.setAuthorizationStatus(Status::Authorized);
    choose(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts().alerts().size() == 2; }, 20000));
    EXPECT_EQ(alerts().lastMessage(), QStringLiteral("Image saved successfully"));
    choose(QStringLiteral("Save"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return alerts().alerts().size() == 3; }, 20000));
    EXPECT_EQ(alerts().lastMessage(), QStringLiteral("Image saved successfully"));
    // Only the two saves made after access was given stored a picture; the refused one stored
    // nothing.
    EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), 2);
    EXPECT_EQ(albumsCreated(), 1);
}

TEST_F(Preview, ASaveTappedJustBeforeLeavingStillLandsInTheAlbumAndIsConfirmed)
{
    open();
    // Save, then the screen goes while its picture is still being drawn, twice over.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        if (visit > 0)
            open();
        // Saves directly, then deletes the screen at once, while its picture is still being drawn.
        preview->save();
        delete preview;
        preview = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] { return alerts().alerts().size() == visit + 1; }, 20000))
            << "a Save is never dropped silently";
        EXPECT_EQ(alerts().lastMessage(), QStringLiteral("Image saved successfully"));
        EXPECT_EQ(library.images(QStringLiteral("Kinvora Tree")).size(), visit + 1);
    }
}

TEST_F(Preview, ShareOffersNothingForAScreenClosedWhileItsPictureIsDrawn)
{
    FakeShareSheet sheet;
    open();
    preview->sharelink();
    // The screen is closed while its picture is still being drawn: the sheet would
    // point at a screen that no longer exists.
    const qsizetype offeredBefore = sheet.presentations().size();
    delete preview;
    preview = nullptr;
    // Every drawing has ended and its answer, if any, has been posted; deliver it.
    QThreadPool::globalInstance()->waitForDone();
    QCoreApplication::sendPostedEvents();
    // No share sheet was presented for the deleted screen.
    EXPECT_EQ(sheet.presentations().size(), offeredBefore);
}

TEST_F(Preview, ShareOffersTheTextThenTheImageAsAPopoverOnAWideScreen)
{
    FakeShareSheet sheet;
    open();
    choose(QStringLiteral("Share"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.presentations().isEmpty(); }, 20000));
    const FakeShareSheet::Presentation& shared = sheet.presentations().first();
    ASSERT_EQ(shared.items.size(), 2);
    EXPECT_EQ(shared.items[0].toString(), shareText);
    ASSERT_EQ(shared.items[1].typeId(), QMetaType::QImage);
    EXPECT_EQ(shared.items[1].value<QImage>().size(), QSize(2532, 1170));
    // The sheet is anchored to the preview itself.
    EXPECT_EQ(shared.sourceView, preview);
    EXPECT_EQ(shared.presentation.style, SharePresentation::Style::Popover)
        << "the landscape window is 844 wide";
    // Anchored at a point, (100, 100), with no size.
    EXPECT_EQ(shared.presentation.sourceRect, QRect(100, 100, 0, 0));
    // The popover's requested size.
    EXPECT_EQ(shared.presentation.preferredContentSize, QSize(768, 600));
}

TEST_F(Preview, ShareOffersPrintingAsTheAppsOwnActivity)
{
    FakeShareSheet sheet;
    open();
    choose(QStringLiteral("Share"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.presentations().isEmpty(); }, 20000));
    const QList<ShareActivity>& activities = sheet.presentations().first().presentation.applicationActivities;
    ASSERT_EQ(activities.size(), 1);
    // The only application activity is printing; its perform callback must be set.
    EXPECT_EQ(activities.first().title, QStringLiteral("Print…"));
    EXPECT_TRUE(bool(activities.first().perform));
}

struct ShareWidthRow {
    const char* name;
    int width;
    SharePresentation::Style style;
};

class ShareWidth : public ::testing::TestWithParam<ShareWidthRow> { };

TEST_P(ShareWidth, PicksTheSheetOrThePopoverByTheScreensWidth)
{
    FakeShareSheet sheet;
    FakeAlertPresenter alerts;
    // A standalone controller, outside the navigation stack, whose width alone decides the style.
    CaptureViewController preview;
    preview.setCapture(captureOf(smallFamily(), QStringLiteral("90A4AE")));
    preview.resize(GetParam().width, 390);
    preview.show();
    preview.loadViewIfNeeded();
    preview.sharelink();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet.presentations().isEmpty(); }, 20000));
    EXPECT_EQ(sheet.presentations().first().presentation.style, GetParam().style);
    EXPECT_EQ(sheet.presentations().first().items.size(), 2);
}

INSTANTIATE_TEST_SUITE_P(CaptureViewController, ShareWidth,
    ::testing::Values(
        ShareWidthRow { "just below the width of a tablet", 767, SharePresentation::Style::Sheet },
        ShareWidthRow { "at the width of a tablet", 768, SharePresentation::Style::Popover }),
    RowName());

// The launcher entry's id, as the app sets it, for the software centre's link.
class AppId {
public:
    // m_before is initialised before the constructor body runs, so it holds the previous desktop
    // file name, which the destructor restores for later tests.
    explicit AppId(const QString& id) { QGuiApplication::setDesktopFileName(id); }
    ~AppId() { QGuiApplication::setDesktopFileName(m_before); }

private:
    QString m_before = QGuiApplication::desktopFileName();
};

TEST_F(Preview, RateUsAndMoreAppOpenTheAppsPageInTheSoftwareCentre)
{
    AppId id(QStringLiteral("org.kinvora.KinvoraTree"));
    FakeUrlOpener opener;
    open();
    choose(QStringLiteral("Rate Us"));
    choose(QStringLiteral("More App"));
    // The fake opens appstream links by default, so no store link is ever tried.
    ASSERT_EQ(opener.opened().size(), 2) << "the store links are not tried";
    for (const QUrl& link : opener.opened())
        EXPECT_EQ(link.toString(), QStringLiteral("appstream:org.kinvora.KinvoraTree"))
            << "the id keeps its case";
    EXPECT_TRUE(alerts().alerts().isEmpty());
}

TEST_F(Preview, RateUsAndMoreAppOpenTheStoreLinksWhereNoSoftwareCentreTakesThem)
{
    AppId id(QStringLiteral("org.kinvora.KinvoraTree"));
    FakeUrlOpener opener;
    // Only these schemes open, so each appstream attempt fails and the store link follows it: Rate
    // Us tries appstream and then the app's page, More App tries appstream and then the maker
    // page.
    opener.setSchemes({ QStringLiteral("itms-apps"), QStringLiteral("itms") });
    open();
    choose(QStringLiteral("Rate Us"));
    choose(QStringLiteral("More App"));
    ASSERT_EQ(opener.opened().size(), 4);
    EXPECT_EQ(opener.opened()[0].scheme(), QStringLiteral("appstream"));
    EXPECT_EQ(opener.opened()[1].toString(), QStringLiteral("itms-apps://itunes.apple.com/app/id1234567890"));
    EXPECT_EQ(opener.opened()[2].scheme(), QStringLiteral("appstream"));
    EXPECT_EQ(
        opener.opened()[3].toString(), QStringLiteral("itms://itunes.apple.com/us/developer/kinvora/id42"));
    EXPECT_TRUE(alerts().alerts().isEmpty());
}

TEST_F(Preview, ALinkNothingOpensIsShownSoItCanBeCopied)
{
    AppId id(QStringLiteral("org.kinvora.KinvoraTree"));
    FakeUrlOpener opener;
    // Nothing opens, so the link is shown in an alert, where it can be copied.
    opener.setOpens(false);
    open();
    choose(QStringLiteral("Rate Us"));
    ASSERT_EQ(alerts().alerts().size(), 1);
    EXPECT_TRUE(
        alerts().lastMessage().contains(QStringLiteral("itms-apps://itunes.apple.com/app/id1234567890")));
}

TEST_F(Preview, FeedbackWithoutMailShowsTheErrorAndNoComposer)
{
    FakeMailComposer composer;
    // Without mail, no composer is presented; an error alert is shown instead.
    composer.setCanSendMail(false);
    open();
    choose(QStringLiteral("Feedback"));
    EXPECT_TRUE(composer.presentedMessages().isEmpty());
    ASSERT_EQ(alerts().alerts().size(), 1);
    const Alert& alert = alerts().alerts().first();
    EXPECT_EQ(alert.title, QStringLiteral("Could Not Send Email"));
    EXPECT_EQ(alert.message,
        QStringLiteral(
            "Your device could not send e-mail.  Please check e-mail configuration and try again."));
    ASSERT_EQ(alert.actions.size(), 1);
    EXPECT_EQ(alert.actions.first().title, QStringLiteral("OK"));
}

struct FinishRow {
    const char* name;
    MailComposeResult result;
    bool alert;
};

class ComposerFinish : public Preview, public ::testing::WithParamInterface<FinishRow> { };

TEST_P(ComposerFinish, AlwaysDismissesTheComposer)
{
    FakeMailComposer composer;
    open();
    choose(QStringLiteral("Feedback"));
    ASSERT_EQ(composer.presentedMessages().size(), 1);
    const MailMessage& mail = composer.presentedMessages().first();
    EXPECT_EQ(mail.toRecipients, QStringList { QStringLiteral("feedback@kinvoratree.com") });
    EXPECT_EQ(mail.subject, QStringLiteral("Feedback"));
    EXPECT_EQ(mail.body,
        QStringLiteral(
            "Thank you for taking the time to fill feedback form. By providing us your feedback, you are "
            "helping us understand what we do well and what improvements we need to implement."));
    EXPECT_FALSE(mail.isHtml);
    ASSERT_TRUE(composer.isPresented());

    // Whatever the result, the composer is dismissed exactly once and the preview is on top again.
    composer.finish(GetParam().result);
    EXPECT_FALSE(composer.isPresented());
    EXPECT_EQ(composer.dismissals(), 1);
    EXPECT_EQ(app.navigation()->topViewController(), preview) << "back on the preview";
    // Only a failed send shows an alert.
    EXPECT_EQ(alerts().alerts().size(), GetParam().alert ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(CaptureViewController, ComposerFinish,
    ::testing::Values(FinishRow { "sent", MailComposeResult::Sent, false },
        FinishRow { "saved for later", MailComposeResult::Saved, false },
        FinishRow { "cancelled", MailComposeResult::Cancelled, false },
        FinishRow { "failed: the desktop's mail program never got it", MailComposeResult::Failed, true }),
    RowName());

TEST(PreviewFlow, HomePutsAFreshEntryFormOnTopOfTheStack)
{
    AppHarness app;
    // Types a name into the form's first row and taps its last row, which pushes the chart screen.
    app.type(0, QStringLiteral("Asha"));
    app.tap(app.form()->tableView()->numberOfRows(0) - 1);
    auto* chart = qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController());
    ASSERT_NE(chart, nullptr);
    ChartCapture capture;
    capture.scene = std::make_shared<ChartScene>(chart->scene());
    capture.imageName = QStringLiteral("90A4AE");
    // The preview is requested as the chart screen does it, through its signal.
    emit chart->previewRequested(capture);
    settle();
    auto* preview = qobject_cast<CaptureViewController*>(app.navigation()->topViewController());
    ASSERT_NE(preview, nullptr) << "the flow shows the preview";
    EXPECT_EQ(app.window()->size(), QSize(844, 390));

    QWidget* actions = findByName(app.window(), QStringLiteral("Actions"));
    ASSERT_NE(actions, nullptr);
    QTest::mouseClick(actions, Qt::LeftButton);
    QWidget* home = findByName(app.window(), QStringLiteral("Home"));
    ASSERT_NE(home, nullptr);
    QTest::mouseClick(home, Qt::LeftButton, {}, home->rect().center());
    settle();

    const QList<ViewController*> stack = app.navigation()->viewControllers();
    // Home pushes a fresh entry form, so the form, the chart and the preview stay below it.
    ASSERT_EQ(stack.size(), 4);
    EXPECT_EQ(stack[0], app.form());
    EXPECT_EQ(stack[1], chart);
    EXPECT_EQ(stack[2], preview);
    EXPECT_NE(qobject_cast<FirstViewController*>(stack[3]), nullptr);
    EXPECT_NE(stack[3], stack[0]) << "a fresh entry form";
    // The entry form puts the window back in portrait, 390 by 844.
    EXPECT_EQ(app.window()->size(), QSize(390, 844)) << "the entry form turns the window back";
}

} // namespace
