// The plain web page: it shows an address, sends links opened in a new window to the browser only on
// the user's click, and tells its opener when its back control was tapped.

#include "FakeService.h"
#include "QVWebViewWidget.h"
#include "QtPrinters.h"
#include "TempHome.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/NavBackButton.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

using QVWebViewWidgetTest = TempHome;

TEST_F(QVWebViewWidgetTest, ShowsTheAddressAndSendsClickedNewWindowLinksToTheBrowser)
{
    FakeService service;
    // The link is a block 40 pixels high, so a point 10 pixels in from its top left corner is sure
    // to lie on it.
    service.reply("GET", "/agreement",
                  FakeReply::raw("<html><body><h1>User agreement</h1><a id=\"terms\" target=\"_blank\" "
                                 "href=\"https://example.com/terms\" style=\"display:block;height:40px\">terms</a>"
                                 "</body></html>",
                                 200, "text/html"));
    QVWebViewWidget page(service.baseUrl() + u("agreement"));
    bool loaded = false;
    QObject::connect(page.webView()->page(), &QWebEnginePage::loadFinished, [&](bool ok) { loaded = ok; });
    QStringList opened;
    page.setOpenExternal([&](const QUrl& url) { opened.append(url.toString()); });
    int backs = 0;
    QObject::connect(&page, &QVWebViewWidget::backTapped, [&] { ++backs; });
    page.resize(420, 600);
    page.show();

    // Scripts answer through a callback, so this waits for it and hands the value back as if the
    // call were direct. After 10 seconds without an answer the test is marked failed and an
    // invalid QVariant is returned.
    auto js = [&](const QString& script) {
        std::optional<QVariant> result;
        page.webView()->page()->runJavaScript(script, [&](const QVariant& value) { result = value; });
        EXPECT_TRUE(waitFor([&] { return result.has_value(); }, 10000));
        return result.value_or(QVariant());
    };
    ASSERT_TRUE(waitFor([&] { return loaded; }, 10000));
    EXPECT_EQ(js(u("document.querySelector('h1').innerText")), u("User agreement"));

    // A window that a script opens by itself goes nowhere.
    js(u("window.open('https://example.com/popup'); 1"));
    // The point comes back as JSON text: a link at left 8, top 80 gives [18,90].
    const QJsonArray at =
        QJsonDocument::fromJson(js(u("var r = document.getElementById('terms')"
                                     ".getBoundingClientRect(); JSON.stringify([r.left + 10, r.top + 10])"))
                                    .toString()
                                    .toUtf8())
            .array();
    // Qt WebEngine takes mouse input in an inner widget, the view's focus proxy; a click sent to
    // the view itself would not reach the page.
    ASSERT_NE(page.webView()->focusProxy(), nullptr);
    QTest::mouseClick(page.webView()->focusProxy(), Qt::LeftButton, {},
                      QPoint(qRound(at[0].toDouble()), qRound(at[1].toDouble())));
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }, 10000));
    // Comparing the whole list also proves that the popup opened by the script above was not
    // passed on.
    EXPECT_EQ(opened, QStringList{u("https://example.com/terms")});

    auto* back = page.findChild<NavBackButton*>();
    ASSERT_NE(back, nullptr);
    // The signal is delivered during click(), so the count can be read at once.
    back->click();
    EXPECT_EQ(backs, 1);
}

} // namespace
