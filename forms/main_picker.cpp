// The main window's user picker.

#include "forms/main.h"

#include "controls/catctl97.h"
#include "forms/inputstrings.h"

void TformHourvane::imSelectUserClick()
{
    if (m_counter.WorkRunning())
        return;
    const QString picked
        = picker()->PickString(QStringLiteral("Choose User"), m_counter.slUsers.items(), false);
    // The tray stays usable while the picker is open: a Start from there makes this pick too
    // late, since a new name would take a new counting base and drop the running count.
    if (m_counter.WorkRunning())
        return;
    edUser->setText(picked);
    if (!edUser->text().isEmpty())
        m_counter.slUsers.add(edUser->text());
}
