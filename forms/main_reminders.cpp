// The main window's health reminders and message popup.

#include "forms/main.h"

#include "core/localetexts.h"
#include "core/reminders.h"
#include "forms/filenameedit.h"
#include "forms/forms.h"
#include "forms/messg.h"
#include "forms/options.h"
#include "forms/spinedit.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

void TformHourvane::CheckReminders()
{
    TformOptions* options = formOptions;
    if (!options)
        return;
    // No reminder while the user edits options that are not applied yet.
    if (options->isVisible() && options->btApply->isEnabled())
        return;

    ReminderOptions o;
    o.remindEvery = options->cbRemindEvery->isChecked();
    o.everyMinutes = options->edRemindEvery->value();
    o.remindDone = options->cbRemindDone->isChecked();
    o.doneHours = options->edRemindDone->value();
    o.doneAgain = options->cbRemindDoneAgain->isChecked();
    o.againMinutes = options->edRemindDoneAgain->value();

    QString sound;
    QString message;
    switch (hv::reminderToFire(RunningTotal(), SecondsSinceSave, o)) {
    case Reminder::None:
        return;
    case Reminder::Break:
        sound = options->edRemindEverySound->text();
        message = options->edRemindEveryMessage->text();
        break;
    case Reminder::DailyLimit:
        sound = options->edRemindDoneSound->text();
        message = options->edRemindDoneMessage->text();
        break;
    }
    // A sound that cannot be played throws: the popup of this reminder is then not shown.
    options->PlaySoundFile(sound);
    if (!message.isEmpty())
        ShowMessagePopup(message);
}

void TformHourvane::ShowMessagePopup(const QString& Text)
{
    if (!FormMessage)
        return;
    const QDateTime now = services().clock->now();
    const QString caption = QStringLiteral("Hourvane ") + hv::timeText(hv::toDateTime(now));
    QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    FormMessage->ShowMessage(Text, caption, area);
}
