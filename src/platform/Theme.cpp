#include "platform/Theme.h"
#include "platform/PhoneStyle.h"

#include <QApplication>
#include <QPalette>

namespace Theme {

QFont font(int pointSize, QFont::Weight weight)
{
    QFont f(QStringLiteral("Noto Sans"));
    f.setStyleHint(QFont::SansSerif);
    f.setPointSize(pointSize);
    f.setWeight(weight);
    return f;
}

void apply()
{
    QApplication::setStyle(new PhoneStyle);
    QApplication::setFont(font(14));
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
