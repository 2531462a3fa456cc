#pragma once

// Fakes of the platform services for the tests: they record what the program asked of
// them and answer what the test sets.

#include "core/hverror.h"
#include "core/services.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

// A clock the test moves by hand; wall clock and monotonic reading move together unless
// the test moves one alone (a clock set back, a night in suspend).
class FakeClock : public Clock
{
public:
    explicit FakeClock(const QDateTime& start = QDateTime(QDate(2026, 3, 11), QTime(9, 0)))
        : m_now(start)
    {
    }
    QDateTime now() const override { return m_now; }
    qint64 monotonicMs() const override { return m_monotonic; }

    void advanceMs(qint64 ms)
    {
        m_now = m_now.addMSecs(ms);
        m_monotonic += ms;
    }
    void setWallClock(const QDateTime& now) { m_now = now; }
    void advanceMonotonicOnly(qint64 ms) { m_monotonic += ms; }

private:
    QDateTime m_now;
    qint64 m_monotonic = 1000000;
};

class FakeScreenSaverProbe : public ScreenSaverProbe
{
public:
    bool isRunning() override
    {
        ++calls;
        if (fail)
            throw HvError(QStringLiteral("probe failed"));
        return running;
    }
    bool running = false;
    bool fail = false;
    int calls = 0;
};

// Input idleness on the fake clock: idle since the last input(); no answer while unknown.
class FakeIdleProbe : public IdleProbe
{
public:
    explicit FakeIdleProbe(const Clock* clock = nullptr)
        : m_clock(clock)
    {
    }
    void setClock(const Clock* clock) { m_clock = clock; }
    std::optional<qint64> idleMs() override
    {
        if (!known || !m_clock)
            return std::nullopt;
        return m_clock->monotonicMs() - m_lastInput + m_asleep;
    }
    void input()
    {
        m_lastInput = m_clock ? m_clock->monotonicMs() : 0;
        m_asleep = 0;
    }
    // The system slept: the idle counter ran on, the monotonic clock did not.
    void sleep(qint64 ms) { m_asleep += ms; }
    bool known = true;

private:
    const Clock* m_clock;
    qint64 m_lastInput = 0;
    qint64 m_asleep = 0;
};

class FakeFullScreenWatch : public FullScreenWatch
{
public:
    bool otherWindowFullScreen() override
    {
        ++calls;
        return fullScreen;
    }
    bool fullScreen = false;
    int calls = 0;
};

class FakeSoundPlayer : public SoundPlayer
{
public:
    void play(const QString& fileName) override
    {
        if (!failText.isEmpty())
            throw HvError(failText);
        played.append(fileName);
    }
    void stop() override { ++stops; }

    // Message of the error play() raises; empty plays.
    QString failText;
    QStringList played;
    int stops = 0;
};

class FakeTrayIcon : public TrayIcon
{
public:
    void show() override { visible = true; }
    void hide() override { visible = false; }
    bool isSystemTrayAvailable() const override { return available; }
    void setToolTip(const QString& text) override
    {
        if (text == tip)
            ++tipResets;
        tip = text;
    }
    QString toolTip() const override { return tip; }
    void setAnimated(bool on) override
    {
        if (on && !animated)
            ++animationStarts;
        animated = on;
    }
    bool isAnimated() const override { return animated; }
    void stepFrame() override
    {
        if (animated)
            ++frameSteps;
    }

    bool visible = false;
    bool available = true;
    bool animated = false;
    int animationStarts = 0;
    int frameSteps = 0;
    int tipResets = 0; // setToolTip() calls that gave the tip it already had
    QString tip;
};

class FakeAutoStart : public AutoStart
{
public:
    void setEnabled(bool on, const QString& executablePath) override
    {
        if (fail)
            throw HvError(QStringLiteral("Failed to set data for 'Hourvane'"));
        calls.append(on ? executablePath : QString());
        enabled = on;
    }
    bool enabled = false;
    bool fail = false;
    QStringList calls; // the path for each enable, an empty text for each disable
};

class FakeLogonName : public LogonName
{
public:
    QString logonName() const override { return name; }
    QString name = QStringLiteral("tester");
};

class FakeHelpViewer : public HelpViewer
{
public:
    void showContext(int context) override { contexts.append(context); }
    QList<int> contexts;
};

class FakeShell : public Shell
{
public:
    void openUrl(const QString& address) override { opened.append(address); }
    QStringList opened;
};

class FakeBeeper : public Beeper
{
public:
    void errorSound() override { sounds.append(QStringLiteral("error")); }
    void simpleBeep() override { sounds.append(QStringLiteral("beep")); }
    QStringList sounds;
};
