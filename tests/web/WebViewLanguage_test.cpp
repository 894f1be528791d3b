// Every web view asks for its pages in the interface language: the store's preview sheet sends it to the
// service, and every profile the application hands out to a view carries it.

#include "FakeService.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "Utf8.h"
#include "Wait.h"
#include "WebEnvironment.h"
#include "common/AppState.h"
#include "page/resource/QVResourcePreviewWidget.h"

#include <QWebEngineProfile>

#include <gtest/gtest.h>

#include <optional>

namespace {

using WebViewLanguage = TempHome;

// The first language of an Accept-Language value ("ar", "ar,en;q=0.9" or "ar;q=1").
QString firstLanguage(const std::string& header)
{
    return QString::fromStdString(header).section(QLatin1Char(','), 0, 0).section(QLatin1Char(';'), 0, 0).trimmed();
}

TEST_F(WebViewLanguage, StorePreviewAsksTheServiceInTheInterfaceLanguage)
{
    FakeService service;
    for (const char* language : {"en", "ar", "th", "zh"}) {
        SCOPED_TRACE(language);
        // A path of its own per language, so that no page comes from the view's cache.
        const std::string path = std::string("/preview/") + language;
        service.reply("GET", path, FakeReply::raw("<html><body>cards</body></html>", 200, "text/html"));
        AppState::instance().languageCode = QString::fromLatin1(language);

        QVResourcePreviewWidget preview(service.baseUrl() + QString::fromStdString(path.substr(1)));
        preview.resize(400, 600);
        preview.show();
        std::optional<LoggedRequest> asked;
        ASSERT_TRUE(waitFor(
            [&] {
                for (const LoggedRequest& request : service.requests()) {
                    if (request.path == path) asked = request;
                }
                return asked.has_value();
            },
            30000));
        const std::optional<std::string> header = asked->header("Accept-Language");
        ASSERT_TRUE(header) << "the preview sent no language";
        EXPECT_EQ(firstLanguage(*header), QString::fromLatin1(language)) << *header;

        // The card pages' own profile, and the one of every outside page, ask in the same language.
        EXPECT_EQ(WebEnvironment::instance().profile()->httpAcceptLanguage(), QString::fromLatin1(language));
        EXPECT_EQ(WebEnvironment::instance().outsideProfile()->httpAcceptLanguage(), QString::fromLatin1(language));
    }
}

} // namespace
