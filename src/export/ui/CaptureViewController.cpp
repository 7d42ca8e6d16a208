/*
 * Runs the preview screen: the captured chart over its chosen background, a back button, and an
 * actions list that is toggled from a floating button. The capture fields are filled through
 * setCapture before viewDidLoad builds the widgets, and layoutViews places them again on every
 * resize. Each row of the list leads to one handler. Save and Share first ask ExportRunner for a
 * fresh picture drawn from the chart scene and hand it on asynchronously. Rate Us and More App try
 * the desktop's software centre before a plain link, and Feedback goes through the platform mail
 * composer, remembering it until the composer reports back.
 */
#include "export/ui/CaptureViewController.h"
#include "core/AssetImages.h"
#include "core/BackgroundCatalog.h"
#include "export/CustomPhotoAlbum.h"
#include "export/ExportRunner.h"
#include "export/ui/Printing.h"
#include "export/ui/TableViewCellOption.h"
#include "platform/ImageView.h"
#include "platform/NavigationController.h"
#include "platform/ShareSheet.h"
#include "platform/Theme.h"
#include "platform/services/UrlOpener.h"

#include <QAction>
#include <QDebug>
#include <QEvent>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QToolButton>

namespace {

// Gap in pixels between the window's edges and the floating buttons, and the top inset of the
// actions list.
constexpr int controlMargin = 12;
constexpr int listWidth = 220;
constexpr int listRowHeight = 56;

const char* const shareText = QT_TRANSLATE_NOOP(
    "CaptureViewController", "I just love  KinvoraTree App and hope you will love it too. \n ");
const char* const feedbackBody = QT_TRANSLATE_NOOP("CaptureViewController",
    "Thank you for taking the time to fill feedback form. By providing us your feedback, you are helping us "
    "understand what we do well and what improvements we need to implement.");

// Builds one round, white, shadowed button of touch-target size. It is reachable by Tab but does
// not take focus on a click. The same name serves as tooltip and accessible name.
QToolButton* floatingButton(const QString& iconName, const QString& name, QWidget* parent)
{
    auto* button = new QToolButton(parent);
    button->setIcon(AssetImages::icon(iconName));
    button->setIconSize(QSize(26, 26));
    button->setFixedSize(Theme::touchTarget, Theme::touchTarget);
    button->setToolTip(name);
    button->setAccessibleName(name);
    button->setCursor(Qt::PointingHandCursor);
    button->setFocusPolicy(Qt::TabFocus);
    button->setStyleSheet(
        Theme::sheet(QStringLiteral("QToolButton { background: white; border: none; border-radius: 22px; }"
                                    "QToolButton:pressed { background: @pressed; }")));
    auto* shadow = new QGraphicsDropShadowEffect(button);
    shadow->setBlurRadius(12);
    shadow->setOffset(0, 2);
    shadow->setColor(QColor(0, 0, 0, 90));
    button->setGraphicsEffect(shadow);
    return button;
}

} // namespace

CaptureViewController::CaptureViewController(QWidget* parent)
    : ViewController(parent)
    , OptionArr { QStringLiteral(QT_TR_NOOP("Save")), QStringLiteral(QT_TR_NOOP("Share")),
        QStringLiteral(QT_TR_NOOP("Home")), QStringLiteral(QT_TR_NOOP("Rate Us")),
        QStringLiteral(QT_TR_NOOP("More App")), QStringLiteral(QT_TR_NOOP("Feedback")) }
{
    setObjectName(QStringLiteral("CaptureViewController"));
}

CaptureViewController::~CaptureViewController() = default;

// Copies each field of the capture, so capture() gives back an equal ChartCapture for building
// export jobs.
void CaptureViewController::setCapture(const ChartCapture& capture)
{
    imageC = capture.imageC;
    imageName = capture.imageName;
    chartScene = capture.scene;
    captureScale = capture.scale;
}

ChartCapture CaptureViewController::capture() const
{
    return ChartCapture { imageC, imageName, chartScene, captureScale };
}

