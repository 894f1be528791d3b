#pragma once

#include "common/Expected.h"
#include "common/Json.h"
#include "common/Row.h"

#include <QString>

class DbService;
class Preferences;

// The day's mastery snapshot in the preference "studyGraspLog": {"yyyy-MM-dd": {"totalCount": all
// cards, "graspCount": cards of type 2 with ivl 10 or more}}, days in the order of their first write.
namespace GraspSnapshot {

inline constexpr const char* kPreference = "studyGraspLog";

struct Counts
{
    qint64 total = 0;
    qint64 grasp = 0;
    bool operator==(const Counts&) const = default;
};

// The stored log, or a new object when the text is absent or holds no JSON object.
Json read(const Preferences& preferences);

// What the preference holds, for a reader that must leave a damaged text alone.
enum class StoredState { Absent, Object, NotAnObject };
struct Stored
{
    StoredState state = StoredState::Absent;
    Json log = Json::object(); // the object when `state` is Object, else empty
};
Stored readStored(const Preferences& preferences);
// Whether a card row counts as mastered.
bool isGrasp(const Row& card);
// Both counts over the whole collection.
Expected<Counts> count(DbService& db);
// Writes today's entry with the given counts.
Expected<void> save(Preferences& preferences, const QString& todayDateString, const Counts& counts);
// Records today's entry (a day written again keeps its place).
Expected<void> saveCardGraspCount(DbService& db, Preferences& preferences, const QString& todayDateString);

} // namespace GraspSnapshot
