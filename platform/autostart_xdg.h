#pragma once

// Starting the program at log-on through an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/hourvane.desktop (~/.config when the variable is unset).

#include "core/services.h"

#include <QString>

class XdgAutoStart : public AutoStart
{
public:
    // An empty `configHome` means the user's config folder, looked up at each call.
    explicit XdgAutoStart(const QString& configHome = QString());

    // Enabled: writes the entry atomically, its Exec naming exactly `executablePath`.
    // Disabled: removes it; a missing entry is no error. Throws HvError("Failed to set data
    // for 'Hourvane' in <entry's path>: <reason>") when the entry cannot be written or
    // removed; a failed write leaves the old entry as it was.
    void setEnabled(bool enabled, const QString& executablePath) override;

    QString entryPath() const;

    // The Exec value that runs `path` with no arguments, quoted and escaped by the
    // Desktop Entry rules (argument quoting, "%%", then the string-value escapes).
    static QString execValue(const QString& path);
    // TEXT as a desktop entry's string value: backslash, tab and line ends escaped.
    static QString stringValue(const QString& text);

private:
    QString m_configHome;
};
