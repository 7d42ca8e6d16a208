#pragma once

#include "core/Result.h"

#include <QObject>
#include <QString>
#include <QStringList>

// A part of the app built as a module of its own (the camera, printing) and loaded
// the first time it is wanted, so the window starts without its libraries. Modules
// sit next to the window program, in the build and in an installation alike.
class LazyModule {
public:
    // `name` is the module's file name without ".so", e.g. "kinvora-camera".
    explicit LazyModule(QString name);

    // The module's root object; loaded once, then kept. The failure says which file
    // was looked for where, and why it could not be loaded.
    Result<QObject*> instance();

    // The module's root object as `Interface`, or why it is not one.
    template <class Interface> Result<Interface*> as()
    {
        const Result<QObject*> root = instance();
        if (!root)
            return Failure(root.error());
        if (auto* found = qobject_cast<Interface*>(*root))
            return found;
        return Failure(QStringLiteral("%1 is not the module this program expects").arg(m_name));
    }

    // Where modules are looked for: beside the program, then the build's module folder.
    static QStringList folders();
    // The folder is in the build tree this program was built in.
    static bool isInsideBuild(const QString& folder);
    // Looks only in `folders` from now on, and forgets what was loaded (tests); an
    // empty list restores the usual places.
    static void setFolders(const QStringList& folders);

private:
    QString m_name;
    QObject* m_instance = nullptr;
    quint64 m_foldersGeneration = 0;
};
