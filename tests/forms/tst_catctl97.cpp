/*
 * Tests a line edit with a frame that lights up under the mouse or focus, and with a text that it
 * loads from and saves to a settings store or an ini file. Each test row gets a new window holding
 * the edit and a plain neighbour, plus an emptied in-memory store that stands in for the registry.
 * Frame tests grab the edit as an image and compare single pixels with palette colours set once
 * for the whole run. Storage tests fill the store or a temporary ini file, set the edit's source
 * and then load it, or destroy its window and look at what was written.
 */
#include "controls/catctl97.h"
#include "tests/support/memorysettingsstore.h"

#include <QApplication>
#include <QEnterEvent>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Colours compare as RGB: a grabbed image and the palette may use different colour specs.
QRgb systemColour(QPalette::ColorRole role)
{
    // Reads the Active group whatever state the widget is in; initTestCase gives all three groups
    // the same values for the roles compared here, so the result also holds for a disabled edit.
    return QApplication::palette().color(QPalette::Active, role).rgb();
}

// The program's font: the platform's small dialog font of 8 points.
QFont programFont()
{
    QFont font = QApplication::font();
    font.setPointSize(8);
    return font;
}

// Sends the event straight to the widget, without moving the real pointer. sendEvent returns after
// the widget has handled it, so the hot state can be checked on the next line and the event can
// live on the stack.
void hover(QWidget* widget, bool in)
{
    if (in) {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), widget->mapToGlobal(QPointF(5, 5)));
        QApplication::sendEvent(widget, &enter);
    } else {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(widget, &leave);
    }
}

} // namespace

// Qt Test runs initTestCase once, then init and cleanup around every data row, so rows share
// nothing but the application palette. The _data slots only fill the table for the slot of the
// same name.
class TestCatEdit97 : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void startsFlatAndInactive();
    void heightFollowsFont_data();
    void heightFollowsFont();
    void styleSwitch();
    void sameTextFiresNoChange();
    void idleFrameIsFlat();
    void frameTurnsHot_data();
    void frameTurnsHot();
    void disabledBackgroundIsButtonFace();

    void loadFromRegistry_data();
    void loadFromRegistry();
    void loadFromIniFile_data();
    void loadFromIniFile();
    void ownerDestroyedSaves_data();
    void ownerDestroyedSaves();
    void writeErrorsAreIgnored();

private:
    // Owns m_edit as its child. Both pointers are null once a row has been cleaned up.
    QWidget* m_window = nullptr;
    TCatEdit97* m_edit = nullptr;
    // The edits get this object's address and may write to it while they are destroyed, so it must
    // outlive m_window.
    MemorySettingsStore m_store;
};

void TestCatEdit97::initTestCase()
{
    // System colours that differ from each other in every group, so that each ring and
    // the disabled background can be told apart (the default palette's disabled base
    // already equals its button face).
    QPalette pal = QApplication::palette();
    // The same four colours go into each group, so a different pixel on a disabled edit comes from
    // how the edit paints itself and not from the palette.
    for (auto group : { QPalette::Active, QPalette::Inactive, QPalette::Disabled }) {
        pal.setColor(group, QPalette::Base, QColor(0xff, 0xff, 0xff));
        pal.setColor(group, QPalette::Button, QColor(0xd4, 0xd0, 0xc8));
        pal.setColor(group, QPalette::Dark, QColor(0x80, 0x80, 0x80));
        pal.setColor(group, QPalette::Light, QColor(0xf4, 0xf4, 0xf0));
    }
    QApplication::setPalette(pal);
}

void TestCatEdit97::init()
{
    // Assigning a fresh store drops the sections, failing names and write count of the previous
    // row but keeps the address that the edits are given.
    m_store = MemorySettingsStore();
    m_window = new QWidget;
    m_window->resize(200, 60);
    // Takes the focus when the window activates, so the edit under test starts idle.
    auto* first = new QLineEdit(m_window);
    first->setGeometry(10, 35, 121, 21);
    m_edit = new TCatEdit97(m_window, &m_store);
    // The object name is also the entry name under which the text is stored, so the storage tests
    // look for "edUser".
    m_edit->setObjectName(QStringLiteral("edUser"));
    m_edit->setGeometry(10, 10, 121, 21);
    // Set after the geometry because a font change sets the height anew.
    m_edit->setFont(programFont());
}

