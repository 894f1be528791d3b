#pragma once

#include "common/Expected.h"
#include "common/Json.h"

#include <QString>

class DbService;
class Preferences;

// The day's mastery snapshot in the preference "studyGraspLog": {"yyyy-MM-dd": {"totalCount": all
// cards, "graspCount": cards of type 2 with ivl 10 or more}}, days in the order of their first write.
namespace GraspSnapshot {

inline constexpr const char* kPreference = "studyGraspLog";

Json read(const Preferences& preferences);
// Records today's entry (a day written again keeps its place).
Expected<void> saveCardGraspCount(DbService& db, Preferences& preferences, const QString& todayDateString);

} // namespace GraspSnapshot
