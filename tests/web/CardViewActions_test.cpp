// What a card page's channels and tag row open, in a real web view over the application's window:
// each channel with a message it takes and one it refuses.

#include "../app/AppWindow.h"
#include "CardViewFixture.h"
#include "FakeService.h"
#include "QtPrinters.h"
#include "SilentMp3.h"
#include "Utf8.h"
#include "Wait.h"
#include "component/CardAtWidget.h"
#include "component/CardAtWidgetState.h"
#include "component/CardTagRow.h"
#include "component/CardViewActions.h"
#include "component/CardViewController.h"
#include "component/QVCheckWordWidget.h"
#include "component/QVCheckWordWidgetState.h"
#include "component/QVImageGalleryWidget.h"
#include "component/QVLottieWidget.h"
#include "component/QVNoticeOverlay.h"
#include "component/RouteStack.h"
#include "page/edit/QVTagCardsWidget.h"
#include "page/edit/QVTagListWidget.h"
#include "service/Preferences.h"
#include "speech/TTSPlayer.h"
#include "study/CardRowList.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

const char* const kDictionaryVariables[] = {"MORVANE_DICT_YOUDAO_HOST", "MORVANE_DICT_HAICI_HOST",
                                            "MORVANE_DICT_BING_HOST", "MORVANE_DICT_BAIDU_HOST"};

class CardViewActionsWeb : public CardViewFixture
{
protected:
    void SetUp() override
    {
        CardViewFixture::SetUp();
        // Nothing leaves this machine: the speech service is the fake, the dictionaries this host.
        m_speech = SpeechServices::shared();
        SpeechServices::shared().settings.ttsHost = fake.baseUrl();
        SpeechServices::shared().settings.ttsToken = u("token");
        for (const char* variable : kDictionaryVariables)
            qputenv(variable, "127.0.0.1");
        fake.reply("POST", TTSPlayer::kHttpPath, FakeReply::speechAudio(silentMp3().toStdString()));
        ui = std::make_unique<AppWindow>(&clock);
    }
    void TearDown() override
    {
        ui.reset();
        for (const char* variable : kDictionaryVariables)
            qunsetenv(variable);
        SpeechServices::shared() = m_speech;
        CardViewFixture::TearDown();
    }

    Route* top() const { return ui->window.routeStack()->top(); }
    template <typename T> T* topContent() const
    {
        return top() ? top()->findChild<T*>(QString(), Qt::FindChildrenRecursively) : nullptr;
    }
    // Sends `messages` from the page, then `marker` so that the test knows they have all arrived.
    void send(const ShownCard& card, const QString& messages)
    {
        const QString marker = u("sent %1").arg(++m_sent);
        js(card, messages + u(";AlertChannel.postMessage('%1');").arg(marker));
        ASSERT_TRUE(waitFor([&] { return ui->window.noticeOverlay()->lastToast() == marker; }, kTimeoutMs));
    }

    FakeService fake;
    std::unique_ptr<AppWindow> ui;

private:
    SpeechServices m_speech;
    int m_sent = 0;
};

