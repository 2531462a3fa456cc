#pragma once

#include "core/services.h"

// The real clocks: local wall-clock time, and a monotonic reading that stands still
// while the system sleeps.
class SystemClock : public Clock
{
public:
    QDateTime now() const override;
    // Platform-specific (systemclock_posix.cpp on Linux).
    qint64 monotonicMs() const override;
};
