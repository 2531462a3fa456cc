#include "platform/helpviewer.h"

#include "core/hverror.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

HtmlHelpViewer::HtmlHelpViewer(const QString& helpFile)
    : m_helpFile(helpFile)
{
    if (!m_helpFile.isEmpty())
        return;
    const QStringList files = defaultFiles();
    for (const QString& file : files) {
        if (QFileInfo::exists(file)) {
            m_helpFile = file;
            return;
        }
    }
    // Missing everywhere: the error names where an installed program keeps it.
    m_helpFile = files.value(1, files.constFirst());
}

QStringList HtmlHelpViewer::defaultFiles()
{
    const QString name = QStringLiteral("hourvane.html");
    const QDir programFolder(QCoreApplication::applicationDirPath());
    QStringList files { programFolder.filePath(name) };
#ifdef HV_HELP_RELATIVE_DIR
    files << QDir::cleanPath(
        programFolder.filePath(QStringLiteral(HV_HELP_RELATIVE_DIR "/") + name));
#endif
#ifdef HV_HELP_INSTALL_DIR
    files << QDir(QStringLiteral(HV_HELP_INSTALL_DIR)).filePath(name);
#endif
    return files;
}

QUrl HtmlHelpViewer::contextUrl(int context) const
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(m_helpFile).absoluteFilePath());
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
