#pragma once

#include <functional>

class QObject;

// Runs onTerminate on the event loop when the session or the system asks the program to
// end (SIGTERM, SIGHUP, SIGINT), so that the close check saves the day's total first.
// A second such signal while the first is handled ends the program at once.
void installTerminationHandler(QObject* owner, std::function<void()> onTerminate);
