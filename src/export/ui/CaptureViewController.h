#pragma once

#include "core/ChartCapture.h"
#include "platform/TableView.h"
#include "platform/ViewController.h"
#include "platform/services/MailComposer.h"

#include <QImage>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class CustomPhotoAlbum;
class ImageView;
class QToolButton;

// The preview: the captured chart over its background, always in landscape, with
// a back button and a list of six actions on the picture of the screen (Save,
// Share) or beyond it (Home, Rate Us, More App, Feedback).
class CaptureViewController : public ViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    explicit CaptureViewController(QWidget* parent = nullptr);
    ~CaptureViewController() override;

    // Inputs, set before the screen is shown: the chart image, the background choice
    // (a background picture's name or a hex colour), and the scene the chart image
    // was drawn from with its pixels per point, so the screen's picture can draw the
    // chart sharply at its own resolution.
    QImage imageC;
    QString imageName;
    std::shared_ptr<const ChartScene> chartScene;
    double captureScale = 1.0;
    void setCapture(const ChartCapture& capture);
    ChartCapture capture() const;

    // The app's configuration, given by whoever creates the screen.
    qint64 appid = 0;
    QString storeHost;
    QUrl makerPage;
    QString feedbackAddress;

    const QStringList OptionArr;

    // Outlets.
    ImageView* captureImage = nullptr;
    ImageView* backGroundImage = nullptr;
    QToolButton* backButton = nullptr;
    QToolButton* optionButton = nullptr;
    TableView* tableView = nullptr;

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool shouldAutorotate() const override { return false; }
    Orientation preferredOrientation() const override { return Orientation::LandscapeRight; }

    void tapOnBack();
    void ClickOnOption();
    bool pressEscapeButton() override;
    void save();
    void sharelink();
    // The print dialog with a preview of the chart fitted to a page (Ctrl+P).
    void print();
    void home();
    void rateUs();
    void moreApp();
    void feedback();

    MailMessage configuredMailComposeViewController() const;
    void showSendMailErrorAlert();
    void mailComposeControllerDidFinish(MailComposeResult result, const QString& error);

    // The picture of the screen without its controls, drawn off the main thread at
    // three pixels a point; `done` gets it on the main thread (null when it could
    // not be made). The back button and the list are shown again afterwards.
    // Draws what the preview shows, off the main thread; `done` runs on `context`'s thread, not once it is
    // gone.
    void drawScreenImage(QObject* context, std::function<void(const QImage&)> done);
    // The link Rate Us opens: "itms-apps://" + the store host + "/app/id" + appid.
    QUrl storePageLink() const;

    // The album Save uses: the shared album unless a test gives another.
    void setPhotoAlbum(CustomPhotoAlbum* album) { m_album = album; }

    int numberOfRowsInSection(TableView* table, int section) override;
    TableViewCell* cellForRowAtIndexPath(TableView* table, IndexPath indexPath) override;
    void didSelectRowAtIndexPath(TableView* table, IndexPath indexPath) override;

    static constexpr int shareSheetPopoverWidth = 768;

signals:
    // The user wants a new family: the app flow puts a fresh entry form on top.
    void homeRequested();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layoutViews();
    void openLink(const QUrl& link);
    void showMessage(const QString& title, const QString& message, const QString& action);

    CustomPhotoAlbum* m_album = nullptr;
    MailComposer* m_composer = nullptr;
};
