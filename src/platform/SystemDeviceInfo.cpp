/*
 * Builds the machine name and system version from QSysInfo, giving nothing when the system reports
 * an empty or "unknown" value.
 */
#include "SystemDeviceInfo.h"

#include <QSysInfo>

std::optional<QString> SystemDeviceInfo::machineName() const
{
    const QString product = QSysInfo::productType();
    const QString cpu = QSysInfo::currentCpuArchitecture();
    if (product.isEmpty() || product == QLatin1String("unknown")) return std::nullopt;
    // For example "windows x86_64", or just "windows" without an architecture.
    return cpu.isEmpty() ? product : product + QLatin1Char(' ') + cpu;
}

std::optional<QString> SystemDeviceInfo::osVersion() const
{
    const QString version = QSysInfo::productVersion();
    if (version.isEmpty() || version == QLatin1String("unknown")) return std::nullopt;
    return version;
}
