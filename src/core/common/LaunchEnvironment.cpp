/*
 * Keeps one process-wide copy of the environment. Until capture() has run, and again after
 * forget(), given() and applyTo() read the environment as it is at the time of the call.
 */
#include "LaunchEnvironment.h"

#include <QProcess>

#include <optional>

namespace {

std::optional<QProcessEnvironment>& kept()
{
    static std::optional<QProcessEnvironment> environment;
    return environment;
}

} // namespace

namespace LaunchEnvironment {

void capture()
{
    kept() = QProcessEnvironment::systemEnvironment();
}

QProcessEnvironment given()
{
    return kept().value_or(QProcessEnvironment::systemEnvironment());
}

void applyTo(QProcess& process)
{
    process.setProcessEnvironment(given());
}

void forget()
{
    kept().reset();
}

} // namespace LaunchEnvironment
