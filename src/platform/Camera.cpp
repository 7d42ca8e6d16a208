/*
 * Loads the camera module only once, through a function-local static, and turns a load failure
 * into a translated message the user can read. isConnected() answers yes when loading fails, so
 * opening the camera screen can tell the user why it cannot be used.
 */
#include "platform/Camera.h"

#include "platform/CameraModule.h"
#include "platform/CameraViewController.h"
#include "platform/LazyModule.h"

#include <QCoreApplication>

Result<CameraModule*> Camera::module()
{
    static LazyModule loaded(QStringLiteral("kinvora-camera"));
    const Result<CameraModule*> camera = loaded.as<CameraModule>();
    if (!camera)
        return Failure(
            QCoreApplication::translate("Camera", "The camera's part of the app could not be loaded: %1")
                .arg(camera.error()));
    return camera;
}

bool Camera::isConnected()
{
    const Result<CameraModule*> camera = module();
    return !camera || (*camera)->hasCamera();
}

CameraViewController* Camera::open()
{
    return new CameraViewController;
}
