/*
 * Tests the store that keeps form settings in an INI file, with QSettings as the judge of how such
 * a file is read and written. Changes stay in memory until flush() replaces the file under a lock,
 * so many tests open a second store or QSettings to see what really reached the disk. Others make
 * the save fail through blocked paths, injected system errors or a held lock, and check the
 * message and what is left behind. The program has its own main() because it also starts itself as
 * a child that saves in a loop until it is killed.
 */
#include "core/formstorage.h"
#include "core/hverror.h"
#include "platform/qsettingsstore.h"
#include "tests/support/faultinjection.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSettings>
#include <QtTest>

#include <cerrno>
#include <csignal>
#include <cstdio>

namespace {

// Every setting of one storage, held in plain fields.
struct Values
{
    // Keyed by property name, so a saved and a restored set can be compared entry by entry.
    QMap<QString, bool> bools;
    QMap<QString, int> spins;
    QMap<QString, QString> texts;
    QMap<QString, FontValue> fonts;
    QStringList list;
    // Set by bind() when the storage has a list setting. Without it change() would fill a list
    // that is never saved, and the comparison after restoring would fail.
    bool hasList = false;

    // Gives each field its default and then registers a getter and a setter for it. These capture
    // this object's address, so it must stay in place while the storage uses them.
    void bind(FormStorage& storage, StorageId id)
    {
        for (const SettingDef& d : settingsOf(id)) {
            // The functions below keep a copy of the name, since this variable is gone after each
            // round of the loop.
            const QString p = d.property;
            switch (d.type) {
            case SettingType::Boolean:
                bools[p] = d.boolDefault;
                storage.bind(
                    SettingKey<bool> { d.index }, [this, p] { return bools[p]; },
                    [this, p](bool v) { bools[p] = v; });
                break;
            case SettingType::Spin:
                spins[p] = d.spinDefault;
                storage.bind(
                    SettingKey<int> { d.index }, [this, p] { return spins[p]; },
                    [this, p](int v) { spins[p] = v; });
                break;
            case SettingType::Text:
                texts[p] = d.textDefault;
                storage.bind(
                    SettingKey<QString> { d.index }, [this, p] { return texts[p]; },
                    [this, p](const QString& v) { texts[p] = v; });
                break;
            case SettingType::Font:
                fonts[p] = d.fontDefault;
                storage.bind(
                    SettingKey<FontValue> { d.index }, [this, p] { return fonts[p]; },
                    [this, p](const FontValue& v) { fonts[p] = v; });
                break;
            case SettingType::StringList:
                // The list gets no default here; it stays empty until it is restored or changed.
                hasList = true;
                storage.bind(
                    SettingKey<QStringList> { d.index }, [this] { return list; },
                    [this](const QStringList& v) { list = v; });
                break;
            }
        }
    }

    // A value other than the default for every setting.
    void change()
    {
        for (auto it = bools.begin(); it != bools.end(); ++it)
            *it = !*it;
        // Moves to the upper end of the range, or to the lower end if the value is already there.
        // The result is thus allowed and also new, provided the range holds more than one number.
        for (auto it = spins.begin(); it != spins.end(); ++it) {
            const SpinRange r = settingRange(it.key());
            *it = *it == r.maximum ? r.minimum : r.maximum;
        }
        int n = 0;
        // Packs in characters with a meaning in INI files, plus some outside ASCII. The running
        // number makes each text different, so two settings that swapped their values would be
        // noticed.
        for (auto it = texts.begin(); it != texts.end(); ++it)
            *it = QStringLiteral("Pause, \"now\" ; a\\b = #%1 \u00fc\u2615").arg(++n);
        for (auto it = fonts.begin(); it != fonts.end(); ++it) {
            it->charset = 204;
            // Flipping the low 24 bits always gives another colour: 0x00000000 becomes 0x00ffffff.
            // The top byte stays as it was.
            it->colour = it->colour ^ 0x00ffffff;
            it->height = -16;
            it->name = QStringLiteral("DejaVu Sans, Mono");
            it->pitch = FontPitch::Fixed;
            it->size = 12;
            it->bold = true;
            it->strikeOut = true;
        }
        // The elements try outer blanks, a comma, an empty string, an equals sign and a leading at
        // sign, each of which could get lost or split in the file.
        if (hasList)
            list = QStringList { " a, b ", "", "c=d", "@e" };
    }

    // hasList is left out because it follows from the storage bound, not from what was read.
    bool operator==(const Values& o) const
    {
        return bools == o.bools && spins == o.spins && texts == o.texts && fonts == o.fonts
            && list == o.list;
    }
};

// Replaces any earlier content and closes the file on return, so the next reader sees the whole
// text.
void writeFile(const QString& path, const QByteArray& text)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(text);
}

} // namespace

