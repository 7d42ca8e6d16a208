/*
 * Stands in for the image picker: the test chooses which sources exist, and presentation is a flag
 * guarded like a modal screen. The test then drives the result by calling the delegate the way a
 * finished or cancelled pick would.
 */
#pragma once

#include "platform/ImagePickerController.h"

// A picker for tests: records how it was set up and presented, and finishes or
// cancels when the test says so.
class FakeImagePickerController : public ImagePickerController {
public:
    bool cameraAvailable = false;
    QStringList libraryMediaTypes { ImagePickerMediaType::image, ImagePickerMediaType::movie };

    bool isSourceTypeAvailable(ImagePickerSourceType type) const override
    {
        // The photo library is always available; any other source is available only when
        // cameraAvailable is set.
        return type == ImagePickerSourceType::PhotoLibrary || cameraAvailable;
    }
    QStringList availableMediaTypesForSourceType(ImagePickerSourceType type) const override
    {
        if (!isSourceTypeAvailable(type))
            return {};
        return type == ImagePickerSourceType::PhotoLibrary ? libraryMediaTypes
                                                           : QStringList { ImagePickerMediaType::image };
    }
    bool present(ViewController*, bool) override
    {
        // A second present while already shown, or one whose source type is unavailable, fails and
        // leaves presentCount unchanged.
        if (m_presented || !isSourceTypeAvailable(sourceType()))
            return false;
        m_presented = true;
        ++presentCount;
        return true;
    }
    void dismiss(bool) override
    {
        // Only the dismissal of a shown picker is counted.
        if (m_presented)
            ++dismissCount;
        m_presented = false;
    }
    bool isPresented() const override { return m_presented; }

    // The user picked a picture and cropped it to `edited`.
    void finishWithImage(const QImage& edited)
    {
        // The original and edited images carry the same picture.
        finishWithInfo({ { ImagePickerInfoKey::mediaType, ImagePickerMediaType::image },
            { ImagePickerInfoKey::originalImage, edited }, { ImagePickerInfoKey::editedImage, edited } });
    }
    void finishWithInfo(const ImagePickerInfo& info)
    {
        // With no delegate set, finishing and cancelling do nothing.
        if (delegate())
            delegate()->imagePickerControllerDidFinishPickingMediaWithInfo(this, info);
    }
    void cancel()
    {
        if (delegate())
            delegate()->imagePickerControllerDidCancel(this);
    }

    int presentCount = 0;
    int dismissCount = 0;

private:
    bool m_presented = false;
};
