// What card pages get back of the web inside their sandbox: sessionStorage shared by every side and card
// a view shows, localStorage kept per collection on disk within its quota, a cookie that holds nothing,
// and fetch of the card's own files; and the sandbox itself, which gives every document an opaque origin.

#include "CardViewFixture.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "TestFiles.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/CardStorage.h"
#include "component/CardViewController.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using CardPageStorage = CardViewFixture;

// A shared deck's multiple-choice template: the front shuffles its options and keeps their order for the
// back in sessionStorage, which the back reads without a guard. Both sides count the sides shown.
const char* const kChoiceFront =
    "<p>{{Front}}</p><ul id=\"options\"></ul>"
    "<script>"
    "var onBack = !!document.getElementById('back-side'), order;"
    "if (onBack) { order = JSON.parse(sessionStorage.getItem('choice-order')); }"
    "else { order = ['Spoon', 'Table', 'Red', 'Chair', 'Dog'];"
    "  for (var i = order.length - 1; i > 0; --i) { var j = Math.floor(Math.random() * (i + 1));"
    "    var t = order[i]; order[i] = order[j]; order[j] = t; }"
    "  sessionStorage.setItem('choice-order', JSON.stringify(order)); }"
    "order.forEach(function (o) { var li = document.createElement('li'); li.textContent = o;"
    "  document.getElementById('options').appendChild(li); });"
    "sessionStorage.shown = Number(sessionStorage.shown || 0) + 1;"
    "</script>";
const char* const kChoiceBack = "<div id=\"back-side\"></div>{{FrontSide}}<hr id=answer>{{Back}}";

TEST_F(CardPageStorage, AShuffledChoiceKeepsItsOrderOnTheBackAndTheViewsNextCardsShareTheItems)
{
    const QStringList fields{u("Front"), u("Back")};
    const qint64 next = addOwnTypeCard(fields, u(kChoiceFront), u(kChoiceBack), {u("Which is red?"), u("Red")});
    CardViewController controller(
        addOwnTypeCard(fields, u(kChoiceFront), u(kChoiceBack), {u("Which is a colour?"), u("Red")}));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    const QString front = js(*card, u("Array.prototype.map.call(document.querySelectorAll('#options li'),"
                                      " function (li) { return li.textContent; }).join(',')"))
                              .toString();
    EXPECT_EQ(front.split(u(",")).size(), 5) << front.toStdString();

    // At once: the back is built while the front's change may still be on its way.
    controller.flipBack();
    ASSERT_TRUE(waitForFills(*card, 2));
    const QString back =
        js(*card,
           u("(function () { var lists = document.querySelectorAll('#options'); var list = lists[lists.length - 1];"
             " return Array.prototype.map.call(list.children, function (li) { return li.textContent; })"
             ".join(','); })()"))
            .toString();
    EXPECT_EQ(back, front);

    controller.changeToCard(next);
    ASSERT_TRUE(waitForFills(*card, 3));
    EXPECT_EQ(js(*card, u("sessionStorage.getItem('shown')")), u("3"));
    EXPECT_EQ(js(*card, u("[sessionStorage.length, sessionStorage.key(0), sessionStorage.key(2),"
                          " 'shown' in sessionStorage, Object.keys(sessionStorage).join()].join('|')")),
              u("2|choice-order||true|choice-order,shown"));
    EXPECT_EQ(js(*card, u("sessionStorage.removeItem('shown'); sessionStorage.setItem('n', 5);"
                          " [sessionStorage.getItem('shown'), typeof sessionStorage.getItem('n'),"
                          " document.cookie = 'a=b', document.cookie].join('|')")),
              u("|string|a=b|"));

    // Another view is another study screen: its session starts empty.
    CardViewController other(addQuestion(u("q"), u("a")));
    auto second = show(other);
    ASSERT_TRUE(waitForFills(*second, 1));
    EXPECT_EQ(js(*second, u("sessionStorage.length")), 0);
}

// Counts the sides it was shown on, across cards and days.
const char* const kCounter = "<p id=\"count\"></p><script>"
                             "var n = Number(localStorage.getItem('count') || 0) + 1;"
                             "localStorage.setItem('count', String(n));"
                             "document.getElementById('count').textContent = n;</script>";

