#pragma once

// The main window and its Options dialog on fakes, for the tests that drive the whole window.
// A test class derives from it, calls setUpFixture() from init() and tearDownFixture() from
// cleanup(), and creates the windows once it has stored what its case needs (options, a time
// log, further services).

#include "core/services.h"
#include "forms/countdownpanel.h"
#include "forms/errorbox.h"
#include "forms/formset.h"
#include "forms/inputstrings.h"
#include "forms/main.h"
#include "forms/messg.h"
#include "forms/options.h"
#include "forms/workingtimepanel.h"
#include "tests/forms/findwidget.h"
#include "tests/support/fakes.h"
#include "tests/support/memorysettingsstore.h"

#include <QApplication>
#include <QByteArray>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <memory>

class MainWindowFixture
{
protected:
    // Fresh fakes in a fresh folder; errors are collected in place of the error box.
    void setUpFixture()
    {
        dir = std::make_unique<QTemporaryDir>();
        QVERIFY(dir->isValid());
        saver = FakeScreenSaverProbe();
        tray = FakeTrayIcon();
        logon = FakeLogonName();
        settings = MemorySettingsStore();
        // Most cases watch the window: no auto hide unless a case asks for it.
        setOption(QStringLiteral("cbAutoHide_Checked"), QStringLiteral("False"));
        errors.clear();
        setErrorBoxHandler([this](const QString& text) { errors.append(text); });

        services = Services();
        services.screenSaver = &saver;
        services.tray = &tray;
        services.logon = &logon;
        services.settings = &settings;
        // The time log lives beside the executable.
        services.executablePath = dir->filePath(QStringLiteral("hourvane"));
    }

    void tearDownFixture()
    {
        for (QMessageBox* box : errorBoxes())
            box->close(); // they delete themselves
        options = nullptr;
        popup = nullptr;
        w.reset();
        setErrorBoxHandler({});
        dir.reset();
    }

    // Creates the main window and (unless the main window is to build it at its first use)
    // the Options dialog on a fake clock set at start; the tick timer is stopped so that only
    // the test ticks.
    void create(const QDateTime& start, bool withOptionsDialog = true)
    {
        clock = std::make_unique<FakeClock>(start);
        services.clock = clock.get();
        w = std::make_unique<TformHourvane>(services);
        find<QTimer>("TimerHourvane")->stop();
        if (withOptionsDialog)
            options = w->forms().options();
    }

    // The reminders' popup.
    void createPopup() { popup = w->forms().messagePopup(); }

    // A control of the main window, by its object name.
    template <class T> T* find(const char* name) const { return findWidget<T>(w.get(), name); }
    WorkingTimePanel* work() const { return find<WorkingTimePanel>("pFormHourvane"); }
    CountDownPanel* countDownPanel() const { return find<CountDownPanel>("pFormCountDown"); }

    // Shows the main window and lets its first activation run.
    void startUp()
    {
        w->show();
        QTRY_VERIFY(!w->FirstActivation);
    }

    void setOption(const QString& valueName, const QString& value)
    {
        settings.sections[QStringLiteral("Options")][valueName] = value;
    }
    QString option(const QString& valueName) const
    {
        return settings.sections.value(QStringLiteral("Options")).value(valueName);
    }

    // The open error boxes of the timers' handlers: real windows that do not wait, so they are
    // not replaced by the recorder of `errors`.
    static QList<QMessageBox*> errorBoxes()
    {
        QList<QMessageBox*> boxes;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* box = qobject_cast<QMessageBox*>(widget);
            if (box && box->objectName() == QLatin1String("errorBox") && box->isVisible())
                boxes.append(box);
        }
        return boxes;
    }
    static QStringList errorBoxTexts()
    {
        QStringList texts;
        for (const QMessageBox* box : errorBoxes())
            texts.append(box->text());
        return texts;
    }

    QString logPath() const { return dir->filePath(QStringLiteral("hourvane.txt")); }
    void writeLog(const QByteArray& bytes)
    {
        QFile file(logPath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // Empty when there is no time log.
    QByteArray logBytes() const
    {
        QFile file(logPath());
        if (!file.open(QIODevice::ReadOnly))
            return QByteArray();
        return file.readAll();
    }

    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<FakeClock> clock;
    FakeScreenSaverProbe saver;
    FakeTrayIcon tray;
    FakeLogonName logon;
    MemorySettingsStore settings;
    // Wired to the fakes above by setUpFixture(); a case adds more before create().
    Services services;
    TformOptions* options = nullptr; // the main window's own, once built
    TFormMessage* popup = nullptr;
    std::unique_ptr<TformHourvane> w;
    QStringList errors;
};
