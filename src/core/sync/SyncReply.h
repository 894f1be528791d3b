#pragma once

#include "common/Json.h"

#include <QString>

#include <optional>

// The envelope of the sync service's JSON replies: "result_code", "result_info" and "data".
namespace SyncReply {

// The whole-number "result_code"; nullopt when the reply is not an envelope.
std::optional<qint64> code(const Json& reply);
// "result_info", or "" when it is missing or not text.
QString info(const Json& reply);
// "data", or a null value when it is missing.
const Json& data(const Json& reply);
// Whether the member `name` of `data` is the boolean true.
bool flag(const Json& data, const char* name);

} // namespace SyncReply
