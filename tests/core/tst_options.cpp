// The options as typed values and their storage.

#include "core/options.h"
#include "tests/support/fakes.h"
#include "tests/support/memorysettingsstore.h"

#include <QtTest>

// Checks the typed options against the table of setting definitions, then their way to and from a
// settings store. Qt Test calls a method ending in _data first to make rows, then the method of
// the same name without that ending once per row. The storage tests build a Fixture, hand its
// Services to an OptionsStorage working on the fixture's Options, and then look at what the fakes
// recorded. The class has no fields, so nothing carries over from one test to the next.
class TestOptions : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void keysNameTheirRows_data();
    void keysNameTheirRows();
    void wholeNumbersStayInRange_data();
    void wholeNumbersStayInRange();
    void setReportsChange();
    void restore_data();
    void restore();
    void saveWritesAllAndTheAutoStartEntry();
    void failedSaveLeavesTheAutoStartEntry();
    void withoutStoreNothingHappens();

private:
    struct Fixture
    {
        MemorySettingsStore store;
        FakeAutoStart autoStart;
        Options options;
        // The result points into this fixture, so the fixture has to outlive an OptionsStorage
        // that uses it. The executable path is the text that the save test expects to find in the
        // auto-start fake once the option is on.
        Services services()
        {
            Services s;
            s.settings = &store;
            s.autoStart = &autoStart;
            s.executablePath = QStringLiteral("/usr/bin/hourvane");
            return s;
        }
    };
};

void TestOptions::keysNameTheirRows_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("property");
    QTest::addColumn<int>("type");
    // The key is a generic parameter because options have different value types, while only its
    // index is needed here. The name serves both as row name and as expected property, so the two
    // cannot drift apart. The type goes in as int because QFETCH needs exactly the type that the
    // column was declared with.
    const auto row = [](const char* name, auto key, SettingType type) {
        QTest::newRow(name) << key.index << QString::fromLatin1(name) << int(type);
    };
    row("cbAutoStart.Checked", Option::cbAutoStart, SettingType::Boolean);
    row("cbAutoStartTimer.Checked", Option::cbAutoStartTimer, SettingType::Boolean);
    row("cbPauseScreenSaver.Checked", Option::cbPauseScreenSaver, SettingType::Boolean);
    row("cbAutoHide.Checked", Option::cbAutoHide, SettingType::Boolean);
    row("edSaveTime.Value", Option::edSaveTime, SettingType::Spin);
    row("cbRemindDone.Checked", Option::cbRemindDone, SettingType::Boolean);
    row("cbRemindDoneAgain.Checked", Option::cbRemindDoneAgain, SettingType::Boolean);
    row("cbRemindEvery.Checked", Option::cbRemindEvery, SettingType::Boolean);
    row("edRemindDone.Value", Option::edRemindDone, SettingType::Spin);
    row("edRemindDoneAgain.Value", Option::edRemindDoneAgain, SettingType::Spin);
    row("edRemindEvery.Value", Option::edRemindEvery, SettingType::Spin);
    row("edRemindEverySound.Text", Option::edRemindEverySound, SettingType::Text);
    row("edRemindEveryMessage.Text", Option::edRemindEveryMessage, SettingType::Text);
    row("edRemindDoneSound.Text", Option::edRemindDoneSound, SettingType::Text);
    row("edRemindDoneMessage.Text", Option::edRemindDoneMessage, SettingType::Text);
    row("cbPauseIdle.Checked", Option::cbPauseIdle, SettingType::Boolean);
    row("edPauseIdle.Value", Option::edPauseIdle, SettingType::Spin);
    row("cbHoldInFullScreen.Checked", Option::cbHoldInFullScreen, SettingType::Boolean);
}

// A key's index is a position in allSettings(). If a definition is inserted or moved there without
// its keys following, the property text of the shifted rows no longer matches and this test fails.
void TestOptions::keysNameTheirRows()
{
    QFETCH(int, index);
    QFETCH(QString, property);
    QFETCH(int, type);
    const SettingDef& def = allSettings()[size_t(index)];
    QCOMPARE(def.property, property);
    QCOMPARE(int(def.type), type);
    QCOMPARE(def.storage, StorageId::Options);
}

