#pragma once

#include "common/Clock.h"

#include <QString>

class Preferences;

// What the create hook of a new collection file needs besides the connection.
struct CollectionEnvironment
{
    // Receives "defaultModelVersion"; nullptr skips it (package files, tests of the schema alone).
    Preferences* preferences = nullptr;
    // Chooses the guide notes: "zh" Chinese, anything else English.
    QString languageCode;
    const Clock* clock = nullptr; // nullptr: the process clock of TimeUtil
};
