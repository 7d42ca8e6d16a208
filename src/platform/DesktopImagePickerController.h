#pragma once

#include "platform/CropViewController.h"
#include "platform/ImagePickerController.h"

#include <QObject>
#include <QPointer>

#include <functional>

// The picker on a desktop: the pictures through a file dialog opened in the user's
// pictures folder, the camera (its own module) where one is connected, then
// the square crop step when editing is allowed. Pictures are decoded off the main
// thread; the crop step shows while they load.
class DesktopImagePickerController : public QObject, public ImagePickerController {
    Q_OBJECT
public:
    explicit DesktopImagePickerController(QObject* parent = nullptr);
    ~DesktopImagePickerController() override;

    bool isSourceTypeAvailable(ImagePickerSourceType type) const override;
    QStringList availableMediaTypesForSourceType(ImagePickerSourceType type) const override;
    bool present(ViewController* over, bool animated) override;
    void dismiss(bool animated) override;
    bool isPresented() const override { return m_presented; }

    // What the file dialog offers: the picture types this build reads (and videos
    // when they are asked for), then all files.
    QString fileFilter() const;

    // Replaces the file dialog (tests answer it): gets the parent, the folder and
    // the filter, returns a path or an empty string for Cancel. nullptr restores it.
    using FileChooser = std::function<QString(QWidget* parent, const QString& folder, const QString& filter)>;
    static void setFileChooser(FileChooser chooser);
    // Replaces the question "is there a camera?" (tests); nullptr restores it.
    static void setCameraProbe(std::function<bool()> probe);

    // The crop step on screen, if any (tests drive it).
    CropViewController* cropStep() const { return m_crop; }

private:
    void chooseFile();
    void openCamera();
    void cropPicture(const QString& path);
    void cropTakenPicture(const QImage& picture);
    void showCropStep();
    void finish(const ImagePickerInfo& info);
    void cancel();

    QPointer<ViewController> m_over;
    QPointer<ViewController> m_screen; // the camera or the crop step
    QPointer<CropViewController> m_crop;
    ImagePickerInfo m_picked; // what the crop step's "Choose" completes
    bool m_presented = false;
    quint64 m_generation = 0; // a picture still loading for an earlier presentation is dropped
};
