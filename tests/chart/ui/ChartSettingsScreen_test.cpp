// The chart screen's settings sheet and a box's "Life years…", driven as a user does:
// through accessible names, clicks and typing.
#include "support/Accessibility.h"
#include "support/AppHarness.h"

#include "chart/ui/ChartSheets.h"
#include "chart/ui/ChartView.h"
#include "chart/ui/TreeFrameViewController.h"
#include "core/PersonKey.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/TextField.h"

#include <QAccessibleInterface>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using K = FamilyRecord;

// Holds one FamilyDocument that every chart opened by the fixture shares, so a chart opened again
// reads the settings and dates earlier charts stored in it.
class ChartSettingsScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        family = std::make_shared<FamilyDocument>();
        family->record.setName(K::selfRow, QStringLiteral("Elizabeth Alexandra Mary"));
        family->record.setName(K::fatherRow, QStringLiteral("Albert"));
        // The father's dates are stored as typed, a bare year and a full date; captions show only
        // the years, here 1895–1952.
        family->setLifeDates(
            PersonKey::record(K::fatherRow), { QStringLiteral("1895"), QStringLiteral("6 FEB 1952") });
        open();
    }
    void open()
    {
        chart = new TreeFrameViewController;
        chart->setFamily(family);
        app.navigation()->pushViewController(chart, false);
        settle();
        // The spy is made only after the chart has loaded, so counts start at zero and take in
        // only the changes a test makes; open() replaces it whenever it builds a new chart.
        changes = std::make_unique<QSignalSpy>(chart, &TreeFrameViewController::familyChanged);
    }
    bool press(const QString& name)
    {
        // Returns whether a control with that accessible name was found and pressed, and lets the
        // result settle either way.
        const bool pressed = pressAccessible(app.window(), name);
        settle();
        return pressed;
    }
    // A switch as a screen reader turns it: its accessible toggle action.
    bool toggle(const QString& name)
    {
        QAccessibleInterface* control = findAccessible(app.window(), name);
        // Returns false when nothing carries that name or the control offers no toggle action, so
        // the caller's assertion names the control.
        if (!control || !control->actionInterface()
            || !control->actionInterface()->actionNames().contains(
                QAccessibleActionInterface::toggleAction()))
            return false;
        control->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
        settle();
        return true;
    }
    // Each returns nullptr when that sheet is not open, which tests poll for to see it close.
    ChartSettingsSheet* settingsSheet() const { return app.window()->findChild<ChartSettingsSheet*>(); }
    LifeYearsSheet* yearsSheet() const { return app.window()->findChild<LifeYearsSheet*>(); }
    const SceneView* captionOf(const QString& person) const
    {
        // Returns the first Label view for the person, or nullptr when the chart has no caption
        // for them.
        for (const SceneView& view : chart->scene().views) {
            if (view.kind == ViewKind::Label && view.person == person)
                return &view;
        }
        return nullptr;
    }
    // Right-clicks the person's box and chooses "Life years…" in what it offers.
    void openLifeYears(const QString& person)
    {
        const SceneView* button = nullptr;
        // The loop does not stop at a match, so if several buttons belong to the person, the last
        // one is used.
        for (const SceneView& view : chart->scene().views) {
            if (view.kind == ViewKind::Button && view.person == person)
                button = &view;
        }
        ASSERT_NE(button, nullptr);
        ChartView* view = chart->chartView();
        view->ensurePolished();
        const QPoint at = view->toViewport(button->center).toPoint();
        // The box must already be visible, because only points inside the viewport can be clicked.
        ASSERT_TRUE(view->viewport()->rect().contains(at));
        QTest::mouseClick(view->viewport(), Qt::RightButton, {}, at);
        // Besides the right click, a context-menu event at the same point, with its global
        // position, is sent straight to the viewport.
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, view->viewport()->mapToGlobal(at));
        QApplication::sendEvent(view->viewport(), &event);
        // The box's actions come as an action sheet titled with the person's name.
        ASSERT_TRUE(QTest::qWaitFor([&] { return !app.alerts().alerts().isEmpty(); }));
        EXPECT_EQ(app.alerts().alerts().last().title, family->nameOf(person));
        ASSERT_TRUE(app.alerts().trigger(QStringLiteral("Life years…")));
        // Clearing the alerts makes the next openLifeYears wait for a fresh action sheet instead
        // of finding this one at once.
        app.alerts().clear();
        settle();
        ASSERT_NE(yearsSheet(), nullptr);
    }

    AppHarness app;
    std::shared_ptr<FamilyDocument> family;
    TreeFrameViewController* chart = nullptr;
    std::unique_ptr<QSignalSpy> changes;
};

