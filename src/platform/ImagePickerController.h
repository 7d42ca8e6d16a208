#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class ViewController;
class ImagePickerController;

// Where a picker takes its pictures from, numbered as on the phone.
enum class ImagePickerSourceType { PhotoLibrary = 0, Camera = 1 };

// How the picker covers the screen that presents it, numbered as on the phone.
enum class ImagePickerPresentationStyle { FullScreen = 0, Popover = 7 };

// Media types a picker offers.
namespace ImagePickerMediaType {
inline const QString image = QStringLiteral("public.image");
inline const QString movie = QStringLiteral("public.movie");
} // namespace ImagePickerMediaType

// Keys of the info a picker hands its delegate when the user has picked something.
namespace ImagePickerInfoKey {
inline const QString mediaType = QStringLiteral("UIImagePickerControllerMediaType"); // QString
inline const QString originalImage = QStringLiteral("UIImagePickerControllerOriginalImage"); // QImage
inline const QString editedImage
    = QStringLiteral("UIImagePickerControllerEditedImage"); // QImage, when editing is allowed
inline const QString mediaURL = QStringLiteral("UIImagePickerControllerMediaURL"); // QString path
// A picture that was picked but could not be read: why, for the user (QString).
inline const QString error = QStringLiteral("KinvoraImagePickerError");
// A picture that was read but is damaged: what to tell the user (QString).
inline const QString warning = QStringLiteral("KinvoraImagePickerWarning");
} // namespace ImagePickerInfoKey

using ImagePickerInfo = QVariantMap;

// Told how a picker ended. The picker stays on screen until the delegate dismisses it.
class ImagePickerControllerDelegate {
public:
    virtual ~ImagePickerControllerDelegate() = default;
    virtual void imagePickerControllerDidFinishPickingMediaWithInfo(
        ImagePickerController* picker, const ImagePickerInfo& info)
        = 0;
    virtual void imagePickerControllerDidCancel(ImagePickerController* picker) = 0;
};

// Lets the user pick a picture from their pictures or take one with the camera,
// and crop it square when editing is allowed. One picker can be presented many times.
class ImagePickerController {
public:
    virtual ~ImagePickerController() = default;

    void setAllowsEditing(bool allows) { m_allowsEditing = allows; }
    bool allowsEditing() const { return m_allowsEditing; }
    void setSourceType(ImagePickerSourceType type) { m_sourceType = type; }
    ImagePickerSourceType sourceType() const { return m_sourceType; }
    void setMediaTypes(const QStringList& types) { m_mediaTypes = types; }
    const QStringList& mediaTypes() const { return m_mediaTypes; }
    void setModalPresentationStyle(ImagePickerPresentationStyle style) { m_presentationStyle = style; }
    ImagePickerPresentationStyle modalPresentationStyle() const { return m_presentationStyle; }
    void setPreferredContentSize(const QSizeF& size) { m_preferredContentSize = size; }
    QSizeF preferredContentSize() const { return m_preferredContentSize; }
    void setDelegate(ImagePickerControllerDelegate* delegate) { m_delegate = delegate; }
    ImagePickerControllerDelegate* delegate() const { return m_delegate; }

    virtual bool isSourceTypeAvailable(ImagePickerSourceType type) const = 0;
    // Empty for a source that is not available.
    virtual QStringList availableMediaTypesForSourceType(ImagePickerSourceType type) const = 0;

    // Refused (false, nothing shown) while already presented or when the source is
    // not available, as the phone refuses it.
    virtual bool present(ViewController* over, bool animated) = 0;
    virtual void dismiss(bool animated) = 0;
    virtual bool isPresented() const = 0;

private:
    bool m_allowsEditing = false;
    ImagePickerSourceType m_sourceType = ImagePickerSourceType::PhotoLibrary;
    QStringList m_mediaTypes { ImagePickerMediaType::image };
    ImagePickerPresentationStyle m_presentationStyle = ImagePickerPresentationStyle::FullScreen;
    QSizeF m_preferredContentSize;
    ImagePickerControllerDelegate* m_delegate = nullptr;
};
