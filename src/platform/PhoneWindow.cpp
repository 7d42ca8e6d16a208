#include "platform/PhoneWindow.h"
#include "platform/ViewController.h"

PhoneWindow::PhoneWindow(ViewController* root, QWidget* parent)
    : QWidget(parent)
    , m_root(root)
{
    setWindowTitle(QStringLiteral("Kinvora Tree"));
    connect(&m_device, &DeviceOrientation::changed, this, &PhoneWindow::applyOrientation);
    applyOrientation(m_device.value());
    root->setParent(this);
    root->loadViewIfNeeded();
}

QSize PhoneWindow::sizeForOrientation(Orientation orientation)
{
    return orientation == Orientation::LandscapeRight ? portraitSize.transposed() : portraitSize;
}

PhoneWindow* PhoneWindow::of(const QWidget* widget)
{
    for (const QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* window = qobject_cast<PhoneWindow*>(const_cast<QWidget*>(w)))
            return window;
    }
    return nullptr;
}

void PhoneWindow::rotateDevice(Orientation orientation)
{
    if (m_root->topScreen()->shouldAutorotate())
        m_device.setValue(orientation);
}

void PhoneWindow::applyOrientation(Orientation orientation) { setFixedSize(sizeForOrientation(orientation)); }

void PhoneWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_root->setGeometry(rect());
}
