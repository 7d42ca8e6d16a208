/*
 * Draws a share sheet as a dimmed child that covers the whole window. On it sits a card of buttons
 * for what can be done with the first text and the first image among the items, then the app's own
 * activities, then Cancel. show builds the view, hands it to ModalLayer::cover, focuses the first
 * entry and announces the sheet to accessibility. Resize events of the window, filtered here, fit
 * the cover and the card again. Each entry hides the sheet, runs its action and then has the sheet
 * deleted later. The image actions write a PNG in the background, and their callbacks reach the
 * window only through a QPointer and captured copies.
 */
#include "platform/ShareSheetView.h"
#include "platform/Alert.h"
#include "platform/ModalLayer.h"
#include "platform/Notice.h"
#include "platform/Theme.h"
#include "platform/services/ImageFileWriter.h"
#include "platform/services/MailComposer.h"
#include "platform/services/UrlOpener.h"

#include "platform/FileDialogs.h"
#include <QAccessible>
#include <QClipboard>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QGraphicsDropShadowEffect>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace {

// The inset of the card from the window's edges, and the title's side padding.
constexpr int margin = 16;
constexpr int entryHeight = 52;

// Set by setFileNameChooser; while empty, the file dialog is used.
ShareSheetView::FileNameChooser fileNameChooser;

QString chooseWithDialog(QWidget* parent, const QString& suggested)
{
    return FileDialogs::saveFile(
        parent, QObject::tr("Save Image"), suggested, QObject::tr("PNG image (*.png)"));
}

} // namespace

void ShareSheetView::setFileNameChooser(FileNameChooser chooser)
{
    fileNameChooser = std::move(chooser);
}

ShareSheetView* ShareSheetView::show(
    QWidget* sourceView, const QVariantList& items, const SharePresentation& presentation)
{
    QWidget* window = sourceView ? sourceView->window() : nullptr;
    // With no source view, or a source view without a window, nothing is shown and nullptr is
    // returned.
    if (!window)
        return nullptr;
    // Parented to the window, which owns the view until close deletes it.
    auto* view = new ShareSheetView(window, sourceView, items, presentation);
    ModalLayer::cover(view);
    view->QWidget::show();
    view->raise();
    // The keyboard starts on the first entry and stays in the sheet until it closes.
    if (auto* first = view->m_card->findChild<QPushButton*>())
        first->setFocus(Qt::PopupFocusReason);
    // Announced as the start of a dialog so that screen readers report the sheet.
    QAccessibleEvent opened(view, QAccessible::DialogStart);
    QAccessible::updateAccessibility(&opened);
    return view;
}

ShareSheetView::ShareSheetView(
    QWidget* window, QWidget* sourceView, const QVariantList& items, const SharePresentation& presentation)
    : QWidget(window)
    , m_presentation(presentation)
{
    setObjectName(QStringLiteral("ShareSheet"));
    setFocusPolicy(Qt::NoFocus);
    setAccessibleName(tr("Share"));
    // Covers the whole window, so presses outside the card reach mousePressEvent.
    setGeometry(window->rect());
    // Resizes of the window reach eventFilter, which keeps this cover and the card fitted to it.
    window->installEventFilter(this);
    // Computed for every style, but only the popover branch of placeCard uses it, as the card's
    // top-left corner.
    m_anchor = sourceView->mapTo(window, presentation.sourceRect.center());
    // Only the first QString and the first QImage count. For items {text A, image, text B}, A and
    // the image are kept and B is ignored.
    for (const QVariant& item : items) {
        if (item.typeId() == QMetaType::QString && m_text.isNull())
            m_text = item.toString();
        else if (item.typeId() == QMetaType::QImage && m_image.isNull())
            m_image = item.value<QImage>();
    }

    m_card = new QWidget(this);
    m_card->setObjectName(QStringLiteral("ShareCard"));
    m_card->setAttribute(Qt::WA_StyledBackground);
    m_card->setStyleSheet(Theme::sheet(
        QStringLiteral("#ShareCard { background: white; border-radius: 14px; }"
                       "QPushButton { text-align: left; padding-left: 16px; border: none;"
                       " background: transparent; color: @text; font-size: 16pt; }"
                       "QPushButton:pressed, QPushButton:focus { background: @pressed; }"
                       "QPushButton#Cancel { text-align: center; color: @primary; font-weight: 600; }")));
    // Owned by the card through its parent.
    auto* shadow = new QGraphicsDropShadowEffect(m_card);
    shadow->setBlurRadius(24);
    shadow->setOffset(0, 4);
    m_card->setGraphicsEffect(shadow);

    auto* layout = new QVBoxLayout(m_card);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->setSpacing(0);
    auto* title = new QLabel(tr("Share"), m_card);
    title->setFont(Theme::font(17, QFont::DemiBold));
    title->setContentsMargins(margin, 4, margin, 8);
    layout->addWidget(title);
    // The entries run Copy Image, Copy Text, Save, Open, Email and then the app's activities;
    // whichever comes first gets the focus in show.
    if (!m_image.isNull())
        addEntry(layout, tr("Copy Image"), [this] { copyImage(); });
    if (!m_text.isNull())
        addEntry(layout, tr("Copy Text"), [this] { copyText(); });
    if (!m_image.isNull()) {
        addEntry(layout, tr("Save Image As…"), [this] { saveImageAs(); });
        addEntry(layout, tr("Open in Image Viewer"), [this] { openInImageViewer(); });
        // Email is offered only where MailComposer reports that mail can be sent.
        if (MailComposer::current().canSendMail())
            addEntry(layout, tr("Email"), [this] { mailImage(); });
    }
    for (const ShareActivity& activity : std::as_const(m_presentation.applicationActivities)) {
        // An activity without a perform function gets no entry.
        if (activity.perform)
            addEntry(layout, activity.title, activity.perform);
    }
    // The stretch keeps Cancel at the bottom when the card is taller than its content.
    layout->addStretch();
    auto* cancel = new QPushButton(tr("Cancel"), m_card);
    cancel->setObjectName(QStringLiteral("Cancel"));
    cancel->setAccessibleName(tr("Cancel"));
    cancel->setMinimumHeight(entryHeight);
    cancel->setCursor(Qt::PointingHandCursor);
    // Cancel closes the sheet without running anything.
    connect(cancel, &QPushButton::clicked, this, &ShareSheetView::close);
    layout->addWidget(cancel);
    placeCard();
}

