#pragma once

#include <QString>

class QFileDialog;
class QWidget;

// The file dialogs of the app, asked over one of its windows. Where the desktop draws
// its own dialog, that one is used; Qt's own dialog is made to fit the window it is
// asked over (a list of names, no wider or taller than the window, centred on it),
// so it never spills over a phone-wide window with cut columns.
namespace FileDialogs {

// The chosen existing file, or empty when the user cancelled.
QString openFile(QWidget* over, const QString& title, const QString& folder, const QString& filter);
// Where to save (`suggested` names a folder and a file), or empty when the user cancelled.
QString saveFile(QWidget* over, const QString& title, const QString& suggested, const QString& filter);

// Fits a dialog of Qt's own to the window of `over` (exposed for tests).
void fitToWindow(QFileDialog& dialog, const QWidget* over);

} // namespace FileDialogs
