/*
 * Tests the list-and-input-line picker by calling PickString() directly, beside a small window
 * that serves as its anchor. pick() arms a script, opens the dialog and returns the text it gave;
 * the script runs while the dialog is open and ends by closing it with Ok, Cancel, a key or
 * reject(). Two results are compared afterwards: the returned text and the dialog's list, which
 * can have gained or lost entries. Much turns on the focus, since Ok takes the selected entry when
 * the list has it and the typed text when the input line has it.
 */
#include "controls/catctl97.h"
#include "forms/inputstrings.h"
#include "tests/forms/languages.h"
#include "tests/forms/pickeranswer.h"
#include "translations/languages.h"

#include <QApplication>
#include <QFrame>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>

// A new dialog is made for each test and row, so the focus it remembers from one opening to the
// next is carried over only within a single test.
class TestInputStrings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void emptyListTypeAndOk();
    void openingInputLine_data();
    void openingInputLine();
    void okWithListFocusedTakesSelection();
    void okWithEmptyInputLineAddsEmptyEntry();
    void okWithListFocusedAndNothingSelected();
    void cancelGivesEmptyText();
    void doubleClickActsAsOk();
    void keys_data();
    void keys();
    void buttonsTakeTabFocus();
    void mnemonics_data();
    void mnemonics();
    void captionsDrawnWhole_data();
    void captionsDrawnWhole();
    void clickCopiesOnlyWhenEditing_data();
    void clickCopiesOnlyWhenEditing();
    void deleteQuestion_data();
    void deleteQuestion();
    void focusKeptBetweenCalls();
    void place_data();
    void place();

private:
    // Runs PickString with the script acting on the open dialog. A script that leaves the
    // dialog open has it cancelled, so a failing check never hangs the test.
    QString pick(const QStringList& list, bool canEdit, const Script& script,
        const QString& caption = QStringLiteral("Enter Comment"));
    // A mouse click leaves the focus where it was, which is what lets Ok tell the list from the
    // input line.
    static void clickOk(TformInputStrings& d) { QTest::mouseClick(d.btOk, Qt::LeftButton); }
    // Item views take their mouse events on the viewport, and visualItemRect() is in the
    // viewport's coordinates.
    static void clickRow(TformInputStrings& d, int row)
    {
        QTest::mouseClick(d.lbUsers->viewport(), Qt::LeftButton, {},
            d.lbUsers->visualItemRect(d.lbUsers->item(row)).center());
    }

    // Made without a parent in init(), so cleanup() has to delete it.
    TformInputStrings* m_dialog = nullptr;
    QWidget* m_anchor = nullptr;
    bool m_scriptRan = false;
    bool m_leftOpen = false;
};

// The anchor has no frame, so its position and size are exact. place() derives its expected
// positions from the 132 x 78 set here.
void TestInputStrings::init()
{
    m_anchor = new QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint);
    m_anchor->setFixedSize(132, 78);
    m_anchor->move(600, 700);
    m_anchor->show();
    m_dialog = new TformInputStrings;
    m_dialog->setAnchorWindow(m_anchor);
}

void TestInputStrings::cleanup()
{
    delete m_dialog;
    delete m_anchor;
}

// Arming comes first because PickString() does not return until the dialog is closed.
QString TestInputStrings::pick(
    const QStringList& list, bool canEdit, const Script& script, const QString& caption)
{
    answerPicker(this, m_dialog, script, m_scriptRan, m_leftOpen);
    return m_dialog->PickString(caption, list, canEdit);
}

// Even with editing allowed, an empty list leaves the input line empty, as there is no first entry
// to copy. The typed text is both returned and added to the list.
void TestInputStrings::emptyListTypeAndOk()
{
    const QString result = pick({}, true, [](TformInputStrings& d) {
        QCOMPARE(d.windowTitle(), QStringLiteral("Enter Comment"));
        QCOMPARE(d.lbUsers->count(), 0);
        QCOMPARE(d.edUser->text(), QString());
        d.edUser->setFocus();
        QTest::keyClicks(d.edUser, "Tea");
        clickOk(d);
    });
    QVERIFY(m_scriptRan);
    QVERIFY(!m_leftOpen);
    QCOMPARE(result, QStringLiteral("Tea"));
    QCOMPARE(m_dialog->items(), QStringList { QStringLiteral("Tea") });
}

