/*
 * Tests the AI memory aid sheet, the word explanation sheet and the selection toolbar against a
 * fake local service. A sheet is opened as a modal page, its state sends a chat request and reads
 * the streamed events, and the tests follow the text through the state's signals to the panes and,
 * for the memory aid, to a cache file. Language, Markdown switch and service settings are shared
 * by the whole app, so they are set before a sheet opens. The toolbar tests need no service: they
 * use a bare window, mostly with a text view in it.
 */
#include "AppFixture.h"
#include "AppTranslator.h"
#include "FakeAudioPlayer.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "SilentMp3.h"
#include "Utf8.h"
#include "Wait.h"
#include "common/AppState.h"
#include "common/CryptoUtil.h"
#include "component/CustomTextSelectionToolbar.h"
#include "component/SelectionToolBarButton.h"
#include "page/study/QVStudyAIRememberWidget.h"
#include "page/study/QVStudyAIRememberWidgetState.h"
#include "page/study/QVStudyCheckWordWidget.h"
#include "page/study/QVStudyCheckWordWidgetState.h"
#include "speech/TTSPlayer.h"

#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QSaveFile>
#include <QStackedWidget>
#include <QTcpServer>
#include <QTextBrowser>

namespace {

constexpr const char* kChatPath = "/api/paas/v4/chat/completions";
constexpr const char* kAidCardText = "apple 苹果";

// Builds one server-sent event; the blank line at its end closes it, so two results joined
// together are two events in one chunk. The text goes into the JSON unescaped, so it must hold no
// quotes, backslashes or line breaks.
std::string delta(const std::string& text)
{
    return "data: {\"choices\":[{\"delta\":{\"content\":\"" + text + "\"}}]}\n\n";
}

// A missing folder gives a marker text and a missing file an empty string, so a failed comparison
// tells the two apart. An empty file looks like a missing one here; aidCacheExists separates
// those.
QString aidCachedAnswer(const QString& cardText)
{
    const auto path = QVStudyAIRememberWidgetState::cachePath(cardText);
    if (!path) return QStringLiteral("<no cache folder>");
    QFile file(*path);
    if (!file.open(QIODevice::ReadOnly)) return QString();
    return QString::fromUtf8(file.readAll());
}

bool aidCacheExists(const QString& cardText)
{
    const auto path = QVStudyAIRememberWidgetState::cachePath(cardText);
    return path && QFile::exists(*path);
}

// Expects a body with at least one message whose content is a string; the other messages, if any,
// are not looked at.
QString aidPromptOf(const LoggedRequest& request)
{
    const Json body = Json::parse(request.body);
    return QString::fromStdString(body["messages"][0]["content"].get<std::string>());
}

// Points the app at the fake service and fixes Chinese with Markdown output off as the starting
// point. Tests that need something else change it before they call open().
class AiMemoryAid : public AppFixture
{
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        app->init();
        AppState::instance().languageCode = QStringLiteral("zh");
        AppState::instance().aiMarkdownOutput = false;
        // All three are needed for a request to go out: without the signing secret, for one, the
        // sheet reports that it is not configured and sends nothing.
        for (const auto& [key, value] : {std::pair{"aiServiceBaseUrl", fake.baseUrl()},
                                         std::pair{"aiApiKeyId", QStringLiteral("0123456789abcdef0123456789abcdef")},
                                         std::pair{"aiSigningSecret", QStringLiteral("secret0123456789")}})
            ASSERT_TRUE(app->sp()->setString(QString::fromLatin1(key), value).ok());
        root = plainRoot();
    }

    // Shows the sheet and keeps its route for tests that close it by a tap outside. The last
    // argument is the voice, which shows up again in the name of the cached audio file. A sheet
    // may be gone once it is closed, so tests that look at its state afterwards hold it in a
    // QPointer.
    QVStudyAIRememberWidget* open(const QString& deck = u("英语"), const QString& text = u(kAidCardText))
    {
        auto* sheet = new QVStudyAIRememberWidget(deck, text, QStringLiteral("BV001_streaming"));
        route = app->modalPage(root, sheet);
        return sheet;
    }

