#include "platform/logonname_posix.h"

#include <cstring>
#include <pwd.h>
#include <unistd.h>

QString PosixLogonName::logonName() const
{
    // The name field holds at most 49 bytes; a longer name is taken as unknown rather
    // than cut, so no other user's day lines are matched by a prefix.
    constexpr size_t MaxBytes = 50;
    const passwd* pw = getpwuid(geteuid());
    if (!pw || !pw->pw_name)
        return QString();
    const size_t length = strnlen(pw->pw_name, MaxBytes);
    if (length >= MaxBytes)
        return QString();
    return QString::fromLocal8Bit(pw->pw_name, qsizetype(length));
}
