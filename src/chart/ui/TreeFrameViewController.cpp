/*
 * Runs the family chart screen: it builds a ChartScene from the family's hand-off, shows it in a
 * ChartView, and floats an options menu and a picture-or-colour strip over it. setFamily must come
 * before viewDidLoad, which builds the scene from the fields it copied. From then on the screen
 * owns m_scene, and the view, the photo importer, capture and the sheets all work on that one
 * object. Changes to the background, settings, life years or photos are written into both the
 * scene and the family document, then announced with familyChanged. The menu's rows open the strip
 * in background or colour mode, start the preview capture, or open the chart settings.
 */
#include "chart/ui/TreeFrameViewController.h"
#include "chart/TreeFrameBuild.h"
#include "chart/ui/ChartSheets.h"
#include "chart/ui/ChartView.h"
#include "chart/ui/PhotoImport.h"
#include "chart/ui/collectionviewCell.h"
#include "chart/ui/custom.h"
#include "core/AssetImages.h"
#include "core/BackgroundCatalog.h"
#include "core/ColorNames.h"
#include "export/ExportRunner.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/Theme.h"

#include <QAction>
#include <QDebug>
#include <QFontMetrics>
#include <QIcon>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int menuRowHeight = 52;
constexpr int menuWidth = 208;
constexpr int overlayMargin = 8;
// One row of cells plus 24 points of padding.
constexpr int stripHeight = collectionviewCell::side + 24;

QToolButton* barButton(const QString& iconName, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(AssetImages::icon(iconName));
    button->setIconSize(QSize(28, 28));
    button->setFixedSize(Theme::touchTarget, Theme::touchTarget);
    button->setAutoRaise(true);
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setCursor(Qt::PointingHandCursor);
    // Reached by Tab; a click leaves the keyboard focus where it was, as on a phone.
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(Theme::sheet(QStringLiteral("QToolButton { border: none; border-radius: 22px; }"
                                                      "QToolButton:pressed { background: @pressed; }")));
    return button;
}

// The dark, rounded surface the menu and the strip float on over the chart.
constexpr int overlayRadius = 14;

} // namespace

TreeFrameViewController::TreeFrameViewController(QWidget* parent)
    : ViewController(parent)
    , colorArray(BackgroundCatalog::colorPalette())
    , backgroundArrayT(BackgroundCatalog::thumbnailNames())
    , backgroundArray(BackgroundCatalog::pictureNames())
    // Translated when each row is drawn, so a change of language shows at once.
    , OptionArr { QStringLiteral(QT_TR_NOOP("Background")), QStringLiteral(QT_TR_NOOP("BG Color")),
        QStringLiteral(QT_TR_NOOP("Preview")), QStringLiteral(QT_TR_NOOP("Chart settings")) }
{
    setObjectName(QStringLiteral("TreeFrameViewController"));
}

