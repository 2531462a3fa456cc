#pragma once

#include "core/services.h"

#include <QUrl>

// Opens the HTML help file in the browser, at the anchor of a help context ("#context-21").
class HtmlHelpViewer : public HelpViewer
{
public:
    // helpFile: full path of hourvane.html; empty takes the first of defaultFiles() that exists.
    explicit HtmlHelpViewer(const QString& helpFile = QString());
    // Beside the executable (a build tree), then in the data folder of the installation that
    // holds the executable, then in that of the configured prefix.
    static QStringList defaultFiles();
    QString helpFile() const { return m_helpFile; }
    // Throws HvError when the help file is missing.
    void showContext(int context) override;
    QUrl contextUrl(int context) const;

private:
    QString m_helpFile;
};
