#pragma once

#include "core/ChartScene.h"
#include "platform/ImagePickerController.h"

#include <QImage>
#include <QObject>
#include <QPointer>

#include <memory>

class ChartView;
class ViewController;

// Puts photos into the chart's photo buttons: the chooser ("Gallery", "Camera",
// "Cancel"), the picker, and the picked picture into the button that was tapped.
class PhotoImport : public QObject, public ImagePickerControllerDelegate {
    Q_OBJECT
public:
    // `screen` presents the alerts and the picker; `scene` holds the buttons, `view` shows them.
    PhotoImport(ViewController* screen, ChartScene* scene, ChartView* view);
    ~PhotoImport() override;

    // A photo button was tapped: asks where the picture comes from.
    void buttonPressed(qint64 tag);
    void importFromLibrary(qint64 tag);
    void importFromCamera(qint64 tag);

    qint64 buttontag() const { return m_buttontag; }
    const QImage& chosenImage() const { return m_chosenImage; }

    ImagePickerController* picker() const { return m_picker.get(); }
    // Replaces the picker (tests use a fake).
    void setPicker(std::unique_ptr<ImagePickerController> picker);

    void imagePickerControllerDidFinishPickingMediaWithInfo(
        ImagePickerController* picker, const ImagePickerInfo& info) override;
    void imagePickerControllerDidCancel(ImagePickerController* picker) override;

signals:
    // A photo went into the button of `person` (a person key); the family keeps it.
    void photoChosen(const QString& person, const QImage& photo);

private:
    void startImport(qint64 tag, ImagePickerSourceType source);
    bool fitsTheBudget(const QImage& photo) const;
    void alert(const QString& message);

    QPointer<ViewController> m_screen;
    ChartScene* m_scene;
    QPointer<ChartView> m_view;
    std::unique_ptr<ImagePickerController> m_picker;
    qint64 m_buttontag = 0;
    QImage m_chosenImage;
};
