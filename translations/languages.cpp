/*
 * Turns the system's language preferences into installed translators, using the compiled
 * translations embedded as resources. At startup the preference list is matched against the names
 * found there, the result is loaded into two translators, and both are installed only if the
 * program's own file loads. An empty language name means the source texts stay in use.
 */
#include "translations/languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace Languages {

namespace {
    const QString ResourceFolder = QStringLiteral(":/i18n");
    QString programFile(const QString& language) { return QStringLiteral("hourvane_") + language; }
} // namespace

QStringList shipped()
{
    QStringList languages;
    const QStringList files = QDir(ResourceFolder).entryList({ QStringLiteral("hourvane_*.qm") });
    // Strips the 9-character prefix and the 3-character suffix: hourvane_zh_CN.qm gives zh_CN.
    for (const QString& file : files)
        languages << file.mid(9, file.size() - 9 - 3);
    return languages;
}

QString choose(const QStringList& uiLanguages)
{
    const QStringList available = shipped();
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString language = wanted.section(QLatin1Char('_'), 0, 0);
        if (language == QLatin1String("en") || language == QLatin1String("C"))
            return QString();
        // The most specific shipped match: zh_Hans_CN finds zh_CN, de_AT finds de.
        const QString region = wanted.section(QLatin1Char('_'), -1);
        const QString withRegion = language + QLatin1Char('_') + region;
        // Without an underscore, section() returns the whole name as the region too, so de would
        // be tried as de_de; this check skips that.
        if (wanted.contains(QLatin1Char('_')) && available.contains(withRegion))
            return withRegion;
        if (available.contains(language))
            return language;
    }
    return QString();
}

bool load(const QString& language, QTranslator& program, QTranslator& qt)
{
    if (language.isEmpty() || !program.load(programFile(language), ResourceFolder))
        return false;
    // Qt's own texts (OK, Cancel, the file dialog) stay English where Qt has none.
    (void)qt.load(
        QStringLiteral("qtbase_") + language, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return true;
}

QString install(QCoreApplication& app)
{
    const QString language = choose(QLocale::system().uiLanguages());
    // Owned by the application object, which outlives every text the program shows.
    auto* program = new QTranslator(&app);
    auto* qt = new QTranslator(&app);
    if (!load(language, *program, *qt))
        return QString();
    // Qt searches the translator installed last first, so the program's texts take precedence over
    // Qt's.
    QCoreApplication::installTranslator(qt);
    QCoreApplication::installTranslator(program);
    return language;
}

} // namespace Languages