TEST_F(CardPageStorage, LocalStorageKeepsACounterAcrossARestartInItsOwnFolderAndNotInAnotherHome)
{
    const qint64 id = addOwnTypeCard({u("Front"), u("Back")}, u(kCounter), u("{{FrontSide}}"), {u("f"), u("b")});
    auto countOn = [&](const ShownCard& card) { return js(card, u("document.getElementById('count').textContent")); };
    const QString file = QDir(homePath()).filePath(u("support/card_storage/local.json"));
    {
        CardViewController controller(id);
        auto card = show(controller);
        ASSERT_TRUE(waitForFills(*card, 1));
        EXPECT_EQ(countOn(*card), u("1"));
        controller.flipBack();
        ASSERT_TRUE(waitForFills(*card, 2));
        EXPECT_EQ(countOn(*card), u("2"));
        EXPECT_TRUE(waitFor([&] { return readFile(file).contains("\"count\",\"2\""); }, kTimeoutMs));
    }
    EXPECT_FALSE(QFile::exists(QDir(userFolder()).filePath(u("local.json")))) << "not among the media files";

    // A quit writes what is pending; the next run reads the file.
    CardLocalStorage::instance().release();
    {
        CardViewController controller(id);
        auto card = show(controller);
        ASSERT_TRUE(waitForFills(*card, 1));
        EXPECT_EQ(countOn(*card), u("3"));
    }

    QTemporaryDir otherHome;
    const QByteArray home = qgetenv("MORVANE_HOME");
    qputenv("MORVANE_HOME", otherHome.path().toUtf8());
    {
        CardViewController controller(id);
        auto card = show(controller);
        ASSERT_TRUE(waitForFills(*card, 1));
        EXPECT_EQ(countOn(*card), u("1"));
    }
    CardLocalStorage::instance().release();
    qputenv("MORVANE_HOME", home);
    EXPECT_TRUE(readFile(file).contains("\"count\",\"3\""));
}

