#pragma once

// The command-line paths that need no window: the report, and the commands to the running
// copy of this session. Each returns the program's exit status.

#include "core/commandline.h"

class QDBusConnection;

namespace Commands {

// The statistics of a period as CSV on standard output, from the time log beside the
// program (or --log), for the logged-on user (or --user).
int report(const CommandLine::Command& command, const QString& executablePath);

// Stop, Show, Status, and Start or Toggle for a running copy. Returns -1 when no copy of
// this session answers and the command is a Start or Toggle: the caller then starts one.
int toRunningCopy(const CommandLine::Command& command, const QDBusConnection& bus);

// One line on standard error, "hourvane: " before it.
void printError(const QString& message);

} // namespace Commands