void TreeFrameViewController::setFamily(std::shared_ptr<FamilyDocument> family)
{
    // The document is read right away, so setFamily needs a non-null one; the fields copied here
    // are what viewDidLoad builds from.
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
    navigationItem().barTintColor = Theme::surface;
    setNavigationBarHidden(false);

    ChartInput input;
    input.kinvoraArr = kinvoraArr;
    input.fatherSibling = fatherSibling;
    input.sibling = sibling;
    input.child = child;
    input.selectimageName = selectimageName;
    if (m_family)
        input.motherSide = m_family->motherSide;
    // The build yields both the scene that is drawn and the model, which viewDidDisappear clears
    // again.
    TreeFrameBuild build(input);
    m_scene = build.build();
    m_model = build.model();
    if (m_family) {
        // Stored photos and life years go into the new scene before the view gets it, so the first
        // paint already shows them.
        m_family->putPhotosInto(m_scene);
        m_family->putLifeYearsInto(m_scene);
    }

    m_chartView = new ChartView(this);
    m_chartView->setObjectName(QStringLiteral("ScrollView"));
    connect(m_chartView, &ChartView::buttonPressed, this, &TreeFrameViewController::buttonPressed);
    connect(m_chartView, &ChartView::buttonMenuRequested, this, &TreeFrameViewController::showButtonMenu);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_chartView);
    // The view keeps a pointer to m_scene, a member whose address stays the same for the
    // controller's life, so later edits reach the view once it is redrawn or restyled.
    m_chartView->setScene(&m_scene);
    addZoomShortcuts();
    // The background as the build leaves it: a picture, or the root view in the choice's colour.
    if (BackgroundCatalog::isPicture(selectimageName))
        setPaperImage(selectimageName);
    else
        setRootColor(BackgroundCatalog::colorOf(selectimageName));

    m_hidetable = new TableView(this);
    m_hidetable->setObjectName(QStringLiteral("Hidetable"));
    m_hidetable->setAccessibleName(tr("Options menu"));
    m_hidetable->setBackgroundColor(Theme::menuBackground, overlayRadius);
    m_hidetable->setRowHeight(menuRowHeight);
    m_hidetable->setTableFooterView(new QWidget(m_hidetable));
    m_hidetable->registerCell(custom::reuseIdentifier, [] { return new custom; });
    m_hidetable->setDataSource(this);
    m_hidetable->setDelegate(this);
    // The menu is filled now but stays hidden until the Options button opens it.
    m_hidetable->reloadData();
    m_hidetable->hide();

    m_collectionView = new CollectionView(this);
    m_collectionView->setObjectName(QStringLiteral("collectionView"));
    m_collectionView->setBackgroundColor(Theme::menuBackground, overlayRadius);
    m_collectionView->setItemSize(QSize(collectionviewCell::side, collectionviewCell::side));
    m_collectionView->registerCell(
        collectionviewCell::reuseIdentifier, [] { return new collectionviewCell; });
    m_collectionView->setDataSource(this);
    m_collectionView->setDelegate(this);
    m_collectionView->hide();
    // This runs after both overlays exist, so both are placed for the current size.
    layoutOverlays();

    // The importer gets the scene by address, so a picked photo lands in the same scene the view
    // draws.
    m_photoImport = new PhotoImport(this, &m_scene, m_chartView);
    connect(
        m_photoImport, &PhotoImport::photoChosen, this, [this](const QString& person, const QImage& photo) {
            if (m_family)
                m_family->setPhoto(person, photo);
            emit familyChanged();
        });
}

void TreeFrameViewController::addZoomShortcuts()
{
    // On the screen, not the chart view: the keys work wherever the keyboard is on the
    // chart screen (its bar buttons, the menu), and only while the chart is on top.
    const auto add = [this](const QString& name, const QList<QKeySequence>& keys, void (ChartView::*zoom)()) {
        auto* action = new QAction(name, this);
        action->setObjectName(name);
        action->setShortcuts(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, m_chartView, zoom);
        addAction(action);
    };
    add(tr("Zoom In"), { QKeySequence::ZoomIn, QKeySequence(Qt::CTRL | Qt::Key_Equal) }, &ChartView::zoomIn);
    add(tr("Zoom Out"), { QKeySequence::ZoomOut, QKeySequence(Qt::CTRL | Qt::Key_Underscore) },
        &ChartView::zoomOut);
    add(tr("Actual Size"), { QKeySequence(Qt::CTRL | Qt::Key_0) }, &ChartView::zoomToActualSize);
    // F with no modifier fits too; as a window shortcut, it works from anywhere in this window.
    add(tr("Fit"), { QKeySequence(Qt::CTRL | Qt::Key_9), QKeySequence(Qt::Key_F) }, &ChartView::zoomToFit);
    // Ctrl+P prints the chart as the preview would show it.
    auto* print = new QAction(tr("Print…"), this);
    print->setObjectName(QStringLiteral("Print"));
    print->setShortcut(QKeySequence::Print);
    print->setShortcutContext(Qt::WindowShortcut);
    // The print action only hands the current scene to whoever handles printRequested; this screen
    // draws nothing for it.
    connect(print, &QAction::triggered, this, [this] { emit printRequested(m_scene); });
    addAction(print);
}

void TreeFrameViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    layoutOverlays();
}

void TreeFrameViewController::layoutOverlays()
{
    if (m_hidetable) {
        // Four rows give 4 × 52 + 4 = 212 points of height.
        const int height = static_cast<int>(OptionArr.size()) * menuRowHeight + 4;
        // As wide as its longest row needs (another language's words may be longer),
        // never wider than the window.
        // (4 points to spare, so the text never touches the menu's edge).
        const QFontMetrics metrics(Theme::fieldFont());
        int widest = menuWidth;
        for (int row = 0; row < OptionArr.size(); ++row)
            widest = std::max(widest,
                metrics.horizontalAdvance(optionTitle(row)) + custom::leadingInset + custom::trailingInset
                    + 4);
        // Capped by the window less both margins: a 200-point window allows at most 184 points,
        // even if a row wants more.
        const int shown = std::min(widest, width() - 2 * overlayMargin);
        // Pinned to the top-right corner: in a 400-point window, a 208-point menu starts at x =
        // 400 − 208 − 8 = 184.
        m_hidetable->setGeometry(width() - shown - overlayMargin, overlayMargin, shown, height);
        m_hidetable->raise();
    }
    if (m_collectionView) {
        // The strip spans the window's width less both margins, and its bottom edge sits 16 points
        // (the margin plus 8) above the window's.
        m_collectionView->setGeometry(overlayMargin, height() - stripHeight - overlayMargin - 8,
            width() - 2 * overlayMargin, stripHeight);
        m_collectionView->raise();
    }
}

