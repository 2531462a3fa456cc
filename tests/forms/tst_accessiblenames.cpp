// Every window of the program read as a screen reader reads it: each focusable control that
// shows has a name that says what it is for, never the value it holds.

#include "controls/catctl97.h"
#include "core/timelog.h"
#include "forms/inputstrings.h"
#include "forms/statistic.h"
#include "tests/forms/languages.h"
#include "tests/forms/mainwindowfixture.h"
#include "tests/forms/pickeranswer.h"
#include "translations/languages.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>
#include <functional>
#include <memory>

namespace {

// What the control holds, in the forms a reader would speak it.
QStringList valuesOf(QWidget* widget, QAccessibleInterface* iface)
{
    QStringList values;
    // An item view's "value" repeats its name; its value is its current item.
    if (!qobject_cast<QAbstractItemView*>(widget))
        values << iface->text(QAccessible::Value);
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        values << edit->text();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(widget))
        values << spin->text();
    if (auto* combo = qobject_cast<QComboBox*>(widget))
        values << combo->currentText();
    if (auto* list = qobject_cast<QListWidget*>(widget); list && list->currentItem())
        values << list->currentItem()->text();
    values.removeAll(QString());
    return values;
}

// A control inside another one that takes the focus for it (a spin box's line edit) is read
// as part of that one.
bool isInnerPart(const QWidget* widget, const QWidget* window)
{
    for (const QWidget* p = widget->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->focusProxy() == widget)
            return true;
    return false;
}

// The faults of one window as it shows now: "<object name>: <what is wrong>".
QStringList namingFaults(QWidget* window, int& checked)
{
    QStringList faults;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    for (QWidget* widget : widgets) {
        if (widget->focusPolicy() == Qt::NoFocus || !widget->isVisible()
            || isInnerPart(widget, window))
            continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
        const QString id = widget->objectName().isEmpty()
            ? QString::fromLatin1(widget->metaObject()->className())
            : widget->objectName();
        if (!iface) {
            faults << id + QStringLiteral(": not accessible");
            continue;
        }
        // Qt names a combo box on Linux by its current text and gives its label as a
        // relation, which readers speak first; any other control's label is its name.
        QString name = iface->text(QAccessible::Name).trimmed();
        const auto labels = iface->relations(QAccessible::Label);
        if (qobject_cast<QComboBox*>(widget) && !labels.isEmpty())
            name = labels.first().first->text(QAccessible::Name).trimmed();
        ++checked;
        if (name.isEmpty()) {
            faults << id + QStringLiteral(": no name");
            continue;
        }
        if (name == widget->objectName())
            faults << id + QStringLiteral(": named by its object name");
        if (valuesOf(widget, iface).contains(name))
            faults << id + QStringLiteral(": named by its value \"") + name + QLatin1Char('"');
        auto* button = qobject_cast<QAbstractButton*>(widget);
        // A picture button's name is all a reader has: it must be words, not a sign.
        if (button && button->text().isEmpty()
            && !name.contains(QRegularExpression(QStringLiteral("\\w{3}"))))
            faults << id + QStringLiteral(": picture button named \"") + name + QLatin1Char('"');
    }
    return faults;
}

// The controls whose names other windows' work still has to add, per row; found faults of
// them are reported as expected failures, any other fault fails.
QStringList knownGaps(const QString& row)
{
    Q_UNUSED(row);
    return {};
}

} // namespace

class TestAccessibleNames : public QObject, private MainWindowFixture
{
    Q_OBJECT
private Q_SLOTS:
    void init() { setUpFixture(); }
    void cleanup() { tearDownFixture(); }
    void everyWindow_data();
    void everyWindow();
    void mnemonics_data();
    void mnemonics();
    void descriptions_data();
    void descriptions();

private:
    void check(QWidget* window, const QString& row);
};

void TestAccessibleNames::check(QWidget* window, const QString& row)
{
    QVERIFY(window->isVisible());
    const QStringList gaps = knownGaps(row);
    QStringList faults;
    QStringList expected;
    int checked = 0;
    for (const QString& fault : namingFaults(window, checked)) {
        if (gaps.contains(fault.section(QLatin1Char(':'), 0, 0)))
            expected << fault;
        else
            faults << fault;
    }
    // A walk that found no control would pass without having read anything.
    QVERIFY(checked > 0);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    if (!expected.isEmpty()) {
        QEXPECT_FAIL("", qPrintable(expected.join(QStringLiteral("; "))), Continue);
        QVERIFY(expected.isEmpty());
    }
}

void TestAccessibleNames::everyWindow_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("page");
    QTest::newRow("main working time") << "main" << 0;
    QTest::newRow("main working time counting") << "main counting" << 0;
    QTest::newRow("main count-down") << "main count-down" << 0;
    QTest::newRow("picker") << "picker" << 0;
    QTest::newRow("picker editing") << "picker editing" << 0;
    QTest::newRow("picker delete question") << "picker delete" << 0;
    QTest::newRow("popup") << "popup" << 0;
    QTest::newRow("options Hourvane") << "options" << 0;
    QTest::newRow("options Health Alarm") << "options" << 1;
    QTest::newRow("options About") << "options" << 2;
    QTest::newRow("statistic with options") << "statistic" << 0;
    QTest::newRow("error box") << "error box" << 0;
}

