#pragma once

#include <QString>

// The tray tip shows the text up to its first "|" and at most this many characters of it.
constexpr int TrayTipMaxLength = 63;

QString trayTipText(const QString& text);
