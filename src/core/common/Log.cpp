/*
 * Defines the logging categories, which can be filtered by their names.
 */
#include "Log.h"

Q_LOGGING_CATEGORY(lcApp, "morvane.app")
Q_LOGGING_CATEGORY(lcDb, "morvane.db")
Q_LOGGING_CATEGORY(lcNet, "morvane.net")
Q_LOGGING_CATEGORY(lcPrefs, "morvane.prefs")
Q_LOGGING_CATEGORY(lcSpeech, "morvane.speech")