    FakeService fake;
    QWidget* root = nullptr;
    Route* route = nullptr;
};

TEST_F(AiMemoryAid, TheAnswerGrowsChunkByChunkAndItsEndStoresTheWholeAnswer)
{
    // The second chunk carries two events, so two chunks with text must still give three growing
    // answers; the last chunk has just the end mark.
    fake.reply("POST", kChatPath,
               FakeReply::events({delta("记忆"), delta("口诀") + delta("：苹果"), "data: [DONE]\n\n"}));
    QVStudyAIRememberWidget* sheet = open();
    QStringList seen;
    QObject::connect(&sheet->state(), &QVStudyAIRememberWidgetState::answerChanged,
                     [&](const QString& answer) { seen.append(answer); });
    ASSERT_TRUE(waitFor([&] { return sheet->state().isDone(); }));
    EXPECT_EQ(seen, (QStringList{"记忆", "记忆口诀", "记忆口诀：苹果"}));
    EXPECT_EQ(sheet->answerPane()->toPlainText(), "记忆口诀：苹果");
    EXPECT_EQ(sheet->cardPane()->toPlainText(), "apple 苹果");
    EXPECT_TRUE(sheet->statusLabel()->text().isEmpty());
    EXPECT_EQ(aidCachedAnswer(u(kAidCardText)), "记忆口诀：苹果");
    // The name is the MD5 of the card text alone. The deck is not part of it, which is what lets
    // the same card in another deck find the answer.
    const auto path = QVStudyAIRememberWidgetState::cachePath(u(kAidCardText));
    ASSERT_TRUE(path);
    EXPECT_TRUE(path->endsWith("/ai_cache/" + CryptoUtil::generateMd5(u(kAidCardText)) + ".txt"))
        << path->toStdString();

    ASSERT_EQ(fake.requestCount(), 1u);
    const LoggedRequest request = fake.requests().front();
    ASSERT_TRUE(request.header("Authorization"));
    EXPECT_FALSE(request.header("Authorization")->empty());
    EXPECT_EQ(aidPromptOf(request), QVStudyAIRememberWidgetState::prompt("英语", "apple 苹果", "zh"));
}

TEST_F(AiMemoryAid, AStoredAnswerIsShownWithoutARequestAlsoFromAnotherDeck)
{
    const auto path = QVStudyAIRememberWidgetState::cachePath(u(kAidCardText));
    ASSERT_TRUE(path);
    // QSaveFile puts the file in place at commit(), so that has to succeed before the first sheet
    // opens and looks for it.
    QSaveFile out(*path);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(u("# 苹果\n\n**红**色的水果 :apple:").toUtf8());
    ASSERT_TRUE(out.commit());
    for (const QString& deck : {u("英语"), u("水果::常见")}) {
        SCOPED_TRACE(deck.toStdString());
        QVStudyAIRememberWidget* sheet = open(deck);
        // Checked without waiting: a stored answer is there as soon as the sheet is open.
        EXPECT_TRUE(sheet->state().isDone());
        EXPECT_EQ(sheet->state().answer(), u("# 苹果\n\n**红**色的水果 :apple:"));
        // The fixture has Markdown output switched off, yet the answer is rendered: the heading
        // mark and the stars disappear and the :apple: code becomes its emoji. The switch concerns
        // what is asked for, not how an answer is drawn.
        EXPECT_EQ(sheet->answerPane()->toPlainText(), u("苹果\n红色的水果 🍎")) << "Markdown with its emoji";
        app->pop();
        settle();
    }
    // A sheet that asked would not be done at once; what it might have sent has had its turn here.
    settle();
    EXPECT_EQ(fake.requestCount(), 0u);
}

TEST_F(AiMemoryAid, OneCardTextInTwoDecksSharesOneRequest)
{
    fake.reply("POST", kChatPath, FakeReply::events({delta("答"), "data: [DONE]\n\n"}));
    QVStudyAIRememberWidget* first = open(u("英语"));
    // The first sheet must reach its end before it is closed, because the end is what writes the
    // file the second one reads.
    ASSERT_TRUE(waitFor([&] { return first->state().isDone(); }));
    app->pop();
    settle();
    QVStudyAIRememberWidget* second = open(u("水果"));
    EXPECT_TRUE(second->state().isDone());
    EXPECT_EQ(second->state().answer(), "答");
    EXPECT_EQ(fake.requestCount(), 1u);
}

