#pragma once

#include <nlohmann/json.hpp>

// Stored JSON (the col documents, cards.data, JSON preferences) and the service's reply bodies keep
// their key order and exact 13-digit integers, which QJsonObject/QVariantMap would lose.
using Json = nlohmann::ordered_json;
