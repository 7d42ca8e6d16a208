/*
 * Shows a short message label at the bottom of a window that replaces any older one, takes no
 * focus or mouse input, and fades and deletes itself. show() records the text for a live Recorder,
 * removes earlier notices, installs the accessibility factory once and announces the notice as an
 * alert. place() elides over-long words, sizes and centres the label; it runs again on each window
 * resize through an event filter. A timer, or a direct call to fadeAway(), starts the fade.
 */
#include "platform/Notice.h"

#include "platform/Theme.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPropertyAnimation>
#include <QTimer>
#include <algorithm>

namespace {

// The latest constructed Recorder, or null.
Notice::Recorder* recorder = nullptr;
constexpr int edgeGap = 24;

// Spoken as an alert message, whatever a label would be.
QAccessibleInterface* noticeAccessible(const QString& className, QObject* object)
{
    // Only objects whose class name is Notice get the alert-message role; other classes return
    // null so other factories can answer.
    if (className == QLatin1String("Notice") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::AlertMessage);
    return nullptr;
}

} // namespace

Notice::Recorder::Recorder()
{
    recorder = this;
}

Notice::Recorder::~Recorder()
{
    // Clears the pointer only if no newer Recorder has replaced this one.
    if (recorder == this)
        recorder = nullptr;
}

Notice* Notice::show(QWidget* over, const QString& text)
{
    QWidget* window = over ? over->window() : nullptr;
    if (!window)
        return nullptr;
    if (recorder)
        recorder->m_texts.append(text);
    // One at a time: a newer notice is what the user needs to read.
    for (Notice* older : window->findChildren<Notice*>(Qt::FindDirectChildrenOnly)) {
        // Hidden at once so it vanishes before its deferred deletion.
        older->hide();
        older->deleteLater();
    }
    // A function-local static runs the install only on the first call.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(noticeAccessible);
        return true;
    }();
    Q_UNUSED(factoryInstalled);
    auto* notice = new Notice(window, text);
    // Qualified because the static Notice::show hides QWidget's show.
    notice->QLabel::show();
    notice->raise();
    // Tells screen readers an alert appeared, so it is spoken without moving focus.
    QAccessibleEvent shown(notice, QAccessible::Alert);
    QAccessible::updateAccessibility(&shown);
    return notice;
}

Notice::Notice(QWidget* window, const QString& text)
    : QLabel(text, window)
    , m_text(text)
{
    setObjectName(QStringLiteral("Notice"));
    setAccessibleName(text);
    setAccessibleDescription(tr("Notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setFocusPolicy(Qt::NoFocus);
    setAlignment(Qt::AlignCenter);
    setWordWrap(true);
    setFont(Theme::secondaryFont());
    setStyleSheet(QStringLiteral("QLabel#Notice { background: rgba(33, 33, 33, 0.92); color: white;"
                                 " border-radius: 18px; padding: 10px 18px; }"));
    window->installEventFilter(this);
    place();
    // The timer is bound to this notice, so it does not fire after the notice is gone.
    QTimer::singleShot(showMilliseconds, this, &Notice::fadeAway);
}

void Notice::place()
{
    QWidget* window = parentWidget();
    // Window width less two 24-pixel gaps, at least 120. Example: a 390-wide window gives 342, and
    // lines of 306.
    const int widest = std::max(120, window->width() - 2 * edgeGap);
    // Lines break between words; a word too long for a line (a path) loses its
    // middle, never its end. The accessible name keeps the text whole.
    constexpr int padding = 36;
    const QFontMetrics metrics(font());
    const int line = widest - padding;
    QStringList words = m_text.split(u' ');
    for (QString& word : words) {
        if (metrics.horizontalAdvance(word) > line)
            word = metrics.elidedText(word, Qt::ElideMiddle, line);
    }
    setText(words.join(u' '));
    const int natural = metrics.horizontalAdvance(text()) + padding + 2;
    // At least 160, unless the window allows less. Example: text 80 pixels wide gives natural 118,
    // widened to 160.
    const int width = std::clamp(natural, std::min(160, widest), widest);
    // Word wrap makes the height depend on width; sizeHint covers a label reporting none.
    const int height = heightForWidth(width) > 0 ? heightForWidth(width) : sizeHint().height();
    // Centred horizontally, its bottom 24 pixels above the window's bottom.
    setGeometry((window->width() - width) / 2, window->height() - edgeGap - height, width, height);
}

void Notice::fadeAway()
{
    // Later calls, from the timer or callers, do nothing once the fade has started.
    if (m_fading)
        return;
    m_fading = true;
    auto* opacity = new QGraphicsOpacityEffect(this);
    setGraphicsEffect(opacity);
    auto* fade = new QPropertyAnimation(opacity, "opacity", this);
    fade->setDuration(fadeMilliseconds);
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    connect(fade, &QPropertyAnimation::finished, this, [this] {
        hide();
        deleteLater();
    });
    fade->start();
}

bool Notice::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        place();
    return QLabel::eventFilter(watched, event);
}