void CaptureViewController::viewDidLoad()
{
    setNavigationBarHidden(true);

    backGroundImage = new ImageView(this);
    backGroundImage->setObjectName(QStringLiteral("backGroundImage"));
    backGroundImage->setContentMode(ImageView::ContentMode::AspectFill);
    // The background choice is either a picture name or a colour. The colour only fills the view,
    // and the picture is fitted to cover it.
    if (BackgroundCatalog::isPicture(imageName))
        backGroundImage->setImage(AssetImages::image(imageName));
    else
        backGroundImage->setBackgroundColor(BackgroundCatalog::colorOf(imageName));

    captureImage = new ImageView(this);
    captureImage->setObjectName(QStringLiteral("captureImage"));
    captureImage->setContentMode(ImageView::ContentMode::AspectFit);
    captureImage->setImage(imageC);
    captureImage->setAccessibleName(tr("Family tree"));

    backButton = floatingButton(QStringLiteral("back"), tr("Back"), this);
    backButton->setObjectName(QStringLiteral("backButton"));
    connect(backButton, &QToolButton::clicked, this, &CaptureViewController::tapOnBack);
    setEscapeButton(backButton);
    optionButton = floatingButton(QStringLiteral("option"), tr("Actions"), this);
    optionButton->setObjectName(QStringLiteral("optionButton"));
    connect(optionButton, &QToolButton::clicked, this, &CaptureViewController::ClickOnOption);

    // Created last of the outlets, so layoutViews can treat a non-null tableView as proof that
    // every other outlet exists.
    tableView = new TableView(this);
    tableView->setObjectName(QStringLiteral("tableView"));
    tableView->setAccessibleName(tr("Actions"));
    tableView->setRowHeight(listRowHeight);
    tableView->setBackgroundColor(QColor(33, 33, 33, 215), 14);
    tableView->setTableFooterView(new QWidget(tableView));
    tableView->registerCell(TableViewCellOption::reuseIdentifier, [] { return new TableViewCellOption; });
    tableView->setDataSource(this);
    tableView->setDelegate(this);
    // Starts hidden; ClickOnOption shows it. The event filter catches its Show event to reload its
    // rows.
    tableView->hide();
    tableView->installEventFilter(this);
    // Ctrl+P prints the chart the preview shows, wherever the keyboard is on the screen.
    auto* printAction = new QAction(tr("Print…"), this);
    printAction->setObjectName(QStringLiteral("Print"));
    printAction->setShortcut(QKeySequence::Print);
    printAction->setShortcutContext(Qt::WindowShortcut);
    connect(printAction, &QAction::triggered, this, &CaptureViewController::print);
    addAction(printAction);
    // A resizeEvent may come before this point and then does nothing, so the first placement
    // happens here.
    layoutViews();
}

void CaptureViewController::print()
{
    // Without a scene there is nothing to lay out on pages, so Ctrl+P does nothing.
    if (chartScene)
        Printing::showPrintPreview(this, *chartScene);
}

void CaptureViewController::viewWillAppear(bool)
{
    applyPreferredOrientation();
}

void CaptureViewController::resizeEvent(QResizeEvent* event)
{
    ViewController::resizeEvent(event);
    layoutViews();
}

void CaptureViewController::layoutViews()
{
    // Resize events can come before viewDidLoad has made the widgets.
    if (!tableView)
        return;
    backGroundImage->setGeometry(rect());
    captureImage->setGeometry(rect());
    backButton->move(controlMargin, controlMargin);
    optionButton->move(width() - controlMargin - optionButton->width(), controlMargin);
    // The list is only as tall as its rows, but is cut to fit the window. For example, 6 rows × 56
    // = 336 pixels, but a window 300 high gives 300 − 2 × 12 = 276, and the list then scrolls.
    const int listHeight = std::min(int(OptionArr.size()) * listRowHeight, height() - 2 * controlMargin);
    // Sits just left of the option button, 8 pixels apart, with its top level with the buttons.
    tableView->setGeometry(optionButton->x() - 8 - listWidth, controlMargin, listWidth, listHeight);
    if (tableView->isVisible())
        tableView->reloadData();
    // Raised in this order so the list draws above both buttons, and all three draw above the two
    // full-window image views.
    backButton->raise();
    optionButton->raise();
    tableView->raise();
}

bool CaptureViewController::eventFilter(QObject* watched, QEvent* event)
{
    // Rows laid out while the list is hidden are not drawn once it shows: lay them out as it appears.
    if (watched == tableView && event->type() == QEvent::Show)
        tableView->reloadData();
    return ViewController::eventFilter(watched, event);
}