void TestCatEdit97::cleanup()
{
    // Deleting the window deletes its edits too. After ownerDestroyedSaves the pointer is already
    // null and the delete does nothing.
    delete m_window;
    m_window = nullptr;
    m_edit = nullptr;
}

void TestCatEdit97::startsFlatAndInactive()
{
    // Built without parent, store or Loaded(), so these values come from the constructor alone.
    TCatEdit97 edit(nullptr);
    QVERIFY(edit.Style97());
    QVERIFY(!edit.Active());
    QVERIFY(edit.UseRegistry());
    QVERIFY(edit.IniFile().isEmpty());
    QVERIFY(edit.IniSection().isEmpty());
    QVERIFY(!edit.hasFrame());
    QCOMPARE(edit.height(), 19);
}

void TestCatEdit97::heightFollowsFont_data()
{
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<int>("expected"); // 0: the font's text height + 6
    // The 8-point dialog font is 13 pixels high here (DejaVu Sans at 96 dpi), as the
    // original 11-pixel font was.
    QTest::newRow("program font") << 8 << 19;
    QTest::newRow("larger font") << 14 << 0;
}

void TestCatEdit97::heightFollowsFont()
{
    QFETCH(int, pointSize);
    QFETCH(int, expected);
    QFont font = programFont();
    font.setPointSize(pointSize);
    const int textHeight = QFontMetrics(font).height();
    // The larger font's height depends on the platform, so it is measured here. The check against
    // 19 makes sure the row really asks for another height than the first one.
    if (expected == 0) {
        expected = textHeight + 6;
        QVERIFY(expected > 19);
    }
    m_edit->setFont(font);
    QCOMPARE(m_edit->height(), expected);
    // Loaded() must leave the height that the font gave.
    m_edit->Loaded();
    QCOMPARE(m_edit->height(), expected);
}

void TestCatEdit97::styleSwitch()
{
    m_edit->setStyle97(false);
    // The plain style has a fixed height of 21; further down, a 14-point font set in that style
    // does not change it.
    QCOMPARE(m_edit->height(), 21);
    QVERIFY(m_edit->hasFrame());
    // The plain style is the ordinary edit: no own frame, whatever the mouse does.
    hover(m_edit, true);
    QVERIFY(!m_edit->MouseInControl());
    hover(m_edit, false);

    m_edit->setStyle97(true);
    QCOMPARE(m_edit->height(), 19);
    QVERIFY(!m_edit->hasFrame());

    // Switching on with a larger font still gives 19 until the font changes again.
    QFont big = programFont();
    big.setPointSize(14);
    m_edit->setStyle97(false);
    m_edit->setFont(big);
    QCOMPARE(m_edit->height(), 21);
    m_edit->setStyle97(true);
    QCOMPARE(m_edit->height(), 19);
}

void TestCatEdit97::sameTextFiresNoChange()
{
    QLineEdit* asLineEdit = m_edit;
    // QLineEdit::setText is not virtual, so the base pointer runs Qt's own version, which clears
    // the modified flag. The edit's own setText, called below, sets the flag when the text
    // differs.
    asLineEdit->setText(QStringLiteral("anna"));
    QVERIFY(!m_edit->isModified());
    QSignalSpy changes(m_edit, &QLineEdit::textChanged);

    m_edit->setText(QStringLiteral("anna"));
    QCOMPARE(changes.count(), 0);
    QVERIFY(!m_edit->isModified());

    m_edit->setText(QStringLiteral("bert"));
    QCOMPARE(changes.count(), 1);
    QCOMPARE(changes.at(0).at(0).toString(), QStringLiteral("bert"));
    QVERIFY(m_edit->isModified());
    QCOMPARE(m_edit->text(), QStringLiteral("bert"));

    // The property setter takes the same path.
    m_edit->setProperty("Text", QStringLiteral("bert"));
    QCOMPARE(changes.count(), 1);
}

