/*
 * Tests how window settings are saved to and restored from a settings store held in memory.
 * Controls plays the part of a window: bindAll gives the storage a getter and a setter for each
 * setting of a section, and the logs in Controls show which setters ran and in what order.
 * RestoreStorage reads the store and calls setters, SaveStorage calls getters and writes the
 * store, and the tests look at either end. The order of the definitions, not of the binding,
 * decides the order of restoring.
 */
#include "core/formstorage.h"
#include "core/hverror.h"
#include "tests/support/memorysettingsstore.h"

#include <QtTest>

using ValueMap = QMap<QString, QString>;

namespace {

// The values of a window's controls, with a log of every setter call.
struct Controls
{
    // The maps are keyed by property, such as cbAutoStart.Checked; the store uses the same name
    // with an underscore for the dot.
    QMap<QString, bool> bools;
    QMap<QString, int> spins;
    ValueMap texts;
    QMap<QString, FontValue> fonts;
    QStringList comments;
    QPoint leftTop { 658, 700 };
    QSize size { 142, 98 };
    QStringList setterCalls;
    QList<QPoint> moves;

    // Sets the controls to their defaults before binding them, except for the comment list, so a
    // restore that finds nothing leaves the defaults. The lambdas hold the address of this object,
    // so it must not be copied or moved while the storage may still call them.
    void bindAll(FormStorage& storage, StorageId id, bool reversed = false)
    {
        std::vector<SettingDef> defs = settingsOf(id);
        if (reversed)
            std::reverse(defs.begin(), defs.end());
        for (const SettingDef& d : defs) {
            const QString p = d.property;
            switch (d.type) {
            case SettingType::Boolean:
                bools[p] = d.boolDefault;
                storage.bind(
                    SettingKey<bool> { d.index }, [this, p] { return bools[p]; },
                    [this, p](bool v) {
                        bools[p] = v;
                        setterCalls << p;
                    });
                break;
            case SettingType::Spin:
                spins[p] = d.spinDefault;
                storage.bind(
                    SettingKey<int> { d.index }, [this, p] { return spins[p]; },
                    [this, p](int v) {
                        spins[p] = v;
                        setterCalls << p;
                    });
                break;
            case SettingType::Text:
                texts[p] = d.textDefault;
                storage.bind(
                    SettingKey<QString> { d.index }, [this, p] { return texts[p]; },
                    [this, p](const QString& v) {
                        texts[p] = v;
                        setterCalls << p;
                    });
                break;
            case SettingType::Font:
                fonts[p] = d.fontDefault;
                storage.bind(
                    SettingKey<FontValue> { d.index }, [this, p] { return fonts[p]; },
                    [this, p](const FontValue& v) {
                        fonts[p] = v;
                        setterCalls << p;
                    });
                break;
            // No default is set here: comments keeps what the test put there before binding, and
            // commentList relies on that.
            case SettingType::StringList:
                storage.bind(
                    SettingKey<QStringList> { d.index }, [this] { return comments; },
                    [this, p](const QStringList& v) {
                        comments = v;
                        setterCalls << p;
                    });
                break;
            }
        }
        // Only a storage that has a position takes placement bindings. It can read both place and
        // size but set only the place, so a restore moves the window and does not resize it.
        if (storage.hasPosition()) {
            storage.bindPlacement([this] { return leftTop; }, [this] { return size; },
                [this](const QPoint& p) {
                    leftTop = p;
                    moves << p;
                });
        }
    }
};

// These names are keys in the store and go with the StorageId passed to bindAll, so they are used
// exactly as spelt, Ststistic included.
const QString opt = QStringLiteral("Options");
const QString sta = QStringLiteral("Ststistic");
const QString listSection = QStringLiteral("Options.slCountDownComment_Strings");

} // namespace

