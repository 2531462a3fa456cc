#pragma once

// The main window: the hub of the program. Its operations are split over several files by
// subject: main.cpp (start-up, frame, header, tray, working-time counting),
// main_countdown.cpp (the count-down and alarm service), main_reminders.cpp (health
// reminders and the message popup), main_statistic.cpp (opening the statistics window).

#include "core/countdown.h"
#include "core/datetime.h"
#include "core/options.h"
#include "core/services.h"
#include "core/timelog.h"
#include "core/workingtime.h"

#include <QWidget>
#include <memory>

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QToolButton;
class TCatEdit97;
class TStatusBar;
class TformOptions;
class TformInputStrings;
class TFormMessage;
class FormStorage;

// The sources of the waitless error boxes of the main window's timers (TimerErrorScope): at
// most one box is open for each.
namespace ErrorSource {
inline const QString Save = QStringLiteral("save"); // every save of the tick and of the pause
inline const QString Reminder = QStringLiteral("reminder"); // a reminder's sound
inline const QString Tick = QStringLiteral("TimerHourvane"); // anything else of the tick
inline const QString CountDown = QStringLiteral("TimerCountDown");
}

class TformHourvane : public QWidget
{
    Q_OBJECT
public:
    explicit TformHourvane(const Services& services, QWidget* parent = nullptr);
    ~TformHourvane() override;

    // --- Start-up and form set ---------------------------------------------------------
    void FormCreate();
    void FormActivate();
    void HideApplicationWindow();
    // The close check: saves the day's total; closing is always allowed. A total that cannot
    // be saved goes to the recovery file, the error to standard error.
    bool FormCloseQuery();
    bool FirstActivation = true;

    // --- Frame, header and tray ----------------------------------------------------------
    void SelectService(int n);
    void UpdateTrayAnimation();
    void mnCloseClick();
    void mnRestoreClick();
    void mnHideClick();
    void btOptionsClick();
    void btSelectServiceClick();
    void mnServiceHourvaneClick();
    void mnServiceCountDownClick();
    void mnStartClick();
    void pHeaderMouseDown(QWidget* control, const QPoint& pos);
    void pHeaderMouseMove(QWidget* control, const QPoint& pos);
    void pHeaderMouseUp(QWidget* control, const QPoint& pos);
    int DragX = -1;
    int DragY = -1;

    QFrame* pForm = nullptr;
    QFrame* pHeader = nullptr;
    QToolButton* btSelectService = nullptr;
    QLabel* lServiceCaption = nullptr;
    QToolButton* btMinimize = nullptr;
    QToolButton* btClose = nullptr;
    QPushButton* Button1 = nullptr;
    TrayIcon* RxTray = nullptr;
    QMenu* popMainMenu = nullptr;
    QAction* mnRestore = nullptr;
    QAction* mnHide = nullptr;
    QAction* N1 = nullptr;
    QMenu* Hourvane1 = nullptr;
    QAction* mnStart = nullptr;
    QAction* mnStop = nullptr;
    QAction* N3 = nullptr;
    QAction* mnStatistic = nullptr;
    QAction* mnOptions = nullptr;
    QMenu* CountDown1 = nullptr;
    QAction* mnCountDownStart = nullptr;
    QAction* mnCountDownStop = nullptr;
    QAction* N2 = nullptr;
    QAction* mnClose = nullptr;
    QMenu* popSelectService = nullptr;
    QAction* mnServiceHourvane = nullptr;
    QAction* mnServiceCountDown = nullptr;

    // --- Time log and working-time counting ----------------------------------------------
    void LoadUserDay();
    void UpdateWorkControls();
    void btStartClick();
    void btStopClick();
    void SaveWorkingTime(bool Force);
    void TimerHourvaneTimer();
    bool IsScreenSaverRunning();
    void edUserChange();
    void edUserKeyPress(int key);
    void imSelectUserClick();
    // The working-time counter: its state (WorkRunning, BaseTotal, SecondsSinceSave, ...),
    // the time log `sl` and the known users `slUsers`. The handlers above forward to it.
    WorkingTimeCounter& counter() { return m_counter; }
    const WorkingTimeCounter& counter() const { return m_counter; }

    QWidget* pFormHourvane = nullptr;
    QLabel* imSelectUser = nullptr;
    TCatEdit97* edUser = nullptr;
    QToolButton* btStatistic = nullptr;
    QPushButton* btStart = nullptr;
    QPushButton* btStop = nullptr;
    QToolButton* btOptions = nullptr;
    TStatusBar* StatusBar1 = nullptr;
    QTimer* TimerHourvane = nullptr;

