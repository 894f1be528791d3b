#include "ServiceLanguage.h"

#include "common/Json.h"

#include <httplib.h>

#include <QFile>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <unordered_map>

namespace ServiceLanguage {
namespace {

struct Table
{
    std::vector<Entry> entries;
    std::unordered_map<std::string, size_t> byKey;
};

// A text is one string, or a list of strings (the lines of a longer page part) read as one.
std::string textOf(const Json& value)
{
    if (value.is_string()) return value.get<std::string>();
    std::string text;
    if (value.is_array())
        for (const Json& line : value)
            if (line.is_string()) text += line.get<std::string>();
    return text;
}

Table load(const char* resource, const char* keyField)
{
    Table table;
    QFile file(QString::fromLatin1(resource));
    if (!file.open(QIODevice::ReadOnly)) return table;
    const Json entries = parseJson(file.readAll());
    if (!entries.is_array()) return table;
    for (const Json& entry : entries) {
        if (!entry.is_object() || !entry.contains(keyField)) continue;
        Entry read;
        read.key = textOf(entry[keyField]);
        for (size_t n = 0; n < kLanguages.size(); ++n)
            read.texts[n] = textOf(entry.value(std::string(kLanguages[n]), Json()));
        table.byKey.emplace(read.key, table.entries.size());
        table.entries.push_back(std::move(read));
    }
    return table;
}

const Table& texts()
{
    static const Table table = load(":/i18n/texts.json", "zh");
    return table;
}

const Table& pages()
{
    static const Table table = load(":/i18n/pages.json", "id");
    return table;
}

std::optional<size_t> indexOf(std::string_view language)
{
    const auto it = std::find(kLanguages.begin(), kLanguages.end(), language);
    if (it == kLanguages.end()) return std::nullopt;
    return size_t(it - kLanguages.begin());
}

// The entry's text in `language`, English where it has none there.
const std::string* lookUp(const Table& table, std::string_view key, std::string_view language)
{
    const auto it = table.byKey.find(std::string(key));
    if (it == table.byKey.end()) return nullptr;
    const Entry& entry = table.entries[it->second];
    const std::string& text = entry.texts[indexOf(language).value_or(1)];
    return text.empty() ? &entry.texts[1] : &text;
}

std::string_view trimmed(std::string_view text)
{
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The weight of one Accept-Language entry's parameters (";q=0.8"); 1 without one.
double weightOf(std::string_view parameters)
{
    double weight = 1;
    while (!parameters.empty()) {
        const auto semicolon = parameters.find(';');
        const std::string_view parameter = trimmed(parameters.substr(0, semicolon));
        if (parameter.size() > 2 && (parameter[0] == 'q' || parameter[0] == 'Q') && parameter[1] == '=')
            weight = std::strtod(std::string(parameter.substr(2)).c_str(), nullptr);
        if (semicolon == std::string_view::npos) break;
        parameters.remove_prefix(semicolon + 1);
    }
    return weight;
}

} // namespace

std::string_view chosen(std::string_view acceptLanguage)
{
    std::optional<size_t> best;
    double bestWeight = 0;
    bool namesALanguage = false;
    while (!acceptLanguage.empty()) {
        const auto comma = acceptLanguage.find(',');
        const std::string_view entry = acceptLanguage.substr(0, comma);
        acceptLanguage.remove_prefix(comma == std::string_view::npos ? acceptLanguage.size() : comma + 1);
        const auto semicolon = entry.find(';');
        const std::string_view tag = trimmed(entry.substr(0, semicolon));
        if (tag.empty()) continue;
        const double weight = semicolon == std::string_view::npos ? 1 : weightOf(entry.substr(semicolon + 1));
        std::string primary(tag.substr(0, tag.find_first_of("-_")));
        std::transform(primary.begin(), primary.end(), primary.begin(),
                       [](unsigned char c) { return char(std::tolower(c)); });
        // "*" is any language: the service's own.
        const std::optional<size_t> index = primary == "*" ? std::optional<size_t>(0) : indexOf(primary);
        if (primary != "*") namesALanguage = true;
        // The first of equal weights wins, as the caller listed them; a weight of 0 refuses the language.
        if (index && weight > bestWeight) {
            best = index;
            bestWeight = weight;
        }
    }
    if (best) return kLanguages[*best];
    return namesALanguage ? kLanguages[1] : kLanguages[0];
}

std::string_view languageOf(const httplib::Request& request)
{
    return chosen(request.get_header_value("Accept-Language"));
}

bool isRightToLeft(std::string_view language)
{
    return language == "ar";
}

std::string translated(const std::string& text, std::string_view language)
{
    if (const std::string* found = lookUp(texts(), text, language)) return *found;
    // A prefix of ours before a detail (the detail is not ours to translate).
    static const std::string kColon = "：";
    for (size_t at = text.find(kColon); at != std::string::npos; at = text.find(kColon, at + 1)) {
        if (const std::string* prefix = lookUp(texts(), text.substr(0, at + kColon.size()), language))
            return *prefix + text.substr(at + kColon.size());
    }
    return text;
}

std::string shown(const httplib::Request& request, const std::string& text)
{
    return translated(text, languageOf(request));
}

std::string pagePart(std::string_view id, std::string_view language)
{
    const std::string* found = lookUp(pages(), id, language);
    return found ? *found : std::string();
}

const std::vector<Entry>& textTable()
{
    return texts().entries;
}

const std::vector<Entry>& pageTable()
{
    return pages().entries;
}

} // namespace ServiceLanguage