TEST_F(AiMemoryAid, ClosingBeforeTheEndStopsRedrawsButStillStoresTheAnswerOnce)
{
    FakeReply slow = FakeReply::events({delta("一"), delta("二"), delta("三"), "data: [DONE]\n\n"});
    // The gap between chunks leaves time to close the sheet after the first piece of text and
    // before the end mark.
    slow.chunkGapMs = 150;
    fake.reply("POST", kChatPath, slow);
    QVStudyAIRememberWidget* sheet = open();
    QPointer<QVStudyAIRememberWidgetState> state = &sheet->state();
    int changes = 0;
    QObject::connect(state, &QVStudyAIRememberWidgetState::answerChanged, [&] { ++changes; });
    ASSERT_TRUE(waitFor([&] { return changes == 1; }));
    route->tapOutside();
    // Closing may already have deleted the state, in which case there is nothing to check; if it
    // still lives, it must have let go of the request.
    if (state) {
        EXPECT_FALSE(state->isLoading()) << "detached as the sheet closes, before it is gone";
    }
    settle();
    // The request runs on without the sheet until its end mark, and then the whole answer is
    // stored, including the two pieces that came after closing.
    ASSERT_TRUE(waitFor([] { return aidCacheExists(u(kAidCardText)); }));
    EXPECT_EQ(aidCachedAnswer(u(kAidCardText)), "一二三");
    EXPECT_EQ(changes, 1) << "nothing is redrawn once the sheet has closed";
    EXPECT_EQ(fake.requestCount(), 1u);
}