void TestCatEdit97::idleFrameIsFlat()
{
    m_window->show();
    // Once the window is active the neighbour has the focus, so neither focus nor mouse heats the
    // frame.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
    QVERIFY(!m_edit->isFrameHot());
    const QImage image = m_edit->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    const QRgb face = systemColour(QPalette::Button);
    // These points lie on the two outer rings: offset 0 from the edges, then offset 1. With the
    // idle frame both have the button colour and cannot be told from a dialog's face.
    for (const QPoint& p : { QPoint(0, 0), QPoint(w / 2, 0), QPoint(0, h / 2), QPoint(w - 1, h - 1),
             QPoint(1, 1), QPoint(w / 2, h - 2) })
        QCOMPARE(image.pixel(p), face);
    // Offset 2 is the third ring, which has the window colour in the idle and the hot state alike.
    QCOMPARE(image.pixel(2, h / 2), systemColour(QPalette::Base));
    QCOMPARE(image.pixel(w - 3, h / 2), systemColour(QPalette::Base));
    // Inside the frame: the window colour of an enabled edit.
    QCOMPARE(image.pixel(w - 6, h / 2), systemColour(QPalette::Base));
}

void TestCatEdit97::frameTurnsHot_data()
{
    QTest::addColumn<bool>("byFocus");
    QTest::addColumn<bool>("enabled");
    QTest::newRow("mouse over") << false << true;
    QTest::newRow("focus") << true << true;
    // A disabled edit turns hot under the mouse as well; all three rows expect the same pixels.
    QTest::newRow("mouse over disabled") << false << false;
}

void TestCatEdit97::frameTurnsHot()
{
    QFETCH(bool, byFocus);
    QFETCH(bool, enabled);
    m_edit->setEnabled(enabled);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));

    // An edit has the focus only in an active window, so this row must wait for activation, while
    // an exposed window is enough for the mouse rows.
    if (byFocus) {
        m_window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_edit->setFocus();
        QVERIFY(m_edit->hasFocus());
    } else {
        QVERIFY(!m_edit->isFrameHot());
        hover(m_edit, true);
    }
    QVERIFY(m_edit->isFrameHot());
    QImage image = m_edit->grab().toImage();
    const int w = image.width();
    const int h = image.height();
    // Hot, the outer ring is dark at the top and left and light at the bottom and right, which
    // looks sunken. The two rings inside it stay as they are when idle.
    QCOMPARE(image.pixel(0, 0), systemColour(QPalette::Dark));
    QCOMPARE(image.pixel(w / 2, 0), systemColour(QPalette::Dark));
    QCOMPARE(image.pixel(0, h / 2), systemColour(QPalette::Dark));
    QCOMPARE(image.pixel(w / 2, h - 1), systemColour(QPalette::Light));
    QCOMPARE(image.pixel(w - 1, h / 2), systemColour(QPalette::Light));
    QCOMPARE(image.pixel(1, 1), systemColour(QPalette::Button));
    QCOMPARE(image.pixel(2, h / 2), systemColour(QPalette::Base));

    if (byFocus)
        m_edit->clearFocus();
    else
        hover(m_edit, false);
    QVERIFY(!m_edit->isFrameHot());
    image = m_edit->grab().toImage();
    QCOMPARE(image.pixel(0, 0), systemColour(QPalette::Button));
    QCOMPARE(image.pixel(w / 2, h - 1), systemColour(QPalette::Button));
}

