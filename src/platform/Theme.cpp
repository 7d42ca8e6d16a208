/*
 * Builds the theme's fonts from one family, puts colour values into style sheets in place of their
 * names, and installs the style, the default font and the palette for the whole application.
 */
#include "platform/Theme.h"
#include "platform/PhoneStyle.h"

#include <QApplication>
#include <QPalette>

namespace Theme {

QFont font(int pointSize, QFont::Weight weight)
{
    QFont f(QStringLiteral("Noto Sans"));
    // The hint lets Qt pick another sans-serif family where Noto Sans is missing.
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(pointSize);
    f.setWeight(weight);
    return f;
}

QString sheet(QString styleSheet)
{
    // Longer names first, so "@pressedOnDark" is not read as "@pressed".
    static const std::pair<QLatin1String, const QColor*> names[] = {
        { QLatin1String("@pressedOnDark"), &pressedOnDark },
        { QLatin1String("@secondaryText"), &secondaryText },
        { QLatin1String("@disabled"), &disabled },
        { QLatin1String("@pressed"), &pressed },
        { QLatin1String("@primary"), &primary },
        { QLatin1String("@grabber"), &grabber },
        { QLatin1String("@muted"), &muted },
        { QLatin1String("@text"), &text },
    };
    // Every occurrence is replaced by the colour's #rrggbb form, so alpha is dropped; names
    // missing from the table, such as "@accent", stay as written.
    for (const auto& [name, color] : names)
        styleSheet.replace(name, color->name());
    return styleSheet;
}

void apply()
{
    QApplication::setStyle(new PhoneStyle);
    QApplication::setFont(font(14));
    // Starting from the current palette keeps every role not set here.
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, background);
    palette.setColor(QPalette::Base, surface);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::PlaceholderText, secondaryText);
    palette.setColor(QPalette::Highlight, accent);
    QApplication::setPalette(palette);
}

} // namespace Theme
