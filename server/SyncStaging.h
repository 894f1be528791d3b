#pragma once

#include "common/Json.h"

#include <string>
#include <vector>

class ServiceLog;
class Statement;

// What a sync session stages before its commit, in files of its own folder: `stage.db` (a change set,
// its note pages, and the documents and `col` of a whole file) and `collection.anki2` (a whole file's
// rows). Nothing here touches service.db.
namespace SyncStaging {

inline constexpr const char* kStageFile = "stage.db";
inline constexpr const char* kCollectionFile = "collection.anki2";
inline constexpr const char* kNotACollection = "上传的文件不是有效的记忆库";

// Checks every member of a change set (an object) or a note page (an array); refuses with 400 naming
// the first member that fails. col.replace keys other than the copy's columns are dropped and logged.
void checkChangeSet(Json& changeSet, ServiceLog& log);
void checkNotePage(const Json& rows);

// Creates an empty stage in `folder` (replacing one there).
void createStage(const std::string& folder);
// Writes a checked change set, or appends a checked note page, to the folder's stage.
void stageChangeSet(const std::string& folder, const Json& changeSet);
void stageNotePage(const std::string& folder, const Json& rows);

// Checks an uploaded collection file (read-only, quick_check, the five tables and their columns) and
// stages its `col` columns and documents beside it. Refuses with 400 kNotACollection.
void stageCollection(const std::string& collectionPath, const std::string& folder);

// A column's value with its stored type (a blob as text).
Json jsonOf(const Statement& row, int column);
// "file:<path>?mode=ro", for ATTACH.
std::string readOnlyUri(const std::string& path);

} // namespace SyncStaging
