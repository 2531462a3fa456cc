#include "platform/systemclock.h"

#include <time.h>

qint64 SystemClock::monotonicMs() const
{
    // CLOCK_MONOTONIC does not advance while Linux is suspended (CLOCK_BOOTTIME would), so
    // a night in suspend adds no counted time; setting the clock does not move it either.
    timespec ts {};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return qint64(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}