void ShareSheetView::addEntry(QVBoxLayout* layout, const QString& title, std::function<void()> action)
{
    auto* entry = new QPushButton(title, m_card);
    entry->setAccessibleName(title);
    entry->setMinimumHeight(entryHeight);
    entry->setCursor(Qt::PointingHandCursor);
    // The action is moved into the lambda, and the connection keeps the lambda for the button's
    // lifetime.
    connect(entry, &QPushButton::clicked, this, [this, action = std::move(action)] {
        // The sheet goes away first; whatever the entry reports appears over the screen.
        hide();
        action();
        // Deletion is deferred through close, so the action may still use this while it runs.
        // Later callbacks capture the window instead of this.
        close();
    });
    layout->addWidget(entry);
}

QRect ShareSheetView::cardGeometry() const
{
    return m_card->geometry();
}

void ShareSheetView::placeCard()
{
    // The window with margin taken off every side.
    const QRect area = rect().adjusted(margin, margin, -margin, -margin);
    // The layout's size hint: the title, the entries and Cancel.
    const int natural = m_card->layout()->sizeHint().height();
    if (m_presentation.style == SharePresentation::Style::Popover) {
        // An invalid preferred size means 320 wide at the natural height; either size is then
        // shrunk to fit the area.
        QSize size = m_presentation.preferredContentSize.isValid() ? m_presentation.preferredContentSize
                                                                   : QSize(320, natural);
        size = size.boundedTo(area.size());
        QRect card(m_anchor, size);
        // Kept inside the window however the anchor and the window's size fall.
        card.moveLeft(std::clamp(card.left(), area.left(), area.right() + 1 - size.width()));
        // Example: for a window 600 high the area spans 16 to 583. A card 200 high anchored at y
        // 500 is clamped to the range 16..384 and lands at 384.
        card.moveTop(std::clamp(card.top(), area.top(), area.bottom() + 1 - size.height()));
        m_card->setGeometry(card);
        return;
    }
    // As a sheet the card is at most 560 wide, centred, and rests on the bottom margin. Example:
    // in an 800×600 window with a natural height of 300, the width is min(768, 560) = 560, x is
    // 120 and y is 584 - 300 = 284.
    const int width = std::min(area.width(), 560);
    const int height = std::min(natural, area.height());
    m_card->setGeometry(QRect((this->width() - width) / 2, area.bottom() + 1 - height, width, height));
}

// Hides at once and deletes once control is back in the event loop.
void ShareSheetView::close()
{
    hide();
    deleteLater();
}

void ShareSheetView::copyImage()
{
    QGuiApplication::clipboard()->setImage(m_image);
    // Notice shows the confirmation over the window.
    Notice::show(window(), tr("Image copied"));
}

void ShareSheetView::copyText()
{
    QGuiApplication::clipboard()->setText(m_text);
    Notice::show(window(), tr("Text copied"));
}

