/*
 * Drives the voice store against a fake speech server and checks what it asks for, which fields it
 * reads, which replies may replace the list it holds, and how overlapping callers share one
 * request. A fixture test queues a reply on `fake`, starts a load on `store`, and waits for the
 * callback before it looks at the voices or at the requests the server saw. The last two tests
 * need no server: they check the address, the refused configurations and the SSML text of the
 * client directly.
 */
#include "QtPrinters.h"
#include "SpeechFixture.h"
#include "common/AppState.h"

#include <gtest/gtest.h>

namespace {

class CloudVoicesTest : public SpeechFixture
{
protected:
    // The order matters: tests read the second voice by index and compare the short names in this
    // order.
    Json twoVoices() const
    {
        return Json::array(
            {fakeCloudVoice("zh-CN-XiaoxiaoNeural", "zh-CN"), fakeCloudVoice("en-US-GuyNeural", "en-US", "Male")});
    }
    QStringList shortNames() const
    {
        QStringList names;
        for (const CloudVoice& v : store->voices())
            names.append(v.shortName);
        return names;
    }
};

TEST_F(CloudVoicesTest, TheListIsAskedWithTheKeyAndReadIntoVoices)
{
    loadVoices(twoVoices());
    EXPECT_TRUE(AppState::instance().azureTtsInited);
    const auto sent = requestsTo(FakeSpeechPaths::kVoiceList);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].header("Ocp-Apim-Subscription-Key"), kKey);
    // A missing header becomes an empty text here, so both a missing and an empty one fail.
    EXPECT_FALSE(sent[0].header("User-Agent").value_or("").empty());

    ASSERT_EQ(store->voices().size(), 2);
    const CloudVoice& guy = store->voices()[1];
    EXPECT_EQ(guy.shortName, QStringLiteral("en-US-GuyNeural"));
    EXPECT_EQ(guy.locale, QStringLiteral("en-US"));
    EXPECT_EQ(guy.gender, QStringLiteral("Male"));
    EXPECT_EQ(guy.localName, QStringLiteral("en-US-GuyNeural"));
    EXPECT_EQ(guy.displayName, QStringLiteral("en-US-GuyNeural"));
    EXPECT_EQ(guy.name, QStringLiteral("Microsoft Server Speech Text to Speech Voice (en-US, en-US-GuyNeural)"));
    EXPECT_EQ(guy.voiceType, QStringLiteral("Neural"));
    EXPECT_EQ(guy.styles, QStringList{QStringLiteral("cheerful")});
    EXPECT_TRUE(guy.roles.isEmpty());
    EXPECT_EQ(guy.sampleRateHertz, 24000);
}

TEST_F(CloudVoicesTest, OnlyAListOfVoicesReplacesTheList)
{
    // Only the second voice loses its short name. A store that skipped the bad entry and kept the
    // first would end with one name and fail the comparison below, so one bad entry has to refuse
    // the whole reply.
    Json noShortName = twoVoices();
    noShortName[1].erase("ShortName");
    const struct
    {
        const char* name;
        FakeReply reply;
    } cases[] = {
        {"serverError", FakeReply::raw("oops", 500)},
        {"unauthorised", FakeReply::raw("", 401)},
        {"notJson", FakeReply::raw("<html></html>", 200, "text/html")},
        {"object", FakeReply::json(Json{{"voices", twoVoices()}})},
        {"emptyList", FakeReply::json(Json::array())},
        {"listOfTexts", FakeReply::json(Json::array({"zh-CN-XiaoxiaoNeural"}))},
        {"voiceWithoutShortName", FakeReply::json(noShortName)},
        {"dropped", FakeReply::drop()},
    };
    // The list is filled first so that each refused reply has something to lose.
    loadVoices(twoVoices());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Requests add up over the cases, so each case compares with its own starting count. One
        // more than before shows that a filled list does not stop a reload, and that a failure has
        // not been retried by then.
        const size_t before = requestsTo(FakeSpeechPaths::kVoiceList).size();
        fake.reply("GET", FakeSpeechPaths::kVoiceList, c.reply);
        bool loaded = false;
        store->reload(nullptr, [&] { loaded = true; });
        // The callback has to come after a failed load too, or this wait fails.
        ASSERT_TRUE(waitFor([&] { return loaded; }));
        EXPECT_EQ(requestsTo(FakeSpeechPaths::kVoiceList).size(), before + 1);
        EXPECT_EQ(shortNames(),
                  (QStringList{QStringLiteral("zh-CN-XiaoxiaoNeural"), QStringLiteral("en-US-GuyNeural")}));
    }
    // A valid list of one voice drops both old ones: the lists are not merged, and the eight
    // refusals before it do not block a later load.
    fake.reply("GET", FakeSpeechPaths::kVoiceList,
               FakeReply::voiceList(Json::array({fakeCloudVoice("ja-JP-NanamiNeural", "ja-JP")})));
    bool loaded = false;
    store->reload(nullptr, [&] { loaded = true; });
    ASSERT_TRUE(waitFor([&] { return loaded; }));
    EXPECT_EQ(shortNames(), QStringList{QStringLiteral("ja-JP-NanamiNeural")});
}

