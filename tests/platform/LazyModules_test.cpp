// The camera and printing come from modules loaded on first use, through one facade
// each: they open as before when the module is there, and say why when it is not.
#include "export/ui/PrintModule.h"
#include "export/ui/Printing.h"
#include "platform/Camera.h"
#include "platform/CameraModule.h"
#include "platform/CameraViewController.h"
#include "platform/LazyModule.h"
#include "support/fakes/FakeAlertPresenter.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPrintPreviewDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

namespace {

ChartScene smallScene()
{
    // A 300 by 200 white scene with its content the size of its frame, just enough to go through
    // the print path.
    ChartScene scene;
    scene.frame = QRectF(0, 0, 300, 200);
    scene.contentSize = scene.frame.size();
    scene.background = QStringLiteral("#FFFFFF");
    return scene;
}

// Runs the print preview over `over` and answers it: its accessible name and its
// "Pages" choice's, or empty when no preview opened.
QStringList printPreviewNames(QWidget* over)
{
    QStringList seen;
    QObject answering; // no answer is left waiting once this returns
    // The timer fires from the event loop that the preview's modal run spins, which is how this
    // lambda gets to see the dialog and close it.
    QTimer::singleShot(0, &answering, [&] {
        // Waits up to ten seconds for a modal window to appear before looking.
        QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 10000);
        if (auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            seen << dialog->accessibleName();
            if (auto* pages = dialog->findChild<QComboBox*>(QStringLiteral("PosterChoice")))
                seen << pages->accessibleName();
            // Rejecting the preview ends its modal run, so showPrintPreview can return.
            dialog->reject();
        } else if (QWidget* other = QApplication::activeModalWidget()) {
            // Any other modal window is closed too, so the call never hangs on it.
            other->close();
        }
    });
    Printing::showPrintPreview(over, smallScene());
    // Filled only inside the timer, so a run with no modal window leaves it empty.
    return seen;
}

// The camera screen, loaded; what it reported, if anything.
struct CameraScreen {
    CameraScreen()
        : screen(Camera::open())
    {
        // Connected before loadViewIfNeeded, so a failure reported while the view loads is still
        // caught.
        QObject::connect(screen.get(), &CameraViewController::failed, screen.get(),
            [this](const QString& message) { failure = message; });
        screen->loadViewIfNeeded();
    }

    QWidget* control(const QString& accessibleName) const
    {
        // Returns the first widget with that accessible name, or null when there is none.
        for (QWidget* child : screen->findChildren<QWidget*>())
            if (child->accessibleName() == accessibleName)
                return child;
        return nullptr;
    }

    std::unique_ptr<CameraViewController> screen;
    QString failure;
};

class LazyModules : public testing::Test {
protected:
    // An empty list brings back the default search, as the later tests rely on, so a test that hid
    // the modules does not affect the next.
    ~LazyModules() override { LazyModule::setFolders({}); }

    // Modules looked for in an empty folder from now on.
    void hideModules() { LazyModule::setFolders({ m_empty.path() }); }

    // Catches alerts that would otherwise be shown, so a test can read their titles and messages.
    FakeAlertPresenter m_alerts;
    QWidget m_window;

private:
    // Left empty and removed with the fixture, so no module is ever found in it.
    QTemporaryDir m_empty;
};

TEST_F(LazyModules, ThePrintPreviewOpensThroughTheModuleEveryTime)
{
    // Twice, so the second opening goes through the module already loaded.
    for (int time = 1; time <= 2; ++time) {
        EXPECT_EQ(printPreviewNames(&m_window), QStringList({ "Print preview", "Pages" })) << "time " << time;
        EXPECT_TRUE(m_alerts.alerts().isEmpty()) << m_alerts.lastMessage().toStdString();
    }
}