void ShareSheetView::saveImageAs()
{
    // The suggestion is a file in the user's Pictures location.
    const QString suggested = QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
                                  .filePath(tr("Kinvora Tree.png"));
    // A chooser set through setFileNameChooser replaces the dialog. An empty answer means
    // cancelled, and nothing is written.
    QString fileName = (fileNameChooser ? fileNameChooser : chooseWithDialog)(window(), suggested);
    if (fileName.isEmpty())
        return;
    // "tree.v2" is a name with a dot in it, not a picture of kind "v2": the file is a PNG.
    if (QFileInfo(fileName).suffix().compare(QLatin1String("png"), Qt::CaseInsensitive) != 0)
        fileName += QStringLiteral(".png");
    // Held as a QPointer because the callback can run after the window is gone. The sheet itself
    // is deleted by then, so the callback uses only captured values.
    QPointer<QWidget> window = this->window();
    ImageFileWriter::writePngInBackground(
        m_image, fileName, window, [window, fileName](const Result<void>& written) {
            // If the window closed in the meantime, there is nowhere to report, so the result is
            // dropped.
            if (!window)
                return;
            if (written)
                Notice::show(window, tr("Saved to %1").arg(QDir::toNativeSeparators(fileName)));
            else
                AlertPresenter::current().present(window,
                    Alert { tr("Image Not Saved"), written.error(),
                        { AlertAction { tr("OK"), AlertAction::Style::Default, {} } } });
        });
}

void ShareSheetView::openInImageViewer()
{
    // The image is written to a temporary file first, and the viewer is asked to open that file.
    const QString fileName = ImageFileWriter::temporaryPictureName();
    QPointer<QWidget> window = this->window();
    ImageFileWriter::writePngInBackground(
        m_image, fileName, window, [window, fileName](const Result<void>& written) {
            if (!window)
                return;
            if (!written) {
                AlertPresenter::current().present(window,
                    Alert { tr("Could Not Open Image"), written.error(),
                        { AlertAction { tr("OK"), AlertAction::Style::Default, {} } } });
                return;
            }
            // A false result means the file was written but nothing opened it; the alert then
            // gives the path.
            if (!UrlOpener::current().openUrl(QUrl::fromLocalFile(fileName)))
                AlertPresenter::current().present(window,
                    Alert { tr("Could Not Open Image"),
                        tr("No application is set up to show pictures. The picture is at %1").arg(fileName),
                        { AlertAction { tr("OK"), AlertAction::Style::Default, {} } } });
        });
}

void ShareSheetView::mailImage()
{
    const QString fileName = ImageFileWriter::temporaryPictureName();
    QPointer<QWidget> window = this->window();
    // Copied so that the callback does not read the sheet, which close has deleted by then.
    const QString text = m_text;
    ImageFileWriter::writePngInBackground(
        m_image, fileName, window, [window, fileName, text](const Result<void>& written) {
            if (!window)
                return;
            MailMessage message;
            message.subject = tr("Kinvora Tree");
            message.body = text;
            // A failed write still opens the message, only without the attachment.
            if (written)
                message.attachments << fileName;
            MailComposer& composer = MailComposer::current();
            composer.present(
                message, window, [window, &composer](MailComposeResult result, const QString& error) {
                    composer.dismiss();
                    if (result == MailComposeResult::Failed && window)
                        AlertPresenter::current().present(window,
                            Alert { tr("Could Not Send Email"), error,
                                { AlertAction { tr("OK"), AlertAction::Style::Default, {} } } });
                });
        });
}

bool ShareSheetView::eventFilter(QObject* watched, QEvent* event)
{
    // Only resizes of the window matter here; every event passes on unconsumed.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
        placeCard();
    }
    return QWidget::eventFilter(watched, event);
}

void ShareSheetView::keyPressEvent(QKeyEvent* event)
{
    // Escape closes the sheet without running any entry.
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Return presses the entry with focus, as Space does.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Only a button inside the card is pressed. Return anywhere else falls through to QWidget.
        if (auto* entry = qobject_cast<QPushButton*>(focusWidget()); entry && m_card->isAncestorOf(entry)) {
            entry->click();
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

bool ShareSheetView::focusNextPrevChild(bool next)
{
    // Tab walks the sheet's entries round, never the screen under it.
    const QList<QPushButton*> entries = m_card->findChildren<QPushButton*>();
    if (entries.isEmpty())
        return false;
    // When the focus is not on an entry, indexOf gives -1, and the walk starts at the first entry.
    const qsizetype at = entries.indexOf(qobject_cast<QPushButton*>(focusWidget()));
    const qsizetype count = entries.size();
    // Going backwards adds count - 1, which is -1 modulo count: with 5 entries, back from 0 goes
    // to 4 and forward from 4 goes to 0.
    const qsizetype to = at < 0 ? 0 : (at + (next ? 1 : count - 1)) % count;
    entries[to]->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    // Returns true so that Qt does not move the focus out of the sheet.
    return true;
}

void ShareSheetView::mousePressEvent(QMouseEvent* event)
{
    // A touch outside the card dismisses the sheet, as on a phone.
    if (!m_card->geometry().contains(event->position().toPoint()))
        close();
}

void ShareSheetView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Dims the whole window behind the card.
    painter.fillRect(rect(), Theme::dimOverlay);
}
