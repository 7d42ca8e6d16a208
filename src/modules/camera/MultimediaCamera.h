#pragma once

#include "platform/CameraModule.h"

#include <QObject>

// The camera module's root: the camera through Qt Multimedia.
class MultimediaCamera : public QObject, public CameraModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KinvoraCameraModule_iid)
    Q_INTERFACES(CameraModule)
public:
    bool hasCamera() const override;
    QWidget* createViewfinder(QWidget* parent) override;
    std::unique_ptr<CameraFeed> open(QWidget* viewfinder, CameraFeed::Events events) override;
};
