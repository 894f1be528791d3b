#pragma once

#include "SyncTables.h"
#include "common/Json.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ServiceLog;
class Statement;
struct sqlite3;

// What a sync session stages before its commit, in files of its own folder: `stage.db` (a change set,
// its note pages, and the documents and `col` of a whole file) and `collection.anki2` (a whole file's
// rows). Nothing here touches service.db.
namespace SyncStaging {

inline constexpr const char* kStageFile = "stage.db";
inline constexpr const char* kCollectionFile = "collection.anki2";
inline constexpr const char* kNotACollection = "上传的文件不是有效的记忆库";

// Creates an empty stage in `folder` (replacing one there).
void createStage(const std::string& folder);

// A folder's stage.db, open in one transaction: what is written is kept only at commit().
class StageFile
{
public:
    explicit StageFile(const std::string& folder);
    ~StageFile();
    StageFile(const StageFile&) = delete;
    StageFile& operator=(const StageFile&) = delete;
    sqlite3* db() const { return m_db; }
    void commit();

private:
    void exec(const std::string& sql);
    sqlite3* m_db = nullptr;
    bool m_open = false;
};

// Checks a change set's `col` member and writes its replace, if any; col.replace keys other than the
// copy's columns are dropped and logged. Refuses with 400 naming what fails.
void stageCol(sqlite3* stage, Json& col, ServiceLog& log);
// Writes a document kind's entries to a stage one at a time, in the order they come, so that a document of
// any number of entries never stands whole in memory.
class DocumentWriter
{
public:
    // What a key written again does: nothing (add() is false), or take the new value in the first one's place.
    enum class Repeats { Ignore, KeepLast };
    DocumentWriter(sqlite3* stage, const char* kind, Repeats repeats = Repeats::Ignore);
    ~DocumentWriter();
    DocumentWriter(const DocumentWriter&) = delete;
    DocumentWriter& operator=(const DocumentWriter&) = delete;
    // False, writing nothing, when `key` is written already and repeats are ignored.
    bool add(const std::string& key, const Json& entry);

private:
    std::unique_ptr<Statement> m_insert;
    const char* m_kind;
    int64_t m_pos = 0;
};
// Whether `key` may name a document's entry: an integer's decimal text.
bool documentKey(const std::string& key);
// "INSERT OR REPLACE" of one row of `table` (its columns bound in order).
std::string rowInsertSql(const SyncTables::RowTable& table);
// Binds a row's value with its own type.
void bindScalar(Statement& statement, int index, const Json& value);
// Whether a row's value may be stored as it is: null, a number or a string.
bool scalar(const Json& value);
// Refuses with 400: the change set's `member` is not of its form.
[[noreturn]] void badMember(const std::string& member);

// Checks an uploaded collection file (read-only, quick_check, the five tables and their columns) and
// stages its `col` columns and documents beside it. Refuses with 400 kNotACollection.
void stageCollection(const std::string& collectionPath, const std::string& folder);

// A column's value with its stored type (a blob as text).
Json jsonOf(const Statement& row, int column);
// "file:<path>?mode=ro", for ATTACH.
std::string readOnlyUri(const std::string& path);

} // namespace SyncStaging
