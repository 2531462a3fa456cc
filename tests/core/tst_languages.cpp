// The choice of the language from the system's list, and the translations it loads.

#include "core/options.h"
#include "translations/languages.h"

#include <QCoreApplication>
#include <QTest>
#include <QTranslator>

// Checks which shipped translation is chosen for a list of UI languages, and what texts the
// application gives once that translation is loaded. Qt Test runs a method once for each row that
// its "_data" partner fills in, so a new case usually means a new row. Installed translators act
// on the whole application, so the tests that install them take them out again at their end, or
// the next row would start with the previous language's texts.
class TestLanguages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shippedLanguages();
    void choose_data();
    void choose();
    void loadsQtsOwnTexts_data();
    void loadsQtsOwnTexts();
    void defaultMessagesInTheLanguage();
};

void TestLanguages::shippedLanguages()
{
    QStringList languages = Languages::shipped();
    // Sorted so that the comparison does not depend on the order in which shipped() lists the
    // languages.
    languages.sort();
    QCOMPARE(languages,
        QStringList({ QStringLiteral("cs"), QStringLiteral("de"), QStringLiteral("es"),
            QStringLiteral("fr"), QStringLiteral("it"), QStringLiteral("ja"), QStringLiteral("nl"),
            QStringLiteral("pl"), QStringLiteral("pt_BR"), QStringLiteral("ru"),
            QStringLiteral("zh_CN") }));
}

void TestLanguages::choose_data()
{
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QString>("expected");
    // Skipping empty parts turns the "empty" row into a list without entries; a plain split would
    // give one empty entry.
    const auto row = [](const char* name, const QString& list, const char* expected) {
        QTest::newRow(name) << list.split(QLatin1Char(','), Qt::SkipEmptyParts)
                            << QString::fromLatin1(expected);
    };
    row("german", QStringLiteral("de-DE,de"), "de");
    row("austrian german", QStringLiteral("de-AT,de"), "de");
    row("brazilian portuguese", QStringLiteral("pt-BR,pt"), "pt_BR");
    // Brazilian texts must not stand in for European Portuguese, not even through the bare "pt".
    row("european portuguese: none", QStringLiteral("pt-PT,pt"), "");
    row("simplified chinese", QStringLiteral("zh-Hans-CN,zh-CN,zh"), "zh_CN");
    row("traditional chinese: none", QStringLiteral("zh-Hant-TW,zh-TW,zh"), "");
    row("japanese", QStringLiteral("ja-JP,ja"), "ja");
    // English ends the search although a shipped language follows, while the unshipped Swedish
    // below is passed over and "fr-CA" then gives "fr".
    row("english first", QStringLiteral("en-US,de-DE"), "");
    row("unshipped, then french", QStringLiteral("sv-SE,fr-CA"), "fr");
    row("C locale", QStringLiteral("C"), "");
    row("empty", QString(), "");
}

void TestLanguages::choose()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QString, expected);
    QCOMPARE(Languages::choose(uiLanguages), expected);
}

void TestLanguages::loadsQtsOwnTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("cancel");
    QTest::newRow("de") << QStringLiteral("de") << QStringLiteral("Abbrechen");
    QTest::newRow("fr") << QStringLiteral("fr") << QStringLiteral("Annuler");
    QTest::newRow("ja") << QStringLiteral("ja") << QStringLiteral("キャンセル");
    QTest::newRow("unshipped") << QStringLiteral("sv") << QStringLiteral("Cancel");
}

void TestLanguages::loadsQtsOwnTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, cancel);
    QTranslator program;
    QTranslator qt;
    const bool loaded = Languages::load(language, program, qt);
    // "Cancel" doubles as the mark for a language without texts: "Abbrechen" expects true from
    // load(), the "sv" row false.
    QCOMPARE(loaded, cancel != QLatin1String("Cancel"));
    // Qt asks the translator installed last first, so the program's own texts take precedence over
    // Qt's.
    QCoreApplication::installTranslator(&qt);
    QCoreApplication::installTranslator(&program);
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&qt);
}

// The settings are declared before any translation loads: their default messages still come in
// the language chosen at start-up.
void TestLanguages::defaultMessagesInTheLanguage()
{
    QTranslator program;
    QTranslator qt;
    QVERIFY(Languages::load(QStringLiteral("de"), program, qt));
    QCoreApplication::installTranslator(&program);
    const Options options;
    QCOMPARE(
        options.value(Option::edRemindEveryMessage), QStringLiteral("Machen Sie 5 Minuten Pause"));
    QCOMPARE(
        settingDefault(Option::edRemindEveryMessage), QStringLiteral("Machen Sie 5 Minuten Pause"));
    QCoreApplication::removeTranslator(&program);
    // A new Options gives the English text again, so a default that was translated once must not
    // be kept for later objects.
    QCOMPARE(Options().value(Option::edRemindEveryMessage),
        QStringLiteral("Take a break for 5 minutes"));
}

QTEST_GUILESS_MAIN(TestLanguages)
#include "tst_languages.moc"
