#include "platform/LazyModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPluginLoader>

namespace {

QStringList installedFolders;
quint64 foldersGeneration = 1;

} // namespace

LazyModule::LazyModule(QString name)
    : m_name(std::move(name))
{
}

bool LazyModule::isInsideBuild(const QString& folder)
{
    const QString root = QDir(QStringLiteral(KINVORA_BUILD_ROOT)).canonicalPath();
    const QString canonical = QDir(folder).canonicalPath();
    return !root.isEmpty() && (canonical == root || canonical.startsWith(root + u'/'));
}

QStringList LazyModule::folders()
{
    if (!installedFolders.isEmpty())
        return installedFolders;
    // Tests run from their own folder; the build keeps its modules beside the window
    // program. Only programs inside the build look there: an installed program never
    // loads code from a folder named at build time, which may be anyone's by now.
    const QString programFolder = QCoreApplication::applicationDirPath();
    QStringList found { programFolder };
    if (isInsideBuild(programFolder))
        found.append(QStringLiteral(KINVORA_BUILD_MODULE_DIR));
    found.removeDuplicates();
    return found;
}

void LazyModule::setFolders(const QStringList& folders)
{
    installedFolders = folders;
    ++foldersGeneration;
}

Result<QObject*> LazyModule::instance()
{
    if (m_instance && m_foldersGeneration == foldersGeneration)
        return m_instance;
    m_instance = nullptr;
    m_foldersGeneration = foldersGeneration;
    const QString fileName = m_name + QStringLiteral(".so");
    QStringList tried;
    for (const QString& folder : folders()) {
        const QString path = QDir(folder).filePath(fileName);
        if (!QFileInfo::exists(path)) {
            tried.append(QDir::toNativeSeparators(path));
            continue;
        }
        // Never unloaded: the screens it made may outlive any one caller.
        QPluginLoader loader(path);
        if (QObject* root = loader.instance()) {
            m_instance = root;
            return root;
        }
        return Failure(loader.errorString());
    }
    return Failure(
        QStringLiteral("%1 was not found (looked for %2)").arg(fileName, tried.join(QStringLiteral(", "))));
}
