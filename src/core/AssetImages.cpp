#include "core/AssetImages.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintEngine>
#include <QPainter>
#include <QSvgRenderer>

#include <memory>
#include <mutex>

// The resources live in a static library; nothing would pull them into a program
// unless something names them.
static void initAssetResources()
{
    Q_INIT_RESOURCE(kinvora_icons);
    Q_INIT_RESOURCE(kinvora_backgrounds);
}

namespace {

// Names are used as the code writes them: with or without ".png" / ".jpg", as a
// phone's image loader accepts both.
QString baseName(const QString& name)
{
    for (const char* suffix : { ".png", ".jpg", ".svg" }) {
        if (name.endsWith(QLatin1String(suffix)))
            return name.chopped(4);
    }
    return name;
}

bool isPlainName(const QString& base)
{
    if (base.isEmpty())
        return false;
    for (QChar ch : base) {
        if (!(ch.isLetterOrNumber() || ch == u'_' || ch == u'-') || ch.unicode() > 127)
            return false;
    }
    return true;
}

// Parsing a picture with a few thousand shapes costs milliseconds, so renderers
// and drawn images are kept. Everything here runs under one lock: a renderer is
// not safe to use from two threads at once.
struct Cache {
    std::mutex mutex;
    QHash<QString, QString> paths;
    QHash<QString, std::shared_ptr<QSvgRenderer>> renderers;
    QHash<QString, QImage> images;
    qint64 imageBytes = 0;
};

Cache& cache()
{
    static Cache instance;
    static std::once_flag registered;
    std::call_once(registered, AssetImages::registerResources);
    return instance;
}

constexpr qint64 maxCachedImageBytes = 96LL * 1024 * 1024;

QString findPath(const QString& name)
{
    const QString base = baseName(name);
    if (!isPlainName(base))
        return {};
    for (const char* folder : { ":/icons/", ":/backgrounds/" }) {
        for (const char* suffix : { ".svg", ".png", ".jpg" }) {
            const QString path = QLatin1String(folder) + base + QLatin1String(suffix);
            if (QFile::exists(path))
                return path;
        }
    }
    return {};
}

QString cachedPath(Cache& c, const QString& name)
{
    auto it = c.paths.constFind(name);
    if (it != c.paths.constEnd())
        return *it;
    const QString path = findPath(name);
    c.paths.insert(name, path);
    return path;
}

std::shared_ptr<QSvgRenderer> cachedRenderer(Cache& c, const QString& path)
{
    auto it = c.renderers.constFind(path);
    if (it != c.renderers.constEnd())
        return *it;
    auto renderer = std::make_shared<QSvgRenderer>(path);
    if (!renderer->isValid())
        renderer.reset();
    c.renderers.insert(path, renderer);
    return renderer;
}

QImage drawImage(Cache& c, const QString& path, QSize size)
{
    if (!path.endsWith(QLatin1String(".svg"))) {
        QImageReader reader(path);
        if (size.isValid())
            reader.setScaledSize(size);
        return reader.read();
    }
    auto renderer = cachedRenderer(c, path);
    if (!renderer)
        return {};
    if (size.isEmpty())
        size = renderer->defaultSize();
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer->render(&painter, QRectF(QPointF(0, 0), size));
    return image;
}

// Draws an icon turned over left to right while the application reads right to left,
// deciding at each paint, so a language chosen later turns it too.
class MirroredIconEngine : public QIconEngine {
public:
    explicit MirroredIconEngine(QIcon icon)
        : m_icon(std::move(icon))
    {
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override
    {
        painter->drawPixmap(rect, pixmap(rect.size() * painter->device()->devicePixelRatioF(), mode, state));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap drawn = m_icon.pixmap(size, mode, state);
        if (QGuiApplication::layoutDirection() != Qt::RightToLeft)
            return drawn;
        const qreal ratio = drawn.devicePixelRatio();
        QPixmap turned = QPixmap::fromImage(drawn.toImage().mirrored(true, false));
        turned.setDevicePixelRatio(ratio);
        return turned;
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        return m_icon.actualSize(size, mode, state);
    }
    QIconEngine* clone() const override { return new MirroredIconEngine(m_icon); }

private:
    QIcon m_icon;
};

} // namespace

namespace AssetImages {

void registerResources()
{
    static std::once_flag once;
    std::call_once(once, initAssetResources);
}

QIcon icon(const QString& name)
{
    const QString path = resourcePath(name);
    if (path.isEmpty())
        return QIcon();
    // An arrow points the way of reading: right-to-left, back points right.
    if (name == QLatin1String("back"))
        return QIcon(new MirroredIconEngine(QIcon(path)));
    return QIcon(path);
}

QString resourcePath(const QString& name)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    return cachedPath(c, name);
}

bool exists(const QString& name)
{
    return !resourcePath(name).isEmpty();
}

QSize naturalSize(const QString& name)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    const QString path = cachedPath(c, name);
    if (path.isEmpty())
        return {};
    if (path.endsWith(QLatin1String(".svg"))) {
        auto renderer = cachedRenderer(c, path);
        return renderer ? renderer->defaultSize() : QSize();
    }
    return QImageReader(path).size();
}

