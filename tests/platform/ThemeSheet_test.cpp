/*
 * Tests Theme::sheet, which replaces each @name in a style sheet with the name() of the Theme
 * colour of that name. Each case pairs the written sheet with the expected text, built from the
 * colours themselves so the cases keep holding if the palette changes. The cases cover a name that
 * is the start of a longer one, several names in one sheet, and a literal colour with no @, which
 * must pass through unchanged.
 */
#include "platform/Theme.h"

#include <gtest/gtest.h>

namespace {

struct SheetCase {
    // A UTF-8 literal, turned into a QString only when the case runs.
    const char* written;
    QString expected;
};

class ThemeSheet : public ::testing::TestWithParam<SheetCase> { };

TEST_P(ThemeSheet, PutsTheThemesColoursInForTheirNames)
{
    // Compared as std::string so that gtest prints both sheets in full when they differ.
    EXPECT_EQ(
        Theme::sheet(QString::fromUtf8(GetParam().written)).toStdString(), GetParam().expected.toStdString());
}

INSTANTIATE_TEST_SUITE_P(Names, ThemeSheet,
    ::testing::Values(SheetCase { "a:pressed { background: @pressed; }",
                          QStringLiteral("a:pressed { background: %1; }").arg(Theme::pressed.name()) },
        // A name that starts another must not be read as the shorter one.
        SheetCase { "b { background: @pressedOnDark; color: @pressed }",
            QStringLiteral("b { background: %1; color: %2 }")
                .arg(Theme::pressedOnDark.name(), Theme::pressed.name()) },
        SheetCase { "c { color: @text; border: 1px solid @muted; } d { color: @secondaryText }",
            QStringLiteral("c { color: %1; border: 1px solid %2; } d { color: %3 }")
                .arg(Theme::text.name(), Theme::muted.name(), Theme::secondaryText.name()) },
        SheetCase {
            "e { color: @primary; } f { background: @grabber; } g:disabled { background: @disabled; }",
            QStringLiteral("e { color: %1; } f { background: %2; } g:disabled { background: %3; }")
                .arg(Theme::primary.name(), Theme::grabber.name(), Theme::disabled.name()) },
        SheetCase { "h { color: #123456; }", QStringLiteral("h { color: #123456; }") }));

} // namespace
