// The windows that the first paint does not need are built at their first use: the options
// live in the options object until the dialog opens, the picker and the popup appear when
// first shown.

#include "controls/catctl97.h"
#include "controls/spinedit.h"
#include "forms/inputstrings.h"
#include "forms/messg.h"
#include "tests/forms/mainwindowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

// Checks through the built...() getters, which report a window without creating it, that nothing
// exists too early. Each dialog is modal, so a zero timer is armed before the call that opens it
// and acts from inside the dialog's event loop.
class TestFirstUse : public QObject, private MainWindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        setUpFixture();
        create(QDateTime(QDate(2026, 3, 11), QTime(9, 0)), /*withOptionsDialog=*/false);
    }
    void cleanup() { tearDownFixture(); }

    void optionsLiveInTheObjectUntilTheDialogOpens()
    {
        // Saved options have to be written before startUp(), which restores them into the options
        // object.
        setOption(QStringLiteral("edRemindEvery_Value"), QStringLiteral("45"));
        setOption(QStringLiteral("cbRemindEvery_Checked"), QStringLiteral("False"));
        startUp();
        QCOMPARE(w->forms().builtOptions(), nullptr);
        QCOMPARE(w->options().value(Option::edRemindEvery), 45);
        QVERIFY(!w->options().value(Option::cbRemindEvery));

        TformOptions* seen = nullptr;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<TformOptions*>(QApplication::activeModalWidget());
            if (!d)
                return;
            // Kept for the checks after closing: if no dialog came up, it stays null and the test
            // fails there.
            seen = d;
            QCOMPARE(d->edRemindEvery->value(), 45);
            QVERIFY(!d->cbRemindEvery->isChecked());
            // The rules hold: the restore changed options before the dialog was built.
            QVERIFY(!d->edRemindEvery->isEnabled());
            QVERIFY(!d->btApply->isEnabled());
            d->edRemindEveryMessage->setText(QStringLiteral("Walk"));
            // Closes by rejecting, yet "Walk" is expected in the options below: an edit reaches
            // the options object as it is made.
            d->reject();
        });
        work()->btOptionsClick();
        QVERIFY(seen);
        QCOMPARE(w->forms().builtOptions(), seen);
        QCOMPARE(w->options().value(Option::edRemindEveryMessage), QStringLiteral("Walk"));

        // A second opening shows the same dialog with the edit kept.
        bool again = false;
        // The same address and the kept text together show that the dialog was reused, not built
        // again.
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<TformOptions*>(QApplication::activeModalWidget());
            again = d == seen && d->edRemindEveryMessage->text() == QStringLiteral("Walk");
            if (d)
                d->reject();
        });
        work()->btOptionsClick();
        QVERIFY(again);
    }

    // The popup is shown without blocking, so it can be checked directly after the call. The
    // picker blocks and is answered from a timer.
    void pickerAndPopupBuiltWhenFirstShown()
    {
        startUp();
        QCOMPARE(w->forms().builtPicker(), nullptr);
        QCOMPARE(w->forms().builtMessagePopup(), nullptr);

        work()->ShowMessagePopup(QStringLiteral("Stretch"));
        TFormMessage* popup = w->forms().builtMessagePopup();
        QVERIFY(popup);
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->lMessage->text(), QStringLiteral("Stretch"));

        QString title;
        QTimer::singleShot(0, this, [&] {
            auto* d = qobject_cast<TformInputStrings*>(QApplication::activeModalWidget());
            if (!d)
                return;
            title = d->windowTitle();
            d->edUser->setFocus();
            QTest::keyClicks(d->edUser, "carl");
            d->btOk->click();
            // If Ok did not close the dialog it is rejected here, so that imSelectUserClick() can
            // return.
            if (d->isVisible())
                d->reject();
        });
        work()->imSelectUserClick();
        QVERIFY(w->forms().builtPicker());
        QCOMPARE(title, QStringLiteral("Choose User"));
        QCOMPARE(find<TCatEdit97>("edUser")->text(), QStringLiteral("carl"));
    }
};

QTEST_MAIN(TestFirstUse)
#include "tst_firstuse.moc"
