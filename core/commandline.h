#pragma once

// The command line: with no arguments the program starts as always; the options ask for
// help or the version, send a command to the running copy, or print a report. Parsed
// before any window exists, so that these paths need no display.

#include <QDate>
#include <QString>
#include <QStringList>

namespace CommandLine {

// Exit statuses of the command-line paths.
enum ExitStatus {
    ExitOk = 0,
    ExitFailed = 1, // the running copy refused the command, or the report could not be made
    ExitUsage = 2, // an unknown option, a bad value or options that do not go together
    ExitNotRunning = 3, // no running copy to take the command
};

enum class Action { Run, Help, Version, Error, Start, Stop, Toggle, Show, Status, Report };

struct Command
{
    Action action = Action::Run;
    QString text; // Help: the usage; Version: "hourvane <version>"; Error: the one line
    QString name; // Start: the user to count; empty for the name in the field
    bool json = false; // Status
    // Report: each empty or invalid when not given.
    QString user;
    QDate from;
    QDate to;
    QString log;

    int exitStatus() const { return action == Action::Error ? ExitUsage : ExitOk; }
};

// `arguments` as main() receives them, the program's path first.
Command parse(const QStringList& arguments, const QString& version);

} // namespace CommandLine
