/*
 * Builds the app's screens and moves between them. Each screen is registered with the storyboard
 * under a name, and the intents each screen emits are connected to methods that instantiate the
 * next screen, give it its input, and push it onto the navigation stack or present it as a sheet.
 * An entry form and the chart made from it share one FamilyDocument through a shared_ptr, which
 * the form's FamilyFilesFlow keeps through the optional FamilyKeeper. setKeptFolder() must come
 * before createWindow(), because makeEntryForm() hands the keeper it holds at that moment to the
 * new form's FamilyFilesFlow.
 */
#include "shell/ui/AppFlow.h"

#include "chart/ui/TreeFrameViewController.h"
#include "entry/ui/FatherSiblingViewController.h"
#include "entry/ui/FirstViewController.h"
#include "entry/ui/MotherSideViewController.h"
#include "export/ui/CaptureViewController.h"
#include "export/ui/Printing.h"
#include "platform/NavigationController.h"
#include "platform/Notice.h"
#include "platform/PhoneWindow.h"
#include "shell/AppConfiguration.h"
#include "shell/FamilyKeeper.h"
#include "shell/ui/FamilyFilesFlow.h"

namespace {

// The storyboard finds screens by these names, so registerScreens() and each instantiate() call
// must use the same string; a name with no factory makes instantiate() return the error that
// reportMissingScreen() shows.
const QString firstScreen = QStringLiteral("FirstViewController");
const QString fatherSiblingScreen = QStringLiteral("FatherSiblingViewController");
const QString motherSideScreen = QStringLiteral("MotherSideViewController");
const QString chartScreen = QStringLiteral("TreeFrameViewController");
const QString previewScreen = QStringLiteral("CaptureViewController");

} // namespace

AppFlow::AppFlow(QObject* parent)
    : QObject(parent)
{
    // Registered at construction, so every later instantiate() finds its factory.
    registerScreens();
}

void AppFlow::setKeptFolder(const QString& folder)
{
    // Deleting the old keeper clears this QPointer, so an empty folder leaves the flow with no
    // keeper. A FamilyFilesFlow made earlier holds its own QPointer, which reads null from then on
    // as well.
    delete m_keeper;
    if (folder.isEmpty())
        return;
    // The keeper is the flow's child and is destroyed with it.
    m_keeper = new FamilyKeeper(folder, this);
    // Told once, not at every key press; the next change tries again.
    connect(m_keeper, &FamilyKeeper::keepingFailed, this, [this](const QString& why) {
        // m_navigation is null until createWindow() has assigned it, so a failure reported before
        // then shows no notice.
        if (m_navigation)
            Notice::show(m_navigation,
                tr("Your family could not be kept (%1). It is tried again at your next change.").arg(why));
    });
}

void AppFlow::registerScreens()
{
    // Each factory returns a new controller on every call.
    m_storyboard.registerScreen(firstScreen, [] { return new FirstViewController; });
    m_storyboard.registerScreen(fatherSiblingScreen, [] { return new FatherSiblingViewController; });
    m_storyboard.registerScreen(motherSideScreen, [] { return new MotherSideViewController; });
    m_storyboard.registerScreen(chartScreen, [] { return new TreeFrameViewController; });
    // The configuration is read each time a preview is made, so every preview gets the
    // configuration current at that moment.
    m_storyboard.registerScreen(previewScreen, [] {
        auto* preview = new CaptureViewController;
        const AppConfiguration configuration = AppConfiguration::current();
        preview->appid = configuration.appid;
        preview->storeHost = configuration.storeHost;
        preview->makerPage = configuration.makerPage;
        preview->feedbackAddress = configuration.feedbackAddress;
        return preview;
    });
}

PhoneWindow* AppFlow::createWindow()
{
    // The entry form is made first and becomes the root; m_navigation is only assigned afterwards.
    m_navigation = new NavigationController(makeEntryForm());
    auto* window = new PhoneWindow(m_navigation);
    // The window becomes the flow's parent, so the flow, its storyboard and its keeper are
    // destroyed with the window.
    setParent(window);
    return window;
}

FirstViewController* AppFlow::makeEntryForm()
{
    // The entry form is compiled in: failing to make it is a programming error.
    FirstViewController* form = m_storyboard.instantiate<FirstViewController>(firstScreen).value();
    // Each form gets a fresh, empty document. The chart lambda below captures the same shared_ptr,
    // so the chart and the form's FamilyFilesFlow work on one document.
    auto document = std::make_shared<FamilyDocument>();
    // A new form is a new family: the families kept before stay as they are.
    auto* files = new FamilyFilesFlow(form, document, m_keeper);
    // The lambdas capture form, files and document by value. files has form as its QObject parent,
    // and the document lives as long as any lambda still holds it.
    connect(form, &FirstViewController::chartRequested, this,
        [this, form, files, document] { showChart(form, files, document); });
    connect(form, &FirstViewController::fatherSiblingsRequested, this,
        [this, form] { openFatherSiblings(form); });
    connect(form, &FirstViewController::motherSideRequested, this, [this, form] { openMotherSide(form); });
    return form;
}

