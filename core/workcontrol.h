#pragma once

// What scripts, key bindings and panels may ask of the running program: the actions of the
// working-time buttons and the state they leave. The main window serves it; the session
// bus and the command line reach it through platform/.

#include <QString>
#include <functional>

class WorkControl
{
public:
    enum class State { Stopped, Counting, Paused };
    struct Status
    {
        QString user; // the name in the user field
        State state = State::Stopped;
        qint64 todaySeconds = 0; // the user's total of today, whole seconds
    };

    virtual ~WorkControl() = default;
    // Start counting `user`, or the name in the field when `user` is empty; a no-op while that
    // user is already counted. Throws HvError when Start refuses, with the reason.
    virtual void start(const QString& user) = 0;
    // Stop as the Stop button does; throws HvError when the save fails (counting goes on).
    virtual void stop() = 0;
    // Brings the main window to the front, as the tray's restore item does.
    virtual void show() = 0;
    virtual Status status() const = 0;

    // Counting started, stopped or paused, or the day was saved.
    std::function<void()> onStatusChanged;
};

namespace WorkStatus {
// "counting", "stopped" or "paused".
QString stateName(WorkControl::State state);
// The state from its name; false for another text.
bool stateFromName(const QString& name, WorkControl::State* state);
// "H:MM:SS", the hours running past 23.
QString durationText(qint64 seconds);
// One line, the fields separated by tabs: user, state, today's total.
QString text(const WorkControl::Status& status);
// One JSON object: user, state, counting, today (H:MM:SS) and todaySeconds.
QString json(const WorkControl::Status& status);
} // namespace WorkStatus