QImage image(const QString& name, const QSize& size)
{
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    const QString path = cachedPath(c, name);
    if (path.isEmpty())
        return {};
    const QString key = path + u'@' + QString::number(size.width()) + u'x' + QString::number(size.height());
    auto it = c.images.constFind(key);
    if (it != c.images.constEnd())
        return *it;
    QImage drawn = drawImage(c, path, size);
    // A simple cap keeps a long session from piling up pictures of every size.
    if (c.imageBytes + drawn.sizeInBytes() > maxCachedImageBytes) {
        c.images.clear();
        c.imageBytes = 0;
    }
    c.images.insert(key, drawn);
    c.imageBytes += drawn.sizeInBytes();
    return drawn;
}

bool paint(QPainter& painter, const QString& name, const QRectF& target)
{
    const QString path = resourcePath(name);
    if (path.isEmpty())
        return false;
    const QPaintEngine* engine = painter.paintEngine();
    const bool raster = engine && engine->type() == QPaintEngine::Raster;
    if (!raster && path.endsWith(QLatin1String(".svg"))) {
        Cache& c = cache();
        std::lock_guard lock(c.mutex);
        if (auto renderer = cachedRenderer(c, path)) {
            renderer->render(&painter, target);
            return true;
        }
        return false;
    }
    // Draw from an image of the size the target covers on the device, so icons stay
    // sharp at any scale and are drawn once per size.
    const QRectF device = painter.deviceTransform().mapRect(target);
    const QSize pixels(qMax(1, qRound(device.width())), qMax(1, qRound(device.height())));
    const QImage drawn = image(name, pixels);
    if (drawn.isNull())
        return false;
    painter.drawImage(target, drawn);
    return true;
}

bool paintFilling(QPainter& painter, const QString& name, const QRectF& area)
{
    const QString path = resourcePath(name);
    if (path.isEmpty() || area.isEmpty())
        return false;
    if (!path.endsWith(QLatin1String(".svg"))) {
        const QImage picture = image(name);
        if (picture.isNull())
            return false;
        const QSizeF shown = area.size().scaled(picture.size(), Qt::KeepAspectRatio);
        const QRectF source(
            QPointF((picture.width() - shown.width()) / 2, (picture.height() - shown.height()) / 2), shown);
        painter.drawImage(area, picture, source);
        return true;
    }
    Cache& c = cache();
    std::lock_guard lock(c.mutex);
    auto renderer = cachedRenderer(c, path);
    if (!renderer)
        return false;
    const QSizeF filled = QSizeF(renderer->defaultSize()).scaled(area.size(), Qt::KeepAspectRatioByExpanding);
    const QRectF target(area.center() - QPointF(filled.width() / 2, filled.height() / 2), filled);
    painter.save();
    painter.setClipRect(area, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer->render(&painter, target);
    painter.restore();
    return true;
}

} // namespace AssetImages
