/*
 * Reads the envelope's members with their types tested first, so that a malformed reply yields an
 * empty, null or false result instead of an exception.
 */
#include "SyncReply.h"

std::optional<qint64> SyncReply::code(const Json& reply)
{
    if (!reply.is_object()) return std::nullopt;
    const auto it = reply.find("result_code");
    // A code of 1 passes, while 1.0 or "1" gives nullopt.
    if (it == reply.end() || !it->is_number_integer()) return std::nullopt;
    return it->get<qint64>();
}

QString SyncReply::info(const Json& reply)
{
    if (!reply.is_object()) return QString();
    const auto it = reply.find("result_info");
    return it != reply.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

const Json& SyncReply::data(const Json& reply)
{
    // Static, so that a reference to it stays valid after the call; otherwise the result points
    // into `reply`.
    static const Json none;
    if (!reply.is_object()) return none;
    const auto it = reply.find("data");
    return it == reply.end() ? none : *it;
}

bool SyncReply::flag(const Json& data, const char* name)
{
    if (!data.is_object()) return false;
    const auto it = data.find(name);
    return it != data.end() && it->is_boolean() && it->get<bool>();
}
