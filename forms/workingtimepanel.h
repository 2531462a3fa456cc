#pragma once

#include "core/reminders.h"
#include "core/workingtime.h"

#include <QWidget>
#include <functional>

class FormSet;
class Options;
class QLabel;
class QPushButton;
class QToolButton;
class SoundFilePlayer;
class TCatEdit97;
class StatusLine;
struct Services;

// The main window's working-time panel (pFormHourvane): the user name, Start and Stop, the
// statistics and options buttons and the day's total. It owns the working-time counter,
// shows its state and runs the health reminders that the counter's tick asks for.
class WorkingTimePanel : public QWidget
{
    Q_OBJECT
public:
    WorkingTimePanel(const Services& services, Options& options, SoundFilePlayer& player,
        FormSet& forms, QWidget* parent);
    ~WorkingTimePanel() override;

    // What the frame around the panel does for it.
    // Counting started or ended, or Start became possible or impossible.
    std::function<void()> onWorkStateChanged;
    // A Start began counting (the frame takes the focus away, may hide itself).
    std::function<void()> onStarted;
    // The running total was shown (once a second while counting).
    std::function<void(const QString& text)> onRunningTotal;
    // The work area of the screen that holds the main window: the popup shows there, not on
    // the primary screen.
    std::function<QRect()> ownWorkArea;

    WorkingTimeCounter& counter() { return m_counter; }
    const WorkingTimeCounter& counter() const { return m_counter; }
    QString user() const;
    void setUser(const QString& name);
    // The total that the status line shows.
    QString shownTotal() const;
    bool canStart() const;

    void LoadUserDay();
    void UpdateWorkControls();
    void btStartClick();
    void btStopClick();
    void SaveWorkingTime(bool Force);
    void edUserChange();
    void edUserKeyPress(int key);
    void imSelectUserClick();
    void btStatisticClick();
    void btOptionsClick();
    void CheckReminders();
    void ShowMessagePopup(const QString& Text);
    // A reminder held while another program's window was full screen comes once it may.
    void releaseHeldReminder();
    const ReminderHold& reminderHold() const { return m_reminderHold; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showDayTotal();
    void showRunningTotal(const QString& text);
    void workStarted();
    // Asks an open statistics window to repaint its calendar; its errors are ignored.
    void repaintStatisticGrid();
    // The sound and popup of a reminder.
    void fireReminder(Reminder reminder);

    const Services& m_services;
    Options& m_options;
    SoundFilePlayer& m_soundPlayer;
    FormSet& m_forms;
    WorkingTimeCounter m_counter;
    ReminderHold m_reminderHold;

    QLabel* imSelectUser = nullptr;
    TCatEdit97* edUser = nullptr;
    QToolButton* btStatistic = nullptr;
    QPushButton* btStart = nullptr;
    QPushButton* btStop = nullptr;
    QToolButton* btOptions = nullptr;
    StatusLine* StatusBar1 = nullptr;
};
