#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace FileDialogs {

namespace {
constexpr int narrowWindow = 600;
}

void fitToWindow(QFileDialog& dialog, const QWidget* over)
{
    const QWidget* window = over ? over->window() : nullptr;
    if (!window)
        return;
    // Names only: the detail columns are what gets cut on a narrow window.
    dialog.setViewMode(QFileDialog::List);
    const QRect area = window->geometry();
    // On a phone-wide window the list of places goes too (the "Look in" box has them),
    // so the dialog fits inside the window.
    if (area.width() < narrowWindow) {
        if (auto* places = dialog.findChild<QWidget*>(QStringLiteral("sidebar")))
            places->hide();
    }
    const QSize wanted = dialog.sizeHint().expandedTo(QSize(area.width(), area.height() * 3 / 4));
    const QSize size = wanted.boundedTo(area.size()).expandedTo(dialog.minimumSizeHint());
    dialog.resize(size);
    QRect placed(QPoint(), size);
    placed.moveCenter(area.center());
    dialog.move(placed.topLeft());
}

namespace {

QString ask(QFileDialog& dialog, QWidget* over)
{
    fitToWindow(dialog, over);
    if (dialog.exec() != QDialog::Accepted)
        return {};
    return dialog.selectedFiles().value(0);
}

} // namespace

QString openFile(QWidget* over, const QString& title, const QString& folder, const QString& filter)
{
    QFileDialog dialog(over ? over->window() : nullptr, title, folder, filter);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return ask(dialog, over);
}

QString saveFile(QWidget* over, const QString& title, const QString& suggested, const QString& filter)
{
    QFileDialog dialog(over ? over->window() : nullptr, title, suggested, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    return ask(dialog, over);
}

} // namespace FileDialogs
