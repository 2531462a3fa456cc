#include "core/hverror.h"
#include "platform/soundmodule.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Chime = QStringLiteral(HV_TEST_DATA "/sound/chime.wav");
const QString ModuleFolder = QFileInfo(QStringLiteral(HV_SOUND_MODULE)).absolutePath();

QString writeFile(const QTemporaryDir& dir, const QString& name, const QByteArray& content)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(content);
    return path;
}

} // namespace

class TestSoundModule : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void unusableModule_data();
    void unusableModule();
    void moduleLoadedAtFirstSound();
};

void TestSoundModule::unusableModule_data()
{
    QTest::addColumn<QByteArray>("moduleContent"); // empty: no module file at all
    QTest::newRow("missing") << QByteArray();
    QTest::newRow("not a library") << QByteArray("not a shared object\n");
}

void TestSoundModule::unusableModule()
{
    QFETCH(QByteArray, moduleContent);
    QTemporaryDir dir;
    if (!moduleContent.isEmpty())
        writeFile(dir, SoundModule::fileName(), moduleContent);
    SoundModule module({ dir.path() });
    ModuleSoundPlayer player(module);
    player.stop(); // nothing loaded yet: harmless

    // A file that cannot be played says so first, module or not.
    const QString broken = writeFile(dir, QStringLiteral("broken.wav"), "RIFF");
    try {
        player.play(broken);
        QFAIL("a broken file played");
    } catch (const HvError& e) {
        QVERIFY2(!e.message().contains(QStringLiteral("sound module")), qPrintable(e.message()));
        QVERIFY(e.message().contains(broken));
    }
    // A good file: the missing module is reported with a readable reason.
    try {
        player.play(Chime);
        QFAIL("played without a module");
    } catch (const HvError& e) {
        QVERIFY2(e.message().contains(QStringLiteral("sound module could not be loaded")),
            qPrintable(e.message()));
        QVERIFY(e.message().contains(Chime));
        QVERIFY(!module.error().isEmpty());
    }
    player.stop();

    // The beeper stands in with the desktop's bell.
    ModuleBeeper beeper(module);
    beeper.errorSound();
    beeper.simpleBeep();
    QVERIFY(!beeper.usesModule());
}

void TestSoundModule::moduleLoadedAtFirstSound()
{
    QTemporaryDir empty;
    // The folders are searched in order; an empty one first does not stop the search.
    SoundModule module({ empty.path(), ModuleFolder });
    ModuleSoundPlayer player(module);
    player.play(Chime);
    QVERIFY2(module.error().isEmpty(), qPrintable(module.error()));
    player.play(Chime); // again while playing: starts over
    player.stop();
    player.stop();

    // The module's own player checks as well, and its error reaches the program intact.
    const QString broken = writeFile(empty, QStringLiteral("broken.wav"), "RIFF");
    std::unique_ptr<SoundPlayer> inner = module.createSoundPlayer();
    QVERIFY(inner);
    QVERIFY_THROWS_EXCEPTION(HvError, inner->play(broken));
    QVERIFY_THROWS_EXCEPTION(HvError, player.play(broken));

    ModuleBeeper beeper(module);
    beeper.errorSound();
    beeper.simpleBeep();
    QVERIFY(beeper.usesModule());
}

QTEST_MAIN(TestSoundModule)
#include "tst_soundmodule.moc"
