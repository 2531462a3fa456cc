/*
 * Picks the HTML help page once, at construction, and hands it to the desktop's URL handler at the
 * anchor of a help context. The chosen path is kept even if no file is there, and showContext()
 * checks it at each call so that its error can name it.
 */
#include "platform/helpviewer.h"

#include "core/hverror.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

HtmlHelpViewer::HtmlHelpViewer(const QString& helpFile, const QString& language)
    : m_helpFile(helpFile)
{
    if (m_helpFile.isEmpty())
        m_helpFile = findPage(defaultFolders(), language);
}

QStringList HtmlHelpViewer::defaultFolders()
{
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList folders { programFolder.path() };
#ifdef HV_HELP_RELATIVE_DIR
    folders << QDir::cleanPath(programFolder.filePath(QStringLiteral(HV_HELP_RELATIVE_DIR)));
#endif
#ifdef HV_HELP_INSTALL_DIR
    folders << QStringLiteral(HV_HELP_INSTALL_DIR);
#endif
    return folders;
}

QString HtmlHelpViewer::findPage(const QStringList& folders, const QString& language)
{
    const QString english = QStringLiteral("hourvane.html");
    QStringList names;
    // For "pt_BR" the names tried are hourvane_pt_BR.html, then hourvane.html.
    if (!language.isEmpty())
        names << QStringLiteral("hourvane_%1.html").arg(language);
    names << english;
    // A folder's own pages come as one set: the language's page, else the English one there.
    for (const QString& folder : folders) {
        for (const QString& name : names) {
            const QString file = QDir(folder).filePath(name);
            if (QFileInfo::exists(file))
                return file;
        }
    }
    // Takes the second folder, or the first when there is only one; value() also keeps an empty
    // list from being indexed out of range.
    return QDir(folders.value(1, folders.value(0))).filePath(english);
}

QUrl HtmlHelpViewer::contextUrl(int context) const
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(m_helpFile).absoluteFilePath());
    // Context 21 gives "#context-21"; zero or a negative number opens the page at its top.
    if (context > 0)
        url.setFragment(QStringLiteral("context-%1").arg(context));
    return url;
}

void HtmlHelpViewer::showContext(int context)
{
    if (!QFileInfo::exists(m_helpFile))
        throw HvError(
            QCoreApplication::translate("Errors", "Cannot find the help file %1").arg(m_helpFile));
    QDesktopServices::openUrl(contextUrl(context));
}