TEST_F(ChartSettingsScreen, TheOptionsMenusFourthRowOpensThreeSwitchesThatChangeTheChartAtOnce)
{
    ASSERT_TRUE(press(QStringLiteral("Options")));
    ASSERT_TRUE(press(QStringLiteral("Chart settings")));
    ChartSettingsSheet* sheet = settingsSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(chart->Hidetable()->isVisible()) << "the menu closes under the sheet";
    EXPECT_FALSE(sheet->fullNames()->isChecked());
    EXPECT_FALSE(sheet->lifeYears()->isChecked());
    EXPECT_TRUE(sheet->photoButtons()->isChecked()) << "the written look by default";

    struct Step {
        const char* control;
        ChartSettings expected;
    };
    // Each row flips one switch, starting from full names off, life years off and photo buttons
    // on, with the settings listed in that order; after the fourth row turns full names back off
    // the result is { false, true, false }.
    const Step steps[] = {
        { "Full names", { true, false, true } },
        { "Life years", { true, true, true } },
        { "Photo buttons in pictures", { true, true, false } },
        { "Full names", { false, true, false } },
    };
    int kept = 0;
    for (const Step& step : steps) {
        ASSERT_TRUE(toggle(QString::fromLatin1(step.control))) << step.control;
        // Each toggle must reach both the screen's scene and the family at once, with no Done
        // pressed in between.
        EXPECT_EQ(chart->scene().settings, step.expected) << step.control;
        EXPECT_EQ(family->settings, step.expected) << step.control << ": kept with the family";
        // ++kept is both the running tally and the expected count: one familyChanged for each
        // toggle.
        EXPECT_EQ(changes->count(), ++kept) << step.control << ": each change is kept once";
    }
    ASSERT_TRUE(press(QStringLiteral("Done")));
    // The sheet may still be open when press returns, so the test polls until it is gone before
    // opening Options again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return settingsSheet() == nullptr; }));

    // Opened again, the sheet shows what the family holds.
    ASSERT_TRUE(press(QStringLiteral("Options")));
    ASSERT_TRUE(press(QStringLiteral("Chart settings")));
    ASSERT_NE(settingsSheet(), nullptr);
    EXPECT_FALSE(settingsSheet()->fullNames()->isChecked());
    EXPECT_TRUE(settingsSheet()->lifeYears()->isChecked());
    EXPECT_FALSE(settingsSheet()->photoButtons()->isChecked());
}

TEST_F(ChartSettingsScreen, ThePreviewsPictureFollowsTheSettingsAndTheScreenKeepsItsButtons)
{
    QList<ChartCapture> captures;
    QObject::connect(chart, &TreeFrameViewController::previewRequested, chart,
        [&](const ChartCapture& capture) { captures.append(capture); });
    // The settings are set directly rather than through the sheet; the preview must use them even
    // with photo buttons off.
    chart->applySettings({ true, true, false });
    ASSERT_TRUE(press(QStringLiteral("Options")));
    ASSERT_TRUE(press(QStringLiteral("Preview")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !captures.isEmpty(); }));
    ASSERT_EQ(captures.size(), 1);
    // The capture carries its own scene, holding the settings in force when Preview was pressed.
    EXPECT_EQ(captures.first().scene->settings, (ChartSettings { true, true, false }));
    const SceneView* fatherCaption = nullptr;
    for (const SceneView& view : captures.first().scene->views) {
        if (view.kind == ViewKind::Label && view.person == PersonKey::record(K::fatherRow))
            fatherCaption = &view;
    }
    ASSERT_NE(fatherCaption, nullptr);
    EXPECT_EQ(fatherCaption->years, QStringLiteral("1895–1952"));

    // The screen draws its empty buttons' icon whatever the setting: a light pixel
    // in the user's empty box.
    ChartView* view = chart->chartView();
    const SceneView* user = chart->scene().find(ViewKind::Button, 71);
    ASSERT_NE(user, nullptr);
    // grab() gives an image at the screen's pixel ratio, so each viewport point is scaled to image
    // pixels: with a 390-wide viewport and a 780-wide image, x = 100 reads pixel 200.
    const QImage shown = view->viewport()->grab().toImage();
    const QPoint centre = view->toViewport(user->center).toPoint();
    int light = 0;
    // The 40 by 40 square around the button's centre gives 1600 samples; a single one with a grey
    // value above 110 counts as something light drawn there.
    for (int y = centre.y() - 20; y < centre.y() + 20; ++y)
        for (int x = centre.x() - 20; x < centre.x() + 20; ++x)
            light += qGray(shown.pixel(x * shown.width() / view->viewport()->width(),
                         y * shown.height() / view->viewport()->height()))
                > 110;
    EXPECT_GT(light, 0);
}