void CaptureViewController::tapOnBack()
{
    if (NavigationController* navigation = navigationController())
        navigation->popViewController(true);
}

void CaptureViewController::ClickOnOption()
{
    // Toggles the list: hidden becomes shown, and shown becomes hidden.
    tableView->setVisible(tableView->isHidden());
    // Opened from the keyboard, the keyboard goes on into the list.
    if (tableView->isVisible() && optionButton->hasFocus())
        tableView->focusEdgeControl(true, Qt::TabFocusReason);
}

bool CaptureViewController::pressEscapeButton()
{
    // Esc closes the open list first, then leaves the preview.
    if (tableView && tableView->isVisible()) {
        tableView->hide();
        // Focus goes back to the button that opened the list, so the keyboard user is where they
        // started.
        optionButton->setFocus(Qt::TabFocusReason);
        return true;
    }
    return ViewController::pressEscapeButton();
}

int CaptureViewController::numberOfRowsInSection(TableView*, int)
{
    return int(OptionArr.size());
}

TableViewCell* CaptureViewController::cellForRowAtIndexPath(TableView* table, IndexPath indexPath)
{
    auto* cell = static_cast<TableViewCellOption*>(
        table->dequeueReusableCell(TableViewCellOption::reuseIdentifier, indexPath));
    // The stored text is the source string; tr looks up its translation now, so the rows follow
    // the current language.
    const QString title = tr(OptionArr.value(indexPath.row).toUtf8().constData());
    cell->textLabel->setText(title);
    cell->setAccessibleName(title);
    // A tap runs an action at once; no row stays marked as chosen.
    cell->setSelectionStyle(TableViewCell::SelectionStyle::None);
    return cell;
}

void CaptureViewController::didSelectRowAtIndexPath(TableView*, IndexPath indexPath)
{
    switch (indexPath.row) {
    case 0:
        save();
        break;
    case 1:
        sharelink();
        break;
    case 2:
        home();
        break;
    case 3:
        rateUs();
        break;
    case 4:
        moreApp();
        break;
    case 5:
        feedback();
        break;
    default:
        break;
    }
}

void CaptureViewController::drawScreenImage(QObject* context, std::function<void(const QImage&)> done)
{
    // The picture is drawn from the chart and the background, never from the
    // widgets, so neither the back button nor the list can appear in it.
    const QRectF chartFrame = captureImage ? QRectF(captureImage->geometry()) : QRectF(rect());
    ExportRunner::start(ExportJob::toPreviewScreen(capture(), size(), chartFrame), context,
        [done = std::move(done)](const Result<QImage>& drawn) { done(drawn.valueOr(QImage())); });
}

void CaptureViewController::save()
{
    // A Save goes through even when the user leaves the preview while the picture is
    // drawn: the album carries it on, and the answer is shown over the window.
    CustomPhotoAlbum& album = m_album ? *m_album : CustomPhotoAlbum::sharedInstance();
    // Weak pointers, because the screen or its window may be gone by the time the album answers.
    // The alert then goes over the window, or nowhere if both are gone.
    QPointer<CaptureViewController> self(this);
    QPointer<QWidget> window(this->window());
    const auto tell = [self, window](const Alert& alert) {
        if (self)
            self->presentAlert(alert);
        else if (window)
            AlertPresenter::current().present(window, alert);
    };
    // The album is the context, so the drawing's result is still delivered after this screen
    // closes.
    drawScreenImage(&album, [&album, tell](const QImage& image) {
        if (image.isNull()) {
            tell(Alert { tr("Image Not Saved"), tr("There is not enough memory to draw the picture."),
                { AlertAction { tr("Ok"), AlertAction::Style::Default, {} } } });
            return;
        }
        album.saveWithImage(image, [tell](const PhotoLibraryOutcome& outcome) {
            const Alert alert = outcome.ok()
                ? Alert { QString(), tr("Image saved successfully"),
                      { AlertAction { tr("Ok"), AlertAction::Style::Default, {} } } }
                : Alert { tr("Image Not Saved"), outcome.error().message,
                      { AlertAction { tr("Ok"), AlertAction::Style::Default, {} } } };
            tell(alert);
        });
    });
}