void TestCatEdit97::disabledBackgroundIsButtonFace()
{
    // Pick a palette where the two colours surely differ.
    QPalette pal = QApplication::palette();
    // With equal colours the pixel checks below would pass whatever the edit painted.
    QVERIFY(pal.color(QPalette::Active, QPalette::Base)
        != pal.color(QPalette::Active, QPalette::Button));
    m_window->show();
    m_edit->setEnabled(false);
    QImage image = m_edit->grab().toImage();
    // Six pixels from the right edge is past the three rings of the frame, and the edit is empty,
    // so no glyph can cover the point.
    const QPoint inside(image.width() - 6, image.height() / 2);
    QCOMPARE(image.pixel(inside), systemColour(QPalette::Button));
    // The frame's inner ring stays the window colour.
    QCOMPARE(image.pixel(2, image.height() / 2), systemColour(QPalette::Base));

    m_edit->setEnabled(true);
    image = m_edit->grab().toImage();
    QCOMPARE(image.pixel(inside), systemColour(QPalette::Base));
}

void TestCatEdit97::loadFromRegistry_data()
{
    QTest::addColumn<bool>("active");
    QTest::addColumn<QString>("iniFile");
    QTest::addColumn<QString>("iniSection");
    QTest::addColumn<QString>("storedSection"); // empty: nothing stored
    QTest::addColumn<bool>("storeValue");
    QTest::addColumn<QString>("expected");

    // In registry mode the ini file property holds a key path, and the section is appended to it
    // after a backslash.
    const QString key = QStringLiteral("Software\\Quorvent\\Test");
    QTest::newRow("key and section")
        << true << key << "Edits" << key + "\\Edits" << true << "stored";
    QTest::newRow("empty section reads the key itself")
        << true << key << "" << key << true << "stored";
    // A missing section gives the default text, but a section that exists without the entry gives
    // an empty text, as the next row shows.
    QTest::newRow("key missing gives default") << true << key << "Edits"
                                               << "" << false << "dflt";
    QTest::newRow("value missing gives empty")
        << true << key << "Edits" << key + "\\Edits" << false << "";
    QTest::newRow("empty key and section give default") << true << ""
                                                        << "" << key << true << "dflt";
    QTest::newRow("inactive loads nothing")
        << false << key << "Edits" << key + "\\Edits" << true << "before";
}

void TestCatEdit97::loadFromRegistry()
{
    QFETCH(bool, active);
    QFETCH(QString, iniFile);
    QFETCH(QString, iniSection);
    QFETCH(QString, storedSection);
    QFETCH(bool, storeValue);
    QFETCH(QString, expected);

    if (!storedSection.isEmpty()) {
        // The unrelated entry makes the section exist even when storeValue is false; without it
        // the "value missing" row would be the "key missing" case.
        m_store.sections[storedSection].insert(QStringLiteral("other"), QStringLiteral("x"));
        if (storeValue)
            m_store.sections[storedSection].insert(
                QStringLiteral("edUser"), QStringLiteral("stored"));
    }
    // Set through the base class so that the edit stays unmodified; an inactive edit must still
    // show this text after Loaded().
    static_cast<QLineEdit*>(m_edit)->setText(QStringLiteral("before"));
    m_edit->setIniFile(iniFile);
    m_edit->setIniSection(iniSection);
    m_edit->setTextDefault(QStringLiteral("dflt"));
    m_edit->setActive(active);
    m_edit->Loaded();
    QCOMPARE(m_edit->text(), expected);
    // A loaded text does not count as a change by the user, so it is not written back when the
    // window goes.
    QVERIFY(!m_edit->isModified());
}

void TestCatEdit97::loadFromIniFile_data()
{
    QTest::addColumn<QString>("section");
    QTest::addColumn<bool>("emptyFileName");
    QTest::addColumn<QString>("expected");
    QTest::newRow("entry in section") << "Edits" << false << "from ini";
    QTest::newRow("entry missing gives default") << "Other" << false << "dflt";
    QTest::newRow("no file name gives default") << "Edits" << true << "dflt";
}

