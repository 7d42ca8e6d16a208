/*
 * Builds the crop screen: a title, the CropView taking the middle with a loading label laid over
 * it, and a bar with Cancel and Choose. setImage may come before the screen is shown, because it
 * loads the view first. Choose emits the crop at the output side, and Cancel emits cancelled.
 */
#include "platform/CropViewController.h"
#include "platform/CropView.h"
#include "platform/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton* barButton(const QString& text, QWidget* parent)
{
    auto* button = new QPushButton(text, parent);
    button->setAccessibleName(text);
    button->setMinimumSize(88, Theme::touchTarget);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(Theme::font(17));
    button->setStyleSheet(Theme::sheet(
        QStringLiteral("QPushButton { color: white; background: transparent; border: none; }"
                       "QPushButton:disabled { color: @secondaryText; }"
                       "QPushButton:pressed { background: @pressedOnDark; border-radius: 8px; }")));
    return button;
}

} // namespace

CropViewController::CropViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("CropViewController"));
    setStyleSheet(QStringLiteral("CropViewController { background: black; }"));
}

void CropViewController::viewDidLoad()
{
    auto* title = new QLabel(tr("Move and Scale"), this);
    title->setFont(Theme::font(17, QFont::DemiBold));
    title->setStyleSheet(QStringLiteral("color: white;"));
    title->setAlignment(Qt::AlignCenter);
    title->setMinimumHeight(Theme::navigationBarHeight);

    m_cropView = new CropView(this);
    // The label is a child of the crop view and sits in a layout on it, so it stays centred over
    // the picture area.
    m_status = new QLabel(tr("Loading picture…"), m_cropView);
    m_status->setStyleSheet(Theme::sheet(QStringLiteral("color: @muted;")));
    m_status->setFont(Theme::secondaryFont());
    m_status->setAlignment(Qt::AlignCenter);
    auto* statusLayout = new QVBoxLayout(m_cropView);
    statusLayout->addWidget(m_status);

    QPushButton* cancel = barButton(tr("Cancel"), this);
    m_choose = barButton(tr("Choose"), this);
    m_choose->setEnabled(false);
    connect(cancel, &QPushButton::clicked, this, &CropViewController::cancelled);
    setEscapeButton(cancel);
    // m_outputSide is read at click time, so a later setOutputSide still applies.
    connect(m_choose, &QPushButton::clicked, this, [this] { emit chosen(croppedImage(m_outputSide)); });

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(Theme::sideMargin, 8, Theme::sideMargin, 24);
    bar->addWidget(cancel);
    bar->addStretch();
    bar->addWidget(m_choose);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    // Stretch 1 gives the crop view all the height the title and the bar leave.
    layout->addWidget(m_cropView, 1);
    layout->addLayout(bar);
}

void CropViewController::setImage(const QImage& image)
{
    // Creates m_cropView, m_status and m_choose if viewDidLoad has not run yet.
    loadViewIfNeeded();
    m_cropView->setImage(image);
    // A null image means the picture is still loading: the label shows and Choose stays disabled.
    m_status->setVisible(image.isNull());
    m_choose->setEnabled(!image.isNull());
}

QImage CropViewController::croppedImage(int side) const
{
    // Gives a null image before the view is loaded or while no picture is set.
    if (!m_cropView || m_cropView->image().isNull())
        return {};
    QImage cropped = m_cropView->image().copy(m_cropView->frame().pixelRect());
    // Only shrinks, and only when side is positive. Width alone is tested because the crop is
    // square. A 900 crop with side 300 becomes 300x300, and a 200 crop is kept as it is.
    if (side > 0 && cropped.width() > side)
        cropped = cropped.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return cropped;
}