void TreeFrameViewController::viewWillAppear(bool)
{
    // Orientation: the navigation turns the device to this screen's (portrait) first.
    setPaperImage(BackgroundCatalog::isPicture(selectimageName) ? selectimageName : QString());
    if (m_collectionView)
        m_collectionView->reloadData();
}

void TreeFrameViewController::viewDidDisappear(bool)
{
    // The model is built again from a new hand-off only; the views stay, so the
    // user can still restyle, add photos and capture after coming back, to a
    // closed menu as on a phone.
    resetModel();
    if (m_hidetable)
        m_hidetable->hide();
}

void TreeFrameViewController::resetModel()
{
    m_model = ChartModel();
    kinvoraArr.clear();
    fatherSibling.clear();
    sibling = 0;
    child = 0;
}

QString TreeFrameViewController::paperImage() const
{
    // Empty until viewDidLoad has made the view.
    return m_chartView ? m_chartView->backdropPicture() : QString();
}

void TreeFrameViewController::setPaperImage(const QString& pictureName)
{
    // The current root colour goes along, so changing the picture keeps the colour.
    if (m_chartView)
        m_chartView->setBackdrop(m_rootColor, pictureName);
}

void TreeFrameViewController::setRootColor(const QColor& color)
{
    m_rootColor = color;
    // The palette's Window colour, with autoFillBackground, paints this widget in the same colour
    // around and behind the chart view.
    QPalette p = palette();
    p.setColor(QPalette::Window, color);
    setPalette(p);
    setAutoFillBackground(true);
    if (m_chartView)
        m_chartView->setBackdrop(color, m_chartView->backdropPicture());
}

void TreeFrameViewController::goBack()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void TreeFrameViewController::didTapBack()
{
    goBack();
}

bool TreeFrameViewController::pressEscapeButton()
{
    // Esc closes the open menu (and the strip) first, then leaves the chart.
    if (m_hidetable && m_hidetable->isVisible()) {
        // With the menu showing, didTapOption hides the menu and the strip.
        didTapOption();
        if (QWidget* option = navigationItem().rightButton)
            option->setFocus(Qt::TabFocusReason);
        // Returning true keeps the base class from acting on this Esc.
        return true;
    }
    if (m_collectionView && m_collectionView->isVisible()) {
        m_collectionView->hide();
        return true;
    }
    return ViewController::pressEscapeButton();
}

void TreeFrameViewController::didTapOption()
{
    if (!m_hidetable)
        return;
    if (m_hidetable->isHidden()) {
        m_hidetable->show();
        m_hidetable->raise();
        // Opened from the keyboard, the keyboard goes on into the menu.
        if (QWidget* option = navigationItem().rightButton; option && option->hasFocus())
            m_hidetable->focusEdgeControl(true, Qt::TabFocusReason);
        return;
    }
    // Closing the menu also closes the strip opened from it.
    m_hidetable->hide();
    if (m_collectionView && !m_collectionView->isHidden())
        m_collectionView->hide();
}

void TreeFrameViewController::didTapCapture()
{
    // The Options bar button is connected here, so it toggles the menu.
    didTapOption();
}

void TreeFrameViewController::buttonPressed(qint64 tag)
{
    qDebug() << "photo button" << tag;
    // Listeners hear the tag first; then the importer shows its source chooser for it.
    emit photoRequested(tag);
    if (m_photoImport)
        m_photoImport->buttonPressed(tag);
}

QString TreeFrameViewController::optionTitle(int row) const
{
    // OptionArr holds the untranslated source text, so tr finds it in the catalogue; a row past
    // the end gives tr an empty string.
    return tr(OptionArr.value(row).toUtf8().constData());
}

