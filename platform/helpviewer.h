#pragma once

#include "core/services.h"

#include <QUrl>

// Opens the HTML help file in the browser, at the anchor of a help context ("#context-21").
class HtmlHelpViewer : public HelpViewer
{
public:
    // helpFile: full path of the page; empty takes findPage(defaultFolders(), language).
    explicit HtmlHelpViewer(
        const QString& helpFile = QString(), const QString& language = QString());
    // Beside the executable (a build tree), then the data folder of the installation that
    // holds the executable, then that of the configured prefix.
    static QStringList defaultFolders();
    // The page of `language` ("de", "pt_BR"; empty for English) in the first folder that holds
    // it or the English page, the language's page first. With none anywhere, the English page
    // where an installed program keeps it, for the error to name.
    static QString findPage(const QStringList& folders, const QString& language);
    QString helpFile() const { return m_helpFile; }
    // Throws HvError when the help file is missing.
    void showContext(int context) override;
    QUrl contextUrl(int context) const;

private:
    QString m_helpFile;
};
