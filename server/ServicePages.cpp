/*
 * Serves the fixed text pages and holds the page frame and sending step that other pages can
 * share. A request picks its language, the page's parts are looked up in that language and joined,
 * document() wraps them in HTML, and send() sets the headers and logs the request.
 */
#include "ServicePages.h"

#include "ServiceDispatcher.h"
#include "ServiceLanguage.h"

#include <httplib.h>

#include <array>

namespace ServicePages {
namespace {

// `title` and `parts` are ids for ServiceLanguage::pagePart, not the texts themselves.
struct Page
{
    const char* path;
    const char* title;
    // The parts of the body, in order.
    std::array<const char*, 2> parts;
};

const Page kPages[] = {
    {"/user_agreement", "agreement.title", {{"local_note", "agreement.body"}}},
    {"/privacy_policy", "privacy.title", {{"local_note", "privacy.body"}}},
    {"/service/service_manual", "manual.title", {{"manual.body", "local_note"}}},
};

} // namespace

// `title` and `body` go in as markup, so both must already be HTML.
std::string document(std::string_view language, const std::string& title, const std::string& body)
{
    const std::string direction = ServiceLanguage::isRightToLeft(language) ? "rtl" : "ltr";
    return "<!DOCTYPE html>\n<html lang=\"" + std::string(language) + "\" dir=\"" + direction +
           "\"><head><meta charset=\"utf-8\">"
           "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>" +
           title +
           "</title><style>body{font-family:sans-serif;margin:24px;line-height:1.6;color:#222;max-width:720px}"
           "h1{font-size:20px}</style></head><body><h1>" +
           title + "</h1>" + body + "</body></html>\n";
}

void send(ServiceDispatcher& dispatcher, const httplib::Request& request, httplib::Response& response,
          std::string_view language, const std::string& html, int64_t startedMs)
{
    response.set_header("Content-Language", std::string(language));
    // One address answers in several languages; this keeps a cache from giving one caller's
    // language to another.
    response.set_header("Vary", "Accept-Language");
    response.set_content(html, "text/html; charset=utf-8");
    dispatcher.logPlain(request, 200, startedMs);
}

void addRoutes(httplib::Server& server, ServiceDispatcher& dispatcher)
{
    for (const Page& page : kPages) {
        // The handler keeps references: `page` lies in the static table, but `dispatcher` must
        // live as long as the server can call its routes.
        server.Get(page.path, [&dispatcher, &page](const httplib::Request& req, httplib::Response& res) {
            const int64_t started = dispatcher.nowMs();
            const std::string_view language = ServiceLanguage::languageOf(req);
            std::string body;
            for (const char* part : page.parts)
                body += ServiceLanguage::pagePart(part, language);
            send(dispatcher, req, res, language,
                 document(language, ServiceLanguage::pagePart(page.title, language), body), started);
        });
    }
}

} // namespace ServicePages