// Without editing the dialog is 11 pixels lower, 77 instead of 88, as the editing part is hidden.
// place_data() shows the same 11 pixels in its positions.
void TestInputStrings::openingInputLine_data()
{
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<QString>("inputLine");
    QTest::addColumn<int>("clientHeight");
    QTest::newRow("editing: first entry copied") << true << "first" << 88;
    QTest::newRow("no editing: input line empty") << false << "" << 77;
}

void TestInputStrings::openingInputLine()
{
    QFETCH(bool, canEdit);
    QFETCH(QString, inputLine);
    QFETCH(int, clientHeight);
    const QStringList list { QStringLiteral("first"), QStringLiteral("second") };
    pick(list, canEdit, [&](TformInputStrings& d) {
        QCOMPARE(d.edUser->text(), inputLine);
        QCOMPARE(d.lbUsers->currentRow(), 0);
        QVERIFY(d.lbUsers->item(0)->isSelected());
        QCOMPARE(d.pCanEdit->isVisible(), canEdit);
        QCOMPARE(d.height(), clientHeight);
        QCOMPARE(d.width(), 185);
        d.reject();
    });
    QVERIFY(m_scriptRan);
    QVERIFY(!m_leftOpen);
    // Rejecting leaves the list as it was passed in, in the same order.
    QCOMPARE(m_dialog->items(), list);
}

// The typed text is there but must be ignored, because the list has the focus again when Ok is
// clicked. "zeta" also shows that the dialog does not sort its entries.
void TestInputStrings::okWithListFocusedTakesSelection()
{
    const QStringList list { QStringLiteral("zeta"), QStringLiteral("alpha") };
    const QString result = pick(list, false, [](TformInputStrings& d) {
        d.edUser->setFocus();
        QTest::keyClicks(d.edUser, "typed");
        d.lbUsers->setFocus();
        clickOk(d);
    });
    QVERIFY(!m_leftOpen);
    QCOMPARE(result, QStringLiteral("zeta"));
    QCOMPARE(m_dialog->items(), list);
}

// An empty text is taken like any other. The returned text equals that of a cancel, so it is the
// added empty entry that tells the two apart.
void TestInputStrings::okWithEmptyInputLineAddsEmptyEntry()
{
    const QString result = pick({ QStringLiteral("x") }, false, [](TformInputStrings& d) {
        d.edUser->setFocus();
        clickOk(d);
    });
    QVERIFY(!m_leftOpen);
    QCOMPARE(result, QString());
    QCOMPARE(m_dialog->items(), (QStringList { QStringLiteral("x"), QString() }));
}

// With nothing selected Ok has nothing to take: the dialog stays open, and the same click works
// once a row is selected.
void TestInputStrings::okWithListFocusedAndNothingSelected()
{
    const QString result = pick({ QStringLiteral("x") }, true, [](TformInputStrings& d) {
        d.lbUsers->setFocus();
        d.lbUsers->clearSelection();
        clickOk(d);
        QVERIFY(d.isVisible());
        d.lbUsers->setCurrentRow(0);
        clickOk(d);
    });
    QVERIFY(!m_leftOpen);
    QCOMPARE(result, QStringLiteral("x"));
}

// The input line opens with "x" copied into it, so the keys make a longer text. Cancel returns
// nothing and does not add that text to the list.
void TestInputStrings::cancelGivesEmptyText()
{
    const QString result = pick({ QStringLiteral("x") }, true, [](TformInputStrings& d) {
        d.edUser->setFocus();
        QTest::keyClicks(d.edUser, "more");
        QTest::mouseClick(d.btStop, Qt::LeftButton);
    });
    QVERIFY(!m_leftOpen);
    QCOMPARE(result, QString());
    QCOMPARE(m_dialog->items(), QStringList { QStringLiteral("x") });
}