void TestAccessibleNames::everyWindow()
{
    QFETCH(QString, window);
    QFETCH(int, page);
    const QString row = QString::fromLatin1(QTest::currentDataTag());
    // Values in the fields, so that a field named by its value shows.
    setOption(QStringLiteral("edSaveTime_Value"), QStringLiteral("10"));
    logon.name = QStringLiteral("ann");
    create(QDateTime(QDate(2026, 3, 11), QTime(9, 0)));
    startUp();

    if (window.startsWith(QLatin1String("main"))) {
        if (window == QLatin1String("main counting"))
            QTest::mouseClick(find<QAbstractButton>("btStart"), Qt::LeftButton);
        if (window == QLatin1String("main count-down")) {
            w->mnServiceCountDownClick();
            find<TCatEdit97>("edTimeCountDown")->setText(QStringLiteral("25"));
        }
        check(w.get(), row);
    } else if (window.startsWith(QLatin1String("picker"))) {
        TformInputStrings* picker = w->forms().picker();
        bool ran = false;
        bool leftOpen = false;
        const bool editing = window != QLatin1String("picker");
        answerPicker(
            this, picker,
            [&](TformInputStrings& d) {
                if (window != QLatin1String("picker delete")) {
                    check(&d, row);
                    return;
                }
                QTimer::singleShot(0, this, [&] {
                    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                    QVERIFY(box);
                    check(box, row);
                    box->reject();
                });
                d.btDeleteClick();
            },
            ran, leftOpen);
        picker->PickString(QStringLiteral("Enter Comment"),
            { QStringLiteral("ann"), QStringLiteral("bob") }, editing);
        QVERIFY(ran);
    } else if (window == QLatin1String("popup")) {
        createPopup();
        popup->ShowMessage(QStringLiteral("Time for a break"), QStringLiteral("Hourvane 10:00:00"),
            QRect(0, 0, 800, 800));
        check(popup, row);
    } else if (window == QLatin1String("options")) {
        auto* list = findWidget<QListWidget>(options, "ListView");
        list->setCurrentRow(page);
        options->show();
        QCOMPARE(findWidget<QStackedWidget>(options, "Notebook")->currentIndex(), page);
        check(options, row);
        options->hide();
    } else if (window == QLatin1String("statistic")) {
        TimeLog log;
        TformStatistic form(services, &log);
        form.prepareOpening(
            { QStringLiteral("ann"), QStringLiteral("bob") }, QStringLiteral("ann"));
        form.show();
        QTest::mouseClick(findWidget<QAbstractButton>(&form, "btOptions"), Qt::LeftButton);
        QVERIFY(findWidget<QWidget>(&form, "pOptions")->isVisible());
        check(&form, row);
    } else if (window == QLatin1String("error box")) {
        showTimerErrorBox(QStringLiteral("accessibility"), QStringLiteral("Cannot write file"));
        QMessageBox* box = timerErrorBox(QStringLiteral("accessibility"));
        QVERIFY(box);
        QTRY_VERIFY(box->isVisible());
        check(box, row);
        box->close();
    } else {
        QFAIL("unknown window");
    }
}

void TestAccessibleNames::mnemonics_data() { addLanguageRows(); }

void TestAccessibleNames::mnemonics()
{
    QFETCH(QString, language);
    auto texts = std::make_unique<LanguageScope>(language);
    QVERIFY(texts->loaded(language));
    // Built after the translation is installed, as the program builds them.
    TformInputStrings picker;
    TFormMessage popup;
    texts.reset();
    const QStringList faults = mnemonicFaults(&picker) + mnemonicFaults(&popup);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestAccessibleNames::descriptions_data()
{
    // The header's picture buttons: a reader speaks the name, then on request what it does.
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    QTest::newRow("service") << "btSelectService"
                             << "Select Service.."
                             << "Switches between the working time and the count down";
    QTest::newRow("minimize") << "btMinimize"
                              << "Minimize to system tray"
                              << "Hides the window; the tray icon brings it back";
    QTest::newRow("close") << "btClose"
                           << "Close"
                           << "Saves the time counted and ends Hourvane";
}

void TestAccessibleNames::descriptions()
{
    QFETCH(QString, button);
    QFETCH(QString, name);
    QFETCH(QString, description);
    create(QDateTime(QDate(2026, 3, 11), QTime(9, 0)), false);
    QAccessibleInterface* iface
        = QAccessible::queryAccessibleInterface(find<QWidget>(qPrintable(button)));
    QVERIFY(iface);
    QCOMPARE(iface->text(QAccessible::Name), name);
    QCOMPARE(iface->text(QAccessible::Description), description);
}

QTEST_MAIN(TestAccessibleNames)
#include "tst_accessiblenames.moc"