// Each test works in a temporary folder of its own, so no settings of the person running it are
// touched and no test depends on another.
class TestQSettingsStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data()
    {
        QTest::addColumn<int>("storage");
        QTest::newRow("Options") << int(StorageId::Options);
        QTest::newRow("main window") << int(StorageId::MainWindow);
        QTest::newRow("statistics") << int(StorageId::Statistic);
    }
    void roundTrip()
    {
        QFETCH(int, storage);
        const auto id = StorageId(storage);
        // The section is that of the storage's first setting, so a storage listed in the rows
        // needs at least one.
        const QString section = settingsOf(id).front().section;
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));

        Values saved;
        {
            // This store and form end with the block, so what is restored later has to come from
            // the file.
            QSettingsStore store(file);
            FormStorage form(&store, section, false, false);
            saved.bind(form, id);
            saved.change();
            form.SaveStorage();
        }
        Values restored;
        QSettingsStore store(file);
        FormStorage form(&store, section, true, false);
        restored.bind(form, id);
        // Guards the test itself: if the changed values equalled the defaults, restoring nothing
        // at all would pass.
        QVERIFY(!(restored == saved));
        form.RestoreStorage();

        QCOMPARE(restored.bools, saved.bools);
        QCOMPARE(restored.spins, saved.spins);
        QCOMPARE(restored.texts, saved.texts);
        // The keys are compared first because looking up a missing key with [] in the loop below
        // would quietly add a default font.
        QCOMPARE(restored.fonts.keys(), saved.fonts.keys());
        for (const QString& k : saved.fonts.keys())
            QVERIFY2(restored.fonts[k] == saved.fonts[k], qPrintable(k));
        QCOMPARE(restored.list, saved.list);
    }

    void fileLayout()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        QSettingsStore store(file);
        store.openKey();
        store.setValue("Ststistic", "rbAmer_Checked", "True");
        // The dot does not nest anything: the whole name becomes one section header.
        store.setValue("Options.slCountDownComment_Strings", "Count", "1");
        store.flush();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        // The match includes the line ends, so it also fixes that the key follows its header
        // directly, with no blanks around the equals sign.
        QVERIFY2(text.contains("[Ststistic]\nrbAmer_Checked=True\n"), text.constData());
        QVERIFY2(
            text.contains("[Options.slCountDownComment_Strings]\nCount=1\n"), text.constData());
        QVERIFY(store.hasSection("Ststistic"));
        store.removeSection("Ststistic");
        store.flush();
        QVERIFY(!store.hasSection("Ststistic"));
        // A second handle is needed, as the one opened above still refers to the file that was
        // replaced.
        QFile after(file); // the file was replaced, not rewritten in place
        QVERIFY(after.open(QIODevice::ReadOnly));
        QVERIFY(!after.readAll().contains("Ststistic"));
        QVERIFY(!store.value("Ststistic", "rbAmer_Checked"));
    }

    // What the store writes, QSettings (and so the next start) reads back exactly.
    void valuesReadBack_data()
    {
        QTest::addColumn<QString>("value");
        QTest::newRow("empty") << QString();
        QTest::newRow("plain") << QStringLiteral("Stand up");
        QTest::newRow("outer blanks") << QStringLiteral("  both  ");
        QTest::newRow("comma") << QStringLiteral("a, b");
        QTest::newRow("semicolon") << QStringLiteral("a; b");
        QTest::newRow("equals") << QStringLiteral("x=y");
        QTest::newRow("quotes") << QStringLiteral("say \"hi\"");
        // Unescaped, the last backslash would join the next line to this value.
        QTest::newRow("backslash") << QStringLiteral("C:\\path\\");
        QTest::newRow("controls") << QStringLiteral("tab\tline\nreturn\r");
        // The literal is in pieces because a C++ hex escape swallows all hex digits after it. The
        // store faces the same trap: character 1 followed by "1a", written as \x1 and 1a, would
        // read back as one longer escape.
        QTest::newRow("control before a digit") << QString::fromUtf8("\x01"
                                                                     "1a\x7f"
                                                                     "F");
        // Built from a QChar, since a C string would end at the NUL.
        QTest::newRow("NUL") << QString(QChar(0)) + QStringLiteral("0");
        // QSettings marks typed values with a leading at sign, so a plain text that starts with
        // one has to be written with it doubled.
        QTest::newRow("at sign") << QStringLiteral("@Variant(x)");
        QTest::newRow("not ASCII")
            << QString::fromUtf8("K\xc3\xa4se \xe6\x97\xa5 \xf0\x9f\x98\x80");
        QTest::newRow("list-like") << QStringLiteral("a,b,");
    }
    void valuesReadBack()
    {
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        // The existing section and key let the three writes below take different ways: replacing a
        // value, adding a key and adding a section.
        writeFile(file, "[Options]\nv=old\n");
        {
            QSettingsStore store(file);
            store.setValue("Options", "v", value);
            store.setValue("Options", "new key", value);
            store.setValue("New", "v", value);
            store.flush();
        }
        const QSettings settings(file, QSettings::IniFormat);
        for (const char* key : { "Options/v", "Options/new key", "New/v" })
            QCOMPARE(settings.value(key).toString(), value);
        QCOMPARE(QSettingsStore(file).value("Options", "v"), value);
    }

    // Files as QSettings writes them and as people edit them: every string value, section and
    // missing key reads as QSettings reads it.
    void readsAsQSettings_data()
    {
        // The rows hold no expected values: QSettings reads the same bytes, and its answer is the
        // measure.
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("plain") << QByteArray("[Options]\na=1\nb=two words\n");
        QTest::newRow("comments") << QByteArray(
            "; head\n[Options]\n;a=0\na=1 ; note\nb=\"x;y\" ; note\n# c=3\n  ; d=4\n");
        QTest::newRow("CRLF and CR") << QByteArray("[Options]\r\na=1\r\n\r\nb=2\rc=3\r\n");
        QTest::newRow("byte order mark") << QByteArray("\xef\xbb\xbf[Options]\na=1\n");
        QTest::newRow("blanks") << QByteArray(
            "  [ Options ]  \n  a  =   b c   \n\tt\t=\tx\t\nq= \"  in  \"  \n");
        QTest::newRow("empty values") << QByteArray("[Options]\na=\nb=\"\"\nc= \nd=\"\" \n");
        QTest::newRow("quotes") << QByteArray(
            "[Options]\na=\"x, y\"\nb=say \\\"hi\\\"\nc=\"a\"b\nd=x\"=\"y\ne=\"a;b=c\"\n");
        QTest::newRow("quoted line break") << QByteArray("[Options]\na=\"one\ntwo\"\nb=2\n");
        QTest::newRow("continued line") << QByteArray("[Options]\na=one\\\ntwo\nb=x\\\r\ny\nc=3\n");
        // \x41 and \101 are the same letter A, in hexadecimal and octal. The other rows add
        // escapes that are unknown, cut short or at the end of the file.
        QTest::newRow("escapes") << QByteArray("[Options]\na=\\x41\\101\\t\\q\\?\\'\\\\z\n"
                                               "b=\\x263a!\nc=\\0\\x\nd=tail\\\n");
        QTest::newRow("utf-8") << QByteArray(
            "[Options]\na=K\xc3\xa4se \xe6\x97\xa5\nb=\"\xf0\x9f\x98\x80\"\n");
        QTest::newRow("typed strings")
            << QByteArray("[Options]\na=@@at\nb=@String(text)\nc=@Other(x)\nd=@\n");
        QTest::newRow("duplicates")
            << QByteArray("[Options]\na=1\na=2\n[Other]\nb=1\n[Options]\na=3\nc=4\n");
        // QSettings treats [General] as the place for keys without a section and writes a section
        // really called General as [%General].
        QTest::newRow("General sections")
            << QByteArray("[General]\nx=1\n[%General]\ny=2\n[general]\nz=3\n[Options]\na=1\n");
        // A backslash in a name stands for a slash, so [a\b] with c=7 is the key a/b/c for
        // QSettings. The percent sequences include broken ones, which must not upset the lines
        // around them.
        QTest::newRow("escaped names")
            << QByteArray("[My%20Section]\nsub\\key=1\n%U00E4=2\nkey%20with%20space=3\n%General=4\n"
                          "%zz=5\nbad%=6\n[a\\b]\nc=7\n");
        QTest::newRow("case") << QByteArray("[options]\na=1\n[Options]\nA=2\na=3\n");
        QTest::newRow("no equals") << QByteArray("[Options]\njunk line\na=1\n[Broken\nb=2\n");
        QTest::newRow("equals in key") << QByteArray("[Options]\n\"a=b\"=c\nx==y\n a b = c d \n");
        QTest::newRow("keys before a section") << QByteArray("a=1\nb=2\n[Options]\nc=3\n");
        QTest::newRow("empty section") << QByteArray("[Empty]\n[Options]\na=1\n[Last]\n");
    }
    void readsAsQSettings()
    {
        QFETCH(QByteArray, text);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        writeFile(file, text);
        const QSettings settings(file, QSettings::IniFormat);
        QSettingsStore store(file);
        // Counts real comparisons, because the loop skips keys and could otherwise pass without
        // checking any.
        int compared = 0;
        for (const QString& key : settings.allKeys()) {
            const QVariant v = settings.value(key);
            // Only the first slash separates section and key: a/b/c is asked for as section "a"
            // and key "b/c".
            const qsizetype slash = key.indexOf(QLatin1Char('/'));
            // Keys without a section have no counterpart here, and values read as lists are left
            // to typedValues() and handEditedValues().
            if (slash < 0 || v.typeId() != QMetaType::QString)
                continue;
            QCOMPARE(store.value(key.left(slash), key.mid(slash + 1)), v.toString());
            ++compared;
        }
        QVERIFY(compared > 0);
        const QStringList groups = settings.childGroups();
        for (const QString& group : groups)
            QVERIFY2(store.hasSection(group), qPrintable(group));
        // Names that a row really contains are skipped. "Empty" and "Last" stand in one row as
        // headers without keys, and such a section must count as absent.
        for (const char* absent : { "Empty", "Last", "None", "General", "options", "a/b" }) {
            if (!groups.contains(QLatin1String(absent)))
                QVERIFY2(!store.hasSection(QLatin1String(absent)), absent);
        }
        QVERIFY(!store.value("Options", "missing"));
        QVERIFY(!store.value("None", "a"));
    }

    // Values QSettings reads as something other than a string: the text written in the file
    // where it holds no quote or escape, the list as QSettings writes it, else QSettings' text.
    void typedValues_data()
    {
        QTest::addColumn<QVariant>("written");
        QTest::addColumn<QString>("expected");
        QTest::newRow("number") << QVariant(42) << "42";
        QTest::newRow("boolean") << QVariant(true) << "true";
        QTest::newRow("double") << QVariant(2.5) << "2.5";
        // Elements are joined by a comma and a blank, so the empty last one leaves "c, " at the
        // end. The comma inside "b, c" can no longer be told from a separator.
        QTest::newRow("string list") << QVariant(QStringList { "a", "b, c", "" }) << "a, b, c, ";
        QTest::newRow("plain list") << QVariant(QStringList { "a", "b" }) << "a, b";
        QTest::newRow("byte array") << QVariant(QByteArray("bytes")) << "@ByteArray(bytes)";
        // QSettings stores a date as escaped binary data, so this row expects the readable text of
        // the value and not the text in the file.
        QTest::newRow("date") << QVariant(QDate(2026, 12, 15)) << "2026-12-15";
        QTest::newRow("point") << QVariant(QPoint(3, -4)) << "@Point(3 -4)";
        QTest::newRow("invalid") << QVariant() << "@Invalid()";
    }
    void typedValues()
    {
        QFETCH(QVariant, written);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        {
            // QSettings writes at the latest when it is destroyed, so the block has to end before
            // the store reads the file.
            QSettings settings(file, QSettings::IniFormat);
            settings.setValue("Options/v", written);
        }
        QCOMPARE(QSettingsStore(file).value("Options", "v"), expected);
    }

    // What the store writes into a file of its own is what QSettings writes, byte for byte,
    // and keeps the values QSettings wrote before exactly as they were.
    void writesAsQSettings_data()
    {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        const QString tricky = QStringLiteral("a, b; c = \"d\" \\e");
        QTest::newRow("empty") << "Options"
                               << "v" << QString();
        QTest::newRow("comma") << "Options"
                               << "v"
                               << "a,b";
        QTest::newRow("quotes, backslashes") << "Options"
                                             << "v" << tricky;
        QTest::newRow("semicolon") << "Options"
                                   << "v"
                                   << "x;y";
        QTest::newRow("outer blanks") << "Options"
                                      << "v"
                                      << "  both  ";
        QTest::newRow("inner blanks") << "Options"
                                      << "v"
                                      << "a  b";
        QTest::newRow("not ASCII") << "Options"
                                   << "v" << QString::fromUtf8("K\xc3\xa4se \xf0\x9f\x98\x80");
        QTest::newRow("controls") << "Options"
                                  << "v"
                                  << QString::fromUtf8("\x01"
                                                       "1\t\n\r\x1f"
                                                       "f\x7f");
        // Written as \0 followed by 7, this would read back as the single octal escape \07.
        QTest::newRow("NUL before a digit") << "Options"
                                            << "v" << QString(QChar(0)) + "7";
        QTest::newRow("at sign") << "Options"
                                 << "v"
                                 << "@Variant(x)";
        QTest::newRow("number") << "Options"
                                << "v"
                                << "-12";
        QTest::newRow("boolean") << "Options"
                                 << "v"
                                 << "True";
        QTest::newRow("key with spaces and slash") << "Options"
                                                   << "a key/sub" << tricky;
        QTest::newRow("key not ASCII")
            << "Options" << QString::fromUtf8("\xc3\xa4\xe2\x98\x95") << "1";
        QTest::newRow("key named General") << "Options"
                                           << "General"
                                           << "1";
        QTest::newRow("section with spaces") << "My Section"
                                             << "v" << tricky;
        // Must come out under [%General], as [General] belongs to keys without a section.
        QTest::newRow("section General") << "General"
                                         << "v"
                                         << "1";
        QTest::newRow("dotted section") << "Options.slCountDownComment_Strings"
                                        << "Count"
                                        << "2";
    }
    void writesAsQSettings()
    {
        QFETCH(QString, section);
        QFETCH(QString, name);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString theirs = dir.filePath(QStringLiteral("theirs.conf"));
        const QString ours = dir.filePath(QStringLiteral("ours.conf"));
        // QSettings takes section and key in one path. The key "a key/sub" has a slash of its own,
        // giving "Options/a key/sub".
        const QString key = section + QLatin1Char('/') + name;
        {
            QSettings settings(theirs, QSettings::IniFormat);
            settings.setValue(key, value);
        }
        {
            QSettingsStore store(ours);
            store.setValue(section, name, value);
            store.flush();
        }
        QFile a(theirs);
        QFile b(ours);
        QVERIFY(a.open(QIODevice::ReadOnly));
        QVERIFY(b.open(QIODevice::ReadOnly));
        // Compares the bytes and not the values, so quoting, escapes, line ends and header have to
        // agree as well.
        QCOMPARE(b.readAll(), a.readAll());

        // Into a file QSettings wrote with typed values, lists and strings of its own.
        const QVariantMap before {
            { "Options/list", QStringList { "x, y", "", "@z" } },
            { "Options/bytes", QByteArray("\x01\xff") },
            { "Options/date", QDateTime(QDate(2026, 1, 2), QTime(3, 4, 5), Qt::UTC) },
            { "Options/text", QStringLiteral(" \"q\";\\ ") },
            { "Options/number", 7 },
            { "Other/point", QPoint(1, 2) },
        };
        {
            QSettings settings(ours, QSettings::IniFormat);
            // Drops what the first half of the test left in this file, so that all of it is now
            // written by QSettings.
            settings.clear();
            for (auto it = before.cbegin(); it != before.cend(); ++it)
                settings.setValue(it.key(), it.value());
        }
        {
            QSettingsStore store(ours);
            store.setValue(section, name, value);
            // Replaces a value QSettings had quoted and escaped, while the line before mostly adds
            // a new key.
            store.setValue("Options", "text", value);
            store.flush();
        }
        const QSettings settings(ours, QSettings::IniFormat);
        QCOMPARE(settings.value(key).toString(), value);
        QCOMPARE(settings.value("Options/text").toString(), value);
        for (auto it = before.cbegin(); it != before.cend(); ++it) {
            // Leaves out the two keys the store has just written. The others are compared as
            // variants, so a number turned into a string would be noticed.
            if (it.key() != QLatin1String("Options/text") && it.key() != key)
                QCOMPARE(settings.value(it.key()), it.value());
        }
        QSettingsStore store(ours);
        QCOMPARE(store.value(section, name), value);
        QCOMPARE(store.value("Options", "text"), value);
    }

    // A save changes its own lines only: comments, blank lines, other keys and their order
    // stay as they were.
    void otherLinesStay()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        // All lines end in CR LF, so a line the store rewrites can be told from one it left alone.
        writeFile(file,
            "; written by hand\r\n[Options]\r\nzeta=1\r\nv = old\r\n\r\n[Old]\r\nx=1\r\n"
            "[Other]\r\nkeep=\"a, b\"\r\n");
        QSettingsStore store(file);
        store.setValue("Options", "v", "new");
        store.setValue("Options", "added", "2");
        store.removeSection("Old");
        store.flush();
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        // The changed line loses its blanks and gets a plain LF. The added key follows the last
        // key of its section, ahead of the blank line, and [Old] disappears with its key while
        // that blank line stays.
        QCOMPARE(f.readAll(),
            QByteArray("; written by hand\r\n[Options]\r\nzeta=1\r\nv=new\nadded=2\n\r\n"
                       "[Other]\r\nkeep=\"a, b\"\r\n"));
    }

    void handEditedValues_data()
    {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("expected");
        // QSettings would split this at the comma into a list; the store has to return the text as
        // the person typed it.
        QTest::newRow("comma and blank")
            << QByteArray("v=Stand up, stretch") << "Stand up, stretch";
        QTest::newRow("comma alone") << QByteArray("v=a,b") << "a,b";
        QTest::newRow("blanks around comma") << QByteArray("v=a , b") << "a , b";
        QTest::newRow("trailing comma") << QByteArray("v=x,") << "x,";
        QTest::newRow("quoted") << QByteArray("v=\"a, b\"") << "a, b";
        QTest::newRow("plain") << QByteArray("v=plain text") << "plain text";
        // The comment and the blank before it are cut off, but the comma before them still belongs
        // to the text.
        QTest::newRow("comma before comment") << QByteArray("v=a, b ; note") << "a, b";
        QTest::newRow("utf-8") << QByteArray("v=K\xc3\xa4se, Brot") << "K\u00e4se, Brot";
    }
    void handEditedValues()
    {
        QFETCH(QByteArray, line);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        // The same key stands in an earlier section with another text, so a search that ignored
        // sections would be caught.
        writeFile(file, "[Other]\nv=wrong, section\n[Options]\n" + line + "\n");
        QSettingsStore store(file);
        QCOMPARE(store.value("Options", "v"), expected);
    }

    void handEditedTextRestores()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        // The property edRemindEveryMessage.Text is stored with an underscore in place of the dot.
        // The blanks around the unquoted text do not belong to the value.
        writeFile(file, "[Options]\nedRemindEveryMessage_Text=  Stand up, stretch  \n");
        QSettingsStore store(file);
        FormStorage form(&store, "Options", false, false);
        QString message = settingDefaultText("edRemindEveryMessage.Text");
        form.bind(
            Option::edRemindEveryMessage, [&] { return message; },
            [&](const QString& v) { message = v; });
        form.RestoreStorage();
        QCOMPARE(message, QStringLiteral("Stand up, stretch"));
    }

    void keyNotCreatable()
    {
        QTemporaryDir dir;
        // A plain file where a folder is needed makes the path impossible for any user, whereas
        // missing permissions would not stop root.
        writeFile(dir.filePath("blocker"), "");
        QSettingsStore store(dir.filePath("blocker/Hourvane.conf"));
        try {
            store.openKey();
            QFAIL("no error");
        } catch (const HvError& e) {
            // The path to act on, where Windows would name a registry key.
            QCOMPARE(e.message(),
                QStringLiteral("Failed to create settings file ")
                    + dir.filePath("blocker/Hourvane.conf"));
        }
        try {
            // The failed opening does not disable the store: it is still used here, and the error
            // now names the value that could not be saved.
            store.setValue("Options", "cbAutoStart_Checked", "True");
            store.flush();
            QFAIL("no error");
        } catch (const HvError& e) {
            QCOMPARE(e.message(),
                QStringLiteral(
                    "Failed to set data for 'cbAutoStart_Checked' in %1: Not a directory")
                    .arg(dir.filePath("blocker/Hourvane.conf")));
        }
    }

    void failedFlushNamesFirstValue()
    {
        // The folder turns into a file between opening and writing.
        QTemporaryDir dir;
        const QString folder = dir.filePath("cfg");
        QVERIFY(QDir().mkpath(folder));
        QSettingsStore store(folder + "/Hourvane.conf");
        // Succeeds because the folder still exists, which moves the failure on to flush().
        store.openKey();
        QVERIFY(QDir(folder).removeRecursively());
        writeFile(folder, "");
        store.setValue("Options", "first", "1");
        // With two changes waiting, the message has to name the one made first.
        store.setValue("Options", "second", "2");
        try {
            store.flush();
            QFAIL("no error");
        } catch (const HvError& e) {
            QCOMPARE(e.message(),
                QStringLiteral(
                    "Failed to set data for 'first' in %1/Hourvane.conf: Not a directory")
                    .arg(folder));
        }
    }

    void failedWriteKeepsFile_data()
    {
        // The system call to fail, the errno it reports and the text the message must end with.
        QTest::addColumn<QByteArray>("call");
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        // The rows follow a save through its stages: writing the new content, forcing it to the
        // disk and renaming it over the old file.
        QTest::newRow("write, disk full")
            << QByteArray("write") << ENOSPC << "No space left on device";
        QTest::newRow("flush, device error") << QByteArray("fsync") << EIO << "Input/output error";
        QTest::newRow("rename, disk full")
            << QByteArray("rename") << ENOSPC << "No space left on device";
    }
    void failedWriteKeepsFile()
    {
        QFETCH(QByteArray, call);
        QFETCH(int, error);
        QFETCH(QString, reason);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        const QByteArray old = "[Options]\ncbAutoHide_Checked=False\nedSaveTime_Value=7\n";
        writeFile(file, old);
        QSettingsStore store(file);
        store.openKey();
        // Set first because the error message names the first change; swapping these two lines
        // would change the expected text.
        store.setValue("Options", "edSaveTime_Value", "12");
        store.setValue("Options", "cbAutoStart_Checked", "True");
        {
            // The fault is confined to this block, since the second flush() further down has to
            // succeed.
            FaultInjection::Armed fault(call.constData(), 1, error, dir.path());
            try {
                store.flush();
                QFAIL("no error");
            } catch (const HvError& e) {
                QCOMPARE(e.message(),
                    QStringLiteral("Failed to set data for 'edSaveTime_Value' in %1: %2")
                        .arg(file, reason));
            }
            // Proves that the error came from the injected fault and not from some other cause.
            QVERIFY(FaultInjection::fired());
        }
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        // Hidden entries are listed too, so a forgotten lock or temporary file would show up.
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { "Hourvane.conf" });
        // The changes stay pending, read back as made, and reach the file at the next flush.
        QCOMPARE(store.value("Options", "edSaveTime_Value"), QStringLiteral("12"));
        store.flush();
        // The first store could answer from memory; a new one has to read the file. The third key
        // was never set and shows that old settings survive the save.
        QSettingsStore fresh(file);
        QCOMPARE(fresh.value("Options", "edSaveTime_Value"), QStringLiteral("12"));
        QCOMPARE(fresh.value("Options", "cbAutoStart_Checked"), QStringLiteral("True"));
        QCOMPARE(fresh.value("Options", "cbAutoHide_Checked"), QStringLiteral("False"));
    }

    void firstRunCreatesFolders()
    {
        QTemporaryDir dir;
        // Two levels of folders are missing, as before the program's first start.
        const QString file = dir.filePath("config/Quorvent/Hourvane.conf");
        QSettingsStore store(file);
        store.openKey();
        // A file that does not exist yet gives no value and no error.
        QVERIFY(!store.value("Options", "cbAutoStart_Checked"));
        store.setValue("Options", "cbAutoStart_Checked", "True");
        store.flush();
        QVERIFY(QFile::exists(file));
    }

    // Copies killed at random moments of their saves (a few hundred SIGKILLs): the next save
    // is not kept waiting by a lock they left, and no temporary file of theirs survives it,
    // nor a scratch folder of an earlier version in TMPDIR. What is not theirs stays.
    void killedSavesLeaveNothing()
    {
        QTemporaryDir dir;
        QTemporaryDir temp;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        // Starts like the settings file's name but is not a leftover, so the tidying must not take
        // it.
        writeFile(dir.filePath(QStringLiteral("Hourvane.conf.notes.txt")), "mine");
        // The fixed seed repeats the same series of delays on each run, though the point a child
        // has reached when it dies still varies.
        QRandomGenerator random(23);
        for (int i = 0; i < 300; ++i) {
            QProcess child;
            // Runs this same program again; main() sees the option and goes to saveForever() in
            // place of the tests.
            child.start(QCoreApplication::applicationFilePath(), { "--save-forever", file });
            // The child reports once its store exists, so the random delay is counted from the
            // start of saving and not from the start of the process.
            QVERIFY(child.waitForReadyRead(30000));
            // The first copy finishes one save before it dies, so that later kills land on
            // a file with settings in it however slow the disk is.
            if (i == 0) {
                // "ready" and "saved" may arrive together or in pieces, so the output is collected
                // and searched as a whole.
                QByteArray said = child.readAll();
                QDeadlineTimer deadline(30000);
                while (!said.contains("saved") && !deadline.hasExpired()
                    && child.waitForReadyRead(int(deadline.remainingTime())))
                    said += child.readAll();
                QVERIFY(said.contains("saved"));
            }
            // Up to 40 ms in microseconds, so that the kills fall on different steps of a save.
            QThread::usleep(random.bounded(0, 40000));
            ::kill(pid_t(child.processId()), SIGKILL);
            // Also collects the dead process, whose id would otherwise still look alive to a check
            // of the lock's owner.
            QVERIFY(child.waitForFinished());
        }
        QVERIFY2(QSettingsStore(file).value("Options", "n"), "no child ever saved");

        const QDir tempDir(temp.path());
        // This folder holds nothing but a settings file and a half-written copy, so it must go.
        // The second one has a similar name but a foreign file in it and must stay.
        QVERIFY(tempDir.mkpath("Hourvane-ab12CD"));
        writeFile(temp.filePath("Hourvane-ab12CD/settings.conf"), "[Options]\n");
        writeFile(temp.filePath("Hourvane-ab12CD/settings.conf.Qx81aZ"), "[Opt");
        QVERIFY(tempDir.mkpath("Hourvane-xy12Z9"));
        writeFile(temp.filePath("Hourvane-xy12Z9/notes.txt"), "not a scratch folder");
        const QByteArray oldTemp = qgetenv("TMPDIR");
        // Set before the store is created, so that its search for old scratch folders looks here
        // and not in the machine's real temporary folder.
        qputenv("TMPDIR", QFile::encodeName(temp.path()));
        QElapsedTimer took;
        // The measured time covers creating the store as well as saving, because either could wait
        // or tidy up.
        took.start();
        QSettingsStore store(file);
        store.setValue("Options", "after", "1");
        store.flush();
        const qint64 ms = took.elapsed();
        qputenv("TMPDIR", oldTemp);

        const QStringList left
            = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        QVERIFY2(left == (QStringList { "Hourvane.conf", "Hourvane.conf.notes.txt" }),
            qPrintable(left.join(' ')));
        QCOMPARE(tempDir.entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { "Hourvane-xy12Z9" });
        QCOMPARE(QSettingsStore(file).value("Options", "after"), QStringLiteral("1"));
        // A lock left by a killed copy is taken at once, or after half a second when empty;
        // a lock of a live copy would have cost the whole wait and an error.
        QVERIFY2(ms < QSettingsStore::LockWaitMs + 3000, qPrintable(QString::number(ms)));
    }

    void emptyLockFileDoesNotBlock()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        // An empty lock names no owner whose life could be checked, as when a copy dies between
        // creating and filling it.
        writeFile(file + ".lock", "");
        QSettingsStore store(file);
        store.setValue("Options", "v", "1");
        store.flush();
        QCOMPARE(QSettingsStore(file).value("Options", "v"), QStringLiteral("1"));
        QVERIFY(!QFile::exists(file + ".lock"));
    }

    void liveLockFails()
    {
        // Another live copy holds the lock: the save gives up after its short wait.
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        // The lock carries the id of this running process, so it cannot be taken for a leftover.
        QLockFile other(file + ".lock");
        QVERIFY(other.tryLock(0));
        QSettingsStore store(file);
        store.setValue("Options", "v", "1");
        try {
            store.flush();
            QFAIL("no error");
        } catch (const HvError& e) {
            QCOMPARE(e.message(),
                QStringLiteral("Failed to set data for 'v' in %1: the file is locked by another "
                               "program")
                    .arg(file));
        }
        other.unlock();
        // The change is still pending after the error, so the same store can save it once the lock
        // is free.
        store.flush();
        QCOMPARE(QSettingsStore(file).value("Options", "v"), QStringLiteral("1"));
    }

    void externalEditSeenAfterOpen()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Hourvane.conf"));
        QSettingsStore store(file);
        store.openKey();
        store.setValue("Options", "v", "old");
        store.flush();
        // QSettings notices a changed file by its size and time; a same-size edit within
        // the same millisecond as the program's own write is not a case people meet.
        writeFile(file, "[Options]\nv=edited by hand\n");
        // Opening again must pick up the edited file. The new text also differs from the old one
        // in length, which makes the change plain to see.
        store.openKey();
        QCOMPARE(store.value("Options", "v"), QStringLiteral("edited by hand"));
    }
};