    // --- Health reminders and the message popup -------------------------------------------
    void CheckReminders();
    void ShowMessagePopup(const QString& Text);
    // A reminder held while another program's window was full screen comes once it may.
    void releaseHeldReminder();
    const ReminderHold& reminderHold() const { return m_reminderHold; }

    // --- Statistics -----------------------------------------------------------------------
    void btStatisticClick();

    // --- Count-down and alarm ---------------------------------------------------------------
    void UpdateCountDownControls();
    void btCountDownStartClick();
    void btCountDownStopClick();
    void mnCountDownStartClick();
    void TimerCountDownTimer();
    void btInputCommentClick();
    void edTimeAlarmHourChange();
    void edTimeAlarmMinuteChange();
    void edTimeCountDownChange();
    // Key handlers return true when they consumed the key.
    bool edTimeAlarmHourKeyPress(int key);
    bool edTimeAlarmMinuteKeyPress(int key);
    bool edTimeCountDownKeyPress(int key);

    // The count-down and alarm (running, its end, the comment list).
    CountDown& countDown() { return m_countDown; }

    QWidget* pFormCountDown = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    TCatEdit97* edTimeAlarmHour = nullptr;
    QLabel* Label1 = nullptr;
    TCatEdit97* edTimeAlarmMinute = nullptr;
    QFrame* BevelMode1 = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    TCatEdit97* edTimeCountDown = nullptr;
    QFrame* BevelMode2 = nullptr;
    QToolButton* btInputComment = nullptr;
    QPushButton* btCountDownStart = nullptr;
    QPushButton* btCountDownStop = nullptr;
    TStatusBar* StatusBar2 = nullptr;
    QTimer* TimerCountDown = nullptr;
    QLabel* edCountDownComment = nullptr; // hidden label holding the comment

    // --- Settings -------------------------------------------------------------------------
    std::unique_ptr<FormStorage> storage; // the main-window storage
    // The options that counting and reminders read, and their storage. The Options dialog
    // edits them; it is built at its first opening (optionsDialog()).
    Options& options() { return m_options; }
    OptionsStorage& optionsStorage() { return *m_optionsStorage; }
    // The reminders' sound player, shared with the Options dialog's Play and Stop.
    SoundFilePlayer& soundPlayer() { return m_soundPlayer; }
    // The windows that the first paint does not need, built at their first use and kept
    // (hidden between uses) until the main window goes: the Options dialog (formOptions),
    // the string picker (formInputStrings) and the message popup (FormMessage).
    TformOptions* optionsDialog();
    TformInputStrings* picker();
    TFormMessage* messagePopup();

    const Services& services() const { return m_services; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Built by main_countdown.cpp: the count-down panel's controls and their connections.
    void buildCountDownPanel();

    Services m_services;

    // --- Shell details (main.cpp) -----------------------------------------------------------
public:
    // The time log beside the executable where that folder is writable, otherwise in the
    // user's data folder (created on demand).
    static QString timeLogPathFor(const QString& executablePath);
    // Sets the tray tip: the text up to its first "|", at most 63 characters.
    void setTrayTip(const QString& text);

Q_SIGNALS:
    // The main window has closed: the program ends.
    void mainWindowClosed();
    // The first activation has loaded the log and the user's day: actions from outside the
    // window may run.
    void firstActivationDone();

private:
    void buildUi();
    void bindStorage();
    // The work area of the screen under a window centre (that of the window's screen when
    // the point is on none).
    QRect workAreaAt(const QPoint& windowCentre) const;
    // Moves the window into the nearest work area unless it lies wholly inside one.
    void keepWithinReach();
    // Asks an open statistics window to repaint its calendar; its errors are ignored.
    void repaintStatisticGrid();
    // What the counter's hooks show and do.
    void showDayTotal();
    void showRunningTotal(const QString& text);
    void workStarted();
    // The sound and popup of a reminder.
    void fireReminder(Reminder reminder);
    // The work area of the screen that holds the main window: the popup and the picker show
    // there, not on the primary screen.
    QRect ownWorkArea() const;
    // An error met while closing: to standard error, as nobody may be kept waiting then.
    static void closeError(const QString& message);
    Options m_options;
    std::unique_ptr<OptionsStorage> m_optionsStorage;
    SoundFilePlayer m_soundPlayer;
    CountDown m_countDown;
    WorkingTimeCounter m_counter;
    ReminderHold m_reminderHold;
    std::unique_ptr<TformOptions> m_optionsDialog;
    std::unique_ptr<TformInputStrings> m_picker;
    std::unique_ptr<TFormMessage> m_popup;
    QWidget* m_dragControl = nullptr;
    bool m_closeHandled = false;
};