TEST_F(CardViewActionsWeb, WordsAreReadWithTheFixedVoiceAndLookedUpInTheSheet)
{
    CardViewController controller(addQuestion(u("q"), u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));

    send(*card, u(R"JS(QZPlayWordChannel.postMessage('{"playWordId":7}');
                      QZCheckWordChannel.postMessage('{"word":"pear"}'))JS"));
    EXPECT_EQ(top(), nullptr);

    send(*card, u(R"JS(QZPlayWordChannel.postMessage('{"playWordId":"apple"}'))JS"));
    ASSERT_TRUE(waitFor([&] { return !fake.requests().empty(); }, kTimeoutMs));
    ASSERT_EQ(fake.requests().size(), 1u);
    const std::string body = fake.requests().front().body;
    EXPECT_NE(body.find("\"BV503_streaming\""), std::string::npos) << body;
    EXPECT_NE(body.find("\"apple\""), std::string::npos) << body;

    send(*card, u(R"JS(QZCheckWordChannel.postMessage('{"wordId":"a/b?c#d&e"}'))JS"));
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->kind(), Route::Kind::Sheet);
    auto* sheet = topContent<QVCheckWordWidget>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->state()->wordId(), u("a/b?c#d&e"));
    EXPECT_EQ(sheet->height(), 860 - 44 - 260);
    EXPECT_TRUE(waitFor([&] { return sheet->mapTo(&ui->window, QPoint(0, sheet->height())).y() == 860; }, kTimeoutMs))
        << "the sheet stands on the window's bottom edge";
    // Opened on the first dictionary, at this machine's address for the word.
    EXPECT_EQ(sheet->state()->address(0).host(), u("127.0.0.1"));
    EXPECT_TRUE(waitFor([&] { return sheet->webView()->url() == sheet->state()->address(0); }, kTimeoutMs))
        << sheet->webView()->url().toString().toStdString();
    // A window that a dictionary page opens reaches the browser only from the user, and only for the web.
    QStringList opened;
    sheet->setOpenExternal([&](const QUrl& url) { opened.append(url.toString()); });
    bool loaded = false;
    // The dictionary page's own load may still end (refused) after this one: only a success counts.
    QObject::connect(sheet->webView(), &QWebEngineView::loadFinished, [&](bool ok) { loaded = loaded || ok; });
    // A late end of the dictionary page's own load can cancel the first setHtml: set it again until
    // one load of it succeeds.
    for (int attempt = 0; attempt < 3 && !loaded; ++attempt) {
        sheet->webView()->setHtml(
            u("<a id=\"ftp\" target=\"_blank\" href=\"ftp://127.0.0.1/x\" style=\"display:block;"
              "height:40px\">ftp</a><a id=\"web\" target=\"_blank\" href=\"https://127.0.0.1/more\" "
              "style=\"display:block;height:40px\">more</a>"));
        waitFor([&] { return loaded; }, kTimeoutMs / 3);
    }
    ASSERT_TRUE(loaded);
    // The script's window.open must run before the clicks below, or it borrows their user activation.
    bool popupTried = false;
    sheet->webView()->page()->runJavaScript(u("window.open('https://127.0.0.1/popup'), 0"),
                                            [&](const QVariant&) { popupTried = true; });
    ASSERT_TRUE(waitFor([&] { return popupTried; }, kTimeoutMs));
    QWidget* input = sheet->webView()->focusProxy();
    ASSERT_NE(input, nullptr);
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(10, 20));
    QTest::mouseClick(input, Qt::LeftButton, {}, QPoint(10, 60));
    ASSERT_TRUE(waitFor([&] { return !opened.isEmpty(); }, kTimeoutMs));
    // A round trip through the page: whatever the page did before it has reached us when it returns.
    bool pageAnswered = false;
    sheet->webView()->page()->runJavaScript(u("0"), [&](const QVariant&) { pageAnswered = true; });
    ASSERT_TRUE(waitFor([&] { return pageAnswered; }, kTimeoutMs));
    settle();
    EXPECT_EQ(opened, QStringList{u("https://127.0.0.1/more")});

    sheet->chips()[2]->click();
    EXPECT_EQ(sheet->state()->selected(), 2);
    EXPECT_TRUE(waitFor([&] { return sheet->webView()->url().path() == u("/dict/search"); }, kTimeoutMs))
        << sheet->webView()->url().toString().toStdString();
}

TEST_F(CardViewActionsWeb, PicturesOpenTheGalleryUnlessTheSettingIsOff)
{
    const QString web = fake.baseUrl() + u("/c.png");
    CardViewController controller(
        addQuestion(u("<img id=\"a\" src=\"a.png\"><img src=\"sub/b.png\"><img src=\"%1\">").arg(web), u("a")));
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));

    // A tap on a picture of the page: the gallery takes the flat media files and the web pictures.
    send(*card, u("document.getElementById('a').click()"));
    auto* tapped = topContent<QVImageGalleryWidget>();
    ASSERT_TRUE(tapped);
    EXPECT_EQ(tapped->count(), 2);
    EXPECT_EQ(tapped->counterText(), u("1/2"));
    ASSERT_TRUE(ui->app.pop());

    send(*card, u(R"JS(ImageChannel.postMessage('{"all":["sub/a.png"],"current":"sub/a.png"}'))JS"));
    EXPECT_EQ(top(), nullptr);

    send(*card, u(R"JS(ImageChannel.postMessage('{"all":["a.png","b%20c.png"],"current":"b%20c.png"}'))JS"));
    ASSERT_TRUE(top());
    EXPECT_EQ(top()->kind(), Route::Kind::Dialog);
    auto* gallery = topContent<QVImageGalleryWidget>();
    ASSERT_TRUE(gallery);
    EXPECT_EQ(gallery->index(), 1);
    EXPECT_EQ(gallery->counterText(), u("2/2"));
    ASSERT_TRUE(ui->app.pop());

    ASSERT_TRUE(ui->app.sp()->setBool(u("clickImageFullScreenEnable"), false).ok());
    send(*card, u(R"JS(ImageChannel.postMessage('{"all":["a.png"],"current":"a.png"}'))JS"));
    EXPECT_TRUE(ui->window.routeStack()->routes().isEmpty());
}