void TestCatEdit97::loadFromIniFile()
{
    QFETCH(QString, section);
    QFETCH(bool, emptyFileName);
    QFETCH(QString, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("edits.ini"));
    {
        // The inner block closes the file, so its content is on disk before the edit reads it.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // "Other" exists but lacks edUser. Unlike in the registry, a missing entry in an existing
        // section gives the default here.
        file.write("[Edits]\r\nedUser=from ini\r\n[Other]\r\nedName=x\r\n");
    }
    m_edit->setUseRegistry(false);
    m_edit->setIniFile(emptyFileName ? QString() : path);
    m_edit->setIniSection(section);
    m_edit->setTextDefault(QStringLiteral("dflt"));
    m_edit->setActive(true);
    m_edit->LoadText();
    QCOMPARE(m_edit->text(), expected);
}

void TestCatEdit97::ownerDestroyedSaves_data()
{
    QTest::addColumn<bool>("useRegistry");
    QTest::addColumn<bool>("active");
    QTest::addColumn<bool>("modify");
    QTest::addColumn<bool>("saved");
    QTest::newRow("registry, active and modified") << true << true << true << true;
    QTest::newRow("registry, not modified") << true << true << false << false;
    QTest::newRow("registry, inactive") << true << false << true << false;
    QTest::newRow("ini, active and modified") << false << true << true << true;
    QTest::newRow("ini, inactive") << false << false << true << false;
}

void TestCatEdit97::ownerDestroyedSaves()
{
    QFETCH(bool, useRegistry);
    QFETCH(bool, active);
    QFETCH(bool, modify);
    QFETCH(bool, saved);
    QTemporaryDir dir;
    const QString iniPath = dir.filePath(QStringLiteral("edits.ini"));
    const QString key = QStringLiteral("Software\\Quorvent\\Test");

    // Two edits on one window: each saves its own text when the window goes.
    auto* second = new TCatEdit97(m_window, &m_store);
    second->setObjectName(QStringLiteral("edOther"));
    for (TCatEdit97* edit : { m_edit, second }) {
        edit->setUseRegistry(useRegistry);
        edit->setIniFile(useRegistry ? key : iniPath);
        edit->setIniSection(QStringLiteral("Edits"));
        edit->setActive(active);
        // Qt's own setText clears the modified flag, so only the modify column decides whether the
        // edit counts as changed.
        static_cast<QLineEdit*>(edit)->setText(QStringLiteral("typed ") + edit->objectName());
        if (modify)
            edit->setModified(true);
    }
    // Nothing calls SaveText here: destroying the window has to trigger the saving. The store and
    // the temporary directory are both still alive at this point.
    delete m_window;
    m_window = nullptr;
    m_edit = nullptr;

    for (const QString& name : { QStringLiteral("edUser"), QStringLiteral("edOther") }) {
        // Stays without a value when no entry was written, which an empty string could not tell
        // from a saved empty text.
        std::optional<QString> value;
        if (useRegistry) {
            value = m_store.value(key + QStringLiteral("\\Edits"), name);
        } else {
            QSettings ini(iniPath, QSettings::IniFormat);
            if (ini.contains(QStringLiteral("Edits/") + name))
                value = ini.value(QStringLiteral("Edits/") + name).toString();
        }
        QCOMPARE(value.has_value(), saved);
        if (saved)
            QCOMPARE(*value, QStringLiteral("typed ") + name);
    }
}

void TestCatEdit97::writeErrorsAreIgnored()
{
    // The store refuses to write this name, so SaveText meets a failure. It must return normally
    // and clear the modified flag all the same, and the store counts no write.
    m_store.failingNames.insert(QStringLiteral("edUser"));
    m_edit->setIniFile(QStringLiteral("Software\\Quorvent\\Test"));
    m_edit->setActive(true);
    m_edit->setText(QStringLiteral("anna"));
    QVERIFY(m_edit->isModified());
    m_edit->SaveText();
    QVERIFY(!m_edit->isModified());
    QCOMPARE(m_store.writeCount, 0);
}

// Creates the QApplication that the palette, the fonts and the widgets need before the tests run.
QTEST_MAIN(TestCatEdit97)
#include "tst_catctl97.moc"
