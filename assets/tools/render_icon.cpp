// Renders the app's SVG icon as the PNG sizes desktops look for:
//   kinvora-render-icon ICON.svg OUTPUT_DIR SIZE...
// writes OUTPUT_DIR/SIZExSIZE/apps/<icon name>.png for each size.
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

int main(int argc, char** argv)
{
    // Exit code 2 means wrong usage (too few arguments or a bad size), and exit code 1 means the
    // SVG could not be read or a PNG could not be written.
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s ICON.svg OUTPUT_DIR SIZE...\n", argv[0]);
        return 2;
    }
    const QString svg = QString::fromLocal8Bit(argv[1]);
    const QString outputDir = QString::fromLocal8Bit(argv[2]);
    QSvgRenderer renderer(svg);
    if (!renderer.isValid()) {
        std::fprintf(stderr, "%s: cannot read %s\n", argv[0], argv[1]);
        return 1;
    }
    // completeBaseName keeps everything up to the last dot, so "app.icon.svg" becomes
    // "app.icon.png" in every size directory.
    const QString name = QFileInfo(svg).completeBaseName() + QStringLiteral(".png");
    for (int i = 3; i < argc; ++i) {
        // toInt gives 0 for text that is not a number, so "abc" fails the check just like "0" or
        // "-16" do; sizes already written before a bad one stay on disk.
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0) {
            std::fprintf(stderr, "%s: not a size: %s\n", argv[0], argv[i]);
            return 2;
        }
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        // The image's pixels start out undefined, so it is cleared to transparent first so that
        // the areas the SVG leaves empty stay see-through in the PNG.
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        // The painter is ended before saving so that all drawing has finished on the image before
        // it is written.
        painter.end();
        // %2 appears twice and takes the size both times, e.g. "out" and 48 give "out/48x48/apps".
        const QString dir = QStringLiteral("%1/%2x%2/apps").arg(outputDir).arg(size);
        // mkpath also succeeds when the directory already exists; the first failure stops the run.
        if (!QDir().mkpath(dir) || !image.save(dir + u'/' + name)) {
            std::fprintf(stderr, "%s: cannot write %s\n", argv[0], qPrintable(dir + u'/' + name));
            return 1;
        }
    }
    return 0;
}
