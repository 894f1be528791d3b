#include "CreatorAmounts.h"

namespace CreatorAmounts {

QString textOf(const Json& map, const char* key, const QString& fallback)
{
    if (!map.is_object()) return fallback;
    const auto it = map.find(key);
    if (it == map.end() || it->is_null()) return fallback;
    if (it->is_string()) return QString::fromStdString(it->get<std::string>());
    return QString::fromStdString(it->dump());
}

} // namespace CreatorAmounts