void TestOptions::wholeNumbersStayInRange_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("set");
    QTest::addColumn<int>("expected");
    // Values outside the range are brought to the nearest limit and not refused: the break step
    // runs from 1 to 600, so 0 becomes 1, 700 becomes 600, and 45 stays.
    QTest::newRow("break step 0") << Option::edRemindEvery.index << 0 << 1;
    QTest::newRow("break step 700") << Option::edRemindEvery.index << 700 << 600;
    QTest::newRow("break step 45") << Option::edRemindEvery.index << 45 << 45;
    QTest::newRow("daily limit 25") << Option::edRemindDone.index << 25 << 24;
    QTest::newRow("save interval -3") << Option::edSaveTime.index << -3 << 1;
    // Passes through unchanged, so this option does not share the limit of 600 that the break step
    // and the idle minutes have.
    QTest::newRow("save interval 10000") << Option::edSaveTime.index << 10000 << 10000;
    QTest::newRow("idle minutes 0") << Option::edPauseIdle.index << 0 << 1;
    QTest::newRow("idle minutes 601") << Option::edPauseIdle.index << 601 << 600;
}

void TestOptions::wholeNumbersStayInRange()
{
    QFETCH(int, index);
    QFETCH(int, set);
    QFETCH(int, expected);
    Options o;
    // The row holds a bare index, so the typed key is rebuilt from it. That works only for options
    // whose value is a whole number, which is why the rows name no others.
    o.setValue(SettingKey<int> { index }, set);
    QCOMPARE(o.value(SettingKey<int> { index }), expected);
}

// setValue returns whether the stored value differs from before, and it compares after the value
// has been brought into range. The steps build on each other, so their order matters.
void TestOptions::setReportsChange()
{
    Options o;
    QCOMPARE(o, Options());
    // These defaults are also what the restore rows count on: a row expects a change only when its
    // stored text leads to something other than the default.
    QVERIFY(o.value(Option::cbAutoHide));
    QCOMPARE(o.value(Option::edSaveTime), 5);
    QCOMPARE(o.value(Option::edRemindEveryMessage), QStringLiteral("Take a break for 5 minutes"));
    QVERIFY(!o.setValue(Option::cbAutoHide, true));
    QVERIFY(o.setValue(Option::cbAutoHide, false));
    QVERIFY(o != Options());
    // 700 is stored as 600, which differs from the default of 30, so this counts as a change.
    QVERIFY(o.setValue(Option::edRemindEvery, 700));
    QVERIFY(!o.setValue(Option::edRemindEvery, 600)); // 700 was brought to 600
    QVERIFY(o.setValue(Option::edRemindEvery, 599));
    QVERIFY(!o.setValue(Option::edRemindEvery, 599));
    QVERIFY(o.setValue(Option::edRemindDoneSound, QStringLiteral("a.wav")));
    // reminders() reflects the last value set, 599. The hours were not touched in this test, so 6
    // is what a fresh object gives.
    QCOMPARE(o.reminders().everyMinutes, 599);
    QCOMPARE(o.reminders().doneHours, 6);
}

void TestOptions::restore_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("check"); // what the option reads after the restore
    // The stored name is the property with an underscore in place of the dot. Case is ignored when
    // a boolean is read, and as the default is true, "fALSE" is a change.
    QTest::newRow("boolean in any case") << "cbAutoHide_Checked"
                                         << "fALSE" << true << "false";
    // Text that is neither true nor false leaves the option as it was, without an error, and does
    // not count as a change.
    QTest::newRow("boolean unreadable") << "cbAutoHide_Checked"
                                        << "nope" << false << "true";
    // Restoring applies the same range as setValue: "0" becomes 1, and the change is measured
    // against the default of 30.
    QTest::newRow("spin clamped") << "edRemindEvery_Value"
                                  << "0" << true << "1";
    QTest::newRow("spin unreadable") << "edRemindEvery_Value"
                                     << "abc" << false << "30";
    QTest::newRow("text trimmed") << "edRemindEveryMessage_Text"
                                  << "  Walk " << true << "Walk";
    // An entry that is present but equal to the current value is not a change.
    QTest::newRow("default stored") << "edSaveTime_Value"
                                    << "5" << false << "5";
}

