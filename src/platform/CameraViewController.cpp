#include "platform/CameraViewController.h"
#include "platform/Theme.h"

#include <QCamera>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

CameraViewController::CameraViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("CameraViewController"));
    setStyleSheet(QStringLiteral("CameraViewController { background: black; }"));
}

CameraViewController::~CameraViewController() = default;

void CameraViewController::viewDidLoad()
{
    m_viewfinder = new QVideoWidget(this);
    m_viewfinder->setAccessibleName(tr("Viewfinder"));
    m_viewfinder->setAspectRatioMode(Qt::KeepAspectRatio);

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
    layout->addWidget(m_viewfinder, 1);
    layout->addLayout(bar);

    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    if (device.isNull()) {
        // Unplugged between the question and now.
        QMetaObject::invokeMethod(
            this, [this] { emit failed(tr("No camera is available on this device")); }, Qt::QueuedConnection);
        return;
    }
    m_session = new QMediaCaptureSession(this);
    m_camera = new QCamera(device, this);
    m_capture = new QImageCapture(this);
    m_session->setCamera(m_camera);
    m_session->setImageCapture(m_capture);
    m_session->setVideoOutput(m_viewfinder);
    connect(m_capture, &QImageCapture::readyForCaptureChanged, m_shutter, &QPushButton::setEnabled);
    connect(m_shutter, &QPushButton::clicked, this, [this] {
        if (m_capture->isReadyForCapture())
            m_capture->capture();
    });
    connect(m_capture, &QImageCapture::imageCaptured, this, [this](int, const QImage& picture) {
        m_camera->stop();
        emit taken(picture);
    });
    connect(m_capture, &QImageCapture::errorOccurred, this,
        [this](int, QImageCapture::Error, const QString& message) {
            emit failed(tr("The camera could not take the photo: %1").arg(message));
        });
    connect(m_camera, &QCamera::errorOccurred, this, [this](QCamera::Error, const QString& message) {
        emit failed(tr("The camera could not be started: %1").arg(message));
    });
    m_camera->start();
}

void CameraViewController::viewDidDisappear(bool)
{
    if (m_camera)
        m_camera->stop();
}
