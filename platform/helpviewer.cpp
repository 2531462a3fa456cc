#include "platform/helpviewer.h"

#include "core/hverror.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>

HtmlHelpViewer::HtmlHelpViewer(const QString& helpFile)
    : m_helpFile(helpFile)
{
    if (m_helpFile.isEmpty())
        m_helpFile = QDir(QCoreApplication::applicationDirPath())
                         .filePath(QStringLiteral("hourvane.html"));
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
        throw HvError(QStringLiteral("Cannot find the help file %1").arg(m_helpFile));
    QDesktopServices::openUrl(contextUrl(context));
}
