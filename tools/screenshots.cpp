// Walks through the app as a user would and saves a screenshot of each screen,
// for looking at the app on a machine without a display:
//   kinvora-screenshots OUTPUT_DIR
#include "chart/ui/TreeFrameViewController.h"
#include "entry/ui/FirstViewController.h"
#include "platform/NavigationController.h"
#include "platform/PhoneWindow.h"
#include "platform/TextField.h"
#include "platform/Theme.h"
#include "shell/ui/AppWindow.h"

#include <QApplication>
#include <QDir>
#include <QTimer>

namespace {

// Runs pending events twenty times, so work posted while handling one event also gets done before
// the next step.
void pump()
{
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents();
}

// Waits 400 ms in a local event loop, which keeps animations and timers running, then writes a PNG
// named after the step.
void save(QWidget* window, const QString& dir, const QString& name)
{
    QEventLoop loop;
    QTimer::singleShot(400, &loop, &QEventLoop::quit); // let slides finish
    loop.exec();
    window->grab().save(dir + "/" + name + ".png");
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    Theme::apply();
    // Output goes to the first argument, or to the current directory when none is given; mkpath
    // also creates any missing parent directories.
    const QString dir = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    QDir().mkpath(dir);

    PhoneWindow* window = createAppWindow();
    window->show();
    pump();
    save(window, dir, "01-entry-empty");

    auto* navigation = qobject_cast<NavigationController*>(window->rootViewController());
    auto* form = qobject_cast<FirstViewController*>(navigation->topViewController());
    const QStringList names { "asha rao", "vikram rao", "", "meera rao", "raghav rao", "lata rao" };
    // Fill the record through the form's own handlers, as typing would.
    TextField probe;
    // Setting the tag to the row tells the form which field is being edited; the change call
    // followed by the end-editing call matches one typed entry.
    auto fill = [&](int row, const QString& text) {
        probe.setTag(row);
        form->textFieldShouldChange(&probe, text);
        form->textFieldDidEndEditing(&probe);
    };
    // The empty entry leaves row 2 unfilled.
    for (int row = 0; row < names.size(); ++row)
        if (!names[row].isEmpty())
            fill(row, names[row]);
    fill(6, "kiran");
    form->addSiblingCell();
    fill(7, "dev");
    form->AddMarriedCellWithSender(0);
    fill(9, "nikhil");
    fill(10, "ira");
    form->addChildCell();
    fill(11, "om");
    form->finishpassingWithArray({ { "Suresh", "" }, { "Anil", "", "Anita", "Ravi", "Tara" } });
    form->tableView()->reloadData();
    pump();
    save(window, dir, "02-entry-filled");

    // Validation is expected to push the chart screen, which is then read back as the top view
    // controller.
    form->FormValidation();
    pump();
    save(window, dir, "03-chart");

    auto* chart = qobject_cast<TreeFrameViewController*>(navigation->topViewController());
    chart->didTapOption();
    // Rows and items are picked by index, as taps on the options table and the collection view
    // would pick them.
    chart->didSelectRowAtIndexPath(chart->Hidetable(), { 0, 0 });
    pump();
    save(window, dir, "04-chart-backgrounds");
    chart->didSelectItemAtIndex(chart->collectionView(), 4);
    pump();
    save(window, dir, "05-chart-picture");
    chart->didSelectRowAtIndexPath(chart->Hidetable(), { 0, 1 });
    chart->didSelectItemAtIndex(chart->collectionView(), 11);
    pump();
    save(window, dir, "06-chart-colour");
    chart->didSelectRowAtIndexPath(chart->Hidetable(), { 0, 2 });
    pump();
    save(window, dir, "07-preview");
    // The window is deleted while the QApplication still exists.
    delete window;
    return 0;
}
