/*
 * Checks where the reminder popup is placed and how it behaves from one message to the next. One
 * data-driven test feeds plain rectangles to TFormMessage::cornerPlace; the others put up a real
 * popup through ShowMessage, with a work area chosen by the test, and read back its frame, texts
 * and visibility. Each test builds its own popup, so no window state passes from one to another.
 */
#include "forms/messg.h"

#include <QLabel>
#include <QPushButton>
#include <QtTest>

class TestMessage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cornerPlace_data()
    {
        // The expected point is the area's far edge less the popup's size, but never left of or
        // above the area. With the panel at the top, y is 30 + 770 - 81 = 719; in the 150 wide
        // area x would be 150 - 191 = -41 and is held at 0.
        QTest::addColumn<QRect>("workArea");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QPoint>("expected");
        QTest::newRow("whole screen")
            << QRect(0, 0, 800, 800) << QSize(191, 81) << QPoint(609, 719);
        QTest::newRow("panel at the bottom")
            << QRect(0, 0, 1920, 1050) << QSize(191, 81) << QPoint(1729, 969);
        QTest::newRow("panel at the top")
            << QRect(0, 30, 800, 770) << QSize(191, 81) << QPoint(609, 719);
        QTest::newRow("narrower than the popup")
            << QRect(0, 0, 150, 300) << QSize(191, 81) << QPoint(0, 219);
        QTest::newRow("lower than the popup")
            << QRect(0, 0, 400, 60) << QSize(191, 81) << QPoint(209, 0);
        QTest::newRow("smaller both ways")
            << QRect(0, 0, 100, 50) << QSize(191, 81) << QPoint(0, 0);
    }
    void cornerPlace()
    {
        QFETCH(QRect, workArea);
        QFETCH(QSize, size);
        QFETCH(QPoint, expected);
        QCOMPARE(TFormMessage::cornerPlace(workArea, size), expected);
    }

    void showsAtTheCorner()
    {
        TFormMessage popup;
        const QRect area(0, 0, 800, 800);
        popup.ShowMessage(
            QStringLiteral("Take a break"), QStringLiteral("Hourvane 10:30:00"), area);
        QVERIFY(popup.isVisible());
        QVERIFY(!popup.isModal());
        QCOMPARE(popup.lMessage->text(), QStringLiteral("Take a break"));
        QCOMPARE(popup.windowTitle(), QStringLiteral("Hourvane 10:30:00"));
        // The frame includes the title bar and borders, so it is the whole window that must touch
        // the corner. QRect::right() is x + width - 1, which makes both sides 799 here.
        const QRect frame = popup.frameGeometry();
        QCOMPARE(frame.right(), area.right());
        QCOMPARE(frame.bottom(), area.bottom());
        popup.hide();
    }

    void smallWorkAreaNeverGivesNegativePlace()
    {
        TFormMessage popup;
        popup.ShowMessage(QStringLiteral("x"), QStringLiteral("c"), QRect(0, 0, 100, 40));
        QCOMPARE(popup.frameGeometry().topLeft(), QPoint(0, 0));
        popup.hide();
    }

    // A second message while the popup is up replaces the first in the same window, where
    // the user left it; once closed, the next one comes back to the corner.
    void secondMessageRefreshesInPlace()
    {
        TFormMessage popup;
        const QRect area(0, 0, 800, 800);
        popup.ShowMessage(QStringLiteral("first"), QStringLiteral("Hourvane 10:00:00"), area);
        const QPoint corner = popup.frameGeometry().topLeft();
        // Stands in for the user dragging the popup away; without a move, staying in place and
        // going back to the corner would look the same.
        popup.move(100, 120);
        popup.ShowMessage(QStringLiteral("second"), QStringLiteral("Hourvane 10:00:01"), area);
        QCOMPARE(popup.frameGeometry().topLeft(), QPoint(100, 120));
        QCOMPARE(popup.lMessage->text(), QStringLiteral("second"));
        QCOMPARE(popup.windowTitle(), QStringLiteral("Hourvane 10:00:01"));

        // Closing through the button is what ends the "in place" state, so the third message must
        // land on the corner remembered above.
        popup.BitBtn1->click();
        QVERIFY(!popup.isVisible());
        popup.ShowMessage(QStringLiteral("third"), QStringLiteral("Hourvane 10:30:00"), area);
        QCOMPARE(popup.frameGeometry().topLeft(), corner);
        popup.hide();
    }

    void enterAndEscapeClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void enterAndEscapeClose()
    {
        QFETCH(int, key);
        TFormMessage popup;
        popup.ShowMessage(QStringLiteral("m"), QStringLiteral("c"), QRect(0, 0, 800, 800));
        // The key goes to the popup itself, not to its button, so closing must not depend on which
        // child has the focus.
        QTest::keyClick(&popup, Qt::Key(key));
        QVERIFY(!popup.isVisible());
    }
};

QTEST_MAIN(TestMessage)
#include "tst_messg.moc"
