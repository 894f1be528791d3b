#pragma once

#include <nlohmann/json.hpp>

#include <QByteArray>

#include <string_view>

// Stored JSON (the col documents, cards.data, JSON preferences) and the service's reply bodies keep
// their key order and exact 13-digit integers, which QJsonObject/QVariantMap would lose.
using Json = nlohmann::ordered_json;

// The library copies, compares and dumps recursively, so a document nested a few thousand levels
// deep overflows the stack. No document of ours comes near this depth.
inline constexpr int kJsonMaxDepth = 64;

// Whether the text's objects and arrays (outside strings) nest at most `maxDepth` levels.
bool jsonTextWithinDepth(std::string_view text, int maxDepth = kJsonMaxDepth);
// Whether a value nests at most `maxDepth` levels; looks no deeper than that.
bool jsonWithinDepth(const Json& value, int maxDepth = kJsonMaxDepth);

// The one parse of text from outside (requests, replies, packages, stored documents, preferences):
// a discarded value when the text is not JSON or nests deeper than kJsonMaxDepth.
Json parseJson(std::string_view text);
Json parseJson(const QByteArray& bytes);
