#pragma once

#include "core/services.h"

#include <QUrl>

// Opens the HTML help file that ships beside the executable in the browser, at the
// anchor of a help context ("#context-21").
class HtmlHelpViewer : public HelpViewer
{
public:
    // helpFile: full path of hourvane.html; empty takes the one beside the executable.
    explicit HtmlHelpViewer(const QString& helpFile = QString());
    // Throws HvError when the help file is missing.
    void showContext(int context) override;
    QUrl contextUrl(int context) const;

private:
    QString m_helpFile;
};
