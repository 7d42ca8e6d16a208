/*
 * Builds the camera screen when its view loads: a viewfinder from the camera module (or a plain
 * widget if the module failed), a Cancel button and a disabled shutter. Once the module opens a
 * feed, the feed's events enable the shutter and turn photos and errors into the screen's signals.
 * The feed is stopped when the screen disappears. Failures found during setup are reported through
 * failLater.
 */
#include "platform/CameraViewController.h"
#include "platform/Camera.h"
#include "platform/CameraModule.h"
#include "platform/Theme.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CameraViewController::CameraViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("CameraViewController"));
    setStyleSheet(QStringLiteral("CameraViewController { background: black; }"));
}

CameraViewController::~CameraViewController() = default;

void CameraViewController::failLater(const QString& message)
{
    // Queued, so failed() is emitted from the event loop after viewDidLoad has returned, not while
    // the view is still being built.
    QMetaObject::invokeMethod(
        this, [this, message] { emit failed(message); }, Qt::QueuedConnection);
}

void CameraViewController::viewDidLoad()
{
    const Result<CameraModule*> camera = Camera::module();
    // Without the module a plain widget takes the viewfinder's place, so the layout still builds
    // and Cancel still works.
    QWidget* viewfinder = camera ? (*camera)->createViewfinder(this) : new QWidget(this);
    viewfinder->setAccessibleName(tr("Viewfinder"));

    auto* cancel = new QPushButton(tr("Cancel"), this);
    cancel->setAccessibleName(tr("Cancel"));
    setEscapeButton(cancel);
    cancel->setMinimumSize(88, Theme::touchTarget);
    cancel->setFont(Theme::font(17));
    cancel->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: transparent; border: none; }"));
    connect(cancel, &QPushButton::clicked, this, &CameraViewController::cancelled);

    m_shutter = new QPushButton(this);
    m_shutter->setAccessibleName(tr("Take photo"));
    m_shutter->setToolTip(tr("Take photo"));
    m_shutter->setFixedSize(72, 72);
    // Stays disabled until the feed reports readyChanged(true).
    m_shutter->setEnabled(false);
    m_shutter->setStyleSheet(
        Theme::sheet(QStringLiteral("QPushButton { background: white; border: 5px solid @muted;"
                                    " border-radius: 36px; }"
                                    "QPushButton:pressed { background: @pressed; }"
                                    "QPushButton:disabled { background: @disabled; }")));

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(Theme::sideMargin, 12, Theme::sideMargin, 24);
    bar->addWidget(cancel, 1, Qt::AlignLeft);
    bar->addWidget(m_shutter, 0, Qt::AlignCenter);
    bar->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(viewfinder, 1);
    layout->addLayout(bar);

    // The layout is finished first, so the screen shows its Cancel button even when the camera
    // fails.
    if (!camera) {
        failLater(camera.error());
        return;
    }
    CameraFeed::Events events;
    events.readyChanged = [this](bool ready) { m_shutter->setEnabled(ready); };
    events.taken = [this](const QImage& picture) { emit taken(picture); };
    events.takeFailed = [this](const QString& message) {
        emit failed(tr("The camera could not take the photo: %1").arg(message));
    };
    events.startFailed = [this](const QString& message) {
        emit failed(tr("The camera could not be started: %1").arg(message));
    };
    // Gives nullptr when no camera is connected; the events move into the feed.
    m_feed = (*camera)->open(viewfinder, std::move(events));
    if (!m_feed) {
        // Unplugged between the question and now.
        failLater(tr("No camera is available on this device"));
        return;
    }
    // Connected only once a feed exists, so the shutter's lambda always has a feed to call.
    connect(m_shutter, &QPushButton::clicked, this, [this] { m_feed->take(); });
    m_feed->start();
}

void CameraViewController::viewDidDisappear(bool)
{
    // m_feed is null when setup failed, so there is nothing to stop.
    if (m_feed)
        m_feed->stop();
}
