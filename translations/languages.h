#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

namespace Languages {

// The languages whose translations the program carries, as in the .ts file names.
QStringList shipped();

// The shipped language to show for a system's list of user-interface languages (most wanted
// first, as QLocale::uiLanguages() gives them), or an empty string for English, the language
// of the sources: the first entry that is English or a shipped language decides.
QString choose(const QStringList& uiLanguages);

// Installs the program's translation and Qt's own (qtbase_<lang>.qm from Qt's translations
// folder) for the language the system asks for. Returns the language installed, empty for
// English. Regional formats (dates, times, numbers) are not touched: they follow
// QLocale::system() as before.
QString install(QCoreApplication& app);

// Loads the program's translation and Qt's own for `language` into the two translators;
// false when the program has no translation for it.
bool load(const QString& language, QTranslator& program, QTranslator& qt);

} // namespace Languages
