#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class QWidget;

// Asks the user for a file to open or a place to save. The app uses the system's
// dialogs; tests install a fake that answers from a queue.
class FilePicker {
public:
    virtual ~FilePicker() = default;
    // The chosen file, or empty when the user cancelled.
    virtual QString openFile(QWidget* over, const QString& title, const QString& filter) = 0;
    virtual QString saveFile(
        QWidget* over, const QString& title, const QString& suggestedName, const QString& filter)
        = 0;

    static FilePicker& current();
    // Replaces the picker (tests); nullptr restores the app's own.
    static void setCurrent(FilePicker* picker);
};
