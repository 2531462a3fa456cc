#pragma once

#include "core/workcontrol.h"

#include <QObject>

class TformHourvane;

// The working-time actions of the main window for callers outside it (the session bus, a
// later start of the program): they run the window's own handlers, so every rule of the
// buttons holds. Until the window's first activation has loaded the log, a Start waits for it.
class MainWindowControl : public QObject, public WorkControl
{
    Q_OBJECT
public:
    explicit MainWindowControl(TformHourvane* window);

    void start(const QString& user) override;
    // Also ends a pause, so that counting does not go on when the screen saver ends.
    void stop() override;
    void show() override;
    Status status() const override;

private:
    void startNow(const QString& user);
    void runPendingStart();

    TformHourvane* m_window;
    bool m_startPending = false;
    QString m_pendingUser;
};