void CaptureViewController::sharelink()
{
    // A share the user left behind is dropped with the screen: the sheet has nothing to stand on.
    drawScreenImage(this, [this](const QImage& image) {
        if (image.isNull()) {
            showMessage(tr("Cannot Share"), tr("There is not enough memory to draw the picture."), tr("OK"));
            return;
        }
        const QVariantList items { tr(shareText), image };
        SharePresentation presentation;
        // The window is the phone's screen.
        if (window()->width() >= shareSheetPopoverWidth) {
            presentation.style = SharePresentation::Style::Popover;
            presentation.sourceRect = QRect(100, 100, 0, 0);
            presentation.preferredContentSize = QSize(768, 600);
        }
        // Printing is the app's own: the desktop's sheet offers it after its own entries.
        presentation.applicationActivities.append(
            { tr("Print…"), [self = QPointer<CaptureViewController>(this)] {
                 if (self)
                     self->print();
             } });
        ShareSheet::current().present(this, items, presentation);
    });
}

void CaptureViewController::home()
{
    emit homeRequested();
}

QUrl CaptureViewController::storePageLink() const
{
    QUrl link;
    link.setScheme(QStringLiteral("itms-apps"));
    link.setHost(storeHost);
    link.setPath(QStringLiteral("/app/id") + QString::number(appid));
    return link;
}

// The app's page in the desktop's software centre, where one takes appstream: links;
// the app's id is its launcher entry's. Nothing is shown when none does.
static bool openInSoftwareCentre()
{
    // Empty when the application set no desktop file name. Then there is no id to look up, and the
    // caller falls back.
    const QString appId = QGuiApplication::desktopFileName();
    if (appId.isEmpty())
        return false;
    // The id in the path: a host would be lower-cased, and ids are not.
    QUrl link;
    link.setScheme(QStringLiteral("appstream"));
    link.setPath(appId);
    return UrlOpener::current().openUrl(link);
}

void CaptureViewController::rateUs()
{
    // Falls back to the store page both when there is no desktop id and when nothing opens the
    // appstream link.
    if (!openInSoftwareCentre())
        openLink(storePageLink());
}

void CaptureViewController::moreApp()
{
    if (!openInSoftwareCentre())
        openLink(makerPage);
}

void CaptureViewController::openLink(const QUrl& link)
{
    // When no program takes the link, the message shows its text so the user can copy it.
    if (UrlOpener::current().openUrl(link))
        return;
    showMessage(tr("Cannot Open Link"),
        tr("Nothing on this computer opens this link. You can copy it from here:\n%1").arg(link.toString()),
        tr("OK"));
}

MailMessage CaptureViewController::configuredMailComposeViewController() const
{
    MailMessage message;
    message.toRecipients = QStringList { feedbackAddress };
    message.subject = tr("Feedback");
    message.body = tr(feedbackBody);
    message.isHtml = false;
    return message;
}

void CaptureViewController::feedback()
{
    const MailMessage message = configuredMailComposeViewController();
    MailComposer& composer = MailComposer::current();
    // Checked before anything is remembered, so a machine that cannot send mail leaves m_composer
    // untouched.
    if (!composer.canSendMail()) {
        showSendMailErrorAlert();
        return;
    }
    // Kept so mailComposeControllerDidFinish can dismiss the same composer that was presented.
    m_composer = &composer;
    composer.present(message, this, [this](MailComposeResult result, const QString& error) {
        mailComposeControllerDidFinish(result, error);
    });
}

void CaptureViewController::showSendMailErrorAlert()
{
    showMessage(tr("Could Not Send Email"),
        tr("Your device could not send e-mail.  Please check e-mail configuration and try again."), tr("OK"));
}

void CaptureViewController::mailComposeControllerDidFinish(MailComposeResult result, const QString& error)
{
    if (m_composer)
        m_composer->dismiss();
    // Cleared so that a later finish report finds no composer to dismiss a second time.
    m_composer = nullptr;
    // A phone's composer shows its own failure; the desktop's mail program never got
    // the message, so the user hears it here.
    if (result == MailComposeResult::Failed) {
        qDebug() << "mail failed:" << error;
        showSendMailErrorAlert();
    }
}

void CaptureViewController::showMessage(const QString& title, const QString& message, const QString& action)
{
    presentAlert(title, message, action);
}
