#pragma once

#include "core/Result.h"

class CameraModule;
class CameraViewController;

// The camera, loaded on first use from its module (see CameraModule).
namespace Camera {

// The loaded module, or why it cannot be had (for the user).
Result<CameraModule*> module();

// Whether a camera is connected. When the module cannot be loaded the answer is yes,
// so that opening the camera tells the user why it cannot be used.
bool isConnected();

// The camera screen; it reports failed() when the module or the camera is missing.
CameraViewController* open();

} // namespace Camera
