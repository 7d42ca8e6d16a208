/*
 * Builds each folder path by appending a fixed subfolder name to Qt's writable per-app local data
 * location; nothing here creates the folder.
 */
#include "platform/AppData.h"

#include <QStandardPaths>

namespace {
QString under(const char* folder)
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + u'/'
        + QLatin1String(folder);
}
} // namespace

QString AppData::logDirectory()
{
    return under("logs");
}

QString AppData::crashReportDirectory()
{
    return under("crash-reports");
}

QString AppData::autosaveDirectory()
{
    return under("autosave");
}
