// The single-card sheet's data: which text and voice it reads, and how it walks the card's own audio.

#include "CollectionFixture.h"
#include "FakeAudioPlayer.h"
#include "QtPrinters.h"
#include "RecordingNotices.h"
#include "Utf8.h"
#include "page/deck/QVDeckDetailCardWidgetState.h"
#include "service/DbService.h"
#include "service/Preferences.h"
#include "speech/TTSPlayer.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// Sets up a card in the sub-deck "Lang::Verbs" and a folder for its audio files. Tests store
// preferences and files first, build a sheet with sheet(), and then look at what its players were
// told to do.
class SingleCardSheet : public CollectionFixture
{
protected:
    void SetUp() override
    {
        // The base has to be set up first, as the decks and the card are added to its collection.
        CollectionFixture::SetUp();
        top = addDeck(u("Lang"));
        sub = addDeck(u("Lang::Verbs"));
        card = addCard({.did = sub});
        folder = pathIn(u("userfiles"));
        ASSERT_TRUE(QDir().mkpath(folder));
    }

    // Builds a new sheet state on the stored card with each call, so a test can start again
    // without what an earlier sheet had already read.
    std::unique_ptr<QVDeckDetailCardWidgetState> sheet(const QString& language = u("en"))
    {
        return std::make_unique<QVDeckDetailCardWidgetState>(stored(card),
                                                             SingleCardServices{.colRow = owner.get(),
                                                                                .preferences = &preferences(),
                                                                                .languageCode = language,
                                                                                .userFilesFolder = folder});
    }

