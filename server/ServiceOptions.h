#pragma once

#include "ServiceConfig.h"

#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// The executable's command line.
struct ServiceOptions
{
    ServiceConfig config;
    std::string portFile;
    pid_t exitWith = 0;

    // nullopt with `error` set on a bad command line.
    static std::optional<ServiceOptions> parse(const std::vector<std::string>& args, std::string* error);
    static const char* usage();
};
