#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace httplib {
struct Request;
}

// The language the service answers in. Its own texts (refusals, notes, the store's stage and label names) are
// written in Chinese in the sources and looked up in assets/i18n/texts.json; its pages are put together from
// the parts in assets/i18n/pages.json. Both tables hold each entry in every language the application offers.
namespace ServiceLanguage {

// The languages, in the tables' column order. Chinese is the service's own; English answers a caller whose
// languages the service does not offer.
inline constexpr std::array<std::string_view, 10> kLanguages{"zh", "en", "de", "fr", "es",
                                                             "ru", "ja", "ko", "ar", "th"};

// The offered language `acceptLanguage` prefers (by weight, then by order; a region or script tag counts as its
// language). No header, or only "*": Chinese, the application's own language. Only languages not offered:
// English.
std::string_view chosen(std::string_view acceptLanguage);
std::string_view languageOf(const httplib::Request& request);
bool isRightToLeft(std::string_view language);

// `text`, one of the service's own texts, in `language`. A text the service does not own (a name a user wrote)
// comes back as it is; so does the detail after a known prefix ("资源包无法读取：" + the cause).
std::string translated(const std::string& text, std::string_view language);
std::string shown(const httplib::Request& request, const std::string& text);

// A part of the service's pages ("privacy.title", "local_note", ...) in `language`; empty for an unknown id.
std::string pagePart(std::string_view id, std::string_view language);

// One entry of a table: its key (the Chinese text, or a page part's id) and its text in each of kLanguages.
struct Entry
{
    std::string key;
    std::array<std::string, kLanguages.size()> texts;
};
const std::vector<Entry>& textTable();
const std::vector<Entry>& pageTable();

} // namespace ServiceLanguage
