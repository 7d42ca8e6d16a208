#pragma once

#include "platform/ViewController.h"

#include <QImage>

#include <memory>

class CameraFeed;
class QPushButton;

// The camera: a live viewfinder, the shutter ("Take photo") and "Cancel". The
// viewfinder and the camera come from the camera module, loaded when the screen
// is, so nothing of Qt Multimedia loads before.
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
    void failLater(const QString& message);

    std::unique_ptr<CameraFeed> m_feed;
    QPushButton* m_shutter = nullptr;
};
