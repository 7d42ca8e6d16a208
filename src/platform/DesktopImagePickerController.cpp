/*
 * Runs one picking session at a time. present records the screen to show over, bumps a generation
 * counter and, on the next event-loop turn, opens either the file dialog or the camera. A chosen
 * file is decoded through runLater, and a camera picture is scaled down there. When editing is
 * allowed, the crop step appears first and gets the picture once it is ready; otherwise the result
 * goes straight to finish. finish and cancel hand over to the delegate, or dismiss when there is
 * none. Because present and dismiss both bump the generation, late results from an earlier session
 * are dropped.
 */
#include "platform/DesktopImagePickerController.h"
#include "core/PhotoReader.h"
#include "platform/Camera.h"
#include "platform/CameraViewController.h"
#include "platform/CropViewController.h"
#include "platform/FileDialogs.h"
#include "platform/services/LaterAnswer.h"

#include <QDir>
#include <QFileInfo>
#include <QFutureWatcher>
#include <QImageReader>
#include <QStandardPaths>
#include <QTimer>
#include <QtConcurrent>

namespace {

// Process-wide overrides shared by every picker. When empty, the real dialog or the real camera
// check is used.
DesktopImagePickerController::FileChooser installedChooser;
std::function<bool()> installedCameraProbe;

// A picked file, read off the main thread.
struct PickedPicture {
    QImage image;
    QString error; // could not be read as a picture
    QString warning;
    bool notAPicture = false; // a video, a document: no picture at all
};

PickedPicture readPicked(const QString& path)
{
    Result<DecodedPhoto> photo
        = PhotoReader::decode(path, PhotoReadOptions { false, PhotoReader::cropSourceSide, nullptr });
    if (photo)
        return { std::move(photo->image), {}, photo->warning, false };
    // Content that no image format recognises is not a picture; a picture that is
    // empty, damaged or too large is one the user should hear about.
    const bool notAPicture = QFileInfo(path).size() > 0 && QImageReader::imageFormat(path).isEmpty();
    return { {}, photo.error(), {}, notAPicture };
}

QImage cropSource(const QImage& picture)
{
    const int shorter = std::min(picture.width(), picture.height());
    // Only shrinks, keeping the aspect ratio so the shorter side becomes cropSourceSide. If the
    // shorter side is twice that value, both sides are halved.
    if (shorter <= PhotoReader::cropSourceSide)
        return picture;
    return picture.scaled(picture.size() * (double(PhotoReader::cropSourceSide) / shorter),
        Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

QString picturesFolder()
{
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // Falls back to the home folder when there is no pictures folder.
    return QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

DesktopImagePickerController::DesktopImagePickerController(QObject* parent)
    : QObject(parent)
{
}

DesktopImagePickerController::~DesktopImagePickerController()
{
    // m_screen is a QPointer, so a screen that is already gone is skipped here.
    if (m_screen)
        m_screen->deleteLater();
}

void DesktopImagePickerController::setFileChooser(FileChooser chooser)
{
    installedChooser = std::move(chooser);
}

void DesktopImagePickerController::setCameraProbe(std::function<bool()> probe)
{
    installedCameraProbe = std::move(probe);
}

bool DesktopImagePickerController::isSourceTypeAvailable(ImagePickerSourceType type) const
{
    if (type == ImagePickerSourceType::PhotoLibrary)
        return true;
    // Asked only when the camera is wanted: looking for cameras loads the camera module.
    return installedCameraProbe ? installedCameraProbe() : Camera::isConnected();
}

QStringList DesktopImagePickerController::availableMediaTypesForSourceType(ImagePickerSourceType type) const
{
    if (!isSourceTypeAvailable(type))
        return {};
    // The library offers pictures and videos; the camera offers pictures only.
    if (type == ImagePickerSourceType::PhotoLibrary)
        return { ImagePickerMediaType::image, ImagePickerMediaType::movie };
    return { ImagePickerMediaType::image };
}

QString DesktopImagePickerController::fileFilter() const
{
    QStringList patterns;
    // One pattern per format the image reader supports, so the filter follows the installed image
    // plugins.
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns.append(QStringLiteral("*.") + QString::fromLatin1(format));
    QStringList filters;
    if (mediaTypes().contains(ImagePickerMediaType::movie)) {
        patterns += { QStringLiteral("*.mp4"), QStringLiteral("*.mov"), QStringLiteral("*.m4v"),
            QStringLiteral("*.avi"), QStringLiteral("*.mkv"), QStringLiteral("*.webm") };
        filters.append(tr("Photos and videos (%1)").arg(patterns.join(u' ')));
    } else {
        filters.append(tr("Photos (%1)").arg(patterns.join(u' ')));
    }
    filters.append(tr("All files (*)"));
    // Qt's file dialogs separate name filters with ";;".
    return filters.join(QStringLiteral(";;"));
}

bool DesktopImagePickerController::present(ViewController* over, bool)
{
    // Refuses a second present while one session is open, a null screen, or a source that is not
    // available.
    if (m_presented || !over || !isSourceTypeAvailable(sourceType()))
        return false;
    m_presented = true;
    m_over = over;
    // Clears the previous result. The bump drops loads still running for the previous session.
    m_picked.clear();
    ++m_generation;
    // After the caller's own handler has returned (an alert's action, say).
    if (sourceType() == ImagePickerSourceType::Camera)
        QTimer::singleShot(0, this, &DesktopImagePickerController::openCamera);
    else
        QTimer::singleShot(0, this, &DesktopImagePickerController::chooseFile);
    return true;
}

void DesktopImagePickerController::dismiss(bool animated)
{
    if (m_screen)
        m_screen->dismissViewController(animated);
    m_screen = nullptr;
    m_crop = nullptr;
    m_presented = false;
    // Loads still running will see a changed generation and drop their result.
    ++m_generation;
}

void DesktopImagePickerController::chooseFile()
{
    // Checked again because dismiss, or the deletion of the screen underneath, may happen before
    // this queued call runs.
    if (!m_presented || !m_over)
        return;
    const QString path = installedChooser
        ? installedChooser(m_over, picturesFolder(), fileFilter())
        : FileDialogs::openFile(m_over, tr("Choose a Photo"), picturesFolder(), fileFilter());
    if (path.isEmpty()) {
        cancel();
        return;
    }
    cropPicture(path);
}

void DesktopImagePickerController::cropPicture(const QString& path)
{
    // The crop step shows at once with its loading label, before decoding ends.
    if (allowsEditing())
        showCropStep();
    const quint64 generation = m_generation;
    runLater([path] { return readPicked(path); }, this,
        [this, path, generation](const PickedPicture& picked) {
            // Dropped when the picker has been dismissed or presented again since the load began.
            if (generation != m_generation)
                return;
            // A failed read ends the session with the file's URL. An error is added only for a
            // picture that could not be read.
            if (picked.image.isNull()) {
                ImagePickerInfo info { { ImagePickerInfoKey::mediaURL, path } };
                // Not a picture: no image in the info at all, as for a video.
                if (!picked.notAPicture)
                    info.insert(ImagePickerInfoKey::error, picked.error);
                finish(info);
                return;
            }
            // Kept so the crop step's Choose can add the edited image to it.
            m_picked = { { ImagePickerInfoKey::mediaType, ImagePickerMediaType::image },
                { ImagePickerInfoKey::mediaURL, path }, { ImagePickerInfoKey::originalImage, picked.image } };
            if (!picked.warning.isEmpty())
                m_picked.insert(ImagePickerInfoKey::warning, picked.warning);
            // With no crop step (editing is off, or the step is gone), the session finishes with
            // the original picture.
            if (m_crop)
                m_crop->setImage(picked.image);
            else
                finish(m_picked);
        });
}

void DesktopImagePickerController::openCamera()
{
    if (!m_presented || !m_over)
        return;
    // Made only now: nothing of the camera is loaded until the user asks for it.
    CameraViewController* camera = Camera::open();
    // Signals are connected before the camera is presented.
    connect(camera, &CameraViewController::cancelled, this, &DesktopImagePickerController::cancel);
    connect(camera, &CameraViewController::failed, this, [this](const QString& message) {
        // A camera failure finishes with nothing but the error.
        finish({ { ImagePickerInfoKey::error, message } });
    });
    connect(camera, &CameraViewController::taken, this, &DesktopImagePickerController::cropTakenPicture);
    m_screen = camera;
    m_over->presentViewController(camera, true);
}

void DesktopImagePickerController::cropTakenPicture(const QImage& picture)
{
    // Closes the camera without animation so the crop step is presented over m_over. Clearing
    // m_screen keeps dismiss from targeting the closed camera.
    if (m_screen)
        m_screen->dismissViewController(false);
    m_screen = nullptr;
    if (allowsEditing())
        showCropStep();
    const quint64 generation = m_generation;
    runLater([picture] { return cropSource(picture); }, this,
        [this, generation](const QImage& source) {
            if (generation != m_generation)
                return;
            // A camera picture has no media URL.
            m_picked = { { ImagePickerInfoKey::mediaType, ImagePickerMediaType::image },
                { ImagePickerInfoKey::originalImage, source } };
            if (m_crop)
                m_crop->setImage(source);
            else
                finish(m_picked);
        });
}

void DesktopImagePickerController::showCropStep()
{
    if (!m_over)
        return;
    auto* crop = new CropViewController;
    crop->setOutputSide(PhotoReader::boxSide);
    connect(crop, &CropViewController::cancelled, this, &DesktopImagePickerController::cancel);
    connect(crop, &CropViewController::chosen, this, [this](const QImage& cropped) {
        // Copied at click time, so the original picture and URL travel with the edited one.
        ImagePickerInfo info = m_picked;
        info.insert(ImagePickerInfoKey::editedImage, cropped);
        finish(info);
    });
    m_crop = crop;
    // The crop step becomes the screen that dismiss closes.
    m_screen = crop;
    m_over->presentViewController(crop, true);
}

void DesktopImagePickerController::finish(const ImagePickerInfo& info)
{
    // Ignores calls after dismiss, so a late signal from a closing screen does nothing.
    if (!m_presented)
        return;
    // With a delegate, the delegate decides when to dismiss; without one, the picker dismisses
    // itself.
    if (ImagePickerControllerDelegate* d = delegate())
        d->imagePickerControllerDidFinishPickingMediaWithInfo(this, info);
    else
        dismiss(true);
}

void DesktopImagePickerController::cancel()
{
    if (!m_presented)
        return;
    if (ImagePickerControllerDelegate* d = delegate())
        d->imagePickerControllerDidCancel(this);
    else
        dismiss(true);
}