TEST_F(CloudVoicesTest, CallersDuringALoadShareItsRequest)
{
    FakeReply slow = FakeReply::voiceList(twoVoices());
    // The delay keeps the first request open while the other three calls are made; with an instant
    // reply they might not overlap.
    slow.delayMs = 150;
    fake.reply("GET", FakeSpeechPaths::kVoiceList, slow);
    int reloaded = 0, loadedIfEmpty = 0, closedCalls = 0;
    store->reload(nullptr, [&] { ++reloaded; });
    store->loadIfEmpty(nullptr, [&] { ++loadedIfEmpty; });
    {
        // This context object dies at the end of the block, before the delayed reply arrives, so
        // its callback must not run.
        QObject closedScreen;
        store->loadIfEmpty(&closedScreen, [&] { ++closedCalls; });
    }
    store->reload(nullptr, [&] { ++reloaded; });
    ASSERT_TRUE(waitFor([&] { return reloaded == 2 && loadedIfEmpty == 1; }));
    // Spins a little longer so that a stray callback or a second request has time to show before
    // the counts are checked.
    spin(20);
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kVoiceList).size(), 1u);
    EXPECT_EQ(closedCalls, 0);
    EXPECT_EQ(store->voices().size(), 2);

    // A filled list is not asked again.
    store->loadIfEmpty(nullptr, [&] { ++loadedIfEmpty; });
    // The callback still runs when nothing needs loading: its count goes from 1 to 2 while the
    // requests stay at 1.
    ASSERT_TRUE(waitFor([&] { return loadedIfEmpty == 2; }));
    EXPECT_EQ(requestsTo(FakeSpeechPaths::kVoiceList).size(), 1u);
}

TEST(AzureSpeechClient, AddressComesFromTheRegionUnlessAHostReplacesIt)
{
    // Only the key is set, so the region in the expected address is the configuration's default.
    AzureSpeechClient byRegion(CloudSpeechConfig{.key = QStringLiteral("k")});
    ASSERT_TRUE(byRegion.initialise().ok());
    EXPECT_EQ(byRegion.baseUrl(), QUrl(QStringLiteral("https://southeastasia.tts.speech.microsoft.com")));
    AzureSpeechClient byHost(
        CloudSpeechConfig{.key = QStringLiteral("k"), .host = QStringLiteral("http://127.0.0.1:9/")});
    ASSERT_TRUE(byHost.initialise().ok());
    // The trailing slash of the given host is dropped.
    EXPECT_EQ(byHost.baseUrl(), QUrl(QStringLiteral("http://127.0.0.1:9")));

    const QString key = QStringLiteral("4f0c9e2b7a6d18355e9bc02f7d4a61e8");
    // Three ways to fail: no key, neither region nor host, and a host that is no address. The last
    // two carry the key, so they are the ones that would show it leaking into the error message.
    for (const CloudSpeechConfig& bad :
         {CloudSpeechConfig{.key = QString()}, CloudSpeechConfig{.region = QString(), .key = key},
          CloudSpeechConfig{.key = key, .host = QStringLiteral("no scheme here")}}) {
        AzureSpeechClient client(bad);
        const Expected<void> result = client.initialise();
        ASSERT_FALSE(result.ok());
        EXPECT_FALSE(client.ready());
        EXPECT_FALSE(result.error().message.contains(key));
    }
}

TEST(AzureSpeechClient, SsmlEscapesEveryValue)
{
    CloudVoice voice;
    // Unescaped, the quote and bracket would end the attribute and its tag, and the rest would
    // become an element of its own.
    voice.shortName = QStringLiteral("x\"><evil/>");
    voice.locale = QStringLiteral("en-'US'");
    EXPECT_EQ(
        AzureSpeechClient::ssml(voice, QStringLiteral("Tom & Jerry's <b>")),
        QByteArray(R"(<speak version="1.0" xmlns="http://www.w3.org/2001/10/synthesis" xml:lang="en-&apos;US&apos;">)"
                   R"(<voice name="x&quot;&gt;&lt;evil/&gt;"><prosody rate="1.5">Tom &amp; Jerry&apos;s &lt;b&gt;)"
                   R"(</prosody></voice></speak>)"));
}

} // namespace
