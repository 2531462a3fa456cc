#pragma once

#include <QObject>
#include <QString>
#include <functional>
#include <type_traits>

class QMessageBox;

// The program's error display: an error box captioned "Hourvane" with a stop icon and OK;
// the message gets a full stop when its last character sorts after ".". The program goes on.
// Outside a timer's handler the box is modal (execModal: the tray stays usable); inside one
// (TimerErrorScope) it is shown without waiting, see there.
void showErrorBox(const QString& message);

// Tests replace the modal box with a recorder; pass an empty function to restore the box.
// The boxes of timer handlers never wait, so they stay real windows in tests too.
void setErrorBoxHandler(std::function<void(const QString&)> handler);

// Runs an event handler and shows any error that escapes it, so that no exception crosses
// Qt's signal machinery. Returns false when the handler failed.
bool runGuarded(const std::function<void()>& handler);

// Marks the running of a timer's handler, for its lifetime. Qt fires no timer again while
// that timer's handler runs, so a modal box run from inside it would stop the timer until
// the user closed the box. While a scope is active, showErrorBox therefore shows a box that
// does not wait (no nested event loop) and returns at once. Each scope names the source of
// its errors: while the box of a source is open, a further error of that source refreshes
// the box's text instead of opening another one. Scopes nest; the innermost one counts.
class TimerErrorScope
{
public:
    explicit TimerErrorScope(const QString& source);
    ~TimerErrorScope();
    TimerErrorScope(const TimerErrorScope&) = delete;
    TimerErrorScope& operator=(const TimerErrorScope&) = delete;

private:
    QString m_outer;
    bool m_hadOuter;
};

// Connects signal to an event handler that runs guarded (runGuarded): a member function of
// receiver without arguments, or a function object.
template <class Sender, class Signal, class Receiver, class Handler>
QMetaObject::Connection connectGuarded(
    Sender* sender, Signal signal, Receiver* receiver, Handler handler)
{
    return QObject::connect(sender, signal, receiver, [receiver, handler] {
        runGuarded([receiver, &handler] {
            if constexpr (std::is_member_function_pointer_v<Handler>)
                (receiver->*handler)();
            else
                handler();
        });
    });
}

// The sources of the waitless error boxes of the main window's timers (TimerErrorScope): at
// most one box is open for each.
namespace ErrorSource {
inline const QString Save = QStringLiteral("save"); // every save of the tick and of the pause
inline const QString Reminder = QStringLiteral("reminder"); // a reminder's sound
inline const QString Tick = QStringLiteral("TimerHourvane"); // anything else of the tick
inline const QString CountDown = QStringLiteral("TimerCountDown");
}

// Runs a timer's handler inside a TimerErrorScope of source; what escapes it is shown in the
// waitless box of source. Returns false when the handler failed.
bool runGuardedTimer(const QString& source, const std::function<void()>& handler);

// Shows message in the waitless box of source (opened, or refreshed when it is open).
void showTimerErrorBox(const QString& source, const QString& message);

// The open waitless box of source; nullptr when it is closed.
QMessageBox* timerErrorBox(const QString& source);
