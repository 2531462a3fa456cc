#include "forms/modal.h"

#include "forms/main.h"

#include <QApplication>
#include <QDialog>
#include <QWindow>

QWidget* mainWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* main = qobject_cast<TformHourvane*>(window))
            return main;
    }
    return nullptr;
}

QWidget* modalOwner(const QWidget* dialog)
{
    QWidget* owner = QApplication::activeModalWidget();
    if (!owner || owner == dialog)
        owner = mainWindow();
    return owner == dialog ? nullptr : owner;
}

int execModal(QDialog* dialog)
{
    QWidget* owner = modalOwner(dialog);
    dialog->setWindowModality(Qt::WindowModal);
    // The transient parent decides what a window-modal dialog blocks: the owner and the
    // owner's own owners. The permanent dialogs have no parent widget; they get it per opening.
    dialog->winId();
    if (owner && owner->window() != dialog && dialog->windowHandle()) {
        owner->window()->winId();
        dialog->windowHandle()->setTransientParent(owner->window()->windowHandle());
    }
    return dialog->exec();
}
