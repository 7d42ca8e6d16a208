#include "chart/ui/TreeFrameViewController.h"
#include "core/AssetImages.h"
#include "chart/ChartBuilder.h"
#include "chart/ui/ChartView.h"
#include "platform/NavigationController.h"
#include "platform/Theme.h"

#include <QDebug>
#include <QIcon>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QToolButton* barButton(const QString& iconName, const QString& toolTip, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(AssetImages::icon(iconName));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(Theme::touchTarget, Theme::touchTarget);
    button->setAutoRaise(true);
    button->setToolTip(toolTip);
    button->setCursor(Qt::PointingHandCursor);
    // Bar buttons never take the keyboard focus, as on a phone.
    button->setFocusPolicy(Qt::NoFocus);
    button->setStyleSheet(QStringLiteral("QToolButton { border: none; border-radius: 22px; }"
                                         "QToolButton:pressed { background: #ECEFF1; }"));
    return button;
}

} // namespace

TreeFrameViewController::TreeFrameViewController(QWidget* parent)
    : ViewController(parent)
{
    setObjectName(QStringLiteral("TreeFrameViewController"));
}

void TreeFrameViewController::setFamily(std::shared_ptr<FamilyDocument> family)
{
    m_family = std::move(family);
    kinvoraArr = m_family->record.kinvoraVal;
    fatherSibling = m_family->record.finalArraySibling;
    sibling = m_family->record.sibling;
    child = m_family->record.child;
    selectimageName = m_family->background;
}

void TreeFrameViewController::viewDidLoad()
{
    QToolButton* back = barButton(QStringLiteral("back"), tr("Back"), this);
    connect(back, &QToolButton::clicked, this, &TreeFrameViewController::goBack);
    QToolButton* option = barButton(QStringLiteral("option"), tr("Options"), this);
    connect(option, &QToolButton::clicked, this, &TreeFrameViewController::didTapCapture);
    navigationItem().leftButton = back;
    navigationItem().rightButton = option;
    navigationItem().title = tr("Family Tree");
    navigationItem().barHidden = false;
    navigationItem().barTintColor = Theme::surface;
    if (NavigationController* navigation = navigationController())
        navigation->refreshNavigationBar();

    ChartInput input;
    input.kinvoraArr = kinvoraArr;
    input.fatherSibling = fatherSibling;
    input.sibling = sibling;
    input.child = child;
    input.selectimageName = selectimageName;
    m_scene = buildChart(input);
    if (m_family)
        m_family->putPhotosInto(m_scene);

    m_chartView = new ChartView(this);
    m_chartView->setObjectName(QStringLiteral("ScrollView"));
    connect(m_chartView, &ChartView::buttonPressed, this, &TreeFrameViewController::buttonPressed);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chartView);
    m_chartView->setScene(&m_scene);
}

void TreeFrameViewController::viewWillAppear(bool) { }

void TreeFrameViewController::goBack()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void TreeFrameViewController::didTapCapture()
{
    qDebug() << "options";
    emit optionsRequested();
}

void TreeFrameViewController::buttonPressed(qint64 tag)
{
    qDebug() << "photo button" << tag;
    m_buttontag = tag;
    emit photoRequested(tag);
}
