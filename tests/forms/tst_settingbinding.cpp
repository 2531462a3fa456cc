/*
 * Checks how bound controls and stored settings stay in step. For FormStorage, a test fills an
 * in-memory store, builds controls with a start state and binds each to its declared setting;
 * RestoreStorage then brings the stored values into the controls and SaveStorage writes the
 * controls' state back as text. OptionControls links controls to an Options object instead, so
 * edits there must reach that object without a save. The colour conversion and the window position
 * are tested on their own.
 */
#include "controls/catctl97.h"
#include "controls/spinedit.h"
#include "forms/settingbinding.h"
#include "tests/support/memorysettingsstore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The parent owns the new widget, so tests never delete it. W needs a constructor that takes just
// the parent.
template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

class TestSettingBinding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Stored check marks are read in any letter case ("false", "TRUE") and written back with a
    // leading capital ("False").
    void checkBoxRaisesChangeOnlyWhenChanged()
    {
        MemorySettingsStore store;
        store.sections["Options"]
            = { { "cbAutoHide_Checked", "false" }, { "cbAutoStart_Checked", "TRUE" } };
        QWidget window;
        auto* autoHide = named<QCheckBox>(&window, "cbAutoHide");
        auto* autoStart = named<QCheckBox>(&window, "cbAutoStart");
        autoHide->setChecked(true);
        autoStart->setChecked(true);
        FormStorage storage(&store, "Options", false, false);
        bind(storage, autoHide, Option::cbAutoHide);
        bind(storage, autoStart, Option::cbAutoStart);
        // The spies come after the binds, so that only signals raised by the restore are counted.
        QSignalSpy hideSpy(autoHide, &QCheckBox::toggled);
        QSignalSpy startSpy(autoStart, &QCheckBox::toggled);

        storage.RestoreStorage();

        QVERIFY(!autoHide->isChecked());
        QCOMPARE(hideSpy.count(), 1);
        // The box was already checked, so restoring "TRUE" must not raise toggled; code listening
        // for a change would otherwise run on each load.
        QCOMPARE(startSpy.count(), 0);
        storage.SaveStorage();
        QCOMPARE(store.value("Options", "cbAutoHide_Checked"), QStringLiteral("False"));
    }

    void radioPair_data()
    {
        QTest::addColumn<QString>("amer");
        QTest::addColumn<QString>("euro");
        QTest::addColumn<bool>("euroChecked");
        QTest::newRow("euro stored") << "False"
                                     << "True" << true;
        QTest::newRow("amer stored") << "True"
                                     << "False" << false;
        // With neither value true, nothing selects the second button, and the pair must not end up
        // with no choice at all.
        QTest::newRow("both false keeps amer") << "False"
                                               << "False" << false;
        QTest::newRow("unreadable keeps amer") << "x"
                                               << "y" << false;
    }
    // Both buttons share one parent, so Qt treats them as one exclusive group: checking rbEuro
    // unchecks rbAmer. The two final checks are opposites for that reason.
    void radioPair()
    {
        QFETCH(QString, amer);
        QFETCH(QString, euro);
        QFETCH(bool, euroChecked);
        MemorySettingsStore store;
        store.sections["Ststistic"] = { { "rbAmer_Checked", amer }, { "rbEuro_Checked", euro } };
        QWidget window;
        auto* rbAmer = named<QRadioButton>(&window, "rbAmer");
        auto* rbEuro = named<QRadioButton>(&window, "rbEuro");
        rbAmer->setChecked(true);
        FormStorage storage(&store, "Ststistic", true, false);
        bind(storage, rbAmer, Settings::rbAmer);
        bind(storage, rbEuro, Settings::rbEuro);

        storage.RestoreStorage();

        QCOMPARE(rbEuro->isChecked(), euroChecked);
        QCOMPARE(rbAmer->isChecked(), !euroChecked);
    }

    // The stored property differs by control: _Text for an edit, _Caption for a label, _Checked
    // for an action. The comma in the caption must come through as plain text and not split the
    // value.
    void textsAndAction()
    {
        MemorySettingsStore store;
        store.sections["Options"]
            = { { "edTimeCountDown_Text", " 25 " }, { "edCountDownComment_Caption", "Tea, green" },
                  { "mnServiceCountDown_Checked", "True" } };
        QWidget window;
        auto* edit = new TCatEdit97(&window);
        edit->setObjectName("edTimeCountDown");
        auto* caption = named<QLabel>(&window, "edCountDownComment");
        auto* action = new QAction(&window);
        action->setObjectName("mnServiceCountDown");
        // An action that is not checkable always reports isChecked() as false, so this is needed
        // for the last check to be able to pass.
        action->setCheckable(true);
        FormStorage storage(&store, "Options", true, true);
        bind(storage, edit, Settings::edTimeCountDown);
        bind(storage, caption, Settings::edCountDownComment);
        bind(storage, action, Settings::mnServiceCountDown);
        QSignalSpy editSpy(edit, &QLineEdit::textChanged);

        storage.RestoreStorage();

        QCOMPARE(edit->text(), QStringLiteral("25"));
        // The blanks around " 25 " must be gone before the text reaches the edit: setting it first
        // and trimming afterwards would raise textChanged twice.
        QCOMPARE(editSpy.count(), 1);
        QCOMPARE(caption->text(), QStringLiteral("Tea, green"));
        QVERIFY(action->isChecked());
    }

    // A font is stored as separate values, and a bad one must not spoil the rest: the colour "abc"
    // ends as black and the unknown fsHeavy is dropped, while italic and size 10 still apply.
    void labelFont()
    {
        MemorySettingsStore store;
        store.sections["Ststistic"]
            = { { "lMark2_FontColor", "abc" }, { "lMark2_FontStyle", "[fsItalic,fsHeavy]" },
                  { "lMark2_FontSize", "10" }, { "lMark2_FontCharset", "204" } };
        QWidget window;
        auto* label = named<QLabel>(&window, "lMark2");
        QFont font = label->font();
        applyFontValue(settingDefaultFont("lMark2.Font"), font);
        label->setFont(font);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::blue);
        label->setPalette(palette);
        FormStorage storage(&store, "Ststistic", true, false);
        bind(storage, label, Settings::lMark2);

        storage.RestoreStorage();

        // Blue was set before the bind, so black shows that the label's earlier colour does not
        // survive an unreadable stored one.
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(label->font().italic());
        QCOMPARE(label->font().pointSize(), 10);

        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setPalette(palette);
        storage.SaveStorage();
        // Red is the lowest byte of the stored number, so QColor(255, 0, 0) is written as 255.
        QCOMPARE(store.value("Ststistic", "lMark2_FontColor"), QStringLiteral("255"));
        QCOMPARE(store.value("Ststistic", "lMark2_FontCharset"), QStringLiteral("204"));
        // No font name was in the store, yet a save writes the complete font, including the name
        // in use.
        QCOMPARE(store.value("Ststistic", "lMark2_FontName"), QStringLiteral("MS Sans Serif"));
        QCOMPARE(store.value("Ststistic", "lMark2_FontStyle"), QStringLiteral("[fsItalic]"));
        QCOMPARE(store.value("Ststistic", "lMark2_FontSize"), QStringLiteral("10"));
    }

    // Binding alone sets the default and, for a spin box, the range. Both storages have a null
    // store and are never restored, so the values can come from nowhere else.
    void bindingTakesTheDeclaredDefault()
    {
        QWidget window;
        auto* spin = named<SpinEdit>(&window, "edMark3");
        auto* edit = named<QLineEdit>(&window, "edTimeCountDown");
        auto* label = named<QLabel>(&window, "lMark1");
        FormStorage storage(nullptr, "Ststistic", true, false);
        FormStorage mainStorage(nullptr, "Options", true, true);

        bind(storage, spin, Settings::edMark3);
        bind(mainStorage, edit, Settings::edTimeCountDown);
        bind(storage, label, Settings::lMark1);

        QCOMPARE(spin->value(), 8);
        QCOMPARE(spin->minimum(), 1);
        QCOMPARE(spin->maximum(), 24);
        QCOMPARE(edit->text(), QStringLiteral("10"));
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    }

    void optionControls()
    {
        Options options;
        options.setValue(Option::edRemindEvery, 45);
        options.setValue(Option::cbAutoHide, false);
        QWidget form;
        // Makes one control for each declared option, in the class its type calls for and under
        // its component name, so that bindChildren finds a full set.
        for (const SettingDef& def : settingsOf(StorageId::Options)) {
            QWidget* control = nullptr;
            if (def.type == SettingType::Boolean)
                control = new QCheckBox(&form);
            else if (def.type == SettingType::Spin)
                control = new SpinEdit(&form);
            else
                control = new QLineEdit(&form);
            control->setObjectName(def.component());
        }
        int changes = 0;
        OptionControls controls(options, [&] { ++changes; });
        controls.bindChildren(&form);

        // Loaded from the options object, with the declared range; loading is no change.
        auto* every = form.findChild<SpinEdit*>("edRemindEvery");
        auto* autoHide = form.findChild<QCheckBox*>("cbAutoHide");
        auto* message = form.findChild<QLineEdit*>("edRemindDoneMessage");
        QCOMPARE(every->value(), 45);
        QCOMPARE(every->singleStep(), 5);
        QVERIFY(!autoHide->isChecked());
        QCOMPARE(message->text(), QStringLiteral("You have worked enough. Take a rest for today"));
        QCOMPARE(changes, 0);

        autoHide->setChecked(true);
        message->setText(QStringLiteral("Enough"));
        QVERIFY(options.value(Option::cbAutoHide));
        QCOMPARE(options.value(Option::edRemindDoneMessage), QStringLiteral("Enough"));
        QCOMPARE(changes, 2);

        // A load after the object changed shows the new values and runs the handler per change.
        options.setValue(Option::edRemindEvery, 600);
        controls.load();
        QCOMPARE(every->value(), 600);
        // Only edRemindEvery differs from what its control shows (45 against 600), so the count
        // goes from 2 to 3; controls reloaded with an equal value stay silent.
        QCOMPARE(changes, 3);

        // Each edit is in the options object before the change handler runs.
        int seenInHandler = 0;
        // This handler reads the option itself. If it ran before the new value was stored, it
        // would see the old number and not 7.
        OptionControls watching(
            options, [&] { seenInHandler = options.value(Option::edSaveTime); });
        auto* saveTime = new SpinEdit(&form);
        watching.bind(saveTime, Option::edSaveTime);
        saveTime->setValue(7);
        QCOMPARE(seenInHandler, 7);
    }

    // A form that does not supply the fitting controls must fail loudly at binding, with
    // std::logic_error, rather than leave an option unconnected.
    void optionWithoutItsControl()
    {
        Options options;
        QWidget form;
        named<QCheckBox>(&form, "cbAutoStart");
        named<QLineEdit>(&form, "cbAutoStartTimer"); // a check mark shown in an edit
        OptionControls controls(options, [] {});
        QVERIFY_THROWS_EXCEPTION(std::logic_error, controls.bindChildren(&form));
    }

    // The number holds blue, green and red from the highest byte down: 16711680 is 255 * 65536,
    // hence pure blue, and 8421504 is 128 in all three bytes.
    void colours()
    {
        QCOMPARE(colourFromBgr(8421504), QColor(128, 128, 128));
        QCOMPARE(colourFromBgr(16711680), QColor(0, 0, 255));
        QCOMPARE(colourFromBgr(255), QColor(255, 0, 0));
        QCOMPARE(bgrFromColour(QColor(0, 0, 255)), 16711680);
    }

    // NormPos holds left, top, right and bottom. The restore takes the position as stored, even
    // negative, while the zero right and bottom do not shrink the window.
    void windowPlacement()
    {
        MemorySettingsStore store;
        store.sections["Options"] = { { "NormPos", "-40,1200,0,0" } };
        // Without a frame, pos() and the window's own geometry agree, so the expected numbers need
        // no allowance for borders.
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setObjectName("formHourvane");
        window.resize(142, 98);
        window.move(600, 650);
        FormStorage storage(&store, "Options", true, true);
        bindPlacement(storage, &window);

        storage.RestoreStorage();

        QCOMPARE(window.pos(), QPoint(-40, 1200));
        window.move(10, 20);
        storage.SaveStorage();
        // Right and bottom are position plus size: 10 + 142 = 152 and 20 + 98 = 118.
        QCOMPARE(store.value("Options", "NormPos"), QStringLiteral("10,20,152,118"));
    }
};

QTEST_MAIN(TestSettingBinding)
#include "tst_settingbinding.moc"