// The child of the soak: saves the settings again and again until it is killed.
int saveForever(const QString& file)
{
    // The store is created before "ready" is printed, as the parent starts its delay at that word.
    QSettingsStore store(file);
    const QString text(64 * 1024, QLatin1Char('x')); // a write that takes a moment
    std::fputs("ready\n", stdout);
    // Output to a pipe is held back in a buffer, so without this the parent would wait in vain.
    std::fflush(stdout);
    for (int i = 0;; ++i) {
        // The number changes each time, so each flush() has something new to write.
        store.setValue(QStringLiteral("Options"), QStringLiteral("n"), QString::number(i));
        store.setValue(QStringLiteral("Options"), QStringLiteral("text"), text);
        store.flush();
        // Reported once, after the first complete save; the parent waits for it with the first
        // child only.
        if (i == 0) {
            std::fputs("saved\n", stdout);
            std::fflush(stdout);
        }
    }
}

int main(int argc, char** argv)
{
    // Handled before anything else, so a child neither runs tests nor has its option read as one
    // of theirs.
    if (argc == 3 && qstrcmp(argv[1], "--save-forever") == 0) {
        QCoreApplication app(argc, argv);
        return saveForever(QString::fromLocal8Bit(argv[2]));
    }
    // Has to precede the application object and the tests, which rely on it for the faults in
    // failedWriteKeepsFile().
    FaultInjection::preload(argv);
    QCoreApplication app(argc, argv);
    TestQSettingsStore test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_qsettingsstore.moc"
