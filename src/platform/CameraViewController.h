#pragma once

#include "platform/ViewController.h"

#include <QImage>

class QCamera;
class QImageCapture;
class QMediaCaptureSession;
class QPushButton;
class QVideoWidget;

// The camera: a live viewfinder, the shutter ("Take photo") and "Cancel". Made
// only when the user asks for the camera, so nothing of it loads before.
class CameraViewController : public ViewController {
    Q_OBJECT
public:
    explicit CameraViewController(QWidget* parent = nullptr);
    ~CameraViewController() override;

signals:
    void taken(const QImage& picture);
    void cancelled();
    void failed(const QString& message);

protected:
    void viewDidLoad() override;
    void viewDidDisappear(bool animated) override;

private:
    QMediaCaptureSession* m_session = nullptr;
    QCamera* m_camera = nullptr;
    QImageCapture* m_capture = nullptr;
    QVideoWidget* m_viewfinder = nullptr;
    QPushButton* m_shutter = nullptr;
};