void TestOptions::restore()
{
    QFETCH(QString, name);
    QFETCH(QString, stored);
    QFETCH(bool, changed);
    QFETCH(QString, check);
    Fixture fx;
    // Only this one entry is in the store. The rows that expect no change therefore also show that
    // names absent from the store leave their options alone.
    fx.store.sections[Settings::sectionOptions][name] = stored;
    OptionsStorage storage(fx.options, fx.services());
    QCOMPARE(storage.RestoreStorage(), changed);
    const Options& o = fx.options;
    QString value;
    // The branch picks the option to read back from the stored name. The underscore in
    // "edRemindEvery_" matters: without it "edRemindEveryMessage_Text" would match too, and the
    // number would be compared with the message.
    if (name.startsWith(QLatin1String("cb")))
        value = o.value(Option::cbAutoHide) ? QStringLiteral("true") : QStringLiteral("false");
    else if (name.startsWith(QLatin1String("edRemindEvery_")))
        value = QString::number(o.value(Option::edRemindEvery));
    else if (name.startsWith(QLatin1String("edSaveTime")))
        value = QString::number(o.value(Option::edSaveTime));
    else
        value = o.value(Option::edRemindEveryMessage);
    QCOMPARE(value, check);
    QCOMPARE(fx.store.writeCount, 0); // a restore writes nothing
}

void TestOptions::saveWritesAllAndTheAutoStartEntry()
{
    Fixture fx;
    // Made before the options are set below, yet the save writes the new values, so the storage
    // works on the fixture's object and not on a copy.
    OptionsStorage storage(fx.options, fx.services());
    fx.options.setValue(Option::cbAutoStart, false);
    fx.options.setValue(Option::edRemindDoneAgain, 15);
    storage.SaveStorage();
    const auto section = fx.store.sections.value(Settings::sectionOptions);
    // One entry per definition: options still at their default are written as well, not just the
    // two changed above.
    QCOMPARE(size_t(section.size()), settingsOf(StorageId::Options).size());
    QCOMPARE(section.value(QStringLiteral("cbAutoStart_Checked")), QStringLiteral("False"));
    QCOMPARE(section.value(QStringLiteral("edRemindDoneAgain_Value")), QStringLiteral("15"));
    QCOMPARE(section.value(QStringLiteral("edRemindDoneSound_Text")), QString());
    // With the option off, a save makes one call with an empty path. The fake's list keeps
    // growing, so the check after the second save sees both calls, the later one with the
    // executable path.
    QCOMPARE(fx.autoStart.calls, QStringList { QString() });
    fx.options.setValue(Option::cbAutoStart, true);
    storage.SaveStorage();
    QCOMPARE(fx.autoStart.calls, (QStringList { QString(), QStringLiteral("/usr/bin/hourvane") }));
    // Restored into another object, the values come back.
    Options other;
    // The temporary storage is gone after this statement, but the restored values stay in the
    // object it was given.
    OptionsStorage(other, fx.services()).RestoreStorage();
    QCOMPARE(other, fx.options);
}

void TestOptions::failedSaveLeavesTheAutoStartEntry()
{
    Fixture fx;
    // Makes the store fail at one name in the middle of the save, so that some values come before
    // it and some do not.
    fx.store.failingNames.insert(QStringLiteral("edRemindEvery_Value"));
    OptionsStorage storage(fx.options, fx.services());
    QVERIFY_THROWS_EXCEPTION(HvError, storage.SaveStorage());
    // The auto-start entry is changed only after the values have been written, so a save that
    // throws leaves it as it was.
    QVERIFY(fx.autoStart.calls.isEmpty());
    // The values before the failing one stay written.
    QCOMPARE(fx.store.sections.value(Settings::sectionOptions)
                 .value(QStringLiteral("edRemindDoneAgain_Value")),
        QStringLiteral("10"));
}

void TestOptions::withoutStoreNothingHappens()
{
    Options options;
    FakeAutoStart autoStart;
    // Only the auto-start service is set, so a save would have an entry to change but no store to
    // write to. It must then return without throwing and leave the entry alone, and a restore must
    // report no change.
    Services services;
    services.autoStart = &autoStart;
    OptionsStorage storage(options, services);
    QVERIFY(!storage.RestoreStorage());
    storage.SaveStorage();
    QVERIFY(autoStart.calls.isEmpty());
    QCOMPARE(options, Options());
}

// Runs with a QCoreApplication, so the test needs no display.
QTEST_GUILESS_MAIN(TestOptions)
#include "tst_options.moc"
