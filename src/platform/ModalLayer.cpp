#include "platform/ModalLayer.h"
#include "platform/KeyboardFocus.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QScreen>
#include <QWidget>

namespace {

const char* coveringProperty = "kinvoraModalLayer";

// The still picture of what a layer covers; it takes no clicks and says nothing to
// screen readers (it is not a control).
class CoveredPicture : public QWidget {
public:
    CoveredPicture(QWidget* window, const QPixmap* picture)
        : QWidget(window)
        , m_picture(picture)
    {
        setObjectName(QStringLiteral("CoveredPicture"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.drawPixmap(0, 0, *m_picture);
    }

private:
    const QPixmap* m_picture;
};

} // namespace

void ModalLayer::cover(QWidget* layer)
{
    if (!layer || !layer->parentWidget() || !layer->parentWidget()->isWindow()
        || layer->property(coveringProperty).toBool())
        return;
    layer->setProperty(coveringProperty, true);
    new ModalLayer(layer);
}

ModalLayer::ModalLayer(QWidget* layer)
    : QObject(layer)
    , m_layer(layer)
    , m_window(layer->parentWidget())
    , m_focus(QApplication::focusWidget())
    , m_focusRinged(m_focus && KeyboardFocus::ring() && KeyboardFocus::ring()->parentWidget() == m_focus)
{
    for (QObject* child : m_window->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget && widget != layer && !widget->isWindow() && !widget->isHidden())
            m_beneath.append(widget);
    }
    paintPicture();
    auto* picture = new CoveredPicture(m_window, &m_seen);
    picture->setGeometry(m_window->rect());
    m_picture = picture;
    for (const QPointer<QWidget>& widget : std::as_const(m_beneath)) {
        widget->hide();
    }
    picture->show();
    picture->stackUnder(layer);
    layer->installEventFilter(this);
    m_window->installEventFilter(this);
    connect(layer, &QObject::destroyed, this, &ModalLayer::uncover);
}

void ModalLayer::paintPicture()
{
    // What the screen shows now, read back from the window rather than drawn again:
    // drawing widgets a second time into a picture can leave widgets made meanwhile
    // (the layer's own rows) unpainted.
    const QSize size = m_window->size();
    QPixmap seen;
    if (QScreen* screen = m_window->screen(); screen && m_window->isVisible())
        seen = screen->grabWindow(m_window->winId(), 0, 0, size.width(), size.height());
    m_seen = QPixmap(size * m_window->devicePixelRatioF());
    m_seen.setDevicePixelRatio(m_window->devicePixelRatioF());
    m_seen.fill(m_window->palette().color(QPalette::Window));
    if (!seen.isNull()) {
        QPainter painter(&m_seen);
        painter.drawPixmap(QRect(QPoint(), seen.deviceIndependentSize().toSize()), seen);
    }
}

bool ModalLayer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_layer && event->type() == QEvent::Show) {
        // The keyboard goes into the layer, to its first stop, unless the layer put it somewhere already.
        QWidget* focus = QApplication::focusWidget();
        if (!focus || !m_layer->isAncestorOf(focus))
            KeyboardFocus::moveFocus(m_layer, true);
    } else if (watched == m_layer && event->type() == QEvent::Hide) {
        uncover();
    } else if (watched == m_window && event->type() == QEvent::Resize && m_picture) {
        // The window turned or was resized beneath a layer: the picture keeps its place and
        // the window's colour fills the rest; what it shows comes back whole when the layer goes.
        const QPixmap before = m_seen;
        m_seen = QPixmap(m_window->size() * m_window->devicePixelRatioF());
        m_seen.setDevicePixelRatio(m_window->devicePixelRatioF());
        m_seen.fill(m_window->palette().color(QPalette::Window));
        QPainter(&m_seen).drawPixmap(0, 0, before);
        m_picture->setGeometry(m_window->rect());
        m_picture->update();
    }
    return QObject::eventFilter(watched, event);
}

void ModalLayer::uncover()
{
    if (!m_window)
        return;
    m_window->removeEventFilter(this);
    if (m_layer) {
        m_layer->removeEventFilter(this);
        m_layer->setProperty(coveringProperty, false);
    }
    for (const QPointer<QWidget>& widget : std::as_const(m_beneath)) {
        if (widget) {
            widget->show();
        }
    }
    delete m_picture;
    if (m_focus && m_focus->isVisible() && m_focus->isEnabled())
        m_focus->setFocus(m_focusRinged ? Qt::TabFocusReason : Qt::OtherFocusReason);
    m_window = nullptr;
    deleteLater();
}
