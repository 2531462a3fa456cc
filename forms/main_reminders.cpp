// The main window's health reminders and message popup.

#include "forms/main.h"

#include "core/localetexts.h"
#include "core/reminders.h"
#include "forms/forms.h"
#include "forms/messg.h"
#include "forms/options.h"

void TformHourvane::CheckReminders()
{
    // No reminder while the user edits options that are not applied yet.
    if (formOptions && formOptions->holdsUnappliedChanges())
        return;

    const Reminder due
        = m_reminderHold.due(hv::reminderToFire(m_counter.RunningTotal(),
                                 m_counter.SecondsSinceSave(), m_options.reminders()),
            m_options.value(Option::cbHoldInFullScreen));
    fireReminder(due);
}

void TformHourvane::releaseHeldReminder()
{
    // Asks the desktop only while a reminder waits; counting may have stopped meanwhile (no
    // input during a film is an idle pause), the reminder still comes.
    fireReminder(m_reminderHold.release(m_options.value(Option::cbHoldInFullScreen)));
}

void TformHourvane::fireReminder(Reminder reminder)
{
    QString sound;
    QString message;
    switch (reminder) {
    case Reminder::None:
        return;
    case Reminder::Break:
        sound = m_options.value(Option::edRemindEverySound);
        message = m_options.value(Option::edRemindEveryMessage);
        break;
    case Reminder::DailyLimit:
        sound = m_options.value(Option::edRemindDoneSound);
        message = m_options.value(Option::edRemindDoneMessage);
        break;
    }
    // A sound that cannot be played throws: the popup of this reminder is then not shown.
    m_soundPlayer.play(sound);
    if (!message.isEmpty())
        ShowMessagePopup(message);
}

void TformHourvane::ShowMessagePopup(const QString& Text)
{
    const QDateTime now = services().clock->now();
    const QString caption = QStringLiteral("Hourvane ") + hv::timeText(hv::toDateTime(now));
    messagePopup()->ShowMessage(Text, caption, ownWorkArea());
}

QRect TformHourvane::ownWorkArea() const
{
    // Hidden in the tray, the window keeps the place it had, and so its screen.
    return workAreaAt(geometry().center());
}
