#include "platform/PhoneWindow.h"
#include "platform/DeviceOrientation.h"
#include "platform/ViewController.h"

PhoneWindow::PhoneWindow(ViewController* root, QWidget* parent)
    : QWidget(parent)
    , m_root(root)
{
    setWindowTitle(QStringLiteral("Kinvora Tree"));
    root->setParent(this);
    root->loadViewIfNeeded();
    connect(&DeviceOrientation::current(), &DeviceOrientation::changed, this, &PhoneWindow::applyOrientation);
    applyOrientation(DeviceOrientation::current().value());
}

QSize PhoneWindow::sizeForOrientation(int orientation)
{
    const bool landscape = orientation == 3 || orientation == DeviceOrientation::landscapeRight;
    return landscape ? portraitSize.transposed() : portraitSize;
}

void PhoneWindow::applyOrientation(int orientation) { setFixedSize(sizeForOrientation(orientation)); }

void PhoneWindow::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_root->setGeometry(rect());
}
