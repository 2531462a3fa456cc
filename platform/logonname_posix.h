#pragma once

#include "core/services.h"

// The name of the user the process runs as, from the password database.
class PosixLogonName : public LogonName
{
public:
    QString logonName() const override;
};
