/*
 * Answers which desktop file opens a MIME type by rereading the XDG path variables and the files
 * under them on every call, with nothing cached. The path helpers build ordered search lists, and
 * readGroupEntries pulls one key's semicolon-separated values for each group. isInstalled checks a
 * desktop file ID against the applications folders, and defaultApplication drives all of them.
 */
#include "platform/services/XdgDefaultApplications.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextStream>

namespace {

// Splits a colon-separated path variable and keeps only absolute entries, so "relative:/opt/share"
// gives ["/opt/share"], while an unset or all-relative variable gives the fallback.
QStringList pathList(const char* variable, const QStringList& fallback)
{
    const QString value = qEnvironmentVariable(variable);
    QStringList paths;
    for (const QString& path : value.split(u':', Qt::SkipEmptyParts)) {
        if (QDir::isAbsolutePath(path))
            paths << path;
    }
    return paths.isEmpty() ? fallback : paths;
}

QString homeDir(const char* variable, const QString& underHome)
{
    const QString value = qEnvironmentVariable(variable);
    // An empty or relative value is not absolute, so it falls back to the folder under the home
    // directory.
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + u'/' + underHome;
}

QStringList applicationDirs()
{
    QStringList dirs { homeDir("XDG_DATA_HOME", QStringLiteral(".local/share"))
        + QStringLiteral("/applications") };
    for (const QString& data :
        pathList("XDG_DATA_DIRS", { QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share") }))
        dirs << data + QStringLiteral("/applications");
    return dirs;
}

// The precedence order defaultApplication walks: the user's config file, then each system config
// folder, then the mimeapps.list beside each applications folder.
QStringList mimeappsFiles()
{
    QStringList files { homeDir("XDG_CONFIG_HOME", QStringLiteral(".config"))
        + QStringLiteral("/mimeapps.list") };
    for (const QString& config : pathList("XDG_CONFIG_DIRS", { QStringLiteral("/etc/xdg") }))
        files << config + QStringLiteral("/mimeapps.list");
    for (const QString& applications : applicationDirs())
        files << applications + QStringLiteral("/mimeapps.list");
    return files;
}

// The entries of one key in each group of a desktop-entry style file.
QHash<QString, QStringList> readGroupEntries(const QString& fileName, const QString& key)
{
    QHash<QString, QStringList> entries;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return entries;
    QTextStream in(&file);
    QString group;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        if (line.startsWith(u'[') && line.endsWith(u']')) {
            group = line.mid(1, line.size() - 2);
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        // Skips lines with no '=' or one at the start, comments, and keys other than the one asked
        // for; a key line before any group header lands under the empty group name.
        if (equals <= 0 || line.startsWith(u'#') || line.left(equals).trimmed() != key)
            continue;
        for (const QString& entry : line.mid(equals + 1).split(u';', Qt::SkipEmptyParts))
            entries[group] << entry.trimmed();
    }
    return entries;
}

bool isInstalled(const QString& desktopFile)
{
    // Only a bare desktop file ID can count: a path, or a name without ".desktop", is never
    // installed.
    if (!desktopFile.endsWith(QLatin1String(".desktop")) || desktopFile.contains(u'/'))
        return false;
    // "kde-foo.desktop" may live at "kde/foo.desktop".
    for (const QString& dir : applicationDirs()) {
        if (QFile::exists(dir + u'/' + desktopFile))
            return true;
        // Each try turns just one dash into a slash, so "a-b-c.desktop" is looked for as
        // "a/b-c.desktop" and then as "a-b/c.desktop".
        for (qsizetype dash = desktopFile.indexOf(u'-'); dash > 0;
             dash = desktopFile.indexOf(u'-', dash + 1)) {
            QString candidate = desktopFile;
            candidate[dash] = u'/';
            if (QFile::exists(dir + u'/' + candidate))
                return true;
        }
    }
    return false;
}

} // namespace

namespace XdgDefaultApplications {

QString defaultApplication(const QString& mimeType)
{
    QSet<QString> removed;
    QStringList added;
    for (const QString& file : mimeappsFiles()) {
        const QHash<QString, QStringList> groups = readGroupEntries(file, mimeType);
        // A default returns at once unless a higher file removed it or it is not installed, so an
        // installed default in any file beats added associations from every file, even files above
        // it.
        for (const QString& desktopFile : groups.value(QStringLiteral("Default Applications"))) {
            if (!removed.contains(desktopFile) && isInstalled(desktopFile))
                return desktopFile;
        }
        // Removals only hide associations from files of lower precedence.
        for (const QString& desktopFile : groups.value(QStringLiteral("Added Associations"))) {
            if (!removed.contains(desktopFile))
                added << desktopFile;
        }
        for (const QString& desktopFile : groups.value(QStringLiteral("Removed Associations")))
            removed.insert(desktopFile);
    }
    // Added associations are tried only after every file's defaults came up empty, in file order.
    for (const QString& desktopFile : added) {
        if (isInstalled(desktopFile))
            return desktopFile;
    }
    for (const QString& dir : applicationDirs()) {
        const QHash<QString, QStringList> cache
            = readGroupEntries(dir + QStringLiteral("/mimeinfo.cache"), mimeType);
        for (const QString& desktopFile : cache.value(QStringLiteral("MIME Cache"))) {
            if (!removed.contains(desktopFile) && isInstalled(desktopFile))
                return desktopFile;
        }
    }
    return {};
}

} // namespace XdgDefaultApplications
