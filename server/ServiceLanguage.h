#pragma once

#include <string>

namespace httplib {
struct Request;
}

// The language the service answers in. Its own texts (refusals, notes, the store's stage and label names,
// its pages) are defined in Chinese; a caller whose Accept-Language prefers another language gets them in
// English. A caller that names no language gets Chinese, as before.
namespace ServiceLanguage {

// Whether the caller's first language (by Accept-Language, highest weight first) is Chinese, or it names none.
bool wantsChinese(const httplib::Request& request);

// `text`, one of the service's own texts, as the caller reads it. A text the service does not own (a name a
// user wrote) comes back as it is; so does a text after a known prefix ("资源包无法读取：" + the cause).
std::string shown(const httplib::Request& request, const std::string& text);
std::string english(const std::string& text);

} // namespace ServiceLanguage