void AppFlow::showChart(
    FirstViewController* form, FamilyFilesFlow* files, const std::shared_ptr<FamilyDocument>& document)
{
    // A form that is not in a navigation stack cannot push the chart, so the request is dropped.
    NavigationController* navigation = form->navigationController();
    if (!navigation)
        return;
    const Result<TreeFrameViewController*> screen
        = m_storyboard.instantiate<TreeFrameViewController>(chartScreen);
    if (!screen) {
        reportMissingScreen(form, screen.error());
        return;
    }
    TreeFrameViewController* chart = *screen;
    // Copied at each request, so the chart starts from exactly what the form shows now.
    document->record = form->record();
    document->motherSide = form->motherSide();
    // The chart opens on the family's background (the initial colour for a family typed
    // from scratch, the saved one for a family opened from a file, the last one picked
    // when the chart is made again); photos stay with the people still named.
    document->dropPhotosOfAbsentPeople();
    chart->setFamily(document);
    // Photos and the background chosen on the chart are kept like the names typed.
    connect(chart, &TreeFrameViewController::familyChanged, files, &FamilyFilesFlow::keepDocument);
    // The preview connection uses the flow as its context and the print connection uses the chart,
    // so printing never goes through the flow.
    connect(chart, &TreeFrameViewController::previewRequested, this,
        [this, chart](const ChartCapture& capture) { showPreview(chart, capture); });
    connect(chart, &TreeFrameViewController::printRequested, chart,
        [chart](const ChartScene& scene) { Printing::showPrintPreview(chart, scene); });
    navigation->pushViewController(chart, true);
}

void AppFlow::openFatherSiblings(FirstViewController* form)
{
    const Result<FatherSiblingViewController*> screen
        = m_storyboard.instantiate<FatherSiblingViewController>(fatherSiblingScreen);
    if (!screen) {
        reportMissingScreen(form, screen.error());
        return;
    }
    FatherSiblingViewController* sheet = *screen;
    // The sheet starts from the father's siblings the form holds now. With the form as its
    // delegate, the sheet's answers go straight back to the form rather than through the flow.
    sheet->FinalFatherSib = form->record().finalArraySibling;
    sheet->delegate = form;
    // The sheet is presented over the form, and the form stays beneath it.
    sheet->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    form->presentViewController(sheet, true);
}

void AppFlow::openMotherSide(FirstViewController* form)
{
    const Result<MotherSideViewController*> screen
        = m_storyboard.instantiate<MotherSideViewController>(motherSideScreen);
    if (!screen) {
        reportMissingScreen(form, screen.error());
        return;
    }
    MotherSideViewController* sheet = *screen;
    // Same hand-off as the father's siblings: the current mother's side goes in, and answers go
    // back to the form.
    sheet->motherSide = form->motherSide();
    sheet->delegate = form;
    sheet->setModalPresentationStyle(ModalPresentationStyle::OverCurrentContext);
    form->presentViewController(sheet, true);
}

void AppFlow::showPreview(ViewController* chart, const ChartCapture& capture)
{
    // The preview is pushed onto the chart's own stack; without one, nothing happens.
    NavigationController* navigation = chart->navigationController();
    if (!navigation)
        return;
    const Result<CaptureViewController*> screen
        = m_storyboard.instantiate<CaptureViewController>(previewScreen);
    if (!screen) {
        reportMissingScreen(chart, screen.error());
        return;
    }
    CaptureViewController* preview = *screen;
    preview->setCapture(capture);
    // Going home is connected for each preview that is made.
    connect(preview, &CaptureViewController::homeRequested, this, [this, preview] { goHome(preview); });
    navigation->pushViewController(preview, true);
}

void AppFlow::goHome(ViewController* from)
{
    // A fresh entry form is pushed on top rather than popping back, so it starts a new family with
    // its own document and id. After one trip home the stack holds form, chart, preview and form:
    // four screens, not three.
    if (NavigationController* navigation = from->navigationController())
        navigation->pushViewController(makeEntryForm(), true);
}

void AppFlow::reportMissingScreen(ViewController* over, const QString& error)
{
    // The title and button are literal strings, not passed through tr().
    over->presentAlert(QStringLiteral("Alert"), error, QStringLiteral("ok"));
}
