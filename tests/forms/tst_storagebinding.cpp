/*
 * Checks that widgets bound to a FormStorage take their state from a settings store and write it
 * back. A typical test fills one section of an in-memory store, creates widgets in a known state,
 * binds them, calls RestoreStorage() and looks at the widgets; some then call SaveStorage() and
 * read the store again. The keys join a widget's object name to a suffix such as _Checked, so the
 * names given here must match the keys in the section. Window placement uses the key NormPos
 * instead, and the colour conversions are tested without a store.
 */
#include "controls/catctl97.h"
#include "forms/storagebinding.h"
#include "tests/support/memorysettingsstore.h"

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QtTest>

namespace {
// The parent owns the new widget and deletes it with itself, so callers keep a plain pointer. The
// name has to equal the first part of the stored keys.
template <class W> W* named(QWidget* parent, const char* name)
{
    auto* w = new W(parent);
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
} // namespace

class TestStorageBinding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void checkBoxRaisesChangeOnlyWhenChanged()
    {
        MemorySettingsStore store;
        store.sections["Options"]
            = { { "cbAutoHide_Checked", "false" }, { "cbAutoStart_Checked", "TRUE" } };
        QWidget window;
        auto* autoHide = named<QCheckBox>(&window, "cbAutoHide");
        auto* autoStart = named<QCheckBox>(&window, "cbAutoStart");
        // Both boxes start checked, so the stored "false" has to change the first, while "TRUE"
        // agrees with the second and must not make it emit toggled. It also shows that the case of
        // the stored word does not matter.
        autoHide->setChecked(true);
        autoStart->setChecked(true);
        FormStorage storage(&store, "Options", false, false);
        bindCheckBox(storage, autoHide);
        bindCheckBox(storage, autoStart);
        // The spies are attached after the starting state is set, so they count only what the
        // restore does.
        QSignalSpy hideSpy(autoHide, &QCheckBox::toggled);
        QSignalSpy startSpy(autoStart, &QCheckBox::toggled);

        storage.RestoreStorage();

        QVERIFY(!autoHide->isChecked());
        QCOMPARE(hideSpy.count(), 1);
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
        // No stored value checks a button here, so the one checked beforehand has to stay. Qt
        // itself refuses to uncheck the checked button of an exclusive group, and radio buttons
        // with the same parent form one.
        QTest::newRow("both false keeps amer") << "False"
                                               << "False" << false;
        QTest::newRow("unreadable keeps amer") << "x"
                                               << "y" << false;
    }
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
        bindRadioButton(storage, rbAmer);
        bindRadioButton(storage, rbEuro);

        storage.RestoreStorage();

        QCOMPARE(rbEuro->isChecked(), euroChecked);
        QCOMPARE(rbAmer->isChecked(), !euroChecked);
    }

    void textsAndAction()
    {
        MemorySettingsStore store;
        // The blanks around 25 must be gone after the restore, and the single textChanged shows
        // that the edit goes straight to "25". The caption keeps its comma, so a value is not cut
        // there.
        store.sections["Options"]
            = { { "edTimeCountDown_Text", " 25 " }, { "edCountDownComment_Caption", "Tea, green" },
                  { "mnServiceCountDown_Checked", "True" } };
        QWidget window;
        auto* edit = new TCatEdit97(&window);
        edit->setObjectName("edTimeCountDown");
        auto* caption = named<QLabel>(&window, "edCountDownComment");
        auto* action = new QAction(&window);
        action->setObjectName("mnServiceCountDown");
        action->setCheckable(true);
        FormStorage storage(&store, "Options", true, true);
        bindLineEdit(storage, edit);
        bindLabelCaption(storage, caption);
        bindCheckableAction(storage, action);
        QSignalSpy editSpy(edit, &QLineEdit::textChanged);

        storage.RestoreStorage();

        QCOMPARE(edit->text(), QStringLiteral("25"));
        QCOMPARE(editSpy.count(), 1);
        QCOMPARE(caption->text(), QStringLiteral("Tea, green"));
        QVERIFY(action->isChecked());
    }

    void labelFont()
    {
        MemorySettingsStore store;
        // Two values are bad on purpose. The colour "abc" cannot be read and must give black, not
        // the blue set on the label below; the unknown style fsHeavy must be dropped without
        // losing fsItalic beside it.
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
        bindLabelFont(storage, label);

        storage.RestoreStorage();

        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(label->font().italic());
        QCOMPARE(label->font().pointSize(), 10);

        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        label->setPalette(palette);
        storage.SaveStorage();
        QCOMPARE(store.value("Ststistic", "lMark2_FontColor"), QStringLiteral("255"));
        // QFont has no charset, so 204 has to be carried over from the stored value to the saved
        // one.
        QCOMPARE(store.value("Ststistic", "lMark2_FontCharset"), QStringLiteral("204"));
        QCOMPARE(store.value("Ststistic", "lMark2_FontName"), QStringLiteral("MS Sans Serif"));
        QCOMPARE(store.value("Ststistic", "lMark2_FontStyle"), QStringLiteral("[fsItalic]"));
        QCOMPARE(store.value("Ststistic", "lMark2_FontSize"), QStringLiteral("10"));
    }

    void colours()
    {
        // Red is the lowest byte: blue * 65536 + green * 256 + red. Grey is 128 * 65536 + 128 *
        // 256 + 128 = 8421504, and pure blue is 255 * 65536 = 16711680.
        QCOMPARE(colorFromBgr(8421504), QColor(128, 128, 128));
        QCOMPARE(colorFromBgr(16711680), QColor(0, 0, 255));
        QCOMPARE(colorFromBgr(255), QColor(255, 0, 0));
        QCOMPARE(bgrFromColor(QColor(0, 0, 255)), 16711680);
    }

    void windowPlacement()
    {
        MemorySettingsStore store;
        store.sections["Options"] = { { "NormPos", "-40,1200,0,0" } };
        // Without a frame, pos() and the top left corner of the window's contents are the same
        // point, so the numbers compared do not depend on a window manager's borders.
        QWidget window(nullptr, Qt::FramelessWindowHint);
        window.setObjectName("formHourvane");
        window.resize(142, 98);
        window.move(600, 650);
        FormStorage storage(&store, "Options", true, true);
        bindWindowPlacement(storage, &window);

        storage.RestoreStorage();

        QCOMPARE(window.pos(), QPoint(-40, 1200));
        window.move(10, 20);
        storage.SaveStorage();
        // The value is left, top, right, bottom: 10 + 142 = 152 and 20 + 98 = 118. It also shows
        // that the zeros stored for right and bottom did not resize the window.
        QCOMPARE(store.value("Options", "NormPos"), QStringLiteral("10,20,152,118"));
    }
};

QTEST_MAIN(TestStorageBinding)
#include "tst_storagebinding.moc"
