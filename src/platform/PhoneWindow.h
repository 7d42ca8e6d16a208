#pragma once

#include <QWidget>

class ViewController;

// The app's window: phone-sized, 390 x 844 points in portrait and 844 x 390 in
// landscape, following the device orientation value.
class PhoneWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr QSize portraitSize { 390, 844 };

    explicit PhoneWindow(ViewController* root, QWidget* parent = nullptr);

    ViewController* rootViewController() const { return m_root; }
    static QSize sizeForOrientation(int orientation);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyOrientation(int orientation);

    ViewController* m_root;
};
