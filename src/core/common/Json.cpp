/*
 * Parses JSON text in two passes. A scan without recursion first measures nesting, then the
 * library's event parser feeds a JsonBuilder that enforces the byte budget and the rule for
 * repeated keys. Any failure comes back as a discarded value, so callers test is_discarded()
 * rather than catch.
 */
#include "Json.h"

#include "JsonBuilder.h"

#include <limits>

bool jsonTextWithinDepth(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // Brackets inside strings do not count, and an escaped quote does not end a string: "[\"[\"]"
    // has depth 1.
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"':
            inString = true;
            break;
        case '[':
        case '{':
            if (++depth > maxDepth) return false;
            break;
        case ']':
        case '}':
            // Unbalanced text is the parser's to refuse; it must not buy extra depth here.
            if (depth > 0) --depth;
            break;
        default:
            break;
        }
    }
    return true;
}

bool jsonWithinDepth(const Json& value, int maxDepth)
{
    // A scalar needs no level, but an empty array needs one: [[]] passes with maxDepth 2 and fails
    // with 1.
    if (!value.is_structured()) return true;
    if (maxDepth <= 0) return false;
    for (const Json& child : value)
        if (!jsonWithinDepth(child, maxDepth - 1)) return false;
    return true;
}

Json parseJsonBounded(std::string_view text, int64_t maxParsedBytes, JsonBuilder::Repeats repeats)
{
    // Measured first, so that no depth reaches the library's parser.
    if (!jsonTextWithinDepth(text)) return Json(Json::value_t::discarded);
    Json result;
    JsonBuilder builder(result, maxParsedBytes, kJsonMaxDepth, repeats);
    if (!Json::sax_parse(text.begin(), text.end(), &builder, Json::input_format_t::json, true) ||
        builder.refusal() != JsonBuilder::Refusal::None)
        return Json(Json::value_t::discarded);
    return result;
}

Json parseJson(std::string_view text)
{
    // Here a repeated key is accepted and size is unlimited.
    return parseJsonBounded(text, std::numeric_limits<int64_t>::max(), JsonBuilder::Repeats::KeepLast);
}

Json parseJson(const QByteArray& bytes)
{
    return parseJson(std::string_view(bytes.constData(), size_t(bytes.size())));
}