int TreeFrameViewController::numberOfRowsInSection(TableView*, int)
{
    return static_cast<int>(OptionArr.size());
}

TableViewCell* TreeFrameViewController::cellForRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // Cells are reused, so every property is set again here for each row.
    auto* cell = static_cast<custom*>(m_hidetable->dequeueReusableCell(custom::reuseIdentifier, indexPath));
    const QString text = optionTitle(indexPath.row);
    cell->textLabel->setStyleSheet(QStringLiteral("color: white;"));
    cell->textLabel->setText(text);
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    cell->setAccessibleName(text);
    return cell;
}

void TreeFrameViewController::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    // Row numbers follow OptionArr's order: Background, BG Color, Preview, Chart settings.
    switch (indexPath.row) {
    case 0:
        showStrip(0);
        break;
    case 1:
        showStrip(1);
        break;
    case 2:
        capture();
        break;
    case 3:
        showChartSettings();
        break;
    default:
        break;
    }
}

void TreeFrameViewController::showStrip(qint64 mode)
{
    if (!m_collectionView)
        return;
    if (m_collectionView->isHidden()) {
        m_collectionView->show();
        m_collectionView->raise();
    }
    // 0 means backgrounds and any other value colours; the data source reads it during the reload
    // below.
    selectIndex = mode;
    m_collectionView->setAccessibleName(selectIndex != 0 ? tr("Colours") : tr("Backgrounds"));
    if (selectIndex == 0 && m_chartView)
        m_chartView->warmPictures(backgroundArray);
    m_collectionView->reloadData();
}

void TreeFrameViewController::showChartSettings()
{
    if (m_hidetable)
        m_hidetable->hide();
    if (m_collectionView)
        m_collectionView->hide();
    // The sheet keeps a picture of the screen beneath it: drawn now without the menu.
    repaint();
    ChartSettingsSheet::show(
        this, m_scene.settings, [this](const ChartSettings& settings) { applySettings(settings); });
}

void TreeFrameViewController::applySettings(const ChartSettings& settings)
{
    // Equal settings return early, so closing the sheet with nothing changed neither redraws nor
    // marks the family changed.
    if (settings == m_scene.settings)
        return;
    m_scene.settings = settings;
    if (m_family)
        m_family->settings = settings;
    if (m_chartView)
        m_chartView->sceneRestyled();
    emit familyChanged();
}

void TreeFrameViewController::showButtonMenu(qint64 buttonTag, const QPoint&)
{
    const SceneView* button = m_scene.find(ViewKind::Button, buttonTag);
    // Boxes without a person key offer nothing, so no menu is shown for them.
    if (!button || button->person.isEmpty())
        return;
    const QString person = button->person;
    // What a box offers, as a phone's action sheet: inside the window, so the keyboard
    // and screen readers reach it as they reach every alert.
    Alert menu { m_family ? m_family->nameOf(person) : QString(), QString(), {} };
    // The person key is captured by value, so the action edits the person who was tapped.
    menu.actions.append(
        { tr("Life years…"), AlertAction::Style::Default, [this, person] { editLifeYears(person); } });
    menu.actions.append({ tr("Cancel"), AlertAction::Style::Cancel, {} });
    presentAlert(menu);
}

void TreeFrameViewController::editLifeYears(const QString& person)
{
    const LifeDates dates = m_family ? m_family->lifeDatesOf(person) : LifeDates {};
    const QString name = m_family ? m_family->nameOf(person) : QString();
    LifeYearsSheet::show(
        this, name, dates, [this, person](const LifeDates& typed) { setLifeDates(person, typed); });
}

void TreeFrameViewController::setLifeDates(const QString& person, const LifeDates& dates)
{
    if (!m_family)
        return;
    // Entering the same dates again returns here, leaving the scene untouched and familyChanged
    // unsent.
    if (m_family->lifeDatesOf(person) == dates)
        return;
    m_family->setLifeDates(person, dates);
    // The years are copied into the scene's labels again, which sceneRestyled then draws; the
    // accessible descriptions read them from the scene too.
    m_family->putLifeYearsInto(m_scene);
    if (m_chartView)
        m_chartView->sceneRestyled();
    emit familyChanged();
}