// Past 5 MiB (keys and values counted as UTF-16) a write throws QuotaExceededError and changes nothing;
// the page goes on, and what the application keeps stays within the quota too.
TEST_F(CardPageStorage, WritingPastTheQuotaThrowsAndThePageGoesOn)
{
    CardViewController controller(addQuestion(
        u("<p id=\"after\"></p><script>"
          "localStorage.setItem('big', 'x'.repeat(2 * 1024 * 1024 - 8));"
          "var outcome = 'stored';"
          "try { localStorage.setItem('more', 'y'.repeat(600 * 1024)); } catch (e) { outcome = e.name + ' ' + (e "
          "instanceof DOMException); }"
          "try { sessionStorage.setItem('s', 'z'.repeat(3 * 1024 * 1024)); } catch (e) { outcome += ' ' + e.name; }"
          "document.getElementById('after').textContent = outcome + ' ' + localStorage.getItem('more') + ' ' +"
          " sessionStorage.length + ' ' + localStorage.getItem('big').length;</script>"),
        u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    EXPECT_EQ(js(*card, u("document.getElementById('after').textContent")),
              u("QuotaExceededError true QuotaExceededError null 0 2097144"));
    controller.flipBack();
    ASSERT_TRUE(waitForFills(*card, 2));
    EXPECT_EQ(js(*card, u("localStorage.getItem('big').length")), 2097144);
    EXPECT_LE(CardLocalStorage::instance().area().bytes(), CardStorageArea::kQuotaBytes);
}

// fetch of the card's own files answers as the scheme answers XMLHttpRequest, by any form of address;
// a missing file rejects as fetch does, and an address outside the card scheme is refused as before.
TEST_F(CardPageStorage, FetchReadsTheCardsOwnFilesAndNothingOutside)
{
    FakeService web;
    web.reply("GET", "/data.json", FakeReply::raw("{\"word\": \"outside\"}", 200, "application/json"));
    const QByteArray data = "{\"word\": \"apple\", \"n\": [1, 2]}";
    ASSERT_TRUE(writeFile(QDir(userFolder()).filePath(u("_data.json")), data));
    CardViewController controller(addQuestion(
        u("<script>var got = {};"
          "function keep(name, p) { p.then(function (v) { got[name] = v; },"
          "  function (e) { got[name] = e.constructor.name; }); }"
          "keep('json', fetch('_data.json').then(function (r) { return r.json(); })"
          "  .then(function (o) { return o.word + o.n.length; }));"
          "keep('request', fetch(new Request('_data.json')).then(function (r) {"
          "  return [r.ok, r.status, r.url].join(' '); }));"
          "keep('url', fetch(new URL('_data.json', document.baseURI)).then(function (r) { return r.text(); }));"
          "keep('blob', fetch('/_data.json').then(function (r) { return r.blob(); })"
          "  .then(function (b) { return b.size; }));"
          "keep('buffer', fetch('_data.json').then(function (r) { return r.arrayBuffer(); })"
          "  .then(function (b) { return b.byteLength; }));"
          "keep('missing', fetch('_missing.json'));"
          "keep('above', fetch('../secret.txt'));"
          "keep('outside', fetch('%1data.json'));"
          "</script>")
            .arg(web.baseUrl()),
        u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    ASSERT_TRUE(waitFor([&] { return js(*card, u("Object.keys(got).length")) == 8; }, kTimeoutMs));
    EXPECT_EQ(js(*card, u("got.json")), u("apple2"));
    EXPECT_EQ(js(*card, u("got.request")), u("true 200 morvane-card:/_data.json"));
    EXPECT_EQ(js(*card, u("got.url")), u("{\"word\": \"apple\", \"n\": [1, 2]}"));
    EXPECT_EQ(js(*card, u("got.blob")), data.size());
    EXPECT_EQ(js(*card, u("got.buffer")), data.size());
    EXPECT_EQ(js(*card, u("[got.missing, got.above, got.outside].join()")), u("TypeError,TypeError,TypeError"));
    EXPECT_TRUE(web.requests().empty());
}

// The sandbox, tested for itself: the card page, a page of the media files it frames and the page after
// a reload each have an opaque origin; neither the card nor the framed page reaches the other's document;
// storage works in all of them, and in a frame's inline document.
TEST_F(CardPageStorage, EveryDocumentHasAnOpaqueOriginAndStorageStillWorksThere)
{
    const char* probe = "var r = {origin: self.origin};"
                        "try { r.parent = typeof parent.document; } catch (e) { r.parent = e.name; }"
                        "try { sessionStorage.setItem('f', '1'); localStorage.setItem('g', '2');"
                        "  r.storage = sessionStorage.getItem('f') + localStorage.getItem('g') + sessionStorage.length;"
                        "} catch (e) { r.storage = e.name; }"
                        "try { document.cookie = 'a=b'; r.cookie = '[' + document.cookie + ']'; }"
                        " catch (e) { r.cookie = e.name; }"
                        "parent.postMessage(JSON.stringify(r), '*');";
    ASSERT_TRUE(writeFile(QDir(userFolder()).filePath(u("framed.html")),
                          u("<html><head></head><body><script>%1</script></body></html>").arg(u(probe)).toUtf8()));
    CardViewController controller(addQuestion(
        u("<iframe src=\"framed.html\"></iframe>"
          "<iframe srcdoc=\"&lt;script&gt;%1&lt;/script&gt;\"></iframe>"
          "<script>var heard = []; addEventListener('message', function (e) { heard.push(e.data); });</script>")
            .arg(QString::fromUtf8(probe).replace(u("\""), u("&quot;")).replace(u("'"), u("&#39;"))),
        u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    ASSERT_TRUE(waitFor([&] { return js(*card, u("heard.length")) == 2; }, kTimeoutMs));
    const QString framed =
        u("{\"origin\":\"null\",\"parent\":\"SecurityError\",\"storage\":\"121\",\"cookie\":\"[]\"}");
    EXPECT_EQ(js(*card, u("heard.join('|')")), framed + u("|") + framed);
    EXPECT_EQ(js(*card, u("self.origin")), u("null"));
    EXPECT_EQ(
        js(*card, u("(function () { try { return typeof frames[0].document; } catch (e) { return e.name; } })()")),
        u("SecurityError"));
    EXPECT_EQ(
        js(*card, u("(function () { try { return typeof frames[1].document; } catch (e) { return e.name; } })()")),
        u("SecurityError"));

    js(*card, u("sessionStorage.setItem('before', 'reload'); window.beforeReload = true; location.reload(); 1"));
    ASSERT_TRUE(waitFor(
        [&] { return js(*card, u("window.beforeReload !== true && document.readyState === 'complete'")) == true; },
        kTimeoutMs));
    EXPECT_EQ(js(*card, u("self.origin")), u("null"));
    EXPECT_EQ(js(*card, u("sessionStorage.setItem('after', 'x'); sessionStorage.getItem('after') + document.cookie")),
              u("x"));
}

} // namespace
