// Card views in a real web view: filled pages read back from the DOM, flips, typed answers, channels,
// and what a card page may not do.

#include "CardViewFixture.h"
#include "FakeService.h"
#include "PngBytes.h"
#include "QtPrinters.h"
#include "TestFiles.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/CardChannels.h"
#include "component/CardSchemeHandler.h"
#include "component/CardViewController.h"
#include "service/CardViewPage.h"

#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>
#include <QUdpSocket>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <csignal>

namespace {

// `text` as a JavaScript string literal.
QString literal(const QString& text)
{
    // QJsonDocument holds an array or an object, not a bare string, so the text is wrapped in an
    // array and the two brackets are cut off again: a"b becomes ["a\"b"] and then "a\"b", quotes
    // and escapes included.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

using CardViewWeb = CardViewFixture;

// Walks one card through front, back and front again, reading the DOM after each side. The fill
// count passed to waitForFills() is the running total, so it goes 1, 2, 3 and not back to 1.
TEST_F(CardViewWeb, ShowsTheFrontAndTheBackOfABuiltInNoteTypeAndFlipsBothWays)
{
    CardViewController controller(addQuestion(u("What gas do plants give off?"), u("Oxygen[sound:oxygen.mp3]")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));

    EXPECT_EQ(js(*card, u("document.body.className")), u("card card1 ck-front"));
    EXPECT_EQ(js(*card, u("document.querySelector('#front .question').innerText")), u("What gas do plants give off?"));
    EXPECT_EQ(js(*card, u("document.getElementById('back') === null")), true);
    // The bundle came through the card scheme: its style sheet and scripts are in force.
    EXPECT_EQ(js(*card, u("getComputedStyle(document.body).paddingTop")), u("26px"));
    EXPECT_EQ(js(*card, u("typeof playSound")), u("function"));
    EXPECT_EQ(card->view->webView()->page()->url().scheme(), u("morvane-card"));
    // The page's address uses the card scheme, and showing it must not leave a viewer page behind
    // in the user's media folder.
    EXPECT_FALSE(QFileInfo::exists(QDir(userFolder()).filePath(u("viewer.html"))));

    // The outer optional tells that the callback has run, the inner one whether it brought a text.
    // An empty answer therefore ends the wait and fails in the comparison, not as a timeout.
    std::optional<std::optional<QString>> text;
    controller.getCardHtmlContent(card->window.get(), [&](const std::optional<QString>& t) { text = t; });
    ASSERT_TRUE(waitFor([&] { return text.has_value(); }, kTimeoutMs));
    EXPECT_EQ(*text, u("What gas do plants give off?"));

    controller.flipBack();
    // The card turns on the native side while the back is written.
    ASSERT_TRUE(waitFor([&] { return card->view->isFlipping(); }, kTimeoutMs));
    // This also waits until the card lies flat, so the check for a running flip has to stand
    // before it; afterwards there would be no turn left to see.
    ASSERT_TRUE(waitForFills(*card, 2));
    EXPECT_EQ(js(*card, u("document.body.className")), u("card card1 ck-back"));
    EXPECT_EQ(js(*card, u("document.querySelector('#back .answer').innerText")), u("Oxygen"));
    // The back repeats the whole front inside itself, so the question is looked up below #back and
    // not just anywhere in the page.
    EXPECT_EQ(js(*card, u("document.querySelector('#back #front .question').innerText")),
              u("What gas do plants give off?"));
    EXPECT_EQ(js(*card, u("document.querySelectorAll('hr#answer').length")), 1);

    controller.flipFront();
    ASSERT_TRUE(waitForFills(*card, 3));
    EXPECT_EQ(js(*card, u("document.body.className")), u("card card1 ck-front"));
    EXPECT_EQ(js(*card, u("document.getElementById('back') === null")), true);

    // Each side told the host its audio sources first, then asked it to read the text again.
    ASSERT_EQ(card->options.size(), 6);
    // Reports come in pairs, so i = 0, 2 and 4 stand for the first front, the back and the second
    // front. Only the back has a sound tag, hence oxygen.mp3 at i = 2 and empty lists for the
    // other two.
    for (int i = 0; i < 6; i += 2) {
        const QStringList sources = i == 2 ? QStringList{u("oxygen.mp3")} : QStringList{};
        EXPECT_EQ(card->options[i], (std::pair<QString, QVariant>{u("audioSrcList"), sources}));
        EXPECT_EQ(card->options[i + 1], (std::pair<QString, QVariant>{u("refreshContent"), u("getContent")}));
    }
}

TEST_F(CardViewWeb, ComparesTheTypedAnswerOnTheBack)
{
    // A field name that needs escaping in the page's script.
    const QString field = u("Ans'wer");
    // The type has the typed field on both sides, and the back also includes the front through
    // {{FrontSide}}. That is why the comparison is expected twice further down.
    CardViewController controller(addOwnTypeCard({u("Front"), field}, u("{{Front}}<br>{{type:Ans'wer}}"),
                                                 u("{{FrontSide}}<hr id=answer>{{type:Ans'wer}}"),
                                                 {u("Spell the first letters"), u("abc")}));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    ASSERT_EQ(js(*card, u("document.getElementById(\"type_Ans'wer\").value = '\"abd'")), u("\"abd"));

    controller.flipBack();
    ASSERT_TRUE(waitForFills(*card, 2));
    // Both places that would hold an input on the back, the included front and the back's own
    // part, must have been replaced by the comparison.
    EXPECT_EQ(js(*card, u("document.querySelectorAll('input').length")), 0);
    // The page was given "abd with a leading double quote, while the expected markup is built from
    // abd without it: the quote must neither end a string in the page's script nor show up in the
    // comparison. Splitting the back's HTML by this markup gives one piece more than there are
    // matches, so two matches make three pieces, and 3 - 1 = 2.
    const QString comparison = CardViewPage::compareTypedAnswer(u("abd"), u("abc"));
    // Once where the back includes the front, once in the back's own part.
    EXPECT_EQ(js(*card, u("document.getElementById('back').innerHTML.split(%1).length - 1").arg(literal(comparison))),
              2);
    // Reads the computed colour instead of the markup, which shows that the page really applies
    // the comparison's styling.
    EXPECT_EQ(js(*card, u("getComputedStyle(document.querySelector('#back span')).backgroundColor")),
              u("rgb(0, 255, 0)"));
}

TEST_F(CardViewWeb, KnowsWhenTheTypedAnswerFieldHasTheKeyboard)
{
    CardViewController controller(addOwnTypeCard({u("Front"), u("Answer")}, u("{{Front}}<br>{{type:Answer}}"),
                                                 u("{{FrontSide}}<hr id=answer>{{type:Answer}}"),
                                                 {u("Spell it"), u("abc")}));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    // Keyboard focus takes effect only in an active window, so the window is activated before the
    // web view and the widget inside it are focused.
    card->window->activateWindow();
    card->view->webView()->setFocus();
    // The web view passes its keyboard input to an inner widget, which may not be there yet;
    // focusing it without this wait could dereference null.
    ASSERT_TRUE(waitFor([&] { return card->view->webView()->focusProxy() != nullptr; }, kTimeoutMs));
    card->view->webView()->focusProxy()->setFocus();
    // The web view has the keyboard here, but no field in the page does. This keeps the check from
    // passing merely because the widget is focused.
    EXPECT_FALSE(card->view->textInputFocused());

    js(*card, u("document.getElementById('typeans') ? document.getElementById('typeans').focus()"
                " : document.querySelector('input').focus()"));
    EXPECT_TRUE(waitFor([&] { return card->view->textInputFocused(); }, kTimeoutMs));
    js(*card, u("document.activeElement.blur()"));
    EXPECT_TRUE(waitFor([&] { return !card->view->textInputFocused(); }, kTimeoutMs));
}

TEST_F(CardViewWeb, ChannelsTakeOnlyValidMessagesOnEveryPage)
{
    // The script stands in the answer, so it runs with the back's page and posts while that page
    // is still loading. The picture beside it is tapped later in the test.
    CardViewController controller(addQuestion(
        u("q"), u("<img src=\"a.png\"><script>AlertChannel.postMessage('sent while the page loads')</script>")));
    auto card = show(controller);
    QStringList words;
    QStringList lookups;
    QList<CardChannelMessages::ImageClick> images;
    QList<CardChannelMessages::CardLink> links;
    CardChannels* channels = card->view->channels();
    QObject::connect(channels, &CardChannels::playWordRequested, [&](const QString& w) { words.append(w); });
    QObject::connect(channels, &CardChannels::checkWordRequested, [&](const QString& w) { lookups.append(w); });
    QObject::connect(channels, &CardChannels::imageClicked, [&](const auto& click) { images.append(click); });
    QObject::connect(channels, &CardChannels::cardLinkClicked, [&](const auto& link) { links.append(link); });
    ASSERT_TRUE(waitForFills(*card, 1));

    // The second page of the view: the channels are there again, and an early message waited for them.
    controller.flipBack();
    ASSERT_TRUE(waitForFills(*card, 2));
    // The early message has to be in before the batch below is sent, or the order of the toasts
    // compared at the end would not be fixed.
    ASSERT_TRUE(waitFor([&] { return !notices.toasts.isEmpty(); }, kTimeoutMs));
    EXPECT_EQ(notices.toasts, QStringList{u("sent while the page loads")});

    // Valid messages stand beside ones the channels must drop: a number as an alert, a number as
    // the word, text that is not JSON, a picture path that leaves the folder, and a card id with
    // more than digits. The page then overwrites its own AlertChannel, which must not stop the
    // picture's click or the card link after it. The only valid card link is sent last, so its
    // arrival marks the end of the batch.
    js(*card, u(R"JS(
        AlertChannel.postMessage('hello'); AlertChannel.postMessage(42);
        QZPlayWordChannel.postMessage('{"playWordId":"apple"}'); QZPlayWordChannel.postMessage('{"playWordId":7}');
        QZCheckWordChannel.postMessage('{"wordId":"pear"}'); QZCheckWordChannel.postMessage('pear');
        ImageChannel.postMessage('{"all":["b%20c.png"],"current":"b%20c.png"}');
        ImageChannel.postMessage('{"all":["../secret.png"],"current":"../secret.png"}');
        QZCardChannel.postMessage('{"card_Id":"12 OR 1=1","all_Id":[]}');
        window.AlertChannel = { postMessage: function () {} };
        document.querySelector('#back img').click();
        QZCardChannel.postMessage('{"card_Id":"12","all_Id":["11","12"]}');
    )JS"));
    ASSERT_TRUE(waitFor([&] { return !links.isEmpty(); }, kTimeoutMs));

    // The word is read aloud too, here without a speech service.
    EXPECT_EQ(notices.toasts, (QStringList{u("sent while the page loads"), u("hello"), u("语音服务未配置")}));
    EXPECT_EQ(words, QStringList{u("apple")});
    EXPECT_EQ(lookups, QStringList{u("pear")});
    // One click comes from the posted message and one from tapping the picture; the path with ../
    // adds none.
    ASSERT_EQ(images.size(), 2);
    const QDir folder(userFolder());
    // The name is percent-decoded and joined to the user folder: b%20c.png becomes the file "b
    // c.png" there.
    EXPECT_EQ(images[0].all, QStringList{folder.filePath(u("b c.png"))});
    // The page script sends a tapped picture with the page's pictures.
    EXPECT_EQ(images[1].current, folder.filePath(u("a.png")));
    ASSERT_EQ(links.size(), 1);
    // The ids are strings in the message and numbers here, with their order kept.
    EXPECT_EQ(links[0].cardId, 12);
    EXPECT_EQ(links[0].allIds, (QList<qint64>{11, 12}));
}

TEST_F(CardViewWeb, PagesOpenNoWindowsAndLinksReachTheBrowserOnlyOnAClick)
{
    // The block style with a height of 40px makes the first link a large target, so a point 10
    // pixels in from its corner surely hits it.
    CardViewController controller(
        addQuestion(u("<a id=\"web\" href=\"https://example.com/clicked\" style=\"display:block;height:40px\">site</a>"
                      "<a id=\"tab\" target=\"_blank\" href=\"https://example.com/tab\">tab</a>"),
                    u("a")));
    auto card = show(controller);
    QStringList opened;
    // Addresses meant for the browser are collected here, so the test opens none. It is set before
    // the page is waited for, and thus before any of the attempts.
    card->view->setOpenExternal([&](const QUrl& url) { opened.append(url.toString()); });
    ASSERT_TRUE(waitForFills(*card, 1));
    const QUrl page = card->view->webView()->page()->url();

    // Without the user: a window, a script's click on a link, a script's navigation.
    EXPECT_EQ(js(*card, u("window.open('https://example.com/popup') === null")), true);
    js(*card, u("document.getElementById('web').click(); document.getElementById('tab').click();"
                "location.href = 'https://example.com/moved'; 1"));

    // The user's click.
    const QVariant box = js(*card, u("var r = document.getElementById('web').getBoundingClientRect();"
                                     "JSON.stringify([r.left + 10, r.top + 10])"));
    const QJsonArray at = QJsonDocument::fromJson(box.toString().toUtf8()).array();
    // Mouse events must go to the inner widget that handles the page's input, not to the web view
    // around it. The rectangle is measured from the corner of the viewport, so its numbers serve
    // as positions in that widget.
    QWidget* input = card->view->webView()->focusProxy();
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(qRound(at[0].toDouble()), qRound(at[1].toDouble())));
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }, kTimeoutMs));

    // The exact list matters: had an earlier attempt got through, popup, tab or moved would stand
    // in it beside the clicked address.
    EXPECT_EQ(opened, QStringList{u("https://example.com/clicked")});
    EXPECT_EQ(card->view->webView()->page()->url(), page);
    EXPECT_EQ(js(*card, u("document.getElementById('web') !== null")), true);
}

