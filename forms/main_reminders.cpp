// The main window's health reminders and message popup.

#include "forms/main.h"

#include "core/localetexts.h"
#include "core/reminders.h"
#include "forms/forms.h"
#include "forms/messg.h"
#include "forms/options.h"

#include <QGuiApplication>
#include <QScreen>

void TformHourvane::CheckReminders()
{
    // No reminder while the user edits options that are not applied yet.
    if (formOptions && formOptions->holdsUnappliedChanges())
        return;

    QString sound;
    QString message;
    switch (hv::reminderToFire(
        m_counter.RunningTotal(), m_counter.SecondsSinceSave(), m_options.reminders())) {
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
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    messagePopup()->ShowMessage(Text, caption, area);
}