    // Writes a three-byte file that is no real audio. It is enough for these tests, which look at
    // the paths handed to the fake player.
    void media(const char* name)
    {
        QFile file(QDir(folder).filePath(u(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("mp3");
    }

    // Builds the path in the same way as media() does, so that expected and played paths can be
    // compared as strings.
    QString inFolder(const char* name) const { return QDir(folder).filePath(u(name)); }

    qint64 top = 0, sub = 0, card = 0;
    QString folder;
    FakeAudioPlayers players;
    RecordingNotices notices;
};

// Two sheets show the two orders. In the first the answer is shown before anything was read, so
// the text is read whole, without its tags. In the second the front has been read, so
// "Question<hr>Answer" leaves "Answer".
TEST_F(SingleCardSheet, TheBackIsReadWithoutTheFrontOnceTheFrontWasRead)
{
    auto state = sheet();
    state->onTapShowAnswer();
    state->readText(u("Question <b>Answer</b>"));
    EXPECT_EQ(state->speechPlayer()->text, u("Question Answer")) << "the back first: read whole";

    auto again = sheet();
    again->readText(u("Question"));
    EXPECT_EQ(again->speechPlayer()->text, u("Question"));
    EXPECT_TRUE(again->speaking());
    again->onTapShowAnswer();
    again->readText(u("Question<hr>Answer"));
    EXPECT_EQ(again->speechPlayer()->text, u("Answer"));
    again->playContentVoice();
    EXPECT_FALSE(again->speaking()) << "a second tap stops the reading";
}

// A row of the voice table: what is stored for the two decks and the sheet's language, then the
// voice and engine expected from them.
struct SheetVoiceCase
{
    // Becomes part of the test's name, so it has to be unique and hold letters, digits or
    // underscores alone, as GoogleTest requires.
    const char* name;
    const char* topFrontVoice; // nullptr: none stored
    const char* subFrontVoice;
    const char* language;
    // The expected voice and engine, compared with speechChoice().
    const char* voice;
    SpeechEngine engine;
};

// GoogleTest finds this overload by argument lookup and prints the row's name in messages instead
// of its raw bytes.
void PrintTo(const SheetVoiceCase& c, std::ostream* os)
{
    *os << c.name;
}

class SingleCardSheetVoice : public SingleCardSheet, public testing::WithParamInterface<SheetVoiceCase>
{
};

// The preference key carries the deck's id, so the same key pattern is filled once with the top
// deck's id and once with the sub-deck's. The card itself lies in the sub-deck.
TEST_P(SingleCardSheetVoice, ASubDecksCardSpeaksWithItsTopLevelDecksVoice)
{
    const SheetVoiceCase& c = GetParam();
    // A null pointer leaves the preference unset, which is how the rows reach the default voices.
    if (c.topFrontVoice) {
        ASSERT_TRUE(preferences().setString(u("huoShanPerson_%1_front").arg(top), u(c.topFrontVoice)).ok());
    }
    if (c.subFrontVoice) {
        ASSERT_TRUE(preferences().setString(u("huoShanPerson_%1_front").arg(sub), u(c.subFrontVoice)).ok());
    }
    // The sheet is a temporary that is gone after this statement, so the choice is taken as a
    // copy.
    const auto speech = sheet(u(c.language))->speechChoice();
    EXPECT_EQ(speech.voice, u(c.voice));
    EXPECT_EQ(speech.engine, c.engine);
}

// The first row stores different voices for both decks and expects the top deck's. The third
// stores one for the sub-deck alone and expects the default for "zh", which shows that the
// sub-deck's is passed over. The last row gives the default for "en", which is another voice.
INSTANTIATE_TEST_SUITE_P(Table, SingleCardSheetVoice,
                         testing::Values(SheetVoiceCase{"topDecksStreamingVoice", "BV700_streaming", "BV999_streaming",
                                                        "en", "BV700_streaming", SpeechEngine::Http},
                                         SheetVoiceCase{"cloudVoiceUsesEngine2", "en-US-AriaNeural", nullptr, "en",
                                                        "en-US-AriaNeural", SpeechEngine::Cloud},
                                         SheetVoiceCase{"subDecksOwnVoiceIsNotUsed", nullptr, "en-US-AriaNeural", "zh",
                                                        "BV001_streaming", SpeechEngine::Http},
                                         SheetVoiceCase{"defaultOutsideChinese", nullptr, nullptr, "en",
                                                        "BV503_streaming", SpeechEngine::Http}),
                         [](const auto& info) { return std::string(info.param.name); });

// Of the three entries, b.mp3 has no file and is passed over, so the player gets a.mp3 and then
// c.mp3. The entries' own folders "media/" and "sounds/" do not count: c.mp3 is found by its file
// name in the user files folder.
TEST_F(SingleCardSheet, TheCardsAudioPlaysInTurnSkippingMissingFiles)
{
    ASSERT_TRUE(preferences().setBool(u("audioAutoPlayEnable"), true).ok());
    media("a.mp3");
    media("c.mp3");
    auto state = sheet();
    // Another notification comes first to show that sound starts with the audio list and not
    // before.
    state->onCardOptionNotify(u("refreshContent"), u("getContent"));
    // Taken after sheet(), since the last player is the one to watch here.
    FakeAudioPlayer& player = *players.last();
    EXPECT_TRUE(player.sourcesPlayed.isEmpty());

    state->onCardOptionNotify(u("audioSrcList"), QStringList{u("a.mp3"), u("media/b.mp3"), u("sounds/c.mp3")});
    EXPECT_EQ(player.sourcesPlayed, QStringList{inFolder("a.mp3")});
    // Letting the current source run to its end is what moves the walk on to the next entry.
    player.playThrough(100, {50});
    EXPECT_EQ(player.sourcesPlayed, (QStringList{inFolder("a.mp3"), inFolder("c.mp3")}));
    player.playThrough(100, {50});
    EXPECT_EQ(player.sourcesPlayed.size(), 2) << "the list is done";

    // A web address is played from the network, not looked up in the folder.
    state->onCardOptionNotify(u("audioSrcList"), QStringList{u("https://example.invalid/c.mp3")});
    EXPECT_EQ(player.sourcesPlayed.last(), u("https://example.invalid/c.mp3"));
}

// All three files exist, so b.mp3 missing from the record means that the list was replaced or
// stopped, not that a file was skipped.
TEST_F(SingleCardSheet, ANewListReplacesTheWalkAndClosingStopsIt)
{
    ASSERT_TRUE(preferences().setBool(u("audioAutoPlayEnable"), true).ok());
    media("a.mp3");
    media("b.mp3");
    media("c.mp3");
    auto state = sheet();
    FakeAudioPlayer& player = *players.last();
    state->onCardOptionNotify(u("audioSrcList"), QStringList{u("a.mp3"), u("b.mp3")});
    state->onCardOptionNotify(u("audioSrcList"), QStringList{u("c.mp3")});
    player.playThrough(100, {});
    EXPECT_EQ(player.sourcesPlayed, (QStringList{inFolder("a.mp3"), inFolder("c.mp3")}));

    state->onCardOptionNotify(u("audioSrcList"), QStringList{u("a.mp3"), u("b.mp3")});
    // Earlier steps may have stopped the player already, so the count is compared with its value
    // just before stopAll().
    const int stops = player.stops;
    state->stopAll();
    EXPECT_GT(player.stops, stops);
    // Even when the player reports an end after the stop, b.mp3 must not follow.
    player.playThrough(100, {});
    EXPECT_EQ(player.sourcesPlayed.last(), inFolder("a.mp3")) << "nothing follows once the sheet closed";
}

// In the first pair both settings are on and speech takes precedence over the card's audio; in the
// second both are off. The file exists, so the silence comes from the settings.
TEST_F(SingleCardSheet, NothingPlaysWhenSpeechAutoplayIsOnOrAudioAutoplayIsOff)
{
    media("a.mp3");
    for (auto [tts, audio] : std::initializer_list<std::pair<bool, bool>>{{true, true}, {false, false}}) {
        SCOPED_TRACE(tts);
        ASSERT_TRUE(preferences().setBool(u("ttsAutoPlayEnable"), tts).ok());
        ASSERT_TRUE(preferences().setBool(u("audioAutoPlayEnable"), audio).ok());
        // Built after the settings are stored, and anew for each pair, so that no state carries
        // over from the pair before.
        auto state = sheet();
        state->onCardOptionNotify(u("audioSrcList"), QStringList{u("a.mp3")});
        EXPECT_TRUE(players.last()->sourcesPlayed.isEmpty());
    }
}

} // namespace
