// Opening the statistics window from the main window.

#include "forms/forms.h"
#include "forms/main.h"
#include "forms/modal.h"
#include "forms/statistic.h"

#include "controls/catctl97.h"

#include <exception>
#include <memory>

void TformHourvane::btStatisticClick()
{
    // Chosen again from the tray while it is open: one statistics window, brought forward.
    if (formStatistic) {
        formStatistic->raise();
        formStatistic->activateWindow();
        return;
    }
    try {
        SaveWorkingTime(true);
    } catch (const std::exception&) {
        // The window opens with what the time log holds.
    }

    // Owned here rather than by a parent window, so that it is destroyed and formStatistic
    // cleared however the opening ends.
    auto form = std::make_unique<TformStatistic>(services(), &m_counter.sl);
    formStatistic = form.get();
    struct ClearReference
    {
        ~ClearReference() { formStatistic = nullptr; }
    } clearReference;

    form->prepareOpening(m_counter.slUsers.items(), edUser->text());
    execModal(form.get());
}
