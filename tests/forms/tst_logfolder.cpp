// Where the time log lives: beside the executable in a folder of the user's own, in the user's
// data folder when the executable is installed (even where root could write beside it).

#include "forms/main.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

class TestLogFolder : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void logFolder_data();
    void logFolder();

private:
    QTemporaryDir m_home;
    QString m_dataLog;
};

void TestLogFolder::initTestCase()
{
    QVERIFY(m_home.isValid());
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_home.filePath(QStringLiteral("data"))));
    m_dataLog = m_home.filePath(QStringLiteral("data/Quorvent/Hourvane/hourvane.txt"));
}

void TestLogFolder::logFolder_data()
{
    QTest::addColumn<QString>("executable");
    QTest::addColumn<bool>("beside");

    QTest::newRow("own folder") << m_home.filePath(QStringLiteral("prog/hourvane")) << true;
    // Written by root, a log in these would outlive the package that put the program there.
    QTest::newRow("usr bin") << "/usr/bin/hourvane" << false;
    QTest::newRow("usr local bin") << "/usr/local/bin/hourvane" << false;
    QTest::newRow("opt") << "/opt/hourvane/bin/hourvane" << false;
    // A link of the user's own that leads into a system folder is that system folder.
    QTest::newRow("link into usr") << m_home.filePath(QStringLiteral("link/hourvane")) << false;
    QTest::newRow("unwritable folder")
        << m_home.filePath(QStringLiteral("locked/hourvane")) << false;
    QTest::newRow("no executable") << QString() << false;
}

void TestLogFolder::logFolder()
{
    QFETCH(QString, executable);
    QFETCH(bool, beside);
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("prog")));
    QVERIFY(QFile::exists(m_home.filePath(QStringLiteral("link")))
        || QFile::link(QStringLiteral("/usr/bin"), m_home.filePath(QStringLiteral("link"))));
    const QString locked = m_home.filePath(QStringLiteral("locked"));
    QVERIFY(QDir(m_home.path()).mkpath(QStringLiteral("locked")));
    QVERIFY(QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner));
    if (QTest::currentDataTag() == QByteArrayLiteral("unwritable folder")
        && QFileInfo(locked).isWritable())
        QSKIP("root writes in any folder");

    const QString expected = beside
        ? QFileInfo(executable).absolutePath() + QStringLiteral("/hourvane.txt")
        : m_dataLog;
    QCOMPARE(TformHourvane::timeLogPathFor(executable), expected);
    if (!beside)
        QVERIFY(QFileInfo(m_dataLog).absoluteDir().exists());
}

QTEST_GUILESS_MAIN(TestLogFolder)
#include "tst_logfolder.moc"
