#pragma once

#include "core/ChartCapture.h"
#include "core/FamilyDocument.h"
#include "platform/NavigationController.h"
#include "platform/Storyboard.h"
#include "shell/FamilyKeeper.h"

#include <QObject>
#include <QPointer>

#include <memory>

class FamilyFilesFlow;
class FirstViewController;
class NavigationController;
class PhoneWindow;
class ViewController;

// Who creates which screen with what. Screens only say what the user wants next
// (create the chart from this record, open the father's siblings or the mother's family, preview this
// capture, go home); the flow creates the next screen from the storyboard, gives
// it its input and pushes or presents it.
class AppFlow : public QObject {
    Q_OBJECT
public:
    explicit AppFlow(QObject* parent = nullptr);

    // The window with a new entry form at the root of the navigation stack. The
    // flow becomes the window's child and lives as long as it.
    PhoneWindow* createWindow();

    // Where every family typed is kept after each change (one folder per family, see
    // FamilyKeeper); none (the default) keeps nothing. Set before createWindow().
    void setKeptFolder(const QString& folder);
    FamilyKeeper* keeper() const { return m_keeper; }

    const Storyboard& storyboard() const { return m_storyboard; }
    NavigationController* navigation() const { return m_navigation; }

private:
    void registerScreens();
    // A new entry form with a family document of its own, its intents connected.
    FirstViewController* makeEntryForm();
    void showChart(
        FirstViewController* form, FamilyFilesFlow* files, const std::shared_ptr<FamilyDocument>& document);
    void openFatherSiblings(FirstViewController* form);
    void openMotherSide(FirstViewController* form);
    void showPreview(ViewController* chart, const ChartCapture& capture);
    void goHome(ViewController* from);
    void reportMissingScreen(ViewController* over, const QString& error);

    Storyboard m_storyboard;
    QPointer<NavigationController> m_navigation;
    QPointer<FamilyKeeper> m_keeper;
};
