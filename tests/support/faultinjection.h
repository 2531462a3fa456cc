#pragma once

// File-system calls that fail on demand, for tests of what a failed write leaves behind: a
// library preloaded into the test (tests/support/faultshim) makes the chosen call fail.

#include <QString>

namespace FaultInjection {

// Runs the test again with the library preloaded unless it is already; first thing in main().
void preload(char** argv);

// The `nth` call of `call` ("open", "write", "fsync" (also fdatasync), "close", "rename")
// on a file inside `folder` (lock files "*.lock" aside) or on the folder itself fails with
// `error`. With `shortWrites` every write there also takes at most half of what it is given.
void arm(const char* call, int nth, int error, const QString& folder, bool shortWrites = false);
void disarm();
// Whether the armed call was reached since arm().
bool fired();

// Disarms when it goes out of scope, also when a check fails on the way.
struct Armed
{
    Armed(const char* call, int nth, int error, const QString& folder, bool shortWrites = false)
    {
        arm(call, nth, error, folder, shortWrites);
    }
    ~Armed() { disarm(); }
    Armed(const Armed&) = delete;
    Armed& operator=(const Armed&) = delete;
};

} // namespace FaultInjection