// The input line has the focus at first and is empty, so a result of "b" shows that the double
// click took the entry under the mouse.
void TestInputStrings::doubleClickActsAsOk()
{
    const QStringList list { QStringLiteral("a"), QStringLiteral("b") };
    const QString result = pick(list, false, [](TformInputStrings& d) {
        d.edUser->setFocus();
        const QPoint at = d.lbUsers->visualItemRect(d.lbUsers->item(1)).center();
        QTest::mouseClick(d.lbUsers->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(d.lbUsers->viewport(), Qt::LeftButton, {}, at);
    });
    QVERIFY(!m_leftOpen);
    QCOMPARE(result, QStringLiteral("b"));
    QCOMPARE(m_dialog->items(), list);
}

void TestInputStrings::keys_data()
{
    // focus: the control that has the focus when the key is pressed; "typed" is typed into the
    // input line first, then the focus is moved by Tab from the named entry control.
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("tabs");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("items");
    const QStringList list { "a", "b" };
    QTest::newRow("Enter in the list takes the selection")
        << "list" << 0 << int(Qt::Key_Return) << "a" << list;
    QTest::newRow("keypad Enter in the list") << "list" << 0 << int(Qt::Key_Enter) << "a" << list;
    QTest::newRow("Enter in the input line takes the text")
        << "line" << 0 << int(Qt::Key_Return) << "typed" << (list + QStringList { "typed" });
    QTest::newRow("Escape in the list cancels") << "list" << 0 << int(Qt::Key_Escape) << "" << list;
    QTest::newRow("Escape in the input line cancels")
        << "line" << 0 << int(Qt::Key_Escape) << "" << list;
    QTest::newRow("Enter on Ok after the input line")
        << "line" << 1 << int(Qt::Key_Return) << "typed" << (list + QStringList { "typed" });
    QTest::newRow("Space on Ok after the input line")
        << "line" << 1 << int(Qt::Key_Space) << "typed" << (list + QStringList { "typed" });
    // Two tabs from the input line lead past Ok to Cancel, where Enter must press Cancel and not
    // act as Ok.
    QTest::newRow("Enter on Cancel cancels") << "line" << 2 << int(Qt::Key_Return) << "" << list;
    QTest::newRow("Space on Cancel cancels") << "line" << 2 << int(Qt::Key_Space) << "" << list;
    QTest::newRow("Escape on Ok cancels") << "line" << 1 << int(Qt::Key_Escape) << "" << list;
}

// "typed" is entered in every row, including those that start from the list, so a wrong choice
// between selection and text shows in the result.
void TestInputStrings::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, tabs);
    QFETCH(int, key);
    QFETCH(QString, result);
    QFETCH(QStringList, items);
    const QString got = pick({ "a", "b" }, false, [&](TformInputStrings& d) {
        d.edUser->setFocus();
        QTest::keyClicks(d.edUser, "typed");
        QWidget* from = focus == QLatin1String("list") ? static_cast<QWidget*>(d.lbUsers)
                                                       : static_cast<QWidget*>(d.edUser);
        from->setFocus();
        for (int i = 0; i < tabs; ++i)
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
        // Read only after the tabs, so the key goes to the control they led to.
        QWidget* target = d.focusWidget();
        QVERIFY(target);
        QTest::keyClick(target, Qt::Key(key));
        QVERIFY(!d.isVisible());
    });
    QVERIFY(m_scriptRan);
    QVERIFY(!m_leftOpen);
    QCOMPARE(got, result);
    QCOMPARE(m_dialog->items(), items);
}

// Checks one full round of the tab order, from the list through the input line, Ok, Cancel and
// Delete and back to the list.
void TestInputStrings::buttonsTakeTabFocus()
{
    pick({ "a" }, true, [](TformInputStrings& d) {
        d.lbUsers->setFocus();
        const QList<QWidget*> order { d.edUser, d.btOk, d.btStop, d.btDelete, d.lbUsers };
        for (QWidget* next : order) {
            QTest::keyClick(d.focusWidget(), Qt::Key_Tab);
            QCOMPARE(d.focusWidget(), next);
        }
        d.reject();
    });
    QVERIFY(m_scriptRan);
    QVERIFY(!m_leftOpen);
}

void TestInputStrings::clickCopiesOnlyWhenEditing_data()
{
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<QString>("inputLine");
    QTest::newRow("editing") << true << "second";
    QTest::newRow("no editing") << false << "";
}

// Selecting a row works in both modes; copying it to the input line depends on canEdit.
void TestInputStrings::clickCopiesOnlyWhenEditing()
{
    QFETCH(bool, canEdit);
    QFETCH(QString, inputLine);
    pick({ QStringLiteral("first"), QStringLiteral("second") }, canEdit, [&](TformInputStrings& d) {
        clickRow(d, 1);
        QCOMPARE(d.lbUsers->currentRow(), 1);
        QCOMPARE(d.edUser->text(), inputLine);
        d.reject();
    });
    QVERIFY(m_scriptRan);
}

