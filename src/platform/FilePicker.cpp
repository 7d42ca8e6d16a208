/*
 * Supplies the default FilePicker, which opens the shared dialogs in the documents folder, and
 * lets an installed picker take its place.
 */
#include "platform/FilePicker.h"
#include "platform/FileDialogs.h"

#include <QStandardPaths>

namespace {

class SystemFilePicker : public FilePicker {
public:
    QString openFile(QWidget* over, const QString& title, const QString& filter) override
    {
        return FileDialogs::openFile(over, title, startFolder(), filter);
    }

    QString saveFile(
        QWidget* over, const QString& title, const QString& suggestedName, const QString& filter) override
    {
        // The suggested name is joined to the documents folder, so the save dialog opens there
        // with the name filled in.
        return FileDialogs::saveFile(over, title, startFolder() + u'/' + suggestedName, filter);
    }

private:
    static QString startFolder()
    {
        return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    }
};

FilePicker* installed = nullptr;

} // namespace

FilePicker& FilePicker::current()
{
    static SystemFilePicker system;
    // The installed picker is never deleted here. It must outlive its use until
    // setCurrent(nullptr).
    return installed ? *installed : system;
}

void FilePicker::setCurrent(FilePicker* picker)
{
    installed = picker;
}