TEST_F(CardViewActionsWeb, ACardLinkOpensTheShownCardsBackLinksAtTheTappedLink)
{
    const qint64 linked = addQuestion(u("linked"), u("a"));
    const qint64 shown =
        addQuestion(u("shown <span class=\"qz-card\" data-card-id=\"%1\">@linked</span>").arg(linked), u("a"));
    const qint64 linking =
        addQuestion(u("see <span class=\"qz-card\" data-card-id=\"%1\">@shown</span>").arg(shown), u("a"));
    CardViewController controller(shown);
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    // The back-links arrive after the page, from the worker.
    EXPECT_TRUE(waitFor([&] { return card->view->tagRow()->linkCounter()->text() == u("双链 1 1"); }, kTimeoutMs))
        << card->view->tagRow()->linkCounter()->text().toStdString();

    send(*card, u(R"JS(QZCardChannel.postMessage('{"card_Id":"x","all_Id":["1"]}'))JS"));
    EXPECT_EQ(top(), nullptr);

    // A tapped id missing from the list opens at the first link; the back-links are the shown card's.
    send(*card, u(R"JS(QZCardChannel.postMessage('{"card_Id":"999","all_Id":["%1"]}'))JS").arg(linked));
    auto* sheet = topContent<CardAtWidget>();
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->state()->allId(), QList<qint64>{linked});
    EXPECT_EQ(sheet->state()->index(), 0);
    ASSERT_EQ(sheet->state()->backLinkCount(), 1);
    EXPECT_EQ(sheet->state()->backLinks().at(0).value(u("id")).toLongLong(), linking);
    EXPECT_EQ(sheet->tabButton(0)->text(), u("链接1张"));
    EXPECT_EQ(sheet->tabButton(1)->text(), u("被链接1张"));
    EXPECT_EQ(sheet->counter()->text(), u("1/1"));
    EXPECT_EQ(sheet->showAnswerButton()->text(), u("查看答案"));
    EXPECT_TRUE(sheet->speaker()->loaded());
    sheet->showAnswerButton()->click();
    EXPECT_EQ(sheet->showAnswerButton()->text(), u("显示问题"));

    // A cell of the second tab opens the review browser over the linking cards.
    sheet->tabButton(1)->click();
    EXPECT_EQ(sheet->state()->tab(), 1);
    sheet->openBackLink(0);
    EXPECT_EQ(top()->kind(), Route::Kind::Page);
}

TEST_F(CardViewActionsWeb, TheTagRowShowsTheNotesTagsAndAddsOne)
{
    const qint64 id = addCard({.nid = addNote(u("a::b"))});
    CardViewController controller(id);
    auto card = show(controller);
    ASSERT_TRUE(waitForFills(*card, 1));
    auto chipTexts = [&] {
        QStringList texts;
        for (QPushButton* chip : card->view->tagRow()->chips())
            texts.append(chip->text());
        return texts;
    };
    EXPECT_EQ(chipTexts(), (QStringList{u("a"), u("b"), u("添加标签")}));
    EXPECT_TRUE(card->view->bottomRow()->isVisible());

    card->view->tagRow()->chips().last()->click();
    auto* tags = topContent<QVTagListWidget>();
    ASSERT_TRUE(tags);
    EXPECT_EQ(tags->height(), 860 - 44 - 20);
    EXPECT_TRUE(waitFor([&] { return tags->mapTo(&ui->window, QPoint(0, tags->height())).y() == 860; }, kTimeoutMs));
    tags->entry()->setText(u("c"));
    tags->confirm();
    EXPECT_EQ(chipTexts(), (QStringList{u("c"), u("a"), u("b"), u("添加标签")}));

    card->view->tagRow()->chips().first()->click();
    auto* same = topContent<QVTagCardsWidget>();
    ASSERT_TRUE(same);
    ASSERT_EQ(same->rows().size(), 1);
    EXPECT_EQ(same->rows().at(0).value(u("id")).toLongLong(), id);
}

// The row is refreshed again when the card's back-links arrive from the worker: a chip the user is
// pressing must outlive that refresh.
TEST(CardTagRowChips, TheSameTagsAgainKeepTheChipsAndOtherTagsReplaceThem)
{
    CardTagRow row;
    row.setTags({u("a"), u("b")});
    const QPointer<QPushButton> pressed = row.chips().first();
    row.setLinkCounts(1, 1);
    row.setTags({u("a"), u("b")});
    ASSERT_TRUE(pressed);
    EXPECT_EQ(row.chips().first(), pressed.data());

    row.setTags({u("c")});
    EXPECT_FALSE(pressed);
    ASSERT_EQ(row.chips().size(), 2);
    EXPECT_EQ(row.chips().first()->text(), u("c"));
}

} // namespace
