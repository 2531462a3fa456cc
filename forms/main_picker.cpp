// The main window's user picker.

#include "forms/main.h"

#include "controls/catctl97.h"
#include "forms/inputstrings.h"

void TformHourvane::imSelectUserClick()
{
    if (WorkRunning)
        return;
    edUser->setText(PickString(QStringLiteral("Choose User"), slUsers.items(), false));
    if (!edUser->text().isEmpty())
        slUsers.add(edUser->text());
}
