#include "Json.h"

bool jsonTextWithinDepth(std::string_view text, int maxDepth)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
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
    if (!value.is_structured()) return true;
    if (maxDepth <= 0) return false;
    for (const Json& child : value)
        if (!jsonWithinDepth(child, maxDepth - 1)) return false;
    return true;
}

Json parseJson(std::string_view text)
{
    if (!jsonTextWithinDepth(text)) return Json(Json::value_t::discarded);
    return Json::parse(text.begin(), text.end(), nullptr, false);
}

Json parseJson(const QByteArray& bytes)
{
    return parseJson(std::string_view(bytes.constData(), size_t(bytes.size())));
}
