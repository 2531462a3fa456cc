#pragma once

// Tests reach a window's controls by their object names, as the accessibility tree and a
// user's tools do, not through the window's members.

#include <QObject>
#include <QString>
#include <QtGlobal>

template <class T> T* findWidget(const QObject* root, const char* name)
{
    T* found = root->findChild<T*>(QLatin1String(name));
    if (!found)
        qFatal("%s has no %s named %s", qPrintable(root->objectName()),
            T::staticMetaObject.className(), name);
    return found;
}
