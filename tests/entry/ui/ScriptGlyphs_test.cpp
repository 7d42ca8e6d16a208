/*
 * Checks that the field font can show names in six scripts. Each name is laid out with
 * Theme::fieldFont(), and every glyph index in every run must be non-zero. The name is then drawn
 * in black on a white 400×60 image, where more than 50 dark pixels must appear. Each parameter
 * holds a script label, used to name the test and in failure messages, along with the name itself.
 */
#include "platform/Theme.h"

#include <gtest/gtest.h>

#include <QGlyphRun>
#include <QImage>
#include <QPainter>
#include <QTextLayout>

namespace {

struct ScriptName {
    const char* script;
    QString name;
};

class ScriptGlyphs : public ::testing::TestWithParam<ScriptName> { };

// Names in every script show as letters: each glyph comes from a real font
// (glyph 0 is the empty box a font draws for a missing letter) and ink is drawn.
TEST_P(ScriptGlyphs, NameIsDrawnWithRealGlyphs)
{
    const QString name = GetParam().name;
    const QFont font = Theme::fieldFont();

    QTextLayout layout(name, font);
    // glyphRuns() needs a finished layout, so one line is created between beginLayout and
    // endLayout.
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    ASSERT_FALSE(runs.isEmpty());
    for (const QGlyphRun& run : runs) {
        // A run may use a fallback font, so the failure message names that run's own font family.
        for (quint32 glyph : run.glyphIndexes())
            EXPECT_NE(glyph, 0u) << GetParam().script << " drawn with a missing-glyph box in "
                                 << run.rawFont().familyName().toStdString();
    }

    QImage image(400, 60, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    painter.end();
    int ink = 0;
    // A pixel counts as ink when its grey level is below 128. Black text at 0 counts, white at 255
    // does not, and antialiased edges count only if they are darker than mid-grey.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += qGray(image.pixel(x, y)) < 128;
    EXPECT_GT(ink, 50) << GetParam().script;
}

INSTANTIATE_TEST_SUITE_P(Scripts, ScriptGlyphs,
    ::testing::Values(ScriptName { "Greek", QString::fromUtf8("Ελένη Παπαδάκη") },
        ScriptName { "Arabic", QString::fromUtf8("فاطمة الزهراء") },
        ScriptName { "Hebrew", QString::fromUtf8("דוד כהן") },
        ScriptName { "Chinese", QString::fromUtf8("李小龍") },
        ScriptName { "Cyrillic", QString::fromUtf8("Иван Петров") },
        ScriptName { "Devanagari", QString::fromUtf8("अमिताभ बच्चन") }),
    [](const auto& info) { return std::string(info.param.script); });

} // namespace
