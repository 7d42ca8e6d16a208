#pragma once

// Walks the app's screens as a user meets them, for the language tests: the entry
// form, its family menu and language list, father's siblings, the mother's side,
// the chart, its options, chart settings and life years, the preview and its actions. At each, `visit` sees
// the window as it stands.

#include "support/AppHarness.h"

#include "chart/ui/ChartSheets.h"
#include "chart/ui/ChartView.h"
#include "chart/ui/TreeFrameViewController.h"
#include "core/ChartCapture.h"
#include "core/FamilyRecord.h"
#include "core/PersonKey.h"
#include "entry/ui/FamilyMenu.h"
#include "entry/ui/FatherSiblingViewController.h"
#include "entry/ui/FirstViewController.h"
#include "entry/ui/MotherSideViewController.h"
#include "export/ui/CaptureViewController.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"

#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <functional>

namespace ScreenTour {

// What the user typed on the tour: the family's names, never translated.
inline const QStringList typedNames { QStringLiteral("Asha"), QStringLiteral("Vikram"),
    QStringLiteral("Meera") };

using Visit = std::function<void(const QString& screen, AppHarness& app)>;

// A sheet slides up when it opens; its texts are measured where it comes to rest.
inline void sheetInPlace(AppHarness& app)
{
    QList<QWidget*> sheets;
    for (auto* sheet : app.window()->findChildren<FatherSiblingViewController*>())
        sheets << sheet;
    for (auto* sheet : app.window()->findChildren<MotherSideViewController*>())
        sheets << sheet;
    for (QWidget* sheet : sheets) {
        if (sheet->isVisible())
            (void)QTest::qWaitFor([sheet] { return sheet->pos() == QPoint(0, 0); }, 5000);
    }
}

inline void walk(const Visit& visit)
{
    AppHarness app;
    app.form()->FormValidation(); // with no name yet: the form's alert
    settle();
    app.type(FamilyRecord::selfRow, typedNames[0]);
    app.type(FamilyRecord::fatherRow, typedNames[1]);
    app.type(FamilyRecord::motherRow, typedNames[2]);
    visit(QStringLiteral("entry form"), app);

    FamilyMenu* menu = app.form()->familyMenu();
    menu->open();
    settle();
    visit(QStringLiteral("family menu"), app);
    menu->menu()->actions().last()->trigger(); // "Language"
    settle();
    visit(QStringLiteral("language list"), app);
    menu->close();
    settle();

    app.form()->fathersibling();
    settle();
    sheetInPlace(app);
    visit(QStringLiteral("father's siblings"), app);
    app.form()->dismissViewController(false);
    settle();

    app.form()->motherFamily();
    settle();
    sheetInPlace(app);
    visit(QStringLiteral("mother's side"), app);
    app.form()->dismissViewController(false);
    settle();

    app.form()->FormValidation();
    settle();
    auto* chart = qobject_cast<TreeFrameViewController*>(app.navigation()->topViewController());
    if (!chart)
        return;
    // The chart slides in; its texts are measured where it comes to rest.
    (void)QTest::qWaitFor([chart] { return !chart->chartView()->visibleRegion().isEmpty(); }, 5000);
    settle();
    visit(QStringLiteral("chart"), app);
    chart->didTapOption();
    settle();
    // The menu's rows are laid out once it shows.
    (void)QTest::qWaitFor([chart] { return chart->Hidetable()->isVisible(); }, 5000);
    settle();
    visit(QStringLiteral("chart options"), app);
    chart->didTapOption();
    settle();
    chart->showChartSettings();
    settle();
    visit(QStringLiteral("chart settings"), app);
    for (auto* sheet : app.window()->findChildren<ChartSettingsSheet*>())
        sheet->dismiss();
    settle();
    chart->editLifeYears(PersonKey::record(FamilyRecord::selfRow));
    settle();
    visit(QStringLiteral("life years"), app);
    for (auto* sheet : app.window()->findChildren<LifeYearsSheet*>())
        sheet->dismiss();
    settle();
    ChartCapture capture;
    emit chart->previewRequested(capture);
    settle();
    visit(QStringLiteral("preview"), app);
    if (auto* preview = qobject_cast<CaptureViewController*>(app.navigation()->topViewController())) {
        preview->ClickOnOption();
        settle();
        visit(QStringLiteral("preview actions"), app);
    }
}

// A text the user sees: where it is, what it says, and the room it has.
struct ShownText {
    QWidget* widget = nullptr;
    QString text;
    QString what; // "label", "button", "placeholder", "accessible name", "menu entry"
};

inline bool shownOnScreen(const QWidget* widget)
{
    return widget->isVisible() && !widget->visibleRegion().isEmpty();
}

inline QList<ShownText> shownTexts(QWidget* window)
{
    QList<ShownText> found;
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        if (!shownOnScreen(widget))
            continue;
        if (auto* label = qobject_cast<QLabel*>(widget); label && !label->text().isEmpty())
            found.append({ label, label->text(), QStringLiteral("label") });
        else if (auto* button = qobject_cast<QAbstractButton*>(widget); button && !button->text().isEmpty())
            found.append({ button, button->text(), QStringLiteral("button") });
        else if (auto* field = qobject_cast<QLineEdit*>(widget);
                 field && field->text().isEmpty() && !field->placeholderText().isEmpty())
            found.append({ field, field->placeholderText(), QStringLiteral("placeholder") });
        else if (auto* list = qobject_cast<QMenu*>(widget)) {
            for (QAction* action : list->actions()) {
                if (!action->isSeparator() && action->isVisible())
                    found.append({ list, action->text(), QStringLiteral("menu entry") });
            }
        }
        if (!widget->accessibleName().isEmpty())
            found.append({ widget, widget->accessibleName(), QStringLiteral("accessible name") });
    }
    return found;
}

inline QString describe(const ShownText& shown)
{
    return QStringLiteral("%1 \"%2\" (%3 %4)")
        .arg(shown.what, shown.text, QString::fromLatin1(shown.widget->metaObject()->className()),
            shown.widget->objectName());
}

} // namespace ScreenTour
