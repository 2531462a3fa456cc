/*
 * Wall-clock time in the local zone, which jumps when the clock is set.
 */
#include "platform/systemclock.h"

QDateTime SystemClock::now() const { return QDateTime::currentDateTime(); }
