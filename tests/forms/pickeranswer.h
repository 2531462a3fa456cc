#pragma once

// Answers the picker dialog while it runs modally, for the tests that drive it.

#include "forms/inputstrings.h"

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <functional>

using Script = std::function<void(TformInputStrings&)>;

// Runs the script on the dialog once the event loop turns, if the dialog is then the active
// modal window. A script that leaves the dialog open has it cancelled, so that a failing check
// never hangs the test. Call it just before the call that opens the dialog.
inline void answerPicker(QObject* context, TformInputStrings* dialog, const Script& script,
    bool& scriptRan, bool& leftOpen)
{
    scriptRan = false;
    leftOpen = false;
    QTimer::singleShot(0, context, [dialog, script, &scriptRan, &leftOpen] {
        if (QApplication::activeModalWidget() == dialog) {
            scriptRan = true;
            script(*dialog);
        }
        if (dialog->isVisible()) {
            leftOpen = true;
            dialog->reject();
        }
    });
}
