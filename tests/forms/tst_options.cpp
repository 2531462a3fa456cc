/*
 * Drives the options dialog through its own widgets and checks what reaches the options object,
 * the settings store, the sound player and the auto-start entry. Each test builds a Fixture of
 * fakes, then a TformOptions on top of its services, storage and player. Tests that need the modal
 * state go through whileOpen; those about focus and keys show the dialog with showActive or show
 * instead. Edits reach the options at once, while the store changes only on Apply or OK, and many
 * of the checks turn on that difference.
 */
#include "controls/spinedit.h"
#include "controls/statusline.h"
#include "core/hverror.h"
#include "core/options.h"
#include "core/settings.h"
#include "forms/errorbox.h"
#include "forms/filenameedit.h"
#include "forms/options.h"
#include "tests/forms/languages.h"
#include "tests/support/fakes.h"
#include "tests/support/memorysettingsstore.h"
#include "translations/languages.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// Everything a dialog needs, with fakes in place of the system. The member order matters: storage
// and player are built from the fakes and options above them, and members are destroyed in reverse
// order, so they go first. A test must declare its Fixture before the dialog for the same reason.
struct Fixture
{
    FakeClock clock;
    FakeSoundPlayer sound;
    MemorySettingsStore store;
    FakeAutoStart autoStart;
    FakeShell shell;
    FakeBeeper beeper;
    QStringList errors;
    // What the dialog edits and plays through.
    Options options;
    std::unique_ptr<OptionsStorage> storage;
    std::unique_ptr<SoundFilePlayer> player;

    Fixture()
    {
        // Error texts are collected instead of shown, since a real error box would stop the test
        // waiting for a click. The handler holds `this`, so the destructor has to take it out
        // again; otherwise an error in a later test would write into a dead fixture.
        setErrorBoxHandler([this](const QString& text) { errors.append(text); });
        storage = std::make_unique<OptionsStorage>(options, services());
        player = std::make_unique<SoundFilePlayer>(&sound);
    }
    ~Fixture() { setErrorBoxHandler({}); }

    // Each call fills a new Services with pointers to the same fakes, so the dialog and the
    // storage see one store and one auto-start entry. The pointers are good only as long as the
    // fixture lives.
    Services services()
    {
        Services s;
        s.clock = &clock;
        s.sound = &sound;
        s.settings = &store;
        s.autoStart = &autoStart;
        s.shell = &shell;
        s.beeper = &beeper;
        // The path that turning auto-start on must hand over; okWithNothingChangedWritesEverything
        // compares against it.
        s.executablePath = QStringLiteral("/opt/hourvane/Hourvane");
        return s;
    }
};

// Opens the dialog modally and runs `inside` while it is open; the dialog is cancelled
// afterwards if `inside` left it open.
void whileOpen(TformOptions& dlg, const std::function<void()>& inside)
{
    bool ran = false;
    // The timer is set before opening because OpenDialog does not return until the dialog closes;
    // the zero delay fires inside its event loop. A QVERIFY that fails within `inside` returns
    // from `inside` alone, so the reject below still runs and the test can't hang on an open
    // dialog. Capturing locals by reference works because they outlive that loop.
    QTimer::singleShot(0, &dlg, [&] {
        ran = true;
        inside();
        if (dlg.isVisible())
            dlg.reject();
    });
    dlg.OpenDialog();
    // Without this, a dialog that returned at once would skip the checks in `inside` and the test
    // would pass having checked nothing.
    QVERIFY(ran);
}

// Lets the enabling tests walk the controls by index: valid indexes give a control and the first
// one past the end gives null, which ends their for loops. A control added to the dialog is
// covered by those tests only once it is listed here.
QWidget* allControls(TformOptions& d, int i)
{
    QWidget* all[] = { d.cbAutoStart, d.cbAutoStartTimer, d.cbPauseScreenSaver, d.cbAutoHide,
        d.edSaveTime, d.cbRemindEvery, d.edRemindEvery, d.edRemindEveryMessage,
        d.edRemindEverySound, d.cbRemindDone, d.edRemindDone, d.cbRemindDoneAgain,
        d.edRemindDoneAgain, d.edRemindDoneMessage, d.edRemindDoneSound, d.btPlay, d.btStop,
        d.btPlay1, d.btStop1, d.cbPauseIdle, d.edPauseIdle, d.cbHoldInFullScreen };
    return i < int(std::size(all)) ? all[i] : nullptr;
}

QString shownPage(TformOptions& d) { return d.Notebook->currentWidget()->objectName(); }

// The control that has the focus, as the dialog names it: a spin field for its inner edit,
// "<field>/browse" for a file field's browse button.
QString focusedControl()
{
    // No focus gives an empty name. The parent is tried first because the focus inside a spin
    // field or on a browse button sits on an inner widget, while the tests speak of the field: the
    // edit inside edSaveTime reads as "edSaveTime", the button inside edRemindEverySound as
    // "edRemindEverySound/browse".
    const QWidget* f = QApplication::focusWidget();
    if (!f)
        return QString();
    const QWidget* parent = f->parentWidget();
    if (qobject_cast<const SpinEdit*>(parent))
        return parent->objectName();
    if (f->objectName() == QLatin1String("browse") && parent)
        return parent->objectName() + QStringLiteral("/browse");
    return f->objectName();
}

// Shows the dialog without a modal loop and without OpenDialog, so the page chosen here stays and
// Apply is not disabled. The wait is needed because Qt reports a focus widget only in the active
// window. If it fails, only this helper returns; the calling test goes on with its failure already
// recorded.
void showActive(TformOptions& dlg, int page)
{
    dlg.ListView->setCurrentRow(page);
    dlg.show();
    dlg.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dlg));
}

// Types real keys, so the field's own filtering and range rules run, which setValue would pass by.
// Selecting the text first makes the keys replace the old value: 45 typed over 30 gives 45, not
// 3045 or 4530. The field must be on the current page to take the focus.
void typeInto(SpinEdit* spin, const QString& text)
{
    spin->setFocus();
    spin->lineEdit()->selectAll();
    QTest::keyClicks(spin->lineEdit(), text);
}

} // namespace

class TestOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void listShowsPageAndCaption_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Hourvane") << 0 << "General"
                                  << "Hourvane";
        QTest::newRow("Health Alarm") << 1 << "Shedule"
                                      << "Health Alarm";
        QTest::newRow("About") << 2 << "About"
                               << "About";
    }
    void listShowsPageAndCaption()
    {
        QFETCH(int, row);
        QFETCH(QString, page);
        QFETCH(QString, caption);
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        // Goes to a different row first, since choosing the current row again signals no change
        // and the handler would not run. Row 0 starts from 2 and row 2 from 0; for row 1 the
        // formula gives 1 itself, so 0 is used.
        dlg.ListView->setCurrentRow(2 - row == row ? 0 : 2 - row);
        dlg.ListView->setCurrentRow(row);
        QCOMPARE(shownPage(dlg), page);
        QCOMPARE(dlg.StatusBar->panelText(0), caption);
    }

    void openingShowsGeneralWithApplyDisabled()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        // Leaves the dialog on the last page with Apply enabled, so that the opening has something
        // to reset. Page, caption and Apply go back to their starting state, but the edited text
        // has to survive.
        dlg.ListView->setCurrentRow(2);
        dlg.edRemindEveryMessage->setText(QStringLiteral("edited"));
        QVERIFY(dlg.btApply->isEnabled());
        whileOpen(dlg, [&] {
            QVERIFY(dlg.isVisible());
            QVERIFY(dlg.isModal());
            QCOMPARE(dlg.windowTitle(), QStringLiteral("Options"));
            QCOMPARE(shownPage(dlg), QStringLiteral("General"));
            QCOMPARE(dlg.StatusBar->panelText(0), QStringLiteral("Hourvane"));
            QVERIFY(!dlg.btApply->isEnabled());
            QCOMPARE(dlg.edRemindEveryMessage->text(), QStringLiteral("edited"));
        });
        QVERIFY(!dlg.isVisible());
    }

    // Opening it again while it is open (the tray menu) leaves the edits, the page and
    // Apply as they are, and raises no error.
    void openingWhileOpenKeepsEdits()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        whileOpen(dlg, [&] {
            dlg.ListView->setCurrentRow(1);
            dlg.edRemindDoneMessage->setText(QStringLiteral("stop now"));
            QVERIFY(dlg.btApply->isEnabled());
            // The second call has to return at once. If it started another modal loop, the checks
            // below would wait for that loop to end, and if it ran the opening steps again, the
            // page would jump to General and Apply would be disabled.
            dlg.OpenDialog();
            QVERIFY(dlg.isVisible());
            QVERIFY(dlg.btApply->isEnabled());
            QCOMPARE(shownPage(dlg), QStringLiteral("Shedule"));
            QCOMPARE(dlg.edRemindDoneMessage->text(), QStringLiteral("stop now"));
        });
        QVERIFY(fx.errors.isEmpty());
    }

    void everyControlEnabledBeforeTheFirstChange()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        // The unchecked box is the point here: its interval field is still enabled, as the rules
        // are applied by the change handler and not when the dialog is built.
        QVERIFY(!dlg.cbRemindDoneAgain->isChecked());
        for (int i = 0; QWidget* w = allControls(dlg, i); ++i)
            QVERIFY2(w->isEnabled(), qPrintable(w->objectName()));
        // The first change brings the rules in: the repeat interval follows its check box.
        dlg.cbAutoHide->click();
        QVERIFY(!dlg.edRemindDoneAgain->isEnabled());
        QVERIFY(dlg.btApply->isEnabled());
    }

    void enablingRules_data()
    {
        // A row lists the check boxes to click, in order, and the controls that must be disabled
        // afterwards. At the start cbRemindEvery and cbRemindDone are checked and
        // cbRemindDoneAgain is not, so one click turns the first two off and the third on. That is
        // why edRemindDoneAgain appears in each row that leaves the repeat off, even where the
        // clicks have nothing to do with it.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<QStringList>("disabled");
        const QStringList breakFields { "edRemindEvery", "edRemindEveryMessage",
            "edRemindEverySound" };
        // The repeat check box belongs to the limit's fields, so turning the limit off disables
        // both it and its interval, whether or not the repeat is checked.
        const QStringList limitFields { "edRemindDone", "edRemindDoneMessage", "edRemindDoneSound",
            "cbRemindDoneAgain", "edRemindDoneAgain" };
        QTest::newRow("break off")
            << QStringList { "cbRemindEvery" } << breakFields + QStringList { "edRemindDoneAgain" };
        QTest::newRow("break off and on") << QStringList { "cbRemindEvery", "cbRemindEvery" }
                                          << QStringList { "edRemindDoneAgain" };
        QTest::newRow("limit off") << QStringList { "cbRemindDone" } << limitFields;
        QTest::newRow("limit off and on") << QStringList { "cbRemindDone", "cbRemindDone" }
                                          << QStringList { "edRemindDoneAgain" };
        QTest::newRow("repeat on") << QStringList { "cbRemindDoneAgain" } << QStringList {};
        QTest::newRow("repeat on and off") << QStringList { "cbRemindDoneAgain",
            "cbRemindDoneAgain" } << QStringList { "edRemindDoneAgain" };
        QTest::newRow("repeat on, limit off")
            << QStringList { "cbRemindDoneAgain", "cbRemindDone" } << limitFields;
        // Two clicks bring the limit back, and as the repeat kept its check mark meanwhile, its
        // interval comes back as well, leaving nothing disabled but the idle minutes that the test
        // adds.
        QTest::newRow("repeat on, limit off and on") << QStringList { "cbRemindDoneAgain",
            "cbRemindDone", "cbRemindDone" } << QStringList {};
        QTest::newRow("both off") << QStringList { "cbRemindEvery", "cbRemindDone" }
                                  << breakFields + limitFields;
        QTest::newRow("idle pause on")
            << QStringList { "cbPauseIdle" } << QStringList { "edRemindDoneAgain" };
        QTest::newRow("idle pause on and off")
            << QStringList { "cbPauseIdle", "cbPauseIdle" } << QStringList { "edRemindDoneAgain" };
        QTest::newRow("hold on") << QStringList { "cbHoldInFullScreen" }
                                 << QStringList { "edRemindDoneAgain" };
    }
    void enablingRules()
    {
        QFETCH(QStringList, clicks);
        QFETCH(QStringList, disabled);
        // The idle minutes follow their check box, which is off by default.
        if (clicks.count(QStringLiteral("cbPauseIdle")) % 2 == 0)
            disabled << QStringLiteral("edPauseIdle");
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        for (const QString& name : clicks)
            dlg.findChild<QCheckBox*>(name)->click();
        QVERIFY(dlg.btApply->isEnabled());
        // The test works both ways: a listed control must be disabled and an unlisted one enabled,
        // so a rule that disables too much fails just like one that disables too little.
        for (int i = 0; QWidget* w = allControls(dlg, i); ++i)
            QVERIFY2(
                w->isEnabled() != disabled.contains(w->objectName()), qPrintable(w->objectName()));
    }

    void repeatKeepsItsStateWhileDisabled()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        // The repeat is turned on before the limit is turned off, because a disabled check box
        // ignores click().
        dlg.cbRemindDoneAgain->click();
        dlg.cbRemindDone->click();
        QVERIFY(!dlg.cbRemindDoneAgain->isEnabled());
        QVERIFY(dlg.cbRemindDoneAgain->isChecked());
    }

    void restoreRunsTheChangeHandler()
    {
        Fixture fx;
        // Puts values into the store by hand, under the names and in the text form that the
        // storage reads. 700 is above the field's maximum of 600, so the restore must bring it
        // into range as well.
        fx.store.sections[Settings::sectionOptions][QStringLiteral("cbRemindEvery_Checked")]
            = QStringLiteral("False");
        fx.store.sections[Settings::sectionOptions][QStringLiteral("edRemindEvery_Value")]
            = QStringLiteral("700");
        // The dialog exists before the restore here, so the restored values arrive as changes:
        // they run the enabling rules and enable Apply, just as edits by the user would.
        // builtAfterTheRestore covers the opposite order.
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        dlg.RestoreOptions();
        QVERIFY(!dlg.cbRemindEvery->isChecked());
        QCOMPARE(dlg.edRemindEvery->value(), 600);
        QVERIFY(!dlg.edRemindEvery->isEnabled());
        QVERIFY(!dlg.edRemindDoneAgain->isEnabled());
        QVERIFY(dlg.btApply->isEnabled());
    }

    // Every edit is in the options object at once, before any Apply, and stays after Cancel.
    void editsGoIntoTheOptionsAtOnce()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        whileOpen(dlg, [&] {
            dlg.edRemindEveryMessage->setText(QStringLiteral("Stretch"));
            QCOMPARE(fx.options.value(Option::edRemindEveryMessage), QStringLiteral("Stretch"));
            dlg.cbAutoHide->click();
            QVERIFY(!fx.options.value(Option::cbAutoHide));
            // The break interval is on the second page, and a field on a hidden page can't take
            // the focus that typeInto gives it.
            dlg.ListView->setCurrentRow(1);
            typeInto(dlg.edRemindEvery, QStringLiteral("700"));
            // Out of range while typed; the options object holds the value in range.
            QCOMPARE(fx.options.value(Option::edRemindEvery), 600);
            dlg.Button2->click();
        });
        // Cancel takes nothing back: the edit stays in effect for this run, while the store has
        // not been written to at all.
        QCOMPARE(fx.options.value(Option::edRemindEveryMessage), QStringLiteral("Stretch"));
        QCOMPARE(fx.store.writeCount, 0);
    }

    // The dialog is built at its first opening, after the options were restored: it shows the
    // restored values, and the enabling rules hold as the restore's changes made them.
    void builtAfterTheRestore_data()
    {
        QTest::addColumn<QString>("stored"); // cbRemindEvery_Checked; empty: nothing stored
        QTest::addColumn<bool>("rulesHold");
        // What counts is whether the restore changed an option, not whether something was stored.
        // "False" differs from the starting value and so brings the rules in; "True" equals it,
        // changes nothing, and leaves the dialog as if the store were empty.
        QTest::newRow("nothing stored") << QString() << false;
        QTest::newRow("break reminder off") << QStringLiteral("False") << true;
        QTest::newRow("stored as the default") << QStringLiteral("True") << false;
    }
    void builtAfterTheRestore()
    {
        QFETCH(QString, stored);
        QFETCH(bool, rulesHold);
        Fixture fx;
        if (!stored.isEmpty())
            fx.store.sections[Settings::sectionOptions][QStringLiteral("cbRemindEvery_Checked")]
                = stored;
        // Must come before the dialog is built. The dialog then can't have seen the changes as
        // they happened and has to learn from the storage or the options that the rules already
        // hold.
        fx.storage->RestoreStorage();
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        QCOMPARE(dlg.cbRemindEvery->isChecked(), stored != QStringLiteral("False"));
        QCOMPARE(dlg.edRemindEvery->isEnabled(), stored != QStringLiteral("False"));
        // The repeat interval follows its (unchecked) check box only once the rules hold.
        QCOMPARE(dlg.edRemindDoneAgain->isEnabled(), !rulesHold);
    }

    void startValuesFollowTheSettingsTable()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        // Literal numbers on purpose: reading them from the settings table would compare the table
        // with itself and let a changed default pass unnoticed.
        QCOMPARE(dlg.edRemindEvery->value(), 30);
        QCOMPARE(dlg.edRemindEvery->singleStep(), 5);
        QCOMPARE(dlg.edRemindEvery->maximum(), 600);
        QCOMPARE(dlg.edSaveTime->value(), 5);
        QCOMPARE(dlg.edSaveTime->maximum(), 10000);
        QCOMPARE(dlg.edRemindDone->value(), 6);
        QCOMPARE(dlg.edRemindDone->maximum(), 24);
        QCOMPARE(dlg.edRemindDoneAgain->value(), 10);
        QVERIFY(dlg.cbAutoStart->isChecked());
        QVERIFY(!dlg.cbAutoStartTimer->isChecked());
        QVERIFY(dlg.cbPauseScreenSaver->isChecked());
        QVERIFY(dlg.cbAutoHide->isChecked());
        QCOMPARE(dlg.edRemindDoneMessage->text(),
            QStringLiteral("You have worked enough. Take a rest for today"));
    }

    void typedIntervalBroughtIntoRangeOnLeaving_data()
    {
        QTest::addColumn<QString>("typed");
        // Two things are followed: the number that value() gives while the text is still being
        // edited, and the text once the focus has left. For 700 the value is already 600 during
        // the typing, and the text must read "600" afterwards. With "1x2y" the letters never
        // count, which leaves 12.
        QTest::addColumn<int>("whileEditing");
        QTest::addColumn<QString>("afterLeaving");
        QTest::newRow("0 becomes 1") << "0" << 1 << "1";
        QTest::newRow("700 becomes 600") << "700" << 600 << "600";
        QTest::newRow("in range stays") << "45" << 45 << "45";
        QTest::newRow("letters are dropped") << "1x2y" << 12 << "12";
        QTest::newRow("a lone sign reads as the minimum") << "-" << 1 << "1";
        QTest::newRow("negative becomes 1") << "-5" << 1 << "1";
    }
    void typedIntervalBroughtIntoRangeOnLeaving()
    {
        QFETCH(QString, typed);
        QFETCH(int, whileEditing);
        QFETCH(QString, afterLeaving);
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        // The page has to be current and the window active, or the field would get no real focus
        // and could not lose it later, and losing it is what brings the text into range.
        dlg.ListView->setCurrentRow(1);
        dlg.show();
        dlg.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&dlg));
        typeInto(dlg.edRemindEvery, typed);
        // Makes sure the value below is read while the field is still being edited.
        QVERIFY(dlg.edRemindEvery->lineEdit()->hasFocus());
        QCOMPARE(dlg.edRemindEvery->value(), whileEditing);
        // Any other field on the same page would do; the focus only has to leave the spin field.
        // The text may change at that moment, but the value must be the same as before.
        dlg.edRemindEveryMessage->setFocus();
        QCOMPARE(dlg.edRemindEvery->text(), afterLeaving);
        QCOMPARE(dlg.edRemindEvery->value(), whileEditing);
        dlg.hide();
    }

    void stepping_data()
    {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        // The step is 5 and the result is held within 1 to 600. Down from 5 would be 0 and becomes
        // 1; up from 598 would be 603 and becomes 600. Values are not rounded to multiples of the
        // step, so up from 1 gives 6 and not 5.
        QTest::newRow("down from 5 gives 1") << 5 << int(Qt::Key_Down) << 1;
        QTest::newRow("up from 1 gives 6") << 1 << int(Qt::Key_Up) << 6;
        QTest::newRow("up from 600 stays") << 600 << int(Qt::Key_Up) << 600;
        QTest::newRow("up from 598 stops at 600") << 598 << int(Qt::Key_Up) << 600;
        QTest::newRow("down from 30 gives 25") << 30 << int(Qt::Key_Down) << 25;
        QTest::newRow("down from 1 stays") << 1 << int(Qt::Key_Down) << 1;
    }
    void stepping()
    {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        dlg.edRemindEvery->setValue(start);
        QTest::keyClick(dlg.edRemindEvery->lineEdit(), Qt::Key(key));
        QCOMPARE(dlg.edRemindEvery->value(), expected);
        // The buttons step the same way.
        dlg.edRemindEvery->setValue(start);
        auto* button = dlg.edRemindEvery->findChild<QToolButton*>(
            key == Qt::Key_Up ? QStringLiteral("up") : QStringLiteral("down"));
        QVERIFY(button);
        button->click();
        QCOMPARE(dlg.edRemindEvery->value(), expected);
    }

    void cancelKeepsEditsUnsaved()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        whileOpen(dlg, [&] {
            dlg.edRemindEveryMessage->setText(QStringLiteral("Stretch"));
            dlg.cbRemindEvery->click();
            dlg.Button2->click();
        });
        // The same dialog object is used again for the next opening, so the edits are still in its
        // widgets after Cancel. Neither the store nor the auto-start entry may have been touched.
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(dlg.edRemindEveryMessage->text(), QStringLiteral("Stretch"));
        QVERIFY(!dlg.cbRemindEvery->isChecked());
        QCOMPARE(fx.store.writeCount, 0);
        QVERIFY(fx.autoStart.calls.isEmpty());
        // Shown again at the next opening, with Apply disabled.
        whileOpen(dlg, [&] {
            QCOMPARE(dlg.edRemindEveryMessage->text(), QStringLiteral("Stretch"));
            QVERIFY(!dlg.btApply->isEnabled());
        });
    }

    void okWithNothingChangedWritesEverything()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        whileOpen(dlg, [&] {
            // OK has to save even while Apply is disabled, so it can't rely on Apply's state to
            // decide whether there is something to write.
            QVERIFY(!dlg.btApply->isEnabled());
            dlg.Button1->click();
        });
        QVERIFY(fx.errors.isEmpty());
        QVERIFY(!dlg.isVisible());
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        // value() returns a copy of the section, kept alive by the reference, so it has to be
        // taken after the dialog has done its writing.
        const auto& section = fx.store.sections.value(Settings::sectionOptions);
        QStringList expectedNames;
        // The names come from the settings table, so a new option is expected here without a
        // change to the test. Comparing the whole sorted lists catches both an option that was not
        // written and a name that should not be there.
        for (const SettingDef& def : settingsOf(StorageId::Options))
            expectedNames.append(def.valueName());
        QStringList names = section.keys();
        names.sort();
        expectedNames.sort();
        QCOMPARE(names, expectedNames);
        QCOMPARE(section.value(QStringLiteral("cbAutoStart_Checked")), QStringLiteral("True"));
        QCOMPARE(section.value(QStringLiteral("edRemindEvery_Value")), QStringLiteral("30"));
        QCOMPARE(section.value(QStringLiteral("edRemindEverySound_Text")), QString());
        QCOMPARE(section.value(QStringLiteral("edRemindEveryMessage_Text")),
            QStringLiteral("Take a break for 5 minutes"));
        // Auto-start is on by default, so a save hands over the program's path, and does so
        // exactly once.
        QCOMPARE(fx.autoStart.calls, QStringList { QStringLiteral("/opt/hourvane/Hourvane") });
    }

    void applyThenCancelKeepsTheAppliedValues()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        whileOpen(dlg, [&] {
            // One click turns auto-start off, which Apply passes on as a single call with an empty
            // path. The list compared below would also show a second call made by Cancel.
            dlg.cbAutoStart->click();
            dlg.edSaveTime->setValue(12);
            dlg.btApply->click();
            QVERIFY(!dlg.btApply->isEnabled());
            dlg.Button2->click();
        });
        const auto& section = fx.store.sections.value(Settings::sectionOptions);
        QCOMPARE(section.value(QStringLiteral("cbAutoStart_Checked")), QStringLiteral("False"));
        QCOMPARE(section.value(QStringLiteral("edSaveTime_Value")), QStringLiteral("12"));
        QCOMPARE(fx.autoStart.calls, QStringList { QString() });
        QVERIFY(!fx.autoStart.enabled);
        QCOMPARE(dlg.edSaveTime->value(), 12);
    }

    // The idle pause and the full-screen hold: edited into the options at once, stored by
    // Apply, kept unstored by Cancel, shown again from the store after a restart.
    void idleAndFullScreenOptionsStore()
    {
        Fixture fx;
        {
            TformOptions dlg(fx.services(), *fx.storage, *fx.player);
            QCOMPARE(dlg.edPauseIdle->value(), 5);
            QCOMPARE(dlg.edPauseIdle->minimum(), 1);
            QCOMPARE(dlg.edPauseIdle->maximum(), 600);
            QVERIFY(!dlg.cbPauseIdle->isChecked());
            QVERIFY(!dlg.cbHoldInFullScreen->isChecked());
            whileOpen(dlg, [&] {
                // The check box comes first: this click brings the enabling rules in, and with the
                // box off the minutes field would be disabled and unable to take the typed text.
                dlg.cbPauseIdle->click();
                typeInto(dlg.edPauseIdle, QStringLiteral("12"));
                QVERIFY(fx.options.value(Option::cbPauseIdle));
                QCOMPARE(fx.options.value(Option::edPauseIdle), 12);
                dlg.ListView->setCurrentRow(1);
                dlg.cbHoldInFullScreen->click();
                QVERIFY(fx.options.value(Option::cbHoldInFullScreen));
                QVERIFY(dlg.btApply->isEnabled());
                dlg.btApply->click();
                QVERIFY(!dlg.btApply->isEnabled());
                // Changed after Apply, then cancelled: in effect, not stored.
                dlg.ListView->setCurrentRow(0);
                // Sets the options and the store apart: the options take 600, the typed 700
                // brought into range, while the store keeps the 12 that Apply wrote. The checks
                // after the block look for both numbers.
                typeInto(dlg.edPauseIdle, QStringLiteral("700"));
                QCOMPARE(fx.options.value(Option::edPauseIdle), 600);
                dlg.Button2->click();
            });
            QCOMPARE(fx.options.value(Option::edPauseIdle), 600);
        }
        const auto& section = fx.store.sections.value(Settings::sectionOptions);
        QCOMPARE(section.value(QStringLiteral("cbPauseIdle_Checked")), QStringLiteral("True"));
        QCOMPARE(section.value(QStringLiteral("edPauseIdle_Value")), QStringLiteral("12"));
        QCOMPARE(
            section.value(QStringLiteral("cbHoldInFullScreen_Checked")), QStringLiteral("True"));
        // The next run restores what was stored.
        Options restored;
        // A new Options object is used because the fixture's own still holds 600; a 12 found here
        // can only have come from the store.
        OptionsStorage storage(restored, fx.services());
        storage.RestoreStorage();
        QVERIFY(restored.value(Option::cbPauseIdle));
        QCOMPARE(restored.value(Option::edPauseIdle), 12);
        QVERIFY(restored.value(Option::cbHoldInFullScreen));
    }

    // A screen reader hears what each spin field and sound button is for, not its value: the
    // spin fields named after the captions around them, Play and Stop after their reminder.
    void accessibleNames_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("description");
        // A spin field's name runs through the captions on both sides of it, so "Remind me to
        // break every" and "minutes" are read as one sentence. The two Play buttons share a name,
        // as do the two Stop buttons, so their description has to say which reminder they belong
        // to.
        QTest::newRow("save interval") << "edSaveTime"
                                       << "Auto save statistic every min."
                                       << "";
        QTest::newRow("idle minutes") << "edPauseIdle"
                                      << "Pause when idle for minutes"
                                      << "";
        QTest::newRow("break step") << "edRemindEvery"
                                    << "Remind me to break every minutes"
                                    << "";
        QTest::newRow("daily limit") << "edRemindDone"
                                     << "Remind me not to work more than hours per day"
                                     << "";
        QTest::newRow("repeat step") << "edRemindDoneAgain"
                                     << "If more, display warning every minutes"
                                     << "";
        QTest::newRow("break sound play") << "btPlay"
                                          << "Play"
                                          << "Remind me to break every";
        QTest::newRow("break sound stop") << "btStop"
                                          << "Stop"
                                          << "Remind me to break every";
        QTest::newRow("limit sound play") << "btPlay1"
                                          << "Play"
                                          << "Remind me not to work more than";
        QTest::newRow("limit sound stop") << "btStop1"
                                          << "Stop"
                                          << "Remind me not to work more than";
        QTest::newRow("page list") << "ListView"
                                   << "Pages"
                                   << "";
        QTest::newRow("about text") << "Memo1"
                                    << "About"
                                    << "";
    }
    void accessibleNames()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QFETCH(QString, description);
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        auto* widget = dlg.findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->accessibleName(), name);
        QCOMPARE(widget->accessibleDescription(), description);
        // The captions before the message and sound fields are their buddies.
        const QList<QPair<QLabel*, QWidget*>> buddies { { dlg.Label1, dlg.edSaveTime },
            { dlg.Label16, dlg.edRemindEveryMessage }, { dlg.Label17, dlg.edRemindEverySound },
            { dlg.Label12, dlg.edRemindDoneMessage }, { dlg.Label14, dlg.edRemindDoneSound } };
        // Being a buddy is also what lets a caption's mnemonic move the focus to its field, which
        // altMnemonicMovesFocus relies on.
        for (const auto& [label, field] : buddies)
            QCOMPARE(label->buddy(), field);
        // The browse buttons are made inside the file fields and have the same name in both, so
        // here too the description has to tell them apart.
        for (auto* sound : { dlg.edRemindEverySound, dlg.edRemindDoneSound }) {
            auto* browse = sound->findChild<QToolButton*>(QStringLiteral("browse"));
            QVERIFY(browse);
            QCOMPARE(browse->accessibleName(), QStringLiteral("Find file..."));
            QCOMPARE(browse->accessibleDescription(),
                sound == dlg.edRemindEverySound
                    ? QStringLiteral("Remind me to break every")
                    : QStringLiteral("Remind me not to work more than"));
        }
    }

    // Tab walks each page's controls in reading order between the page list and the buttons,
    // the sounds' browse, Play and Stop included, and Shift+Tab walks back the same way.
    void tabOrder_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("chain");
        // The page list closes the chain because Tab from the last button has to wrap round to
        // where the walk began. This end part is the same on each page.
        const QStringList buttons { "Button1", "Button2", "btApply", "ListView" };
        QTest::newRow("Hourvane") << 0
                                  << QStringList { "ListView", "cbAutoStart", "cbAutoStartTimer",
                                         "cbPauseScreenSaver", "cbAutoHide", "edSaveTime",
                                         "cbPauseIdle", "edPauseIdle" }
                + buttons;
        // edRemindDoneAgain is in the chain although its check box is off: nothing has been
        // changed yet, so the enabling rules are not in force. Once disabled it would be skipped
        // by Tab.
        QTest::newRow("Health Alarm")
            << 1
            << QStringList { "ListView", "cbRemindEvery", "edRemindEvery", "edRemindEveryMessage",
                   "edRemindEverySound", "edRemindEverySound/browse", "btPlay", "btStop",
                   "cbHoldInFullScreen", "cbRemindDone", "edRemindDone", "cbRemindDoneAgain",
                   "edRemindDoneAgain", "edRemindDoneMessage", "edRemindDoneSound",
                   "edRemindDoneSound/browse", "btPlay1", "btStop1" }
                + buttons;
        QTest::newRow("About") << 2 << QStringList { "ListView", "Label4", "Label3" } + buttons;
    }
    void tabOrder()
    {
        QFETCH(int, page);
        QFETCH(QStringList, chain);
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        showActive(dlg, page);
        dlg.ListView->setFocus();
        QStringList walked { focusedControl() };
        // The starting control is already recorded, so there is one key press fewer than there are
        // names: 11 for the first page's 12. The focus widget is asked for again at each step, as
        // the key must go to the control that has the focus now.
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            walked << focusedControl();
        }
        QCOMPARE(walked, chain);
        // The forward walk ended on the page list, so the way back starts there. Prepending turns
        // the backward walk round, and the result can be compared with the same chain.
        QStringList back { focusedControl() };
        for (int i = 1; i < chain.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            back.prepend(focusedControl());
        }
        QCOMPARE(back, chain);
        dlg.hide();
    }

    // Every captioned control and button has a mnemonic of its own in every shipped language.
    void mnemonicsUniquePerLanguage_data() { addLanguageRows(); }
    void mnemonicsUniquePerLanguage()
    {
        QFETCH(QString, language);
        // The language needs to be in force only while the dialog is built. It is dropped before
        // the checks, which shows that the dialog took its texts when it was built and keeps them.
        auto texts = std::make_unique<LanguageScope>(language);
        QVERIFY(texts->loaded(language));
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        texts.reset();
        // Guards against a silent fallback: with untranslated texts the mnemonics could be unique
        // and the test would pass without having looked at the language. The row with an empty
        // name is the one that keeps the built-in texts.
        if (!language.isEmpty())
            QVERIFY(dlg.Button2->text() != QStringLiteral("&Cancel"));
        // Gathers the buttons and check boxes that have a text and the labels that have a buddy,
        // as these are where a mnemonic can do something. Comparing them with a fixed list makes a
        // new caption fail here until it is added. Both lists are sorted, so the order in which
        // the widgets were created plays no part.
        QStringList captioned;
        for (const QAbstractButton* b : dlg.findChildren<QAbstractButton*>())
            if (!b->text().isEmpty())
                captioned << b->objectName();
        for (const QLabel* l : dlg.findChildren<QLabel*>())
            if (l->buddy())
                captioned << l->objectName();
        captioned.sort();
        QStringList expected { "Button1", "Button2", "btApply", "cbAutoStart", "cbAutoStartTimer",
            "cbPauseScreenSaver", "cbAutoHide", "cbPauseIdle", "cbRemindEvery",
            "cbHoldInFullScreen", "cbRemindDone", "cbRemindDoneAgain", "Label1", "Label16",
            "Label17", "Label12", "Label14" };
        expected.sort();
        QCOMPARE(captioned, expected);
        // The faults come back as texts, and an empty list means there are none; they are joined
        // so that a failure shows them together.
        const QStringList faults = mnemonicFaults(&dlg);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    }

    // Alt and a caption's letter moves the focus to its control; a check box also toggles.
    void altMnemonicMovesFocus_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("control");
        // The letters belong to the built-in texts, as no language is loaded here. The rows cover
        // both kinds of caption: for a field the letter is on its label and the focus goes to the
        // buddy, for a check box it is on the box itself.
        QTest::newRow("save interval") << 0 << int(Qt::Key_V) << "edSaveTime";
        QTest::newRow("idle pause") << 0 << int(Qt::Key_I) << "cbPauseIdle";
        QTest::newRow("break message") << 1 << int(Qt::Key_W) << "edRemindEveryMessage";
        QTest::newRow("limit sound") << 1 << int(Qt::Key_N) << "edRemindDoneSound";
        QTest::newRow("limit repeat") << 1 << int(Qt::Key_D) << "cbRemindDoneAgain";
    }
    void altMnemonicMovesFocus()
    {
        QFETCH(int, page);
        QFETCH(int, key);
        QFETCH(QString, control);
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        showActive(dlg, page);
        dlg.ListView->setFocus();
        // Null when the control is a field, and then only the focus is checked. The old state has
        // to be read before the key, because the key changes it.
        auto* box = dlg.findChild<QCheckBox*>(control);
        const bool wasChecked = box && box->isChecked();
        QTest::keyClick(&dlg, Qt::Key(key), Qt::AltModifier);
        // Both checks retry, because the effect of a mnemonic may come only after the event loop
        // has run: Qt presses a button by its shortcut with a short animation and toggles it at
        // the end.
        QTRY_COMPARE(focusedControl(), control);
        if (box)
            QTRY_COMPARE(box->isChecked(), !wasChecked);
        dlg.hide();
    }

    void enterPressesOkEscapeCancels()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        whileOpen(dlg, [&] {
            // The keys are sent to the edit inside a spin field, so the field must let Escape and
            // Enter through to the dialog and not keep them for itself.
            dlg.edSaveTime->setFocus();
            QTest::keyClick(dlg.edSaveTime->lineEdit(), Qt::Key_Escape);
        });
        QCOMPARE(dlg.result(), int(QDialog::Rejected));
        QCOMPARE(fx.store.writeCount, 0);
        whileOpen(dlg, [&] {
            dlg.ListView->setCurrentRow(1);
            dlg.edRemindEvery->setFocus();
            typeInto(dlg.edRemindEvery, QStringLiteral("45"));
            // The focus never leaves the field before OK is pressed, so the typed 45 has to count
            // without the correction that comes with leaving.
            QTest::keyClick(dlg.edRemindEvery->lineEdit(), Qt::Key_Return);
        });
        QCOMPARE(dlg.result(), int(QDialog::Accepted));
        QCOMPARE(fx.store.sections.value(Settings::sectionOptions)
                     .value(QStringLiteral("edRemindEvery_Value")),
            QStringLiteral("45"));
    }

    void failedApplyKeepsApplyEnabled_data()
    {
        QTest::addColumn<QString>("failingName");
        QTest::addColumn<bool>("autoStartFails");
        QTest::addColumn<QString>("error");
        // The two rows fail at different stages of a save: writing an option, and setting the
        // auto-start entry. The error names the value that could not be written, or the program's
        // entry for auto-start.
        QTest::newRow("a stored option")
            << "edSaveTime_Value" << false << "Failed to set data for 'edSaveTime_Value'";
        QTest::newRow("the auto-start entry") << "" << true << "Failed to set data for 'Hourvane'";
    }
    void failedApplyKeepsApplyEnabled()
    {
        QFETCH(QString, failingName);
        QFETCH(bool, autoStartFails);
        QFETCH(QString, error);
        Fixture fx;
        if (!failingName.isEmpty())
            fx.store.failingNames.insert(failingName);
        fx.autoStart.fail = autoStartFails;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        dlg.cbAutoHide->click();
        dlg.btApply->click();
        // Exactly one message is expected. The save stops at a failed option, which is why the
        // auto-start entry must not have been touched in that case, and Apply stays enabled so
        // that the user can try again.
        QCOMPARE(fx.errors, QStringList { error });
        QVERIFY(dlg.btApply->isEnabled());
        if (!autoStartFails)
            QVERIFY(fx.autoStart.calls.isEmpty());
        // OK fails the same way and leaves the dialog open with its edits.
        fx.errors.clear();
        // Opening disables Apply, so the edit inside is needed to show it enabled after the failed
        // OK. OK must not close the dialog here; whileOpen cancels it afterwards.
        whileOpen(dlg, [&] {
            dlg.edRemindDoneMessage->setText(QStringLiteral("enough"));
            dlg.Button1->click();
            QVERIFY(dlg.isVisible());
            QCOMPARE(fx.errors, QStringList { error });
            QVERIFY(dlg.btApply->isEnabled());
        });
        QCOMPARE(dlg.edRemindDoneMessage->text(), QStringLiteral("enough"));
    }

    void playButtonsPlayTheirOwnSound()
    {
        Fixture fx;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The blank in the folder name gives a reason for the quotes around the second path.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("my sounds")));
        const QString breakSound = dir.filePath(QStringLiteral("break.wav"));
        const QString limitSound = dir.filePath(QStringLiteral("my sounds/limit.wav"));
        // The files are empty; they need only exist, as the fake player just records the names it
        // is given.
        for (const QString& path : { breakSound, limitSound }) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        dlg.edRemindEverySound->setText(breakSound);
        // The quotes are part of the field's text but must not reach the player, which is expected
        // to get the bare path.
        dlg.edRemindDoneSound->setText(QLatin1Char('"') + limitSound + QLatin1Char('"'));
        dlg.btStop->click(); // nothing given to the player yet
        QCOMPARE(fx.sound.stops, 0);
        // The second reminder's sound is played first, so buttons wired to the wrong field would
        // show up in the recorded order. Starting the other sound adds no stop: the count is 1
        // only after btStop1.
        dlg.btPlay1->click();
        QCOMPARE(fx.sound.played, QStringList { limitSound });
        dlg.btPlay->click();
        QCOMPARE(fx.sound.played, (QStringList { limitSound, breakSound }));
        dlg.btStop1->click();
        QCOMPARE(fx.sound.stops, 1);
        QVERIFY(fx.errors.isEmpty());
    }

    void playSoundFileRules_data()
    {
        QTest::addColumn<QString>("setting"); // "%1" stands for the existing file's path
        QTest::addColumn<bool>("plays");
        // One quote is taken off at each end, whether or not the other end has one, and what
        // remains must name an existing file. Two quotes at the start leave one in the name, so no
        // such file is found; a lone quote leaves nothing. "%2" stands for the folder that holds
        // the file, and a folder does not count as a file.
        QTest::newRow("plain path") << "%1" << true;
        QTest::newRow("path in quotes") << "\"%1\"" << true;
        QTest::newRow("leading quote only") << "\"%1" << true;
        QTest::newRow("trailing quote only") << "%1\"" << true;
        QTest::newRow("lone quote") << "\"" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("missing file") << "%1.missing" << false;
        QTest::newRow("a folder") << "\"%2\"" << false;
        QTest::newRow("two quotes at the start") << "\"\"%1\"" << false;
    }
    void playSoundFileRules()
    {
        QFETCH(QString, setting);
        QFETCH(bool, plays);
        Fixture fx;
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("a folder"));
        // Both the folder and the file have a blank in their names, so the rows without quotes
        // also show that a path is not cut at a blank.
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/ding dong.wav");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        const QString text = QString(setting)
                                 .replace(QStringLiteral("%1"), path)
                                 .replace(QStringLiteral("%2"), folder);
        dlg.PlaySoundFile(text);
        QCOMPARE(fx.sound.played, plays ? QStringList { path } : QStringList {});
        // Stop reaches the player only once a file name was given to it.
        dlg.btStopClick();
        QCOMPARE(fx.sound.stops, plays ? 1 : 0);
    }

    void unplayableSoundIsReported()
    {
        Fixture fx;
        // Makes the fake player refuse the sound with this text. The file itself exists, so the
        // failure comes from the player and not from the check for a missing file.
        fx.sound.failText = QStringLiteral("'noise.wav' is not a wave file");
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("noise.wav"));
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        // Called directly, PlaySoundFile lets the error out to its caller. Through the button it
        // ends up in the error box instead, with a full stop added to the text, as the check after
        // the click shows.
        QVERIFY_THROWS_EXCEPTION(HvError, dlg.PlaySoundFile(path));
        dlg.edRemindEverySound->setText(path);
        dlg.btPlay->click();
        QCOMPARE(fx.errors, QStringList { QStringLiteral("'noise.wav' is not a wave file.") });
        // The name was given to the player, so Stop reaches it.
        dlg.btStop->click();
        QCOMPARE(fx.sound.stops, 1);
    }

    void browsePutsBlanksInQuotes_data()
    {
        QTest::addColumn<QString>("picked");
        QTest::addColumn<QString>("field");
        // Quotes are added only where the path has a blank and is not quoted already, so a picked
        // path is never quoted twice. An empty pick means the user cancelled, and the old text has
        // to stay.
        QTest::newRow("blank quoted") << "/home/u/my sounds/ding.wav"
                                      << "\"/home/u/my sounds/ding.wav\"";
        QTest::newRow("no blank, no quotes") << "/home/u/ding.wav"
                                             << "/home/u/ding.wav";
        QTest::newRow("already quoted") << "\"/home/u/a b.wav\""
                                        << "\"/home/u/a b.wav\"";
        QTest::newRow("cancelled keeps the field") << ""
                                                   << "old.wav";
    }
    void browsePutsBlanksInQuotes()
    {
        QFETCH(QString, picked);
        QFETCH(QString, field);
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        dlg.edRemindEverySound->setText(QStringLiteral("old.wav"));
        // Replaces the file dialog, so that the click gets its answer at once and no window opens.
        // The lambda refers to the local `picked`, which lives as long as the test does.
        dlg.edRemindEverySound->pickFile = [&](const QString&, const QString&) { return picked; };
        dlg.edRemindEverySound->browseButton()->click();
        QCOMPARE(dlg.edRemindEverySound->text(), field);
        QVERIFY(dlg.btApply->isEnabled());
    }

    void browseStartsAtTheFieldsFile_data()
    {
        QTest::addColumn<QString>("text"); // "%1" stands for an existing folder
        QTest::addColumn<QString>("startName");
        QTest::addColumn<QString>("startDir");
        // The first word of the field is taken as the file name, and quotes keep a name with
        // blanks together: from "%1/a b.wav" -x only the quoted part is used. The folder is passed
        // on only if it exists; for a missing one the name is still given but the start folder is
        // empty.
        QTest::newRow("quoted name with a blank") << "\"%1/a b.wav\" -x"
                                                  << "%1/a b.wav"
                                                  << "%1";
        QTest::newRow("first word") << "%1/a.wav b"
                                    << "%1/a.wav"
                                    << "%1";
        QTest::newRow("missing folder") << "/no/such/folder/a.wav"
                                        << "/no/such/folder/a.wav"
                                        << "";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void browseStartsAtTheFieldsFile()
    {
        QFETCH(QString, text);
        QFETCH(QString, startName);
        QFETCH(QString, startDir);
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("sounds"));
        QVERIFY(QDir().mkpath(folder));
        TFilenameEdit edit;
        edit.setText(QString(text).replace(QStringLiteral("%1"), folder));
        QString gotName;
        QString gotDir;
        // Records what the field asks for and then answers like a cancelled dialog, so the field's
        // text is left alone.
        edit.pickFile = [&](const QString& name, const QString& dirName) {
            gotName = name;
            gotDir = dirName;
            return QString();
        };
        edit.browse();
        QCOMPARE(gotName, QString(startName).replace(QStringLiteral("%1"), folder));
        QCOMPARE(gotDir, QString(startDir).replace(QStringLiteral("%1"), folder));
    }

    void browseDialogTakesOnlyExistingFiles()
    {
        TFilenameEdit edit;
        // Starts with a mode other than the expected one, so the comparison below can't pass by
        // accident if the dialog was never looked at.
        QFileDialog::FileMode mode = QFileDialog::AnyFile;
        bool asked = false;
        // browse() blocks while the real dialog is open, so the timer has to be set first and does
        // its work from inside the dialog's event loop. It must close the dialog, or browse()
        // would not return; `asked` tells whether one was found.
        QTimer::singleShot(0, [&] {
            if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
                asked = true;
                mode = dialog->fileMode();
                dialog->reject();
            }
        });
        edit.browse();
        QVERIFY(asked);
        QCOMPARE(mode, QFileDialog::ExistingFile);
        QCOMPARE(edit.text(), QString());
    }

    void hintsGoToTheStatusLine()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        // The hint is shown in the second panel of the status line, so the control must have no
        // tool tip, which would show the same text twice.
        QCOMPARE(dlg.cbAutoStart->toolTip(), QString());
        // The events are sent straight to the control, so the test needs neither a visible dialog
        // nor the real mouse pointer. The positions are of no importance.
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(dlg.cbAutoHide, &enter);
        QCOMPARE(dlg.StatusBar->panelText(1),
            QStringLiteral("Auto minimize Hourvane to system tray when you press \"Start\""));
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(dlg.cbAutoHide, &leave);
        QCOMPARE(dlg.StatusBar->panelText(1), QString());
        // The browse button is nested inside the file field, so this shows that hints work for
        // inner widgets as well as for the dialog's direct controls.
        QCoreApplication::sendEvent(dlg.edRemindDoneSound->browseButton(), &enter);
        QCOMPARE(dlg.StatusBar->panelText(1), QStringLiteral("Find file..."));
        // A hint may have a short and a long part divided by a bar; the status line takes the part
        // after it.
        dlg.ShowHintInStatus(QStringLiteral("short|long hint"));
        QCOMPARE(dlg.StatusBar->panelText(1), QStringLiteral("long hint"));
    }

    void linksOpenTheirAddress()
    {
        Fixture fx;
        TformOptions dlg(fx.services(), *fx.storage, *fx.player);
        dlg.ListView->setCurrentRow(2);
        QVERIFY(dlg.Label4->text().startsWith(QStringLiteral("mailto:")));
        // "mailto:" has 7 characters, so more than 7 means that an address follows it.
        QVERIFY(dlg.Label4->text().size() > 7);
        QVERIFY(!dlg.Label3->text().isEmpty());
        QTest::mouseClick(dlg.Label3, Qt::LeftButton);
        QTest::mouseClick(dlg.Label4, Qt::LeftButton);
        QCOMPARE(fx.shell.opened, (QStringList { dlg.Label3->text(), dlg.Label4->text() }));
        // From the keyboard: Enter or Space on the focused link.
        fx.shell.opened.clear();
        // Unlike the clicks above, the keys depend on a real focus, so the dialog has to be
        // visible and active on the page with the links. The links are used in the opposite order
        // this time, each with a different key.
        showActive(dlg, 2);
        dlg.Label4->setFocus();
        QTest::keyClick(dlg.Label4, Qt::Key_Return);
        dlg.Label3->setFocus();
        QTest::keyClick(dlg.Label3, Qt::Key_Space);
        QCOMPARE(fx.shell.opened, (QStringList { dlg.Label4->text(), dlg.Label3->text() }));
        dlg.hide();
    }
};

QTEST_MAIN(TestOptions)
#include "tst_options.moc"