void TreeFrameViewController::capture()
{
    // The chart alone, from the content's origin, drawn off the window's thread; the
    // scroll position, the frame and the picture behind the chart are left as they are.
    if (m_capturing)
        return;
    // The scene is copied into a shared const snapshot, so edits made while it is drawn do not
    // reach the capture.
    ExportJob job = ExportJob::toCapture(std::make_shared<const ChartScene>(m_scene));
    if (job.scale <= 0)
        return; // nothing to capture: an empty chart has no preview
    m_capturing = true;
    // The background name is taken now, together with the scene, so the preview describes the
    // chart as it was when asked for.
    const QString background = selectimageName;
    const std::shared_ptr<const ChartScene> scene = job.scene;
    const double scale = job.scale;
    ExportRunner::start(std::move(job), this, [this, background, scene, scale](const Result<QImage>& drawn) {
        // Cleared before either outcome, so a failed capture can be tried again.
        m_capturing = false;
        if (!drawn) {
            presentAlert(tr("Cannot Preview"), drawn.error(), tr("OK"));
            return;
        }
        emit previewRequested(ChartCapture { *drawn, background, scene, scale });
    });
}

int TreeFrameViewController::numberOfItemsInSection(CollectionView*, int)
{
    // The strip's mode picks the list that sizes it: colours when selectIndex is non-zero,
    // thumbnails otherwise.
    return static_cast<int>(selectIndex != 0 ? colorArray.size() : backgroundArrayT.size());
}

CollectionViewCell* TreeFrameViewController::cellForItemAtIndex(CollectionView* view, int item)
{
    auto* cell = static_cast<collectionviewCell*>(
        view->dequeueReusableCell(collectionviewCell::reuseIdentifier, item));
    if (selectIndex != 0) {
        const QString colour = colorArray.value(item);
        // A reused cell may still show a thumbnail, so the image is cleared before the colour is
        // set.
        cell->imageCell->setImage(QImage());
        cell->imageCell->setBackgroundColor(BackgroundCatalog::colorOf(colour));
        // Spoken by name; the exact colour is there for whoever asks.
        cell->setAccessibleName(ColorNames::nearestName(BackgroundCatalog::colorOf(colour)));
        // name() gives "#rrggbb", so the detail reads like "#FFAA00".
        cell->setSpokenDetail(BackgroundCatalog::colorOf(colour).name().toUpper());
        // The ring shows only when the current choice is a colour, and the same colour as this
        // cell's.
        cell->setChosen(!BackgroundCatalog::isPicture(selectimageName)
            && BackgroundCatalog::colorOf(colour) == BackgroundCatalog::colorOf(selectimageName));
    } else {
        const QString thumbnail = backgroundArrayT.value(item);
        // The thumbnail is loaded at the cell's size times the device pixel ratio, so it stays
        // sharp on high-density screens.
        cell->imageCell->setImage(
            AssetImages::image(thumbnail, cell->imageCell->size() * devicePixelRatioF()));
        cell->imageCell->setBackgroundColor(Qt::transparent);
        // backgroundArrayT and backgroundArray are read at the same index: the thumbnail for the
        // picture, the full name for the title and the ring.
        cell->setAccessibleName(BackgroundCatalog::pictureTitle(backgroundArray.value(item)));
        cell->setSpokenDetail(QString());
        cell->setChosen(backgroundArray.value(item) == selectimageName);
    }
    // Cleared in both modes, since the cell may be reused.
    cell->imageBackground->setImage(QImage());
    return cell;
}

void TreeFrameViewController::didSelectItemAtIndex(CollectionView* view, int item)
{
    if (selectIndex == 0) {
        selectimageName = backgroundArray.value(item);
        // Order matters: setRootColor passes the view's current picture on, so white is set first
        // and setPaperImage then sets the new picture.
        setRootColor(Qt::white);
        setPaperImage(selectimageName);
    } else {
        selectimageName = colorArray.value(item);
        // The picture is cleared first, so the setRootColor below sends its colour with no picture
        // over it.
        setPaperImage(QString());
        setRootColor(BackgroundCatalog::colorOf(selectimageName));
    }
    m_scene.background = selectimageName;
    if (m_family)
        m_family->background = selectimageName;
    emit familyChanged();
    // The strip stays open; only the ring moves to the new choice.
    for (int i = 0; i < view->numberOfItems(); ++i) {
        // cellForItem may return null for a cell not made yet; that cell gets its ring from
        // selectimageName when it is next drawn.
        if (auto* cell = static_cast<collectionviewCell*>(view->cellForItem(i)))
            cell->setChosen(i == item);
    }
}

qint64 TreeFrameViewController::buttontag() const
{
    // 0 while no importer exists.
    return m_photoImport ? m_photoImport->buttontag() : 0;
}