class TestFormStorage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void optionsStorageSavesWithoutRestore()
    {
        MemorySettingsStore store;
        // With the first flag false, saving works before any restore;
        // activeStorageSavesOnlyAfterRestore shows the other case. The second flag turns on the
        // window's placement.
        FormStorage storage(&store, opt, false, false);
        Controls c;
        c.bindAll(storage, StorageId::Options);
        int raised = 0;
        storage.OnSavePlacement = [&] { ++raised; };
        // The blanks and the tab are trimmed on saving, so Stretch alone reaches the store.
        c.texts["edRemindEveryMessage.Text"] = QStringLiteral("  Stretch\t");

        storage.SaveStorage();

        QCOMPARE(raised, 1);
        QVERIFY(storage.savedSinceRestore());
        const ValueMap expected {
            { "cbAutoStart_Checked", "True" },
            { "cbAutoStartTimer_Checked", "False" },
            { "cbPauseScreenSaver_Checked", "True" },
            { "cbAutoHide_Checked", "True" },
            { "edSaveTime_Value", "5" },
            { "cbRemindDone_Checked", "True" },
            { "cbRemindDoneAgain_Checked", "False" },
            { "cbRemindEvery_Checked", "True" },
            { "edRemindDone_Value", "6" },
            { "edRemindDoneAgain_Value", "10" },
            { "edRemindEvery_Value", "30" },
            { "edRemindEverySound_Text", "" },
            { "edRemindEveryMessage_Text", "Stretch" },
            { "edRemindDoneSound_Text", "" },
            { "edRemindDoneMessage_Text", "You have worked enough. Take a rest for today" },
            { "cbPauseIdle_Checked", "False" },
            { "edPauseIdle_Value", "5" },
            { "cbHoldInFullScreen_Checked", "False" },
        };
        // Exactly these: no placement values from the Options dialog.
        QCOMPARE(store.sections.value(opt), expected);
        QCOMPARE(store.sections.size(), 1);
    }

    void activeStorageSavesOnlyAfterRestore()
    {
        MemorySettingsStore store;
        FormStorage storage(&store, sta, true, false);
        Controls c;
        c.bindAll(storage, StorageId::Statistic);
        int raised = 0;
        storage.OnSavePlacement = [&] { ++raised; };

        // A save before the first restore does nothing at all, neither writing nor raising the
        // event. Otherwise a window that had not read its settings yet would overwrite them with
        // defaults.
        storage.SaveStorage();
        QVERIFY(store.sections.isEmpty());
        QCOMPARE(raised, 0);
        QVERIFY(!storage.restoredOnce());

        storage.RestoreStorage();
        QVERIFY(storage.restoredOnce());
        QVERIFY(!storage.savedSinceRestore());
        QVERIFY(c.setterCalls.isEmpty()); // nothing stored: defaults stay, no change events
        storage.SaveStorage();
        QCOMPARE(raised, 1);
        QVERIFY(storage.savedSinceRestore());
        QCOMPARE(store.value(sta, "lMark2_FontColor"), QStringLiteral("16711680"));
        QCOMPARE(store.value(sta, "lMark1_FontStyle"), QStringLiteral("[]"));
        QCOMPARE(store.value(sta, "edMark3_Value"), QStringLiteral("8"));
        // 25 values: the middle term is the three lMark fonts, each spread over seven values such
        // as FontColor and FontStyle.
        QCOMPARE(store.sections.value(sta).size(), 2 + 3 * 7 + 2);

        storage.RestoreStorage();
        QVERIFY(!storage.savedSinceRestore());
    }

    void restoreReadsValueForms_data()
    {
        QTest::addColumn<QString>("valueName");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("property");
        QTest::addColumn<QVariant>("expected");
        QTest::addColumn<bool>("changed"); // the setter ran
        QTest::newRow("bool tRuE") << "cbAutoStartTimer_Checked"
                                   << "tRuE"
                                   << "cbAutoStartTimer.Checked" << QVariant(true) << true;
        // A word that is not understood leaves the default True, it does not mean False.
        QTest::newRow("bool no") << "cbAutoStart_Checked"
                                 << "no"
                                 << "cbAutoStart.Checked" << QVariant(true) << false;
        // The stored value equals the current one, so no setter runs and no change event follows.
        QTest::newRow("bool same") << "cbAutoStart_Checked"
                                   << "TRUE"
                                   << "cbAutoStart.Checked" << QVariant(true) << false;
        // Numbers outside 1 to 600 are brought to the nearer limit, here 1 and in the next row
        // 600.
        QTest::newRow("spin 0") << "edRemindEvery_Value"
                                << "0"
                                << "edRemindEvery.Value" << QVariant(1) << true;
        QTest::newRow("spin 700") << "edRemindEvery_Value"
                                  << "700"
                                  << "edRemindEvery.Value" << QVariant(600) << true;
        // Text that is no number keeps the default 30 and is not taken as 0, which would give 1.
        QTest::newRow("spin abc") << "edRemindEvery_Value"
                                  << "abc"
                                  << "edRemindEvery.Value" << QVariant(30) << false;
        QTest::newRow("spin 30.2 is 30") << "edRemindEvery_Value"
                                         << "30.2"
                                         << "edRemindEvery.Value" << QVariant(30) << false;
        QTest::newRow("text padded") << "edRemindEveryMessage_Text"
                                     << " padded "
                                     << "edRemindEveryMessage.Text" << QVariant("padded") << true;
        // An empty value is still a stored value and replaces the default; only a missing one
        // keeps it.
        QTest::newRow("text emptied") << "edRemindEveryMessage_Text"
                                      << ""
                                      << "edRemindEveryMessage.Text" << QVariant("") << true;
    }
    void restoreReadsValueForms()
    {
        QFETCH(QString, valueName);
        QFETCH(QString, stored);
        QFETCH(QString, property);
        QFETCH(QVariant, expected);
        QFETCH(bool, changed);
        MemorySettingsStore store;
        store.sections[opt][valueName] = stored;
        FormStorage storage(&store, opt, false, false);
        Controls c;
        c.bindAll(storage, StorageId::Options);

        storage.RestoreStorage();

        if (c.bools.contains(property))
            QCOMPARE(QVariant(c.bools[property]), expected);
        else if (c.spins.contains(property))
            QCOMPARE(QVariant(c.spins[property]), expected);
        else
            QCOMPARE(QVariant(c.texts[property]), expected);
        QCOMPARE(c.setterCalls, changed ? QStringList { property } : QStringList {});
    }

    // A colour that is no number reads as 0, unlike a spin value, which keeps its default.
    void fontColourAbcReadsBlack()
    {
        MemorySettingsStore store;
        // fsWide is not a known style and is skipped without losing fsBold.
        store.sections[sta]
            = { { "lMark2_FontColor", "abc" }, { "lMark3_FontStyle", "[fsBold,fsWide]" },
                  { "rbEuro_Checked", "True" }, { "rbAmer_Checked", "False" } };
        FormStorage storage(&store, sta, true, false);
        Controls c;
        c.bindAll(storage, StorageId::Statistic, true); // the stored order still governs

        storage.RestoreStorage();

        QCOMPARE(c.fonts["lMark2.Font"].colour, 0);
        QCOMPARE(c.fonts["lMark2.Font"].name, QStringLiteral("MS Sans Serif"));
        QVERIFY(c.fonts["lMark3.Font"].bold);
        // Only the style was stored, so the colour comes from the default: a font is completed
        // value by value.
        QCOMPARE(c.fonts["lMark3.Font"].colour, 255);
        QCOMPARE(c.fonts["lMark1.Font"], settingDefaultFont("lMark1.Font"));
        // rbAmer comes before rbEuro although the binding ran backwards. lMark1 is missing because
        // nothing was stored for it.
        QCOMPARE(c.setterCalls,
            QStringList({ "rbAmer.Checked", "rbEuro.Checked", "lMark2.Font", "lMark3.Font" }));
    }

    void commentList_data()
    {
        QTest::addColumn<ValueMap>("stored");
        QTest::addColumn<QStringList>("expected");
        const QStringList before { "old" };
        // Items keep their blanks, unlike the text settings, which are trimmed.
        QTest::newRow("three") << ValueMap { { "Count", "3" }, { "Item0", " a " }, { "Item1", "b" },
            { "Item2", "c" } } << QStringList { " a ", "b", "c" };
        // Count alone fixes the length; an item that is missing becomes an empty line.
        QTest::newRow("items missing")
            << ValueMap { { "Count", "3" }, { "Item1", "b" } } << QStringList { "", "b", "" };
        // Without a Count above zero the list stays as it was, even if items are stored. The next
        // two rows are the same case.
        QTest::newRow("Count missing") << ValueMap { { "Item0", "a" } } << before;
        QTest::newRow("Count not a number")
            << ValueMap { { "Count", "x" }, { "Item0", "a" } } << before;
        QTest::newRow("Count 0") << ValueMap { { "Count", "0" } } << before;
    }
    void commentList()
    {
        QFETCH(ValueMap, stored);
        QFETCH(QStringList, expected);
        MemorySettingsStore store;
        store.sections[listSection] = stored;
        FormStorage storage(&store, opt, true, true);
        Controls c;
        c.comments = QStringList { "old" };
        c.bindAll(storage, StorageId::MainWindow);

        storage.RestoreStorage();

        QCOMPARE(c.comments, expected);
    }

    void commentListSave()
    {
        MemorySettingsStore store;
        // Leftovers of a longer list. Item4 lies beyond the new three items, so a save that only
        // wrote its own items would leave it behind.
        store.sections[listSection] = { { "Count", "5" }, { "Item4", "stale" } };
        FormStorage storage(&store, opt, true, true);
        Controls c;
        c.bindAll(storage, StorageId::MainWindow);
        storage.RestoreStorage();
        c.comments = QStringList { " lunch ", "call", "tea" };

        storage.SaveStorage();
        const ValueMap written { { "Count", "3" }, { "Item0", " lunch " }, { "Item1", "call" },
            { "Item2", "tea" } };
        QCOMPARE(store.sections.value(listSection), written);

        // Deleted comments stay deleted.
        c.comments.clear();
        // Saving an empty list removes the section. The restore after it finds none and leaves the
        // current list, which is empty.
        storage.SaveStorage();
        QVERIFY(!store.hasSection(listSection));
        storage.RestoreStorage();
        QVERIFY(c.comments.isEmpty());
    }

    void placement()
    {
        MemorySettingsStore store;
        FormStorage storage(&store, opt, true, true);
        Controls c;
        c.bindAll(storage, StorageId::MainWindow);

        storage.RestoreStorage(); // nothing stored: the window stays
        QVERIFY(c.moves.isEmpty());
        storage.SaveStorage();
        // Left, top, right, bottom: 658 + 142 = 800 and 700 + 98 = 798.
        QCOMPARE(store.value(opt, "NormPos"), QStringLiteral("658,700,800,798"));
        QCOMPARE(store.value(opt, "MinMaxPos"), QStringLiteral("-1,-1,-1,-1"));
        QCOMPARE(store.value(opt, "ShowCmd"), QStringLiteral("1"));
        QCOMPARE(store.value(opt, "Flags"), QStringLiteral("0"));

        // Off-screen places are taken as they are; only left and top count.
        store.sections[opt]["NormPos"] = "-500, 900,1,1";
        // Flags may be hexadecimal when read; it is written back in decimal as 2.
        store.sections[opt]["Flags"] = "0x2";
        store.sections[opt]["MinMaxPos"] = "-32000,-32000,7,8";
        storage.RestoreStorage();
        QCOMPARE(c.moves, QList<QPoint> { QPoint(-500, 900) });
        storage.SaveStorage();
        // Only -500,900 came from the store; right and bottom are worked out anew: -500 + 142 =
        // -358 and 900 + 98 = 998.
        QCOMPARE(store.value(opt, "NormPos"), QStringLiteral("-500,900,-358,998"));
        QCOMPARE(store.value(opt, "Flags"), QStringLiteral("2"));
        QCOMPARE(store.value(opt, "MinMaxPos"), QStringLiteral("-32000,-32000,7,8"));

        // Only MinMaxPos present: NormPos falls back to the current place, no move.
        store.sections[opt].remove("NormPos");
        c.moves.clear();
        storage.RestoreStorage();
        QVERIFY(c.moves.isEmpty());
        QCOMPARE(c.leftTop, QPoint(-500, 900));
    }

    // The Options dialog and the main window share one section, so a save from the dialog must
    // leave the window's place alone and add no placement values of its own.
    void optionsSaveLeavesMainPlacement()
    {
        MemorySettingsStore store;
        store.sections[opt]["NormPos"] = "10,20,152,118";
        FormStorage storage(&store, opt, false, false);
        Controls c;
        c.bindAll(storage, StorageId::Options);
        storage.SaveStorage();
        QCOMPARE(store.value(opt, "NormPos"), QStringLiteral("10,20,152,118"));
        QVERIFY(!store.value(opt, "Flags"));
    }

    void writeFailure()
    {
        MemorySettingsStore store;
        store.failingNames = { "edRemindDone_Value" };
        FormStorage storage(&store, opt, false, false);
        Controls c;
        c.bindAll(storage, StorageId::Options);
        int raised = 0;
        storage.OnSavePlacement = [&] { ++raised; };

        try {
            storage.SaveStorage();
            QFAIL("no error");
        } catch (const HvError& e) {
            QCOMPARE(e.message(), QStringLiteral("Failed to set data for 'edRemindDone_Value'"));
        }
        QCOMPARE(raised, 0);
        QVERIFY(!storage.savedSinceRestore());
        // A failed save is not rolled back: values ahead of the failing one stay written, later
        // ones are missing.
        QCOMPARE(store.value(opt, "cbRemindEvery_Checked"), QStringLiteral("True"));
        QVERIFY(!store.value(opt, "edRemindDoneAgain_Value"));
    }

    void keyFailure()
    {
        MemorySettingsStore store;
        store.failOpenKey = true;
        store.sections[opt]["cbAutoHide_Checked"] = "False";
        FormStorage storage(&store, opt, false, false);
        Controls c;
        c.bindAll(storage, StorageId::Options);
        int raised = 0;
        storage.OnSavePlacement = [&] { ++raised; };

        storage.RestoreStorage(); // reading goes on
        // The default is True, so False shows that the stored value was read although the key
        // cannot be opened.
        QCOMPARE(c.bools["cbAutoHide.Checked"], false);

        try {
            storage.SaveStorage();
            QFAIL("no error");
        } catch (const HvError& e) {
            QCOMPARE(
                e.message(), QStringLiteral("Failed to create key Software\\Quorvent\\Hourvane"));
        }
        QCOMPARE(raised, 0);
        // The key is opened ahead of all values, so its failure ends the save before the first
        // write.
        QCOMPARE(store.writeCount, 0);
    }

    void bindingMistakes()
    {
        // A misspelt setting or a value of the wrong type does not compile; what is left to
        // refuse at run time is a setting of another section and a second binding.
        MemorySettingsStore store;
        FormStorage storage(&store, sta, true, false);
        auto noBool = [] { return false; };
        auto setBool = [](bool) {};
        // cbAutoStart belongs to Options, while this storage was made for the other section.
        QVERIFY_THROWS_EXCEPTION(
            std::logic_error, storage.bind(Option::cbAutoStart, noBool, setBool));
        // The first binding must succeed, or the next line would not prove that it is the repeat
        // that is refused.
        storage.bind(Settings::rbAmer, noBool, setBool);
        QVERIFY_THROWS_EXCEPTION(std::logic_error, storage.bind(Settings::rbAmer, noBool, setBool));
    }
};

QTEST_APPLESS_MAIN(TestFormStorage)
#include "tst_formstorage.moc"
