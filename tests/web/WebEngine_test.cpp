/*
 * Creates the shared web environment in a temporary home, loads a small page with its profile and
 * reads back text and a number that the page's own script computed.
 */
#include "QtPrinters.h"
#include "TempHome.h"
#include "Wait.h"
#include "WebEnvironment.h"

#include <QDir>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

namespace {

using WebEngine = TempHome;

TEST_F(WebEngine, APageLoadsInTheSharedEnvironmentAndAScriptAnswers)
{
    ASSERT_TRUE(WebEnvironment::instance().create(pathIn(QStringLiteral("documents"))).ok());
    QWebEngineProfile* profile = WebEnvironment::instance().profile();
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->persistentStoragePath().startsWith(QDir(homePath()).absolutePath()));

    QWebEngineView view;
    // The view owns the page, so the page is gone before the shared profile, as Qt requires.
    auto* page = new QWebEnginePage(profile, &view);
    view.setPage(page);
    view.resize(400, 300);
    view.show();
    // Left empty until the load ends, so a failed load is told apart from one that is still
    // running.
    std::optional<bool> loaded;
    QObject::connect(page, &QWebEnginePage::loadFinished, &view, [&](bool ok) { loaded = ok; });
    page->setHtml(QStringLiteral("<html><body><p id=\"card\">正面</p>"
                                 "<script>window.answer = 6 * 7;</script></body></html>"));
    ASSERT_TRUE(waitFor([&] { return loaded.has_value(); }, 60000));
    ASSERT_TRUE(*loaded);

    std::optional<QVariant> result;
    // Joins the element's text with 6 * 7, giving "正面:42".
    page->runJavaScript(QStringLiteral("document.getElementById('card').textContent + ':' + window.answer"),
                        [&](const QVariant& value) { result = value; });
    ASSERT_TRUE(waitFor([&] { return result.has_value(); }, 30000));
    EXPECT_EQ(result->toString(), QStringLiteral("正面:42"));
}

} // namespace