TEST_F(ChartSettingsScreen, LifeYearsAreTypedCheckedKeptAndACancelLosesNothing)
{
    QSignalSpy photo(chart, &TreeFrameViewController::photoRequested);
    const QString self = PersonKey::record(K::selfRow);
    openLifeYears(self);
    EXPECT_EQ(photo.count(), 0) << "a right-click opens the menu, not the photo";
    LifeYearsSheet* sheet = yearsSheet();
    EXPECT_TRUE(sheet->born()->text().isEmpty());

    // Not a date: told why, nothing kept, the typing stays.
    QTest::keyClicks(sheet->born(), QStringLiteral("someday"));
    ASSERT_TRUE(press(QStringLiteral("Save")));
    ASSERT_EQ(yearsSheet(), sheet) << "the sheet stays for a correction";
    EXPECT_TRUE(sheet->problem()->isVisible());
    EXPECT_EQ(sheet->born()->text(), QStringLiteral("someday"));
    EXPECT_TRUE(family->lifeDatesOf(self).isEmpty());
    // A save that is refused is not a change, so familyChanged has not fired yet.
    EXPECT_EQ(changes->count(), 0);

    // Corrected: kept, drawn, and the problem gone with the sheet.
    sheet->born()->clear();
    QTest::keyClicks(sheet->born(), QStringLiteral("21 APR 1926"));
    QTest::keyClicks(sheet->died(), QStringLiteral("2022"));
    ASSERT_TRUE(press(QStringLiteral("Save")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return yearsSheet() == nullptr; }));
    EXPECT_EQ(
        family->lifeDatesOf(self), (LifeDates { QStringLiteral("21 APR 1926"), QStringLiteral("2022") }));
    EXPECT_EQ(captionOf(self)->years, QStringLiteral("1926–2022"));
    EXPECT_EQ(changes->count(), 1);

    // Opened again it shows them; a change then Cancel loses nothing.
    openLifeYears(self);
    EXPECT_EQ(yearsSheet()->born()->text(), QStringLiteral("21 APR 1926"));
    yearsSheet()->died()->clear();
    QTest::keyClicks(yearsSheet()->died(), QStringLiteral("1930"));
    // Cancel must drop the edited death year; the stored 2022 and a count still at one show
    // nothing was written.
    ASSERT_TRUE(press(QStringLiteral("Cancel")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return yearsSheet() == nullptr; }));
    EXPECT_EQ(family->lifeDatesOf(self).died, QStringLiteral("2022"));
    EXPECT_EQ(changes->count(), 1);

    // Saved as they stand: nothing changed, nothing to keep.
    openLifeYears(self);
    // A Save that changes nothing must not signal, so the count stays at one.
    ASSERT_TRUE(press(QStringLiteral("Save")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return yearsSheet() == nullptr; }));
    EXPECT_EQ(changes->count(), 1);

    // Emptied and saved: the years are gone.
    openLifeYears(self);
    yearsSheet()->born()->clear();
    yearsSheet()->died()->clear();
    // Clearing both fields and saving removes the stored dates and the caption's years, and counts
    // as the second change.
    ASSERT_TRUE(press(QStringLiteral("Save")));
    EXPECT_TRUE(family->lifeDatesOf(self).isEmpty());
    EXPECT_TRUE(captionOf(self)->years.isEmpty());
    EXPECT_EQ(changes->count(), 2);
}

TEST_F(ChartSettingsScreen, CtrlPAsksToPrintTheChartAsPicturesShowIt)
{
    QList<ChartScene> asked;
    QObject::connect(chart, &TreeFrameViewController::printRequested, chart,
        [&](const ChartScene& scene) { asked.append(scene); });
    chart->applySettings({ true, false, false });
    // Each Ctrl+P must ask exactly once, carrying the current settings and as many views as the
    // screen's scene.
    for (int round = 1; round <= 2; ++round) {
        QTest::keyClick(chart->chartView(), Qt::Key_P, Qt::ControlModifier);
        ASSERT_EQ(asked.size(), round);
        EXPECT_EQ(asked.last().settings, (ChartSettings { true, false, false }));
        EXPECT_EQ(asked.last().views.size(), chart->scene().views.size());
    }
}

TEST_F(ChartSettingsScreen, AChartOpenedAgainShowsTheFamilysSettingsAndYears)
{
    // All three are set, then the chart is popped and a new one opened on the same family, so what
    // it shows can only come from the FamilyDocument.
    chart->applySettings({ true, true, true });
    app.navigation()->popViewController(false);
    settle();
    open();
    EXPECT_EQ(chart->scene().settings, (ChartSettings { true, true, true }));
    // The father's years come from the dates stored in SetUp.
    EXPECT_EQ(captionOf(PersonKey::record(K::fatherRow))->years, QStringLiteral("1895–1952"));
}

} // namespace
