/*
 * Switches the app to each of nine languages in turn, walks every screen through ScreenTour and
 * checks that each shown label, button, placeholder and menu entry has room for its text. The cut
 * helper measures one shown text against the space its widget gives it and returns a readable
 * shortfall, or an empty string when it fits. The test gathers those shortfalls screen by screen
 * and fails with the whole list. TearDown puts English and left-to-right layout back, so a
 * right-to-left language does not carry into later tests.
 */
#include "ScreenTour.h"

#include "platform/services/AppLanguage.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

// The width a text needs against the width it has, for one shown text; empty when it fits.
QString cut(const ScreenTour::ShownText& shown)
{
    // Metrics come from the widget's own font, so the measure matches what the widget draws with.
    QWidget* widget = shown.widget;
    const QFontMetrics metrics(widget->font());
    // The kind is told only by the what string, and each static_cast below trusts it, so the
    // string must match the widget's class.
    if (shown.what == u"label") {
        auto* label = static_cast<QLabel*>(widget);
        // Rich text and pixmap labels are not plain text drawn with this font, so font metrics
        // would mismeasure them; they count as fitting.
        if (Qt::mightBeRichText(label->text()) || !label->pixmap().isNull())
            return {};
        // The room is the contents rect less the label's own margin on every side.
        const QRect room = label->contentsRect().marginsRemoved(
            QMargins(label->margin(), label->margin(), label->margin(), label->margin()));
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        // The height is left almost unbounded at 100000 so boundingRect reports the full height
        // the wrapped text needs instead of clipping it to the room; three wrapped lines come back
        // as about three line heights.
        QRect needed
            = metrics.boundingRect(QRect(room.topLeft(), QSize(room.width(), 100000)), flags, label->text());
        if (!label->wordWrap() && !label->text().contains(u'\n'))
            needed.setHeight(metrics.height()); // one line needs no leading below it
        // A pixel of height is rounding between the metrics of a script's fallback font and the label's.
        if (needed.width() > room.width() || needed.height() > room.height() + 1)
            return QStringLiteral("needs %1 x %2, has %3 x %4")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        return {};
    }
    if (shown.what == u"button") {
        // Only width is checked: the button fits while its size hint is no wider than the width it
        // was given.
        auto* button = static_cast<QAbstractButton*>(widget);
        const QSize hint = button->sizeHint();
        if (hint.width() > button->width())
            return QStringLiteral("needs %1 wide, has %2").arg(hint.width()).arg(button->width());
        return {};
    }
    if (shown.what == u"placeholder") {
        // The text room is worked out from the style's contents rect for a frame of the field's
        // own width, less the field's text margins.
        auto* field = static_cast<QLineEdit*>(widget);
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = field->hasFrame()
            ? field->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field)
            : 0;
        QRect room = field->style()->subElementRect(QStyle::SE_LineEditContents, &option, field);
        room = room.marginsRemoved(field->textMargins());
        const int needed
            = metrics.horizontalAdvance(field->placeholderText()) + 4; // the line edit's own side margins
        if (needed > room.width())
            return QStringLiteral("needs %1 wide, has %2").arg(needed).arg(room.width());
        return {};
    }
    if (shown.what == u"menu entry") {
        // The whole menu is checked once, by its size hint against its width.
        auto* list = static_cast<QMenu*>(widget);
        if (list->sizeHint().width() > list->width())
            return QStringLiteral("the list needs %1 wide, has %2")
                .arg(list->sizeHint().width())
                .arg(list->width());
        return {};
    }
    // Any other kind is not measured and counts as fitting.
    return {};
}

class TextFit : public ::testing::TestWithParam<QString> {
protected:
    void TearDown() override
    {
        // Runs after every language, also when an assertion ends the test early, so the next test
        // starts in English and left to right.
        AppLanguage::use(QStringLiteral("en"));
        QApplication::setLayoutDirection(Qt::LeftToRight);
    }
};

// Every screen at the phone's width in the language: no label, button, placeholder
// or menu entry is cut short or elided.
TEST_P(TextFit, NoTextIsCutOnAnyScreenAtThePhonesWidth)
{
    // ASSERT stops here if the language cannot be loaded, since every check after it would measure
    // the wrong texts.
    ASSERT_TRUE(AppLanguage::use(GetParam()));
    QStringList cuts;
    int checked = 0;
    ScreenTour::walk([&](const QString& screen, AppHarness& app) {
        // Only the entry form checks the window width; one screen is enough to show the tour lays
        // out at 390 pixels.
        if (screen == u"entry form")
            EXPECT_EQ(app.window()->width(), 390) << "the phone's width";
        for (const ScreenTour::ShownText& shown : ScreenTour::shownTexts(app.window())) {
            // Accessible names are never drawn, so they cannot overflow.
            if (shown.what == u"accessible name")
                continue;
            ++checked;
            const QString problem = cut(shown);
            if (!problem.isEmpty())
                cuts << screen + QStringLiteral(": ") + ScreenTour::describe(shown) + QStringLiteral(" ")
                        + problem;
        }
    });
    // A floor on the count keeps a tour that shows no texts from passing with an empty list.
    EXPECT_GT(checked, 20) << "the tour shows the screens' texts";
    // A cut reported twice with the same words is kept once.
    cuts.removeDuplicates();
    EXPECT_TRUE(cuts.isEmpty()) << cuts.join(u'\n').toStdString();
}

// Each instance is named by its locale code, such as pt_BR, which is already a valid test name.
INSTANTIATE_TEST_SUITE_P(Languages, TextFit,
    ::testing::Values(QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
        QStringLiteral("pt_BR"), QStringLiteral("hi"), QStringLiteral("zh_CN"), QStringLiteral("ar"),
        QStringLiteral("he")),
    [](const ::testing::TestParamInfo<QString>& info) { return info.param.toStdString(); });

} // namespace