TEST_F(AiMemoryAid, AnAnswerWithoutItsEndOrWithoutTextIsNotStored)
{
    // Storing needs both text and the end mark, and each case lacks one: the first stream breaks
    // off after its text, the second ends properly but carries no content.
    const struct
    {
        const char* name;
        std::vector<std::string> chunks;
    } cases[] = {
        {"noEnd", {delta("一"), delta("二")}},
        {"emptyAnswer", {"data: {\"choices\":[{\"delta\":{}}]}\n\n", "data: [DONE]\n\n"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fake.reply("POST", kChatPath, FakeReply::events(c.chunks));
        const size_t before = fake.requestCount();
        QVStudyAIRememberWidget* sheet = open();
        // Either outcome will do here, done or an error; what counts is that no file is written.
        ASSERT_TRUE(waitFor([&] { return sheet->state().isDone() || !sheet->state().error().isEmpty(); }));
        EXPECT_FALSE(aidCacheExists(u(kAidCardText)));
        app->pop();
        settle();
        EXPECT_EQ(fake.requestCount(), before + 1) << "asked again next time";
    }
}

TEST_F(AiMemoryAid, ThePromptFollowsTheLanguageAndTheMarkdownSwitch)
{
    // In Chinese the request for Markdown follows the switch and starts on a new line. In English
    // it stands in the prompt with the switch off too, straight after the last sentence.
    const struct
    {
        const char* name;
        const char* language;
        bool markdown;
        const char* start;
        const char* end;
    } cases[] = {
        {"zhPlain", "zh", false, "#我正在学习英语的相关内容， 这是其中一张知识卡片的内容：apple 苹果。",
         "帮助我学习并记忆以上内容。"},
        {"zhMarkdown", "zh", true, "#我正在学习英语的相关内容，", "以上内容。\n#请用markDown格式输出内容"},
        {"english", "en", false,
         "#I am studying content related to 英语. Here is one of the knowledge cards: apple 苹果.",
         "learn and remember the content.#Please output the content in Markdown format."},
    };
    // An answer without text is never stored, so each case sends a request of its own although the
    // card text is the same. With text in the reply, the second case would be served from the
    // cache and its prompt could not be read.
    fake.reply("POST", kChatPath, FakeReply::events({"data: [DONE]\n\n"}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AppState::instance().languageCode = QString::fromLatin1(c.language);
        AppState::instance().aiMarkdownOutput = c.markdown;
        // The translator has to be installed before the sheet is created, or its labels would be
        // looked up in the wrong language. It is removed again at the end of the round so that
        // tables do not pile up.
        AppTranslator table(QString::fromLatin1(c.language));
        QCoreApplication::installTranslator(&table);
        const size_t before = fake.requestCount();
        QVStudyAIRememberWidget* sheet = open();
        ASSERT_TRUE(waitFor([&] { return sheet->state().isDone(); }));
        ASSERT_EQ(fake.requestCount(), before + 1);
        const QString prompt = aidPromptOf(fake.requests().back());
        EXPECT_TRUE(prompt.startsWith(u(c.start))) << prompt.toStdString();
        EXPECT_TRUE(prompt.endsWith(u(c.end))) << prompt.toStdString();
        // The tab, not the key binding's "AI memory aid" of the same Chinese text.
        EXPECT_EQ(sheet->segment(0)->text(), c.language == std::string("zh") ? u("智能助记") : u("AI"));
        app->pop();
        settle();
        QCoreApplication::removeTranslator(&table);
    }
}

// The two halves of the switch hold their labels whole in every language.
TEST_F(AiMemoryAid, TheSwitchHoldsItsLabelsInEveryLanguage)
{
    // Again an answer without text, so the sheet goes through the same request in each language
    // instead of finding a stored answer.
    fake.reply("POST", kChatPath, FakeReply::events({"data: [DONE]\n\n"}));
    for (const QString& language : AppTranslator::supportedLanguages) {
        SCOPED_TRACE(language.toStdString());
        AppState::instance().languageCode = language;
        AppTranslator table(language);
        QCoreApplication::installTranslator(&table);
        QVStudyAIRememberWidget* sheet = open();
        ASSERT_TRUE(waitFor([&] { return sheet->state().isDone(); }));
        for (int i = 0; i < 2; ++i) {
            QPushButton* segment = sheet->segment(i);
            // The style's font is applied when a widget is polished; measuring before that could
            // use a different font from the one drawn.
            segment->ensurePolished();
            EXPECT_LE(segment->fontMetrics().horizontalAdvance(segment->text()), segment->width())
                << segment->text().toStdString();
        }
        app->pop();
        settle();
        QCoreApplication::removeTranslator(&table);
    }
}

TEST_F(AiMemoryAid, CopyTakesTheCardTextAndTheSwitchChangesTabs)
{
    fake.reply("POST", kChatPath, FakeReply::events({delta("答案"), "data: [DONE]\n\n"}));
    QVStudyAIRememberWidget* sheet = open();
    ASSERT_TRUE(waitFor([&] { return sheet->state().isDone(); }));
    ASSERT_EQ(sheet->body()->currentIndex(), 0);
    // Emptied first, so that text left by an earlier copy cannot pass for this one.
    QGuiApplication::clipboard()->clear();
    sheet->copyButton()->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u(kAidCardText)) << "the card text, not the answer";
    EXPECT_EQ(overlay().lastToast(), "复制成功");

    sheet->segment(1)->click();
    EXPECT_EQ(sheet->state().selectedTab(), 1);
    EXPECT_EQ(sheet->body()->currentIndex(), 1);
    // A second click on the chosen half must leave it chosen and not switch back.
    sheet->segment(1)->click();
    EXPECT_EQ(sheet->body()->currentIndex(), 1);
    sheet->segment(0)->click();
    EXPECT_EQ(sheet->body()->currentIndex(), 0);
}

TEST_F(AiMemoryAid, ASelectionReadTwiceIsSynthesisedOnceAndLookedUpOnlyWhenNotEmpty)
{
    // Gets the sheet's own chat request out of the way; the test is about the speech request
    // below.
    fake.reply("POST", kChatPath, FakeReply::events({"data: [DONE]\n\n"}));
    fake.reply("POST", FakeSpeechPaths::kHttpSpeech, FakeReply::speechAudio(silentMp3().toStdString()));
    FakeAudioPlayers players;
    SpeechServices& shared = SpeechServices::shared();
    // The speech settings are shared by the process, so they point at the fake service just while
    // the sheet opens. The sheet has to take what it needs by then, because the saved ones are
    // back before anything is read aloud.
    const SpeechServices saved = shared;
    shared.settings.ttsHost = fake.baseUrl();
    shared.settings.ttsToken = u("token");
    QVStudyAIRememberWidget* sheet = open();
    shared = saved;
    ASSERT_TRUE(waitFor([&] { return sheet->state().isDone(); }));

    // Positions 0 to 5 cover "apple". The cursor is a separate object, so the selection reaches
    // the pane through setTextCursor.
    QTextCursor cursor(sheet->cardPane()->document());
    cursor.setPosition(0);
    cursor.setPosition(5, QTextCursor::KeepAnchor);
    sheet->cardPane()->setTextCursor(cursor);
    CustomTextSelectionToolbar* toolbar = sheet->buildContextMenu(sheet->cardPane());
    ASSERT_TRUE(toolbar);
    ASSERT_EQ(toolbar->buttons().size(), 3);
    EXPECT_EQ(toolbar->buttons()[1]->label(), "朗读");
    toolbar->buttons()[1]->press();
    FakeAudioPlayer* player = players.last();
    ASSERT_TRUE(player);
    ASSERT_TRUE(waitFor([&] { return player->sourcesPlayed.size() == 1; }));
    // The file name joins the MD5 of the selected text and the voice, so the same words in the
    // same voice lead to the same file.
    const QString expected = CryptoUtil::generateMd5("apple") + "_BV001_streaming.mp3";
    EXPECT_TRUE(sheet->state().lastAudioPath().endsWith("/content_play_cache/" + expected))
        << sheet->state().lastAudioPath().toStdString();
    EXPECT_EQ(player->rates.value(0), 1.0);

    // The menu is built anew, so the second reading can share nothing with the first button; what
    // it finds is the audio file.
    sheet->buildContextMenu(sheet->cardPane())->buttons()[1]->press();
    ASSERT_TRUE(waitFor([&] { return player->sourcesPlayed.size() == 2; }));
    EXPECT_EQ(player->sourcesPlayed[1], player->sourcesPlayed[0]);
    // The fake logs the chat request as well, so requests are counted by path; a match adds 1 and
    // any other adds 0.
    size_t speechRequests = 0;
    for (const LoggedRequest& request : fake.requests())
        speechRequests += request.path == FakeSpeechPaths::kHttpSpeech;
    EXPECT_EQ(speechRequests, 1u) << "the second reading comes from the file";

    // Routes are counted against this number: an empty selection must leave it as it is, and the
    // look-up button must raise it by exactly one.
    const int routesBefore = int(routes().routes().size());
    EXPECT_EQ(sheet->openWordSheet(QString()), nullptr);
    EXPECT_EQ(int(routes().routes().size()), routesBefore) << "an empty selection opens nothing";
    sheet->buildContextMenu(sheet->cardPane())->buttons()[2]->press();
    ASSERT_EQ(int(routes().routes().size()), routesBefore + 1);
    auto* word = routes().top()->findChild<QVStudyCheckWordWidget*>();
    ASSERT_TRUE(word);
}

TEST_F(AiMemoryAid, FailuresAreShownInTheSheet)
{
    // A port that was free a moment ago: nothing listens there.
    QTcpServer probe;
    ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
    const QString closedPort = QStringLiteral("http://127.0.0.1:%1/").arg(probe.serverPort());
    probe.close();
    // An error reply did reach the service and counts as one request, while the other two cases
    // fail before anything arrives there.
    const struct
    {
        const char* name;
        const char* setting; // changed before the sheet opens
        QString value;       // empty: removed
        const char* shown;
        size_t requests;
    } cases[] = {
        {"errorReply", "aiServiceBaseUrl", fake.baseUrl(), "令牌已过期", 1},
        {"unreachableHost", "aiServiceBaseUrl", closedPort, QVStudyAIRememberWidgetState::kRequestFailed, 0},
        {"noCredentials", "aiSigningSecret", QString(), QVStudyAIRememberWidgetState::kNotConfigured, 0},
    };
    // The error carries a message of its own, and that text is what the sheet must show in place
    // of the general kRequestFailed.
    fake.reply("POST", kChatPath,
               FakeReply::json(Json::parse(R"({"error":{"code":"1002","message":"令牌已过期"}})"), 401));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString key = QString::fromLatin1(c.setting);
        // Settings are not put back between cases. The third case still has the closed port from
        // the second, so it also shows that missing credentials are reported before a connection
        // is tried.
        ASSERT_TRUE((c.value.isEmpty() ? app->sp()->remove(key) : app->sp()->setString(key, c.value)).ok());
        const size_t before = fake.requestCount();
        QVStudyAIRememberWidget* sheet = open();
        ASSERT_TRUE(waitFor([&] { return !sheet->state().error().isEmpty(); }));
        EXPECT_EQ(sheet->state().error(), QString::fromUtf8(c.shown));
        EXPECT_EQ(sheet->statusLabel()->text(), QString::fromUtf8(c.shown));
        EXPECT_TRUE(sheet->answerPane()->toPlainText().isEmpty());
        EXPECT_EQ(fake.requestCount(), before + c.requests);
        EXPECT_FALSE(aidCacheExists(u(kAidCardText)));
        app->pop();
        settle();
    }
}

// The toolbar over a text view: which buttons it holds, and when the view shows it.
TEST(SelectionToolbar, HoldsTheGivenCommandsInTheirOrderAndOnlyOverASelection)
{
    // The first case supplies all three commands but selects nothing, so an absent toolbar there
    // is due to the selection alone. In the last case two commands are left unset and must get no
    // button.
    const struct
    {
        const char* name;
        bool selection;
        bool copy, read, lookUp;
        QStringList labels;
    } cases[] = {
        {"noSelection", false, true, true, true, {}},
        {"allThree", true, true, true, true, {"复制", "朗读", "查词"}},
        {"readOnly", true, false, true, false, {"朗读"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(400, 300);
        QTextBrowser view(&window);
        // Starts 100 pixels down, which leaves room above the first line for a toolbar 44 pixels
        // high.
        view.setGeometry(0, 100, 400, 200);
        view.setPlainText(u("apple 苹果 banana"));
        if (c.selection) {
            QTextCursor cursor(view.document());
            // In "apple 苹果 banana" positions 6 to 8 are the two Chinese characters.
            cursor.setPosition(6);
            cursor.setPosition(8, QTextCursor::KeepAnchor);
            view.setTextCursor(cursor);
        }
        QStringList ran;
        CustomTextSelectionToolbar::Actions actions;
        if (c.copy) actions.copy = [&] { ran << "copy"; };
        if (c.read) actions.read = [&] { ran << "read"; };
        if (c.lookUp) actions.lookUp = [&] { ran << "lookUp"; };
        CustomTextSelectionToolbar::attach(&view, [&](QTextEdit* v) {
            return new CustomTextSelectionToolbar(CustomTextSelectionToolbar::standardItems(v),
                                                  CustomTextSelectionToolbar::selectionAnchors(v, &window), actions,
                                                  &window);
        });
        window.show();
        // A right click asks for the menu; the toolbar comes instead.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, QPoint(20, 10),
                                     view.viewport()->mapToGlobal(QPoint(20, 10)));
        // sendEvent returns after the event has been handled, so the toolbar can be looked up on
        // the next line. It goes to the viewport, the child widget that receives a text view's
        // mouse events.
        QCoreApplication::sendEvent(view.viewport(), &rightClick);
        CustomTextSelectionToolbar* toolbar = CustomTextSelectionToolbar::shownFor(&view);
        if (c.labels.isEmpty()) {
            EXPECT_EQ(toolbar, nullptr);
            continue;
        }
        ASSERT_TRUE(toolbar);
        EXPECT_TRUE(toolbar->isVisible());
        QStringList labels;
        for (SelectionToolBarButton* button : toolbar->buttons()) {
            labels << button->label();
            EXPECT_EQ(button->size(), QSize(66, 44));
        }
        EXPECT_EQ(labels, c.labels);
        // cursorRect is relative to the viewport, so the view's top is added to get window
        // coordinates like the toolbar's; the extra 1 is tolerance.
        EXPECT_LE(toolbar->geometry().bottom(), view.geometry().top() + view.cursorRect().top() + 1)
            << "above the selection";
        toolbar->buttons().back()->press();
        EXPECT_EQ(ran.size(), 1);
        // Clearing the selection takes a toolbar away.
        CustomTextSelectionToolbar::showFor(&view);
        QPointer<CustomTextSelectionToolbar> again = CustomTextSelectionToolbar::shownFor(&view);
        ASSERT_TRUE(again);
        // A cursor made fresh from the document has no selection, so setting it clears the old
        // one.
        view.setTextCursor(QTextCursor(view.document()));
        EXPECT_EQ(CustomTextSelectionToolbar::shownFor(&view), nullptr);
        // Nor does it stay on the window once its view is hidden (its sheet closed).
        QTextCursor reselect(view.document());
        reselect.setPosition(0);
        reselect.setPosition(5, QTextCursor::KeepAnchor);
        view.setTextCursor(reselect);
        CustomTextSelectionToolbar::showFor(&view);
        QPointer<CustomTextSelectionToolbar> shown = CustomTextSelectionToolbar::shownFor(&view);
        ASSERT_TRUE(shown);
        view.hide();
        EXPECT_EQ(CustomTextSelectionToolbar::shownFor(&view), nullptr);
        // Hiding the toolbar and deleting it are both accepted, so a null pointer passes as well.
        EXPECT_TRUE(!shown || !shown->isVisible());
    }
}

// A longer translation widens its button: "Read aloud", "Vorlesen", "読み上げ" are never cut.
TEST(SelectionToolbar, EveryLanguageShowsItsLabelsWhole)
{
    for (const QString& language : AppTranslator::supportedLanguages) {
        SCOPED_TRACE(language.toStdString());
        AppTranslator table(language);
        QCoreApplication::installTranslator(&table);
        QWidget window;
        window.resize(600, 300);
        CustomTextSelectionToolbar::Actions actions{.copy = [] {}, .read = [] {}, .lookUp = [] {}};
        // Built directly, without a text view, since just the widths matter here; the anchor is a
        // fixed point well inside the window.
        auto* toolbar = new CustomTextSelectionToolbar({u("copy")}, {QPoint(300, 200), std::nullopt}, actions, &window);
        window.show();
        toolbar->show();
        // Lets pending layout work run, so that the widths read below are the final ones.
        QCoreApplication::processEvents();
        int width = 0;
        for (SelectionToolBarButton* button : toolbar->buttons()) {
            const QLabel* label = button->findChild<QLabel*>();
            ASSERT_TRUE(label);
            EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                << label->text().toStdString();
            // The constant is a lower limit: a short label leaves the button at least this wide,
            // and a long one may widen it.
            EXPECT_GE(button->width(), CustomTextSelectionToolbar::kButtonWidth);
            width += button->width();
        }
        EXPECT_GE(toolbar->width(), width) << "the toolbar holds its buttons";
        QCoreApplication::removeTranslator(&table);
    }
}

// A view deleted under its toolbar (its sheet torn down at once) takes the toolbar with it, and the
// events of the view's own teardown reach nothing that still takes it for a text view.
TEST(SelectionToolbar, GoesWithItsViewWhenTheViewIsDeleted)
{
    // Deleting the view must work in two situations: with the toolbar already visible, and with
    // its display still waiting in the event queue after a mouse selection.
    const struct
    {
        const char* name;
        bool showQueued;
    } cases[] = {{"toolbarShown", false}, {"showQueuedByAMouseSelection", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget window;
        window.resize(400, 300);
        auto* view = new QTextBrowser(&window);
        view->setGeometry(0, 100, 400, 200);
        view->setPlainText(u("apple 苹果 banana"));
        QTextCursor cursor(view->document());
        cursor.setPosition(0);
        cursor.setPosition(5, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
        CustomTextSelectionToolbar::attach(view, [&](QTextEdit* v) {
            CustomTextSelectionToolbar::Actions actions;
            actions.copy = [] {};
            return new CustomTextSelectionToolbar(CustomTextSelectionToolbar::standardItems(v),
                                                  CustomTextSelectionToolbar::selectionAnchors(v, &window),
                                                  std::move(actions), &window);
        });
        window.show();
        // Becomes null by itself if the toolbar is deleted. In the queued case it is never set, so
        // the check right after the deletion has nothing to look at and the search through the
        // window's children decides.
        QPointer<CustomTextSelectionToolbar> shown;
        if (c.showQueued) {
            const QPoint at(20, 10);
            // Releasing the left button over an existing selection is what queues the toolbar; it
            // is not looked for here because it comes later.
            QMouseEvent release(QEvent::MouseButtonRelease, at, view->viewport()->mapToGlobal(at), Qt::LeftButton,
                                Qt::NoButton, Qt::NoModifier);
            QCoreApplication::sendEvent(view->viewport(), &release);
        } else {
            CustomTextSelectionToolbar::showFor(view);
            shown = CustomTextSelectionToolbar::shownFor(view);
            ASSERT_TRUE(shown && shown->isVisible());
        }
        // A direct delete, not deleteLater, so the view is gone before any queued event runs.
        delete view;
        EXPECT_TRUE(!shown || !shown->isVisible()) << "closed with its view";
        // Runs a display that is still queued, which must cope with the view being gone. Deferred
        // deletions are not certain to be handled by processEvents outside a running event loop,
        // so they are sent explicitly afterwards.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(window.findChildren<CustomTextSelectionToolbar*>().isEmpty()) << "no toolbar left on the window";
    }
}

// Adds nothing to the fixture; it gives the word look-up tests their own suite name with the same
// service and settings.
class WordExplanation : public AiMemoryAid
{
};

TEST_F(WordExplanation, AsksInChineseEveryTimeAndShowsTheAnswerAsTyped)
{
    // English is set on purpose: the prompt expected below is Chinese all the same.
    AppState::instance().languageCode = QStringLiteral("en");
    // Text that Markdown would change, so finding the stars and the hash sign in the label proves
    // it is shown as plain text.
    fake.reply("POST", kChatPath, FakeReply::events({delta("**x**"), delta(" # y"), "data: [DONE]\n\n"}));
    for (int lookUp = 1; lookUp <= 2; ++lookUp) {
        SCOPED_TRACE(lookUp);
        auto* sheet = new QVStudyCheckWordWidget(u("英语"), QStringLiteral("apple"));
        app->modalPage(root, sheet, SheetOptions{.height = 320});
        ASSERT_TRUE(waitFor([&] { return sheet->answerLabel()->text() == "**x** # y"; }));
        // The same word is looked up twice and the count goes from 1 to 2, unlike the memory aid,
        // where a stored answer saves the second request.
        EXPECT_EQ(fake.requestCount(), size_t(lookUp)) << "nothing is kept between look-ups";
        EXPECT_EQ(aidPromptOf(fake.requests().back()),
                  u("#我正在学习英语的相关内容，请帮我解释这个词语：apple 。如果是外文，请帮我给出词意,音标，和例句。"
                    "然后详细介绍一下这个单词。"));
        app->pop();
        settle();
    }
}

TEST_F(WordExplanation, ClosingStopsTheAnswer)
{
    FakeReply slow = FakeReply::events({delta("一"), delta("二"), delta("三"), "data: [DONE]\n\n"});
    slow.chunkGapMs = 150;
    fake.reply("POST", kChatPath, slow);
    auto* sheet = new QVStudyCheckWordWidget(u("英语"), QStringLiteral("apple"));
    Route* opened = app->modalPage(root, sheet, SheetOptions{.height = 320});
    QPointer<QVStudyCheckWordWidgetState> state = &sheet->state();
    // The state is held by a QPointer and tested before use, so the wait cannot touch one that has
    // been deleted. It ends at the first text, with the later chunks still to come.
    ASSERT_TRUE(waitFor([&] { return state && !state->answer().isEmpty(); }));
    opened->tapOutside();
    // As with the memory aid, the state may be deleted together with its sheet; if it is still
    // there, it must no longer be loading.
    if (state) {
        EXPECT_FALSE(state->isLoading());
    }
}

} // namespace
