/*
 * Opens the system's default video input through Qt Multimedia and wraps it in a CameraFeed. One
 * capture session ties together the camera, an image capture and the viewfinder widget. The
 * capture's and the camera's signals are passed on to the caller's Events. A picture that has been
 * taken stops the camera before the caller hears of it, so start must run again before the next
 * picture.
 */
#include "modules/camera/MultimediaCamera.h"

#include <QCamera>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QVideoWidget>

namespace {

class MultimediaFeed : public CameraFeed {
public:
    MultimediaFeed(const QCameraDevice& device, QVideoWidget* viewfinder, Events events)
        : m_camera(device)
        , m_events(std::move(events))
    {
        m_session.setCamera(&m_camera);
        m_session.setImageCapture(&m_capture);
        m_session.setVideoOutput(viewfinder);
        // Every connection uses m_capture or m_camera as its context object, so it is removed when
        // that member is destroyed and no lambda can run on a destroyed feed.
        QObject::connect(&m_capture, &QImageCapture::readyForCaptureChanged, &m_capture,
            [this](bool ready) { m_events.readyChanged(ready); });
        QObject::connect(
            &m_capture, &QImageCapture::imageCaptured, &m_capture, [this](int, const QImage& picture) {
                // The camera is stopped first, so it is already off when the taken handler runs.
                m_camera.stop();
                m_events.taken(picture);
            });
        QObject::connect(&m_capture, &QImageCapture::errorOccurred, &m_capture,
            [this](int, QImageCapture::Error, const QString& message) { m_events.takeFailed(message); });
        QObject::connect(&m_camera, &QCamera::errorOccurred, &m_camera,
            [this](QCamera::Error, const QString& message) { m_events.startFailed(message); });
    }

    void start() override { m_camera.start(); }
    void stop() override { m_camera.stop(); }
    void take() override
    {
        // A take while the capture is not ready is dropped without any event; readyChanged tells
        // the caller when taking works again.
        if (m_capture.isReadyForCapture())
            m_capture.capture();
    }

private:
    QCamera m_camera;
    QImageCapture m_capture;
    Events m_events;
    QMediaCaptureSession m_session; // let go of first, as the screen's children were
};

} // namespace

bool MultimediaCamera::hasCamera() const
{
    return !QMediaDevices::videoInputs().isEmpty();
}

QWidget* MultimediaCamera::createViewfinder(QWidget* parent)
{
    auto* viewfinder = new QVideoWidget(parent);
    viewfinder->setAspectRatioMode(Qt::KeepAspectRatio);
    return viewfinder;
}

std::unique_ptr<CameraFeed> MultimediaCamera::open(QWidget* viewfinder, CameraFeed::Events events)
{
    const QCameraDevice device = QMediaDevices::defaultVideoInput();
    auto* output = qobject_cast<QVideoWidget*>(viewfinder);
    // No feed is made when there is no default camera, or when the viewfinder is not a
    // QVideoWidget such as createViewfinder makes.
    if (device.isNull() || !output)
        return nullptr;
    return std::make_unique<MultimediaFeed>(device, output, std::move(events));
}
