/*
 * Serves the root address as one more page in the frame of ServicePages. The handler notes the
 * start time, picks the caller's language, builds the page and sends it with that same language,
 * so text and Content-Language agree.
 */
#include "ServiceRootPage.h"

#include "ServiceDispatcher.h"
#include "ServiceLanguage.h"
#include "ServicePages.h"

#include <httplib.h>

namespace ServiceRootPage {
namespace {

std::string pageIn(std::string_view language)
{
    const auto part = [language](const char* id) { return ServiceLanguage::pagePart(id, language); };
    // The other pages, under their own titles.
    const std::string links = "<p><a href=\"/service/service_manual\">" + part("manual.title") +
                              "</a> · <a href=\"/user_agreement\">" + part("agreement.title") +
                              "</a> · <a href=\"/privacy_policy\">" + part("privacy.title") + "</a></p>";
    // The links are joined to the body, since document() takes a single piece of HTML.
    return ServicePages::document(language, part("root.title"), part("root.body") + links);
}

} // namespace

void addRoute(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    server.Get("/", [&dispatcher](const httplib::Request& req, httplib::Response& res) {
        const int64_t started = dispatcher.nowMs();
        const std::string_view language = ServiceLanguage::languageOf(req);
        ServicePages::send(dispatcher, req, res, language, pageIn(language), started);
    });
}

} // namespace ServiceRootPage
