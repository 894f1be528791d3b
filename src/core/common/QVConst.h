#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct AppState;

// Where the device details come from; the desktop implementation lives in the platform layer.
class DeviceInfoSource
{
public:
    virtual ~DeviceInfoSource() = default;
    // Empty when the platform cannot tell.
    virtual std::optional<QString> machineName() const = 0;
    virtual std::optional<QString> osVersion() const = 0;
};

namespace QVConst {

// Files of the card viewer bundle that live beside the media files: media listings, sync and
// clean-up skip exactly these names.
extern const QStringList appMedialList;
extern const QStringList appCacheMedialList;

// Fills appVersion, then the device model and version (left unset when the source has none).
bool getDevicePackageInfo(AppState& state, const DeviceInfoSource& device);

} // namespace QVConst
