#pragma once

#include "platform/ViewController.h"

#include <QImage>

class CropView;
class QLabel;
class QPushButton;

// The square crop step after a picture is picked or taken: the picture with its
// crop frame, "Cancel" and "Choose". Until the picture is ready it says so and
// "Choose" waits.
class CropViewController : public ViewController {
    Q_OBJECT
public:
    explicit CropViewController(QWidget* parent = nullptr);

    void setImage(const QImage& image);
    // The cropped picture, no larger than `side` pixels a side.
    QImage croppedImage(int side) const;
    void setOutputSide(int side) { m_outputSide = side; }

    CropView* cropView() const { return m_cropView; }

signals:
    void chosen(const QImage& cropped);
    void cancelled();

protected:
    void viewDidLoad() override;

private:
    CropView* m_cropView = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_choose = nullptr;
    int m_outputSide = 300;
};
