#pragma once

#include "common/Json.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class ServiceLog;

// Stages the `data` of a change-set upload as it parses it, event by event: each row is checked and
// written to the stage as soon as it is whole, and dropped, so that a change set never stands in memory
// as a document tree (some twenty times its text). Only `col` and each entry of the documents (a deck, an
// options group, a note type) are built whole, each within kMaxBuiltBytes, and an entry is written and dropped
// as soon as it is whole, so that a document of any number of entries takes the memory of its largest one.
// Anything refused rolls the stage's writes back.
namespace ChangeSetReader {

// What `col`, or one entry of a document, may take built whole, counted as the parser's values take it.
inline constexpr int64_t kMaxBuiltBytes = 32LL << 20;

enum class Kind { ChangeSet, NotePage };

// A change-set upload's body: `user_id` and `session_key`, and its `data` taken out as it was parsed rather
// than copied (a `data` that is not text is left unset). Nullopt when the body is not an object of members
// of one value each, or names one of these three twice.
struct Upload
{
    Json fields = Json::object();
    std::optional<std::string> data;
};
std::optional<Upload> readUpload(std::string_view text);

// Stages `text`: a change set (an object) into a new stage in `folder`, allowed while nothing is staged,
// or a note page (an array of notes rows) onto the stage, allowed once a change set is. Refuses with 400
// naming the first member that fails, or `notFit` when the kind does not fit `staged`.
Kind stage(std::string_view text, const std::string& folder, bool staged, const char* notFit, ServiceLog& log);

} // namespace ChangeSetReader