// The third entry contains markup, so the question has to show it as plain text for the tags to be
// readable.
void TestInputStrings::deleteQuestion_data()
{
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("after");
    QTest::newRow("no keeps the list") << false << QStringList { "a", "b", "<b>c</b>" };
    QTest::newRow("yes deletes the entry") << true << QStringList { "a", "b" };
}

void TestInputStrings::deleteQuestion()
{
    QFETCH(bool, yes);
    QFETCH(QStringList, after);
    QString askedText;
    QString askedTitle;
    Qt::TextFormat askedFormat = Qt::AutoText;
    const QString result = pick({ "a", "b", "<b>c</b>" }, true, [&](TformInputStrings& d) {
        clickRow(d, 2);
        QCOMPARE(d.edUser->text(), QStringLiteral("<b>c</b>"));
        // The script itself runs inside the dialog's event loop; the question opens a further one,
        // and this timer answers it from there.
        QTimer::singleShot(0, &d, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box);
            askedText = box->text();
            askedTitle = box->windowTitle();
            askedFormat = box->textFormat();
            box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
        });
        QTest::mouseClick(d.btDelete, Qt::LeftButton);
        QCOMPARE(d.items(), after);
        // The selection returns to the first row after either answer, although row 2 was clicked,
        // and the input line follows it.
        QCOMPARE(d.lbUsers->currentRow(), 0);
        QVERIFY(d.lbUsers->item(0)->isSelected());
        QCOMPARE(d.edUser->text(), QStringLiteral("a"));
        d.edUser->setFocus();
        clickOk(d);
    });
    QVERIFY(!m_leftOpen);
    QCOMPARE(askedText, QStringLiteral("<b>c</b>"));
    QCOMPARE(askedTitle, QStringLiteral("Delete this comment?"));
    QCOMPARE(askedFormat, Qt::PlainText);
    QCOMPARE(result, QStringLiteral("a"));
    // Ok with the input line focused adds its text even if the list has it already: after Yes the
    // list is a, b, a.
    QCOMPARE(m_dialog->items(), after + QStringList { "a" });
}

// Three openings of one dialog. The focus at closing decides where the next opening puts it, and
// with that what Ok takes.
void TestInputStrings::focusKeptBetweenCalls()
{
    // First call: the list has the focus, so Ok takes the selected entry.
    QString result = pick({ "a", "b" }, false, [](TformInputStrings& d) {
        // keyClicks() sends the keys to the input line without giving it the focus, so the list
        // still has it and "new" is ignored.
        QTest::keyClicks(d.edUser, "new");
        clickOk(d);
    });
    QCOMPARE(result, QStringLiteral("a"));
    // The input line had the focus at closing; the next call gives it back.
    result = pick({ "a", "b" }, false, [](TformInputStrings& d) {
        d.edUser->setFocus();
        d.reject();
    });
    result = pick({ "a", "b" }, false, [](TformInputStrings& d) {
        QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.edUser));
        QTest::keyClicks(d.edUser, "new");
        clickOk(d);
    });
    QVERIFY(!m_leftOpen);
    QCOMPARE(result, QStringLiteral("new"));
    QCOMPARE(m_dialog->items(), (QStringList { "a", "b", "new" }));
}

void TestInputStrings::mnemonics_data()
{
    // Alt with a caption's underlined letter, from the list with "a" selected.
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("items");
    const QStringList list { "a", "b" };
    QTest::newRow("Alt+O takes the selection") << QList<int> { Qt::Key_O } << "a" << list;
    QTest::newRow("Alt+C cancels") << QList<int> { Qt::Key_C } << "" << list;
    QTest::newRow("Alt+N goes to the input line, Alt+O takes the text")
        << QList<int> { Qt::Key_N, Qt::Key_O } << "typed" << (list + QStringList { "typed" });
}