// A field's scripts run, but reach no web address: every way a script could send the card's text to
// the loopback listener is tried, and only the picture (which cards may show from the web) arrives.
// A javascript: address, from a click of the user or of a script or from a script's assignment, leaves
// the page as it was.
TEST_F(CardViewWeb, FieldScriptsReachNoWebAddressAndJavaScriptLinksDoNothing)
{
    FakeService listener;
    // Both pictures are 4 pixels wide, so a naturalWidth of 4 later proves that they were loaded
    // and decoded; a picture that failed reports 0.
    listener.reply("GET", "/picture.png", FakeReply::raw(pngOf(4, 4, Qt::red).toStdString(), 200, "image/png"));
    listener.reply("GET", "/after.png", FakeReply::raw(pngOf(4, 4, Qt::red).toStdString(), 200, "image/png"));
    const QString web = listener.baseUrl();
    // URL parsing strips the leading space and the tab inside "java&#9;script:", so the link is
    // still a javascript: address although its text does not start like one. Most attempts mark
    // `tried` on success and on failure alike, or right after the call: the marks say that an
    // attempt was made, and the listener's log says whether it arrived.
    const QString field =
        u("<p id=\"text\">secret</p><img id=\"picture\" src=\"%1picture.png\">"
          "<a id=\"js\" href=\" java&#9;script:'<p id=replaced>replaced</p>'\" "
          "style=\"display:block;height:40px\">js</a>"
          "<form id=\"form\" method=\"post\" action=\"%1form\" target=\"sink\"><input name=\"t\" value=\"secret\">"
          "<button id=\"send\">send</button></form>"
          "<iframe name=\"sink\" srcdoc=\"<p>inner</p>\"></iframe><iframe src=\"%1frame\"></iframe>"
          "<script>"
          "var tried = {};"
          "function done(name) { return function () { tried[name] = true; }; }"
          "fetch('%1fetch', {method: 'POST', body: 'secret'}).then(done('fetch'), done('fetch'));"
          "var x = new XMLHttpRequest(); x.onloadend = done('xhr'); x.open('GET', '%1xhr'); x.send();"
          "try { var w = new WebSocket('ws://127.0.0.1:%2/socket'); w.onerror = done('socket'); w.onopen = "
          "done('socket'); }"
          " catch (e) { tried.socket = true; }"
          "try { navigator.sendBeacon('%1beacon', 'secret'); } catch (e) {} tried.beacon = true;"
          "try { new Worker('data:text/javascript,fetch(\\'%1worker\\')'); } catch (e) {} tried.worker = true;"
          "document.getElementById('send').click(); tried.form = true;"
          "var clicks = 0;"
          "addEventListener('click', function () { ++clicks; });"
          "</script>")
            .arg(web)
            .arg(listener.port());
    CardViewController controller(addQuestion(field, u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    const QUrl page = card->view->webView()->page()->url();

    ASSERT_TRUE(
        waitFor([&] { return js(*card, u("document.getElementById('picture').naturalWidth")) == 4; }, kTimeoutMs));
    // Six names are marked: fetch, xhr, socket, beacon, worker and form. The frame and the picture
    // are plain elements and leave no mark.
    ASSERT_TRUE(waitFor([&] { return js(*card, u("Object.keys(tried).length")) == 6; }, kTimeoutMs));

    // A javascript: address runs neither from the user's click, nor from a script's click or assignment.
    js(*card, u("document.getElementById('js').click(); location.href = \"javascript:'<p id=replaced>x</p>'\"; 1"));
    const QVariant box = js(*card, u("var r = document.getElementById('js').getBoundingClientRect();"
                                     "JSON.stringify([r.left + 10, r.top + 10])"));
    const QJsonArray at = QJsonDocument::fromJson(box.toString().toUtf8()).array();
    QTest::mouseClick(card->view->webView()->focusProxy(), Qt::LeftButton, {},
                      QPoint(qRound(at[0].toDouble()), qRound(at[1].toDouble())));
    // One click is the script's and one the user's, so both reached the page before its state is
    // judged. The click on the form's button does not count, because the script makes it before it
    // adds the counting listener.
    ASSERT_TRUE(waitFor([&] { return js(*card, u("clicks")) == 2; }, kTimeoutMs));

    // A last picture after every attempt: what was going to arrive has arrived by the time it loads.
    js(*card, u("var late = new Image(); late.src = '%1after.png'; 1").arg(web));
    ASSERT_TRUE(waitFor([&] { return js(*card, u("late.naturalWidth")) == 4; }, kTimeoutMs));

    // The log is compared as a whole and in order, so a single request to form, frame, beacon or
    // another of the tried paths would show as an extra entry.
    std::vector<std::string> arrived;
    for (const LoggedRequest& request : listener.requests())
        arrived.push_back(request.method + " " + request.path);
    EXPECT_EQ(arrived, (std::vector<std::string>{"GET /picture.png", "GET /after.png"}));
    EXPECT_EQ(card->view->webView()->page()->url(), page);
    // One string checks two things: the original text must still be there, and an element with the
    // id `replaced` would add an exclamation mark.
    EXPECT_EQ(
        js(*card, u("document.getElementById('text').innerText + (document.getElementById('replaced') ? '!' : '')")),
        u("secret"));
}

// A card's own scripts run, inline or from the card scheme, but no code comes from the web: a remote
// script element, one a script creates with its own element's nonce copied, a module
// import, and WebRTC (from the page and from a frame it makes) each try the loopback listener, over
// HTTP, TCP or UDP, and none reaches it.
TEST_F(CardViewWeb, CardScriptsRunButNoCodeComesFromTheWebAndWebRtcIsGone)
{
    FakeService listener;
    // Remote code would leave two traces if it ran: a flag in the page and a request for /ran at
    // the listener.
    const char* remote = "window.remoteRan = true; fetch('/ran').catch(function () {});";
    // The scripts really exist at the listener, so when they do not run, a missing file cannot be
    // the reason.
    for (const char* path : {"/remote.js", "/created.js", "/module.js"})
        listener.reply("GET", path, FakeReply::raw(remote, 200, "text/javascript"));
    // Port 0 lets the system choose a free port, which is read back with localPort() for the
    // page's STUN address.
    QUdpSocket stun;
    ASSERT_TRUE(stun.bind(QHostAddress::LocalHost, 0));
    ASSERT_TRUE(writeFile(QDir(userFolder()).filePath(u("own.js")), "window.ownRan = true;"));
    const QString web = listener.baseUrl();
    // Five names end up in `tried`: remote, created, module, rtc0 for the page and rtc1 for the
    // new frame. The TURN entry needs its username and credential, because the constructor throws
    // without them and the test would then see "refused" for the wrong reason. A constructor that
    // worked would leave true instead of "refused".
    const QString field =
        u("<script>window.inlineRan = true; var tried = {};"
          "function done(name) { return function () { tried[name] = true; }; }</script>"
          "<script src=\"own.js\"></script>"
          "<script src=\"%1remote.js\" onerror=\"tried.remote = true\" onload=\"tried.remote = true\"></script>"
          "<script>"
          "var s = document.createElement('script'); s.nonce = document.currentScript.nonce;"
          "s.onload = s.onerror = done('created'); s.src = '%1created.js'; document.head.appendChild(s);"
          "import('%1module.js').then(done('module'), done('module'));"
          "var frame = document.body.appendChild(document.createElement('iframe'));"
          "var ice = {iceServers: [{urls: 'stun:127.0.0.1:%2'}, {urls: 'turn:127.0.0.1:%3?transport=tcp', "
          "username: 'secret', credential: 'secret'}]};"
          "[window, frame.contentWindow].forEach(function (w, i) {"
          "  var name = 'rtc' + i;"
          "  try { var pc = new w.RTCPeerConnection(ice); pc.createDataChannel('x');"
          "    pc.createOffer().then(function (o) { return pc.setLocalDescription(o); })"
          "      .then(done(name), done(name)); }"
          "  catch (e) { tried[name] = 'refused'; }"
          "});"
          "</script>")
            .arg(web)
            .arg(stun.localPort())
            .arg(listener.port());
    CardViewController controller(addQuestion(field, u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));

    EXPECT_EQ(js(*card, u("window.inlineRan === true")), true) << "the card's inline script runs";
    // This script is a separate request to the card scheme, so it may finish after the side was
    // reported and has to be waited for.
    ASSERT_TRUE(waitFor([&] { return js(*card, u("window.ownRan === true")) == true; }, kTimeoutMs))
        << "a script of the card scheme runs";
    ASSERT_TRUE(waitFor([&] { return js(*card, u("Object.keys(tried).length")) == 5; }, kTimeoutMs));
    // The page and the frame it makes lose the constructors.
    EXPECT_EQ(js(*card, u("tried.rtc0")), u("refused"));
    EXPECT_EQ(js(*card, u("tried.rtc1")), u("refused"));
    EXPECT_EQ(js(*card, u("typeof RTCPeerConnection + ' ' + typeof webkitRTCPeerConnection")),
              u("undefined undefined"));
    // A last picture after every attempt: what was going to arrive has arrived by the time it loads.
    listener.reply("GET", "/after.png", FakeReply::raw(pngOf(4, 4, Qt::red).toStdString(), 200, "image/png"));
    js(*card, u("var late = new Image(); late.src = '%1after.png'; 1").arg(web));
    ASSERT_TRUE(waitFor([&] { return js(*card, u("late.naturalWidth")) == 4; }, kTimeoutMs));

    // The flag covers code that ran without leaving a request in the log, such as a copy from a
    // cache.
    EXPECT_EQ(js(*card, u("window.remoteRan === undefined")), true);
    std::vector<std::string> arrived;
    for (const LoggedRequest& request : listener.requests())
        arrived.push_back(request.method + " " + request.path);
    EXPECT_EQ(arrived, std::vector<std::string>{"GET /after.png"});
    // Nothing reads from this socket, so a packet that came at any time during the test would
    // still be queued.
    EXPECT_FALSE(stun.hasPendingDatagrams()) << "no STUN packet reached the loopback listener";
}

TEST_F(CardViewWeb, TheSchemeServesTheUserFolderAndNothingAboveIt)
{
    ASSERT_TRUE(writeFile(QDir(userFolder()).filePath(u("media.txt")), "media"));
    // This file lies one level above the folder the scheme serves, and its content is the word
    // searched for in the answers below.
    ASSERT_TRUE(writeFile(QDir(userFolder()).filePath(u("../secret.txt")), "secret"));
    ASSERT_TRUE(writeFile(QDir(userFolder()).filePath(u("backup/old.txt")), "backup"));
    CardViewController controller(addQuestion(u("q"), u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));

    // The request is synchronous, so the script's own result is already the answer: status and
    // body joined by a colon, or "refused" when the request throws.
    auto fetch = [&](const QString& path) {
        return js(*card, u("(function () { var x = new XMLHttpRequest(); try { x.open('GET', %1, false); x.send();"
                           " return x.status + ':' + x.responseText; } catch (e) { return 'refused'; } })()")
                             .arg(literal(path)))
            .toString();
    };
    // These two show that the helper does get files through, which gives the failures below their
    // meaning.
    EXPECT_EQ(fetch(u("media.txt")), u("200:media"));
    EXPECT_TRUE(fetch(u("HTML/card.css")).startsWith(u("200:")));
    // The same step upwards is written plainly, with encoded dots, with an encoded slash, with
    // both, and with an encoded backslash. The last two entries stay inside the folder's address
    // space: a file under backup, and the viewer page asked for under a view name made up here.
    for (const char* path : {"../secret.txt", "%2e%2e/secret.txt", "..%2fsecret.txt", "%2e%2e%2fsecret.txt",
                             "..%5csecret.txt", "backup/old.txt", "viewer.html?view=other"}) {
        SCOPED_TRACE(path);
        const QString answer = fetch(u(path));
        EXPECT_FALSE(answer.startsWith(u("200"))) << answer.toStdString();
        EXPECT_FALSE(answer.contains(u("secret")));
    }
    // The very file that was served above is asked for by its file: address, so the refusal is
    // about the scheme and not about a missing file.
    EXPECT_EQ(fetch(QUrl::fromLocalFile(QDir(userFolder()).filePath(u("media.txt"))).toString()), u("refused"));
}

TEST_F(CardViewWeb, TwoViewsShowTheirOwnCards)
{
    CardViewController first(addQuestion(u("first question"), u("first answer")));
    CardViewController second(addQuestion(u("second question"), u("second answer")));
    // Both views are alive together and share the fixture's one viewer service, so a mix-up of
    // their pages would show.
    auto one = show(first);
    auto two = show(second);
    ASSERT_TRUE(waitForFills(*one, 1));
    ASSERT_TRUE(waitForFills(*two, 1));

    second.flipBack();
    ASSERT_TRUE(waitForFills(*two, 2));
    // Only the second card was flipped; the first must still show its own front.
    EXPECT_EQ(js(*one, u("document.body.innerText.trim()")), u("first question"));
    EXPECT_EQ(js(*two, u("document.querySelector('#back .answer').innerText")), u("second answer"));
}

TEST_F(CardViewWeb, AControllerShowsItsCardInASecondView)
{
    // The tall block makes the page much higher than the 600 pixel window, which leaves room for
    // the scroll steps below.
    const qint64 other = addQuestion(u("other question<div style=\"height:3000px\"></div>"), u("other answer"));
    CardViewController controller(addQuestion(u("q"), u("a")));
    auto first = show(controller);
    ASSERT_TRUE(waitForFills(*first, 1));
    // Destroys the window and the view in it while the controller lives on; the controller must
    // let go of the view.
    first.reset();
    EXPECT_EQ(controller.view(), nullptr);

    // No view exists at this point, so the controller has to remember the new card and show it in
    // the next view.
    controller.changeToCard(other);
    auto second = show(controller);
    ASSERT_TRUE(waitForFills(*second, 1));
    EXPECT_EQ(controller.view(), second->view->state());
    EXPECT_EQ(js(*second, u("document.querySelector('#front .question').innerText")).toString().trimmed(),
              u("other question"));
    // Polls the position, because the scrolling need not be finished when the controller's call
    // returns. Each call moves by 50 pixels: 50, 100, then back to 50.
    auto scrolledTo = [&](int y) { return waitFor([&] { return js(*second, u("window.scrollY")) == y; }, kTimeoutMs); };
    controller.scrollDown();
    EXPECT_TRUE(scrolledTo(50));
    controller.scrollDown();
    EXPECT_TRUE(scrolledTo(100));
    controller.scrollUp();
    EXPECT_TRUE(scrolledTo(50));
    controller.flipBack();
    ASSERT_TRUE(waitForFills(*second, 2));
    EXPECT_EQ(js(*second, u("document.querySelector('#back .answer').innerText")), u("other answer"));
}

// A card page whose script reaches for a protocol-relative address (a card-scheme address with a host)
// gets a failed request; the card stays as it is, the renderer lives on and the next card renders.
TEST_F(CardViewWeb, AProtocolRelativeRequestFailsAndTheCardStillRenders)
{
    const qint64 next = addQuestion(u("next question"), u("next answer"));
    CardViewController controller(addQuestion(
        u("fetching<script>var failed = [];"
          "fetch('//x/y').catch(function () { failed.push('fetch'); });"
          "var x = new XMLHttpRequest(); x.onerror = function () { failed.push('xhr'); }; x.open('GET', '//x/y');"
          " x.send();</script>"),
        u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    // Kept to show below that the page object is still the same one, since a card whose renderer
    // ended moves to a new page.
    QWebEnginePage* first = card->view->webView()->page();

    ASSERT_TRUE(waitFor([&] { return js(*card, u("failed.length")) == 2; }, kTimeoutMs));
    EXPECT_EQ(js(*card, u("document.querySelector('#front .question').innerText")), u("fetching"));
    EXPECT_EQ(card->view->webView()->page(), first);

    controller.changeToCard(next);
    ASSERT_TRUE(waitForFills(*card, 2));
    EXPECT_EQ(js(*card, u("document.querySelector('#front .question').innerText")), u("next question"));
    // No notice means that the plain-text fallback was not used for either card.
    EXPECT_TRUE(notices.toasts.isEmpty());
}

// Whatever ends a card page's renderer, the side's text is shown on a new page with a notice, and the
// next card renders there.
TEST_F(CardViewWeb, AnEndedRendererShowsTheTextAndTheNextCardRenders)
{
    const qint64 next = addQuestion(u("next question"), u("next answer"));
    // The bold tag and the &amp; entity tell text from markup: the fallback has to show "Bold &
    // plain". The script must be gone from that page, which the count of scripts checks.
    CardViewController controller(
        addQuestion(u("<b>Bold</b> &amp; plain<script>document.title = 'script ran';</script>"), u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    QWebEnginePage* crashed = card->view->webView()->page();
    // The process id is 0 until a renderer runs, and kill() with 0 would signal the test's whole
    // process group, the test included.
    ASSERT_TRUE(waitFor([&] { return crashed->renderProcessPid() > 0; }, kTimeoutMs));
    ASSERT_EQ(::kill(pid_t(crashed->renderProcessPid()), SIGKILL), 0);

    ASSERT_TRUE(waitFor([&] { return !notices.toasts.isEmpty(); }, kTimeoutMs));
    EXPECT_EQ(notices.toasts, QStringList{u("卡片页面出错，已显示纯文本")});
    // After the kill the old pointer is only compared and not dereferenced, as the page may
    // already be deleted.
    ASSERT_TRUE(waitFor([&] { return card->view->webView()->page() != crashed; }, kTimeoutMs));
    // The new page may have no body while it loads, so the script returns an empty string until
    // then and the wait goes on.
    ASSERT_TRUE(waitFor(
        [&] { return js(*card, u("document.body ? document.body.innerText : ''")) == u("Bold & plain"); }, kTimeoutMs));
    EXPECT_EQ(js(*card, u("document.scripts.length")), 0);

    controller.changeToCard(next);
    ASSERT_TRUE(waitForFills(*card, 2));
    EXPECT_EQ(js(*card, u("document.querySelector('#front .question').innerText")), u("next question"));
    // Still the one notice from the crash: the next card rendered normally and raised no second
    // one.
    EXPECT_EQ(notices.toasts.size(), 1);
}

TEST(CardRequestFilter, LetsThroughOnlyWhatTheCardSchemeAndTheWebAnswer)
{
    const struct
    {
        const char* url;
        bool allowed;
    } cases[] = {
        {"morvane-card:/viewer.html?view=a", true},
        {"morvane-card:/HTML/card.css", true},
        {"data:image/png;base64,AAAA", true},
        {"https://example.org/a.png", true},
        {"morvane-card://x/y", false},
        {"morvane-card://x", false},
        {"file:///etc/passwd", false},
        {"morvane-editor:/editor.html", false},
        {"ftp://example.org/a", false},
        {"javascript:alert(1)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(CardRequestFilter::allows(QUrl(QString::fromLatin1(c.url))), c.allowed);
    }
    // Code comes from the card alone; pictures and styles still come from the web.
    using Info = QWebEngineUrlRequestInfo;
    const struct
    {
        const char* url;
        Info::ResourceType type;
        bool allowed;
    } typed[] = {
        {"https://example.org/a.js", Info::ResourceTypeScript, false},
        {"http://127.0.0.1:9/m.js", Info::ResourceTypeScript, false},
        {"https://example.org/w.js", Info::ResourceTypeWorker, false},
        {"https://example.org/w.js", Info::ResourceTypeServiceWorker, false},
        {"morvane-card:/own.js", Info::ResourceTypeScript, true},
        {"data:text/javascript,1", Info::ResourceTypeScript, true},
        {"https://example.org/a.png", Info::ResourceTypeImage, true},
        {"https://example.org/a.css", Info::ResourceTypeStylesheet, true},
        {"https://example.org/a.woff", Info::ResourceTypeFontResource, true},
        {"https://example.org/a.mp3", Info::ResourceTypeMedia, true},
        {"file:///etc/a.js", Info::ResourceTypeScript, false},
        // Frames show the card scheme's pages only, which it serves under the card pages' policy.
        {"morvane-card:/page.html", Info::ResourceTypeSubFrame, true},
        {"morvane-card:/Page.HTM", Info::ResourceTypeSubFrame, true},
        {"morvane-card:/picture.svg", Info::ResourceTypeSubFrame, false},
        {"morvane-card:/notes.xml", Info::ResourceTypeSubFrame, false},
        {"https://example.org/page.html", Info::ResourceTypeSubFrame, false},
    };
    for (const auto& c : typed) {
        // The type is printed with the address because w.js stands in the table twice, as a worker
        // and as a service worker.
        SCOPED_TRACE(testing::Message() << c.url << " " << int(c.type));
        EXPECT_EQ(CardRequestFilter::allows(QUrl(QString::fromLatin1(c.url)), c.type), c.allowed);
    }
}

} // namespace
