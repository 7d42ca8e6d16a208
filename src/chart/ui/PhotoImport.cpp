/*
 * Takes a photo-button press through a source chooser, the picker and a memory check into the
 * chart. buttonPressed offers Gallery or Camera; both end in startImport, which records the tag
 * and presents the picker. The picker's delegate callback then puts the edited image into the
 * scene's button with that tag and redraws the view. The tag waits in m_buttontag until the picker
 * reports back, and fitsTheBudget reads it to leave out the photo about to be replaced.
 */
#include "chart/ui/PhotoImport.h"
#include "chart/ui/ChartView.h"
#include "core/PhotoBudget.h"
#include "platform/DesktopImagePickerController.h"
#include "platform/ViewController.h"

#include <QDebug>

PhotoImport::PhotoImport(ViewController* screen, ChartScene* scene, ChartView* view)
    : QObject(screen)
    , m_screen(screen)
    , m_scene(scene)
    , m_view(view)
{
    setPicker(std::make_unique<DesktopImagePickerController>());
}

PhotoImport::~PhotoImport() = default;

void PhotoImport::setPicker(std::unique_ptr<ImagePickerController> picker)
{
    // The new picker gets this object as its delegate; with a null picker, startImport returns
    // without presenting anything.
    m_picker = std::move(picker);
    if (m_picker)
        m_picker->setDelegate(this);
}

void PhotoImport::buttonPressed(qint64 tag)
{
    if (!m_screen)
        return;
    // The tag is taken when an action is chosen, so each import goes to the button that opened it.
    const QPointer<PhotoImport> self(this);
    // Cancel has no callback, so choosing it only closes the alert.
    m_screen->presentAlert(Alert { tr("Choose Media Type"), tr("Import Picture"),
        { AlertAction { tr("Gallery"), AlertAction::Style::Default,
              [self, tag] {
                  if (self)
                      self->importFromLibrary(tag);
              } },
            AlertAction { tr("Camera"), AlertAction::Style::Default,
                [self, tag] {
                    if (self)
                        self->importFromCamera(tag);
                } },
            AlertAction { tr("Cancel"), AlertAction::Style::Cancel, {} } } });
}

void PhotoImport::importFromLibrary(qint64 tag)
{
    startImport(tag, ImagePickerSourceType::PhotoLibrary);
}

void PhotoImport::importFromCamera(qint64 tag)
{
    // The camera is held upright.
    if (m_screen) {
        if (DeviceOrientation* device = m_screen->deviceOrientation())
            device->setValue(Orientation::Portrait);
    }
    if (m_picker && !m_picker->isSourceTypeAvailable(ImagePickerSourceType::Camera)) {
        // With no camera, the same tag is offered the gallery instead.
        m_buttontag = tag;
        const QPointer<PhotoImport> self(this);
        m_screen->presentAlert(Alert { tr("No Camera"), tr("No camera is available on this device"),
            { AlertAction { tr("Gallery"), AlertAction::Style::Default,
                  [self, tag] {
                      if (self)
                          self->importFromLibrary(tag);
                  } },
                AlertAction { tr("Cancel"), AlertAction::Style::Cancel, {} } } });
        return;
    }
    startImport(tag, ImagePickerSourceType::Camera);
}

void PhotoImport::startImport(qint64 tag, ImagePickerSourceType source)
{
    m_buttontag = tag;
    // It also returns without presenting while a picker is already shown, so a second press cannot
    // open another one.
    if (!m_picker || !m_screen || m_picker->isPresented())
        return;
    // The media types are those of the pictures, for the camera too.
    const QStringList mediaTypes
        = m_picker->availableMediaTypesForSourceType(ImagePickerSourceType::PhotoLibrary);
    if (mediaTypes.isEmpty())
        return;
    m_picker->setAllowsEditing(true);
    m_picker->setSourceType(source);
    m_picker->setMediaTypes(mediaTypes);
    m_picker->setModalPresentationStyle(ImagePickerPresentationStyle::Popover);
    m_picker->setPreferredContentSize(QSizeF(100, 100));
    if (!m_picker->present(m_screen, true))
        qDebug() << "picker refused source" << int(source);
}

void PhotoImport::imagePickerControllerDidFinishPickingMediaWithInfo(
    ImagePickerController* picker, const ImagePickerInfo& info)
{
    const QImage edited = info.value(ImagePickerInfoKey::editedImage).value<QImage>();
    // The picker is dismissed in every case, before any alert below is presented.
    picker->dismiss(true);
    if (edited.isNull()) {
        const QString error = info.value(ImagePickerInfoKey::error).toString();
        alert(error.isEmpty() ? tr("Choose photos Only") : error);
        return;
    }
    // The check comes before anything is stored, so a rejected photo leaves the button's old photo
    // in place.
    if (!fitsTheBudget(edited)) {
        alert(tr("This photo would take the chart's photos past %1 MB of memory. Remove a photo or choose a "
                 "smaller picture.")
                  .arg(PhotoBudget::defaultHeldBytes / (1024 * 1024)));
        return;
    }
    m_chosenImage = edited;
    // When no button in the scene carries the tag, the scene is left unchanged, though chosenImage
    // still holds the picture.
    if (SceneView* button = m_scene ? m_scene->find(ViewKind::Button, m_buttontag) : nullptr) {
        button->photo = m_chosenImage;
        if (m_view)
            m_view->viewport()->update();
        // A button without a person key shows the photo on screen only; nothing is reported for
        // the family to keep.
        if (!button->person.isEmpty())
            emit photoChosen(button->person, m_chosenImage);
    }
    const QString warning = info.value(ImagePickerInfoKey::warning).toString();
    if (!warning.isEmpty())
        alert(warning);
}

void PhotoImport::imagePickerControllerDidCancel(ImagePickerController* picker)
{
    picker->dismiss(true);
}

bool PhotoImport::fitsTheBudget(const QImage& photo) const
{
    if (!m_scene)
        return true;
    PhotoBudget budget;
    for (const SceneView& view : m_scene->views) {
        // The button being filled is skipped, so its old photo is not counted along with its
        // replacement; e.g. swapping a 4 MB photo for a 5 MB one needs room for 5 MB, not 9.
        const bool replaced = view.kind == ViewKind::Button && view.tag == m_buttontag;
        if (!view.photo.isNull() && !replaced && !budget.chargeHeld(view.photo.sizeInBytes()))
            return false;
    }
    // The new photo is charged last; it fits only if every earlier charge and this one succeed.
    return budget.chargeHeld(photo.sizeInBytes()).ok();
}

void PhotoImport::alert(const QString& message)
{
    if (m_screen)
        m_screen->presentAlert(tr("Alert"), message, tr("Ok"));
}
