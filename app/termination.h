#pragma once

#include <functional>

class QObject;

// Runs onTerminate on the event loop when the session or the system asks the program to
// end (SIGTERM, SIGHUP, SIGINT), so that the close check saves the day's total first.
// A second such signal while the first is handled ends the program at once, and so does a
// close that has not ended a few seconds after the first.
void installTerminationHandler(QObject* owner, std::function<void()> onTerminate);
