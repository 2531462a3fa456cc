/*
 * Checks that the autostart entry written by XdgAutoStart leads a launcher back to exactly the
 * path it was given, and that a failed write raises HvError and leaves an existing entry as it
 * was. The helpers undo the encoding in a reader's order: entryValue() takes the raw value from
 * the file, unescapeString() removes the string escapes, and parseExec() goes on to the quoting
 * and the field codes. Tests that write do so below their own temporary folder, passed to the
 * constructor as the configuration folder; the environment test only asks for paths. main() sets
 * up fault injection before the application object exists.
 */
#include "core/hverror.h"
#include "platform/autostart_xdg.h"
#include "tests/support/faultinjection.h"

#include <QtTest>

#include <cerrno>

namespace {

// A string value as a launcher reads it, its escapes undone.
QString unescapeString(const QString& value)
{
    QString unescaped;
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value.at(i);
        // A backslash at the very end has nothing to escape; it fails this test and is copied as
        // it is.
        if (c == QLatin1Char('\\') && i + 1 < value.size()) {
            const QChar n = value.at(++i);
            switch (n.unicode()) {
            case 's':
                unescaped += QLatin1Char(' ');
                break;
            case 'n':
                unescaped += QLatin1Char('\n');
                break;
            case 't':
                unescaped += QLatin1Char('\t');
                break;
            case 'r':
                unescaped += QLatin1Char('\r');
                break;
            case '\\':
                unescaped += QLatin1Char('\\');
                break;
            // Unknown escapes keep their backslash, because it may belong to the quoting that
            // parseExec() undoes next. Written as \$ or \\$, a dollar sign reaches that step as \$
            // in both cases.
            default:
                unescaped += QLatin1Char('\\');
                unescaped += n;
            }
        } else {
            unescaped += c;
        }
    }
    return unescaped;
}

// The Exec value as a launcher reads it: string-value escapes first, then the argument
// quoting, then the field codes ("%%" is a percent sign). Returns the arguments.
QStringList parseExec(const QString& value)
{
    // The two layers both use backslashes, so their order matters. One backslash in a path is
    // doubled by the quoting and doubled again as a string value: four in the file become two here
    // and one in the loop below.
    const QString unescaped = unescapeString(value);
    QStringList args;
    QString current;
    // Tells an empty argument from none: "" in quotes sets it and yields an empty string, while a
    // second blank in a row adds nothing.
    bool inArg = false;
    for (qsizetype i = 0; i < unescaped.size(); ++i) {
        const QChar c = unescaped.at(i);
        if (c == QLatin1Char('"')) {
            inArg = true;
            // Stops on the closing quote, which the outer loop then steps over. The argument stays
            // open until a blank or the end, so text touching the quotes joins it: a"b c"d is the
            // one argument ab cd.
            for (++i; i < unescaped.size() && unescaped.at(i) != QLatin1Char('"'); ++i) {
                QChar q = unescaped.at(i);
                if (q == QLatin1Char('\\') && i + 1 < unescaped.size())
                    q = unescaped.at(++i);
                current += q;
            }
            // The marker cannot equal a path under test, so the comparison fails and shows the
            // reason.
            if (i >= unescaped.size())
                return { QStringLiteral("<unterminated quote>") };
        } else if (c == QLatin1Char(' ')) {
            if (inArg)
                args << current;
            current.clear();
            inArg = false;
        } else {
            inArg = true;
            current += c;
        }
    }
    if (inArg)
        args << current;
    for (QString& a : args) {
        // Field codes: "%%" is a percent sign; any other "%x" would be a code.
        QString out;
        for (qsizetype i = 0; i < a.size(); ++i) {
            if (a.at(i) == QLatin1Char('%')) {
                // Both characters are consumed in either case: 100%%u becomes 100%u, while 100%u
                // becomes 100<field code>. A lone percent sign at the end also gives the marker.
                if (i + 1 < a.size() && a.at(i + 1) == QLatin1Char('%'))
                    out += QLatin1Char('%');
                else
                    out += QStringLiteral("<field code>");
                ++i;
            } else {
                out += a.at(i);
            }
        }
        a = out;
    }
    return args;
}

