#pragma once

#include "core/services.h"

// Hands web and mail addresses to the desktop's default handlers.
class QtShell : public Shell
{
public:
    // Only http, https and mailto addresses are opened; anything else (a file, a
    // program) is ignored, so a stored text can never start a local program.
    void openUrl(const QString& address) override;
    static bool isAllowed(const QString& address);
};
