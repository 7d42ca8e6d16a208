/*
 * Tests the alert sheet shown over a phone-sized 390 by 844 window: a long message wraps and is
 * shown in full, and action buttons sit side by side while all their titles fit, otherwise one
 * under another. Each test shows the sheet through AlertSheet::show, waits for the window to be
 * exposed so layout has run, then finds the sheet's widgets by object name or by button text.
 */
#include "platform/AlertSheet.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(AlertSheet, ALongMessageIsShownWhole)
{
    QWidget window;
    window.resize(390, 844);
    const QString message
        = QStringLiteral("Kinvora Tree stopped unexpectedly last time. A report was kept on this "
                         "device, and this sentence goes on so that it wraps over many lines.");
    AlertSheet* sheet
        = AlertSheet::show(&window, Alert { "Sorry about that", message, { { "OK", {}, {} } } });
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* label = sheet->findChild<QLabel*>("AlertMessage");
    ASSERT_NE(label, nullptr);
    // heightForWidth gives the height the wrapped text needs at the label's width; any smaller
    // height would clip the last lines.
    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "no line is cut off";
    // More than three line heights shows the message really wrapped at this width.
    EXPECT_GT(label->height(), 3 * label->fontMetrics().height()) << "the message wraps";
}

// One layout case: a test name, the button titles in order, and whether all of them must share one
// row.
struct ActionsCase {
    const char* name;
    QStringList titles;
    bool sideBySide;
};

class AlertActions : public ::testing::TestWithParam<ActionsCase> { };

// Every action's words are shown whole: side by side while they fit, else one under another.
TEST_P(AlertActions, AreShownWholeSideBySideOnlyWhileTheyFit)
{
    QWidget window;
    window.resize(390, 844);
    // No message is given, so the sheet must hide its message label.
    Alert alert { QStringLiteral("Vikram Rao"), QString(), {} };
    for (const QString& title : GetParam().titles)
        alert.actions.append({ title, AlertAction::Style::Default, {} });
    AlertSheet* sheet = AlertSheet::show(&window, alert);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QList<QPushButton*> buttons;
    for (const QString& title : GetParam().titles) {
        QPushButton* found = nullptr;
        // Buttons are matched by their text, so the test does not depend on the order the sheet
        // creates them in.
        for (QPushButton* button : sheet->findChildren<QPushButton*>()) {
            if (button->text() == title)
                found = button;
        }
        ASSERT_NE(found, nullptr) << title.toStdString();
        EXPECT_GE(found->width(), found->fontMetrics().horizontalAdvance(title))
            << title.toStdString() << " is cut";
        buttons.append(found);
    }
    for (qsizetype i = 1; i < buttons.size(); ++i) {
        // Sharing the first button's y means sharing its row; in a stacked case every later button
        // must be on another row.
        EXPECT_EQ(buttons[i]->y() == buttons[0]->y(), GetParam().sideBySide)
            << GetParam().titles[i].toStdString();
        // Neighbouring buttons must not overlap in either layout.
        EXPECT_FALSE(buttons[i]->geometry().intersects(buttons[i - 1]->geometry()));
    }
    auto* message = sheet->findChild<QLabel*>("AlertMessage");
    ASSERT_NE(message, nullptr);
    EXPECT_FALSE(message->isVisible()) << "no empty room where no message is";
}

INSTANTIATE_TEST_SUITE_P(Cases, AlertActions,
    ::testing::Values(ActionsCase { "twoShortWords", { "Life years…", "Cancel" }, true },
        ActionsCase { "twoLongerWords", { "Lebensdaten eintragen", "Abbrechen" }, false },
        ActionsCase { "threeMediumWords", { "Speichern", "Verwerfen", "Abbrechen" }, false },
        ActionsCase { "threeShort", { "Yes", "No", "Later" }, true }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
