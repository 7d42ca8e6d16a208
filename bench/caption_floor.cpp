// The least any Qt program does to draw one caption: start the window-less
// platform, find the captions' font and draw one name into an image. Timed as a
// whole process by render_process.sh, it shows how much of `render`'s time is
// Qt's start and its font system rather than the chart.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QImage image(200, 30, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter painter(&image);
    QFont font(QStringLiteral("Noto Sans"));
    font.setPixelSize(17);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(image.rect(), Qt::AlignCenter, QStringLiteral("Asha Rao"));
    painter.end();
    // Something was drawn: the text's middle is no longer black.
    return image.pixel(100, 15) == qRgb(0, 0, 0) && image.pixel(95, 15) == qRgb(0, 0, 0) ? 1 : 0;
}
