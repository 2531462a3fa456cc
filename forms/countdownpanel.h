#pragma once

#include "core/countdown.h"

#include <QWidget>
#include <functional>

class FormSet;
class FormStorage;
class QFrame;
class QLabel;
class QPushButton;
class QTimer;
class QToolButton;
class TCatEdit97;
class StatusLine;
struct Services;

// The main window's count-down panel (pFormCountDown): the alarm time or the minutes to count
// down, a comment, Start and Stop and the time left. It owns the count-down and alarm model,
// its timer, and the stored values of its fields.
class CountDownPanel : public QWidget
{
    Q_OBJECT
public:
    CountDownPanel(const Services& services, FormSet& forms, QWidget* parent);
    ~CountDownPanel() override;

    // What the frame around the panel does for it.
    // The count-down started or ended, or Start became possible or impossible.
    std::function<void()> onStateChanged;
    // A running count-down's tick: the time left, for the tray's tip.
    std::function<void(const QString& remaining)> onTick;
    // The time is up: the window comes back.
    std::function<void()> onTimeUp;
    // A tick after the time was up: the panel has to be the one shown.
    std::function<void()> onOverTick;

    CountDown& countDown() { return m_countDown; }
    const CountDown& countDown() const { return m_countDown; }
    bool canStart() const;
    QString comment() const;
    // Stores and restores the comment list, the comment and the three fields.
    void bindStorage(FormStorage& storage);

    void UpdateCountDownControls();
    void btCountDownStartClick();
    void btCountDownStopClick();
    void TimerCountDownTimer();
    void btInputCommentClick();
    void edTimeAlarmHourChange();
    void edTimeAlarmMinuteChange();
    void edTimeCountDownChange();
    // Key handlers return true when they consumed the key.
    bool edTimeAlarmHourKeyPress(int key);
    bool edTimeAlarmMinuteKeyPress(int key);
    bool edTimeCountDownKeyPress(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void showModeFrames();

    FormSet& m_forms;
    CountDown m_countDown;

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
    StatusLine* StatusBar2 = nullptr;
    QTimer* TimerCountDown = nullptr;
    QLabel* edCountDownComment = nullptr; // hidden label holding the comment
};