TEST_F(LazyModules, WithoutThePrintModuleTheUserIsToldWhyAndItOpensOnceItIsBack)
{
    hideModules();
    EXPECT_TRUE(printPreviewNames(&m_window).isEmpty());
    ASSERT_EQ(m_alerts.alerts().size(), 1);
    EXPECT_EQ(m_alerts.alerts().first().title, QStringLiteral("Not Printed"));
    EXPECT_TRUE(m_alerts.lastMessage().contains(QStringLiteral("Printing could not be loaded")))
        << m_alerts.lastMessage().toStdString();
    // The message names the file that could not be loaded.
    EXPECT_TRUE(m_alerts.lastMessage().contains(QStringLiteral("kinvora-print.so")));

    // With the default folders back, the same call opens the preview.
    LazyModule::setFolders({});
    EXPECT_EQ(printPreviewNames(&m_window), QStringList({ "Print preview", "Pages" }));
    // Getting the module back adds no alert of its own.
    EXPECT_EQ(m_alerts.alerts().size(), 1) << "no second alert";
}

TEST_F(LazyModules, TheCameraScreenGetsItsViewfinderFromTheModule)
{
    const Result<CameraModule*> module = Camera::module();
    ASSERT_TRUE(module) << module.error().toStdString();
    // Whether a camera is connected is answered by the loaded module.
    EXPECT_EQ(Camera::isConnected(), (*module)->hasCamera());
    for (int time = 1; time <= 2; ++time) {
        CameraScreen camera;
        QWidget* viewfinder = camera.control(QStringLiteral("Viewfinder"));
        ASSERT_NE(viewfinder, nullptr) << "time " << time;
        EXPECT_TRUE(viewfinder->inherits("QVideoWidget")) << viewfinder->metaObject()->className();
        // Without a camera, the screen still loads but reports why.
        if (!(*module)->hasCamera()) {
            ASSERT_TRUE(QTest::qWaitFor([&] { return !camera.failure.isEmpty(); }));
            EXPECT_EQ(camera.failure, QStringLiteral("No camera is available on this device"));
        }
    }
}

TEST_F(LazyModules, WithoutTheCameraModuleTheCameraScreenSaysWhy)
{
    hideModules();
    // A missing module does not make the camera look disconnected; the failure only shows when the
    // screen opens.
    EXPECT_TRUE(Camera::isConnected()) << "opening the camera is what tells the user";
    CameraScreen camera;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !camera.failure.isEmpty(); }));
    EXPECT_TRUE(camera.failure.contains(QStringLiteral("could not be loaded")))
        << camera.failure.toStdString();
    EXPECT_TRUE(camera.failure.contains(QStringLiteral("kinvora-camera.so"))) << camera.failure.toStdString();
    QWidget* shutter = camera.control(QStringLiteral("Take photo"));
    ASSERT_NE(shutter, nullptr);
    // With no module there is nothing to take a photo with, so the shutter is disabled.
    EXPECT_FALSE(shutter->isEnabled()) << "nothing to take a photo with";

    LazyModule::setFolders({});
    EXPECT_TRUE(Camera::module()) << "found again where it was";
}

TEST(LazyModule, AModuleOfAnotherKindIsRefused)
{
    LazyModule print(QStringLiteral("kinvora-print"));
    // The check on as succeeds for the module's own kind and fails for another.
    ASSERT_TRUE(print.as<PrintModule>());
    const Result<CameraModule*> camera = print.as<CameraModule>();
    ASSERT_FALSE(camera);
    EXPECT_TRUE(camera.error().contains(QStringLiteral("not the module"))) << camera.error().toStdString();
}

} // namespace

namespace {

TEST(LazyModule, OnlyAProgramInsideTheBuildLooksInTheBuildsModuleFolder)
{
    const QString here = QCoreApplication::applicationDirPath();
    // The first folder searched is the program's own.
    EXPECT_TRUE(LazyModule::isInsideBuild(here)) << "tests run inside the build";
    EXPECT_TRUE(LazyModule::folders().size() >= 1);
    EXPECT_EQ(LazyModule::folders().first(), here) << "beside the program first";
    // Walk up to the folder holding the build: it and the installed places are outside.
    QDir up(here);
    // Climbs while still inside the build; it stops at the first folder outside it, or at the root
    // when cdUp fails.
    while (LazyModule::isInsideBuild(up.path()) && up.cdUp()) { }
    EXPECT_FALSE(LazyModule::isInsideBuild(up.path())) << up.path().toStdString();
    EXPECT_FALSE(LazyModule::isInsideBuild(QStringLiteral("/usr/libexec/kinvora-tree")));
    EXPECT_FALSE(LazyModule::isInsideBuild(QStringLiteral("/nonexistent/folder")));
}

} // namespace
