#pragma once

#include "common/QVConst.h"

// The device details of this desktop, from the operating system's own description. The host name
// is never used: it can identify the person.
class SystemDeviceInfo : public DeviceInfoSource
{
public:
    std::optional<QString> machineName() const override;
    std::optional<QString> osVersion() const override;
};