// Sends each letter with Alt to the dialog and waits for it to close.
void TestInputStrings::mnemonics()
{
    QFETCH(QList<int>, keys);
    QFETCH(QString, result);
    QFETCH(QStringList, items);
    const QString got = pick({ "a", "b" }, false, [&](TformInputStrings& d) {
        d.activateWindow();
        // Shortcuts work only in the active window, so the keys must not be sent before the dialog
        // has become it.
        QVERIFY(QTest::qWaitForWindowActive(&d));
        d.lbUsers->setFocus();
        for (int key : keys) {
            QTest::keyClick(&d, Qt::Key(key), Qt::AltModifier);
            if (key == Qt::Key_N) {
                // The mnemonic moves the focus, so the Alt+O that follows takes the text where it
                // would otherwise take the selection.
                QCOMPARE(d.focusWidget(), static_cast<QWidget*>(d.edUser));
                QTest::keyClicks(d.edUser, "typed");
            }
        }
        // A button pressed by its mnemonic is clicked after its short press animation.
        QTRY_VERIFY(!d.isVisible());
    });
    QVERIFY(m_scriptRan);
    QVERIFY(!m_leftOpen);
    QCOMPARE(got, result);
    QCOMPARE(m_dialog->items(), items);
}

void TestInputStrings::captionsDrawnWhole_data() { addLanguageRows(); }

void TestInputStrings::captionsDrawnWhole()
{
    // A tool button elides a caption it finds too wide as it paints it: drawn at its own width,
    // each button looks as it does with room to spare.
    QFETCH(QString, language);
    auto texts = std::make_unique<LanguageScope>(language);
    QVERIFY(texts->loaded(language));
    TformInputStrings dialog;
    // The dialog got its captions while the language was loaded and keeps them after the scope has
    // ended.
    texts.reset();
    for (QToolButton* button : { dialog.btOk, dialog.btStop }) {
        const QSize size = button->size();
        QImage drawn(size, QImage::Format_ARGB32);
        drawn.fill(Qt::white);
        button->render(&drawn);
        // 60 more pixels give the caption room. If the narrow drawing was shortened, the two
        // pictures differ.
        button->resize(size.width() + 60, size.height());
        QImage roomy(button->size(), QImage::Format_ARGB32);
        roomy.fill(Qt::white);
        button->render(&roomy);
        button->resize(size);
        // The right edge's few columns are the button's frame.
        const QRect caption(0, 0, size.width() - 4, size.height());
        QCOMPARE(drawn.copy(caption), roomy.copy(caption));
    }
}

// The dialog's right and bottom edges lie 10 pixels inside the anchor's. For an anchor at (600,
// 700), x is 600 + 132 - 10 - 185 = 537 and y is 700 + 78 - 10 - 88 = 680, or 691 with the height
// of 77. Negative values are what the screen edge then cuts off.
void TestInputStrings::place_data()
{
    // dialogAt: where the dialog's frame goes when the platform draws no frame; a frame moves
    // it up and left by its own size, until it meets the screen's top and left edges.
    QTest::addColumn<QPoint>("anchorAt");
    QTest::addColumn<bool>("canEdit");
    QTest::addColumn<QPoint>("dialogAt");
    QTest::newRow("top-left corner") << QPoint(0, 0) << true << QPoint(-63, -20);
    QTest::newRow("near the left edge") << QPoint(20, 300) << true << QPoint(-43, 280);
    QTest::newRow("near the top edge") << QPoint(400, 5) << false << QPoint(337, -4);
    QTest::newRow("bottom right, editing") << QPoint(600, 700) << true << QPoint(537, 680);
    QTest::newRow("bottom right, no editing") << QPoint(600, 700) << false << QPoint(537, 691);
}

void TestInputStrings::place()
{
    QFETCH(QPoint, anchorAt);
    QFETCH(bool, canEdit);
    QFETCH(QPoint, dialogAt);
    m_anchor->move(anchorAt);
    QRect frame;
    pick({ "a" }, canEdit, [&](TformInputStrings& d) {
        frame = d.frameGeometry();
        d.reject();
    });
    QVERIFY(m_scriptRan);
    // What the platform's frame adds to the dialog's own size; zero where it draws none.
    const QSize margins = frame.size() - m_dialog->size();
    // Repeats the rule for any frame size. With no frame, an anchor at (400, 5) gives (337, -4),
    // which is held at (337, 0).
    const QPoint expected(
        qMax(0, dialogAt.x() - margins.width()), qMax(0, dialogAt.y() - margins.height()));
    QCOMPARE(frame.topLeft(), expected);
    // In the corner both coordinates are cut off, so the result is the same whatever the frame's
    // size.
    if (anchorAt == QPoint(0, 0))
        QCOMPARE(frame.topLeft(), QPoint(0, 0));
}

QTEST_MAIN(TestInputStrings)
#include "tst_inputstrings.moc"
