// The time parser on arbitrary text under a few locales: no crash, and a value it accepts
// formats back to a text that parses to the same value.
#include "core/hverror.h"
#include "core/localetexts.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const QList<QLocale> locales = { QLocale::c(), QLocale(QStringLiteral("en_US")),
        QLocale(QStringLiteral("de_DE")), QLocale(QStringLiteral("zh_TW")),
        QLocale(QStringLiteral("fr_CA")), QLocale(QStringLiteral("fa_IR")),
        QLocale(QStringLiteral("ko_KR")), QLocale(QStringLiteral("fi_FI")),
        QLocale(QStringLiteral("ee_GH")), QLocale(QStringLiteral("ff_Adlm_GN")) };
    if (size == 0)
        return 0;
    const QLocale& locale = locales.at(data[0] % locales.size());
    const QString text
        = QString::fromUtf8(reinterpret_cast<const char*>(data) + 1, qsizetype(size) - 1);
    TDateTime value = 0;
    try {
        value = hv::parseTimeText(text, locale);
    } catch (const HvError&) {
        return 0;
    }
    if (!(value >= 0 && value < 1))
        std::abort();
    const QString shown = hv::timeText(value, locale);
    TDateTime again = -1;
    try {
        again = hv::parseTimeText(shown, locale);
    } catch (const HvError&) {
        std::abort();
    }
    if (std::llround(again * hv::SecsPerDay) != std::llround(value * hv::SecsPerDay))
        std::abort();
    return 0;
}
