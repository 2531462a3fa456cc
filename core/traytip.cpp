#include "core/traytip.h"

QString trayTipText(const QString& text)
{
    QString tip = text;
    const qsizetype bar = tip.indexOf(QLatin1Char('|'));
    if (bar >= 0)
        tip.truncate(bar);
    if (tip.size() > TrayTipMaxLength) {
        // Never leave half of a surrogate pair at the end.
        const bool splitsPair = tip.at(TrayTipMaxLength - 1).isHighSurrogate();
        tip.truncate(splitsPair ? TrayTipMaxLength - 1 : TrayTipMaxLength);
    }
    return tip;
}