// The value of KEY in an entry's file, as written.
QString entryValue(const QString& file, const QString& key = QStringLiteral("Exec"))
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("<no file>");
    const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        // The match starts at the beginning of the line and includes the equals sign, so asking
        // for Exec does not find the TryExec line. The first match wins.
        if (line.startsWith(key + QLatin1Char('=')))
            return line.mid(key.size() + 1);
    }
    return QStringLiteral("<no %1>").arg(key);
}

} // namespace

class TestAutoStartXdg : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void execNamesThePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("plain") << "/usr/bin/hourvane";
        QTest::newRow("blank") << "/home/ann/My Programs/hourvane";
        QTest::newRow("quote") << "/opt/ann's \"best\"/hourvane";
        // Percent signs that look like field codes or like an escaped pair must come back
        // unchanged, so each has to be doubled in the file: %% in the path is written as %%%%.
        QTest::newRow("percent") << "/opt/100%u/hour%%vane %f";
        QTest::newRow("dollar and backtick") << "/opt/$HOME/`id`/hourvane";
        QTest::newRow("backslash") << "/opt/a\\b\\\\c\\\"/hourvane";
        QTest::newRow("tab and newline") << "/opt/a\tb\nc/hourvane";
        QTest::newRow("everything") << "/tmp/x y'\"%$`\\;&|<>~*?#()/Hour vane ü";
    }
    void execNamesThePath()
    {
        QFETCH(QString, path);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        XdgAutoStart autoStart(dir.path());

        autoStart.setEnabled(true, path);

        const QString entry = dir.path() + QStringLiteral("/autostart/hourvane.desktop");
        QCOMPARE(autoStart.entryPath(), entry);
        const QString exec = entryValue(entry);
        QVERIFY2(!exec.contains(QLatin1Char('\n')), qPrintable(exec));
        QCOMPARE(parseExec(exec), QStringList { path });
        // TryExec names the same file, so a removed program's entry is skipped at login.
        const QString tryExec = entryValue(entry, QStringLiteral("TryExec"));
        QVERIFY2(!tryExec.contains(QLatin1Char('\n')), qPrintable(tryExec));
        QCOMPARE(unescapeString(tryExec), path);
        QFile f(entry);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray text = f.readAll();
        QVERIFY(text.startsWith("[Desktop Entry]\n"));
        QVERIFY(text.contains("\nType=Application\n"));
    }

    // What launchers read: a valid entry, with the icon and the wait for the panel.
    void entryIsValid_data() { execNamesThePath_data(); }
    // Runs the same paths through desktop-file-validate, which judges the entry independently of
    // the parser above. Where the tool is not installed the test is skipped, not failed.
    void entryIsValid()
    {
        QFETCH(QString, path);
        const QString validator
            = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate (desktop-file-utils) is not installed");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        XdgAutoStart autoStart(dir.path());
        autoStart.setEnabled(true, path);

        QProcess validate;
        validate.start(validator, { autoStart.entryPath() });
        // Also false if the program could not be started, so the exit code below belongs to a
        // finished run.
        QVERIFY(validate.waitForFinished(30000));
        const QByteArray output
            = validate.readAllStandardOutput() + validate.readAllStandardError();
        QVERIFY2(validate.exitCode() == 0 && !output.contains("error"), output.constData());

        QFile f(autoStart.entryPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        for (const char* line : { "Icon=hourvane", "X-KDE-autostart-after=panel" })
            QVERIFY2(lines.contains(line), line);
        // Only the key is checked, so the length of the delay can change without touching this
        // test.
        QVERIFY(std::any_of(lines.begin(), lines.end(),
            [](const QByteArray& l) { return l.startsWith("X-GNOME-Autostart-Delay="); }));
    }

    void enableTwiceReplaces()
    {
        QTemporaryDir dir;
        XdgAutoStart autoStart(dir.path());
        autoStart.setEnabled(true, QStringLiteral("/old/hourvane"));
        autoStart.setEnabled(true, QStringLiteral("/new place/hourvane"));
        QCOMPARE(
            parseExec(entryValue(autoStart.entryPath())), QStringList { "/new place/hourvane" });
        // Written atomically: no temporary file is left beside it.
        QCOMPARE(QDir(dir.path() + "/autostart").entryList(QDir::Files),
            QStringList { "hourvane.desktop" });
    }

    void disableRemoves()
    {
        QTemporaryDir dir;
        XdgAutoStart autoStart(dir.path());
        autoStart.setEnabled(true, QStringLiteral("/usr/bin/hourvane"));
        QVERIFY(QFile::exists(autoStart.entryPath()));
        autoStart.setEnabled(false, QStringLiteral("/usr/bin/hourvane"));
        QVERIFY(!QFile::exists(autoStart.entryPath()));
        // Removing what is not there is no error.
        autoStart.setEnabled(false, QStringLiteral("/usr/bin/hourvane"));
        QVERIFY(!QFile::exists(autoStart.entryPath()));
    }

    void writeFailure()
    {
        QTemporaryDir dir;
        QFile blocker(dir.path() + QStringLiteral("/file"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        XdgAutoStart autoStart(blocker.fileName()); // a file where the folder should be
        try {
            autoStart.setEnabled(true, QStringLiteral("/usr/bin/hourvane"));
            QFAIL("no error");
        } catch (const HvError& e) {
            // The entry would lie at <dir>/file/autostart/hourvane.desktop. Since "file" is a
            // plain file, nothing can be created below it, and the system's text for that error
            // ends the message.
            QCOMPARE(e.message(),
                QStringLiteral("Failed to set data for 'Hourvane' in %1: Not a directory")
                    .arg(autoStart.entryPath()));
        }
    }

    void fullDiskKeepsEntry()
    {
        QTemporaryDir dir;
        XdgAutoStart autoStart(dir.path());
        autoStart.setEnabled(true, QStringLiteral("/usr/bin/hourvane"));
        QFile entry(autoStart.entryPath());
        QVERIFY(entry.open(QIODevice::ReadOnly));
        const QByteArray old = entry.readAll();
        // Closed so that the later open() looks the path up again. A handle kept open could go on
        // reading the old file even after another had taken its name.
        entry.close();
        {
            // The inner block limits the fault's lifetime to the second setEnabled(), so reading
            // the entry back happens after it has ended.
            FaultInjection::Armed fault("write", 1, ENOSPC, dir.path());
            try {
                autoStart.setEnabled(true, QStringLiteral("/opt/hourvane/bin/hourvane"));
                QFAIL("no error");
            } catch (const HvError& e) {
                QCOMPARE(e.message(),
                    QStringLiteral(
                        "Failed to set data for 'Hourvane' in %1: No space left on device")
                        .arg(autoStart.entryPath()));
            }
            // Shows that the error came from the injected fault and not from some other failure.
            QVERIFY(FaultInjection::fired());
        }
        QVERIFY(entry.open(QIODevice::ReadOnly));
        QCOMPARE(entry.readAll(), old);
        // Hidden files are listed too, so a temporary file left behind under a dotted name would
        // be noticed.
        QCOMPARE(QDir(QFileInfo(autoStart.entryPath()).absolutePath())
                     .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
            QStringList { "hourvane.desktop" });
    }

    void configHomeFromEnvironment()
    {
        // A null array means the variable was not set, which differs from set but empty; the end
        // of the test relies on this to put back the former state.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/srv/cfg");
        QCOMPARE(XdgAutoStart().entryPath(), QStringLiteral("/srv/cfg/autostart/hourvane.desktop"));
        // A relative path does not count: the result is the same as with the variable unset,
        // .config in the home folder.
        qputenv("XDG_CONFIG_HOME", "relative/cfg");
        QCOMPARE(XdgAutoStart().entryPath(),
            QDir::homePath() + QStringLiteral("/.config/autostart/hourvane.desktop"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(XdgAutoStart().entryPath(),
            QDir::homePath() + QStringLiteral("/.config/autostart/hourvane.desktop"));
        if (!saved.isNull())
            qputenv("XDG_CONFIG_HOME", saved);
    }
};

// Written out in place of a QTEST_MAIN macro because preload() needs argv before the application
// object is created. No test here uses widgets, so QCoreApplication is enough.
int main(int argc, char** argv)
{
    FaultInjection::preload(argv);
    QCoreApplication app(argc, argv);
    TestAutoStartXdg test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_autostart_xdg.moc"
