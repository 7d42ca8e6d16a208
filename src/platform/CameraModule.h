#pragma once

#include <QImage>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QWidget;

// One camera running into a viewfinder, as the camera module gives it.
class CameraFeed {
public:
    struct Events {
        std::function<void(bool)> readyChanged; // whether a photo can be taken now
        std::function<void(const QImage&)> taken; // the camera has stopped
        std::function<void(const QString&)> takeFailed;
        std::function<void(const QString&)> startFailed;
    };

    virtual ~CameraFeed() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    // Does nothing until the camera is ready.
    virtual void take() = 0;
};

// The Qt Multimedia half of the camera screen. It lives in its own module
// (modules/camera), loaded through Camera when the camera is first wanted, so the
// window starts without Qt Multimedia.
class CameraModule {
public:
    virtual ~CameraModule() = default;
    // Whether a camera is connected (asks the multimedia back end).
    virtual bool hasCamera() const = 0;
    virtual QWidget* createViewfinder(QWidget* parent) = 0;
    // The default camera showing in `viewfinder` (made by createViewfinder), not yet
    // started; nullptr when no camera is connected.
    virtual std::unique_ptr<CameraFeed> open(QWidget* viewfinder, CameraFeed::Events events) = 0;
};

#define KinvoraCameraModule_iid "org.kinvora.tree.CameraModule/1"
Q_DECLARE_INTERFACE(CameraModule, KinvoraCameraModule_iid)
