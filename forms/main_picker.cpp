// The main window's user picker.

#include "forms/main.h"

#include "controls/catctl97.h"
#include "forms/inputstrings.h"

void TformHourvane::imSelectUserClick()
{
    if (WorkRunning)
        return;
    const QString picked = picker()->PickString(QStringLiteral("Choose User"), slUsers.items(), false);
    // The tray stays usable while the picker is open: a Start from there makes this pick too
    // late, since a new name would take a new counting base and drop the running count.
    if (WorkRunning)
        return;
    edUser->setText(picked);
    if (!edUser->text().isEmpty())
        slUsers.add(edUser->text());
}
