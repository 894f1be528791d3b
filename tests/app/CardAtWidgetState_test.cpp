// The linked-cards sheet's data on a small collection: its tabs, counts and pages, and the voice and
// engine it reads a card with.

#include "CollectionFixture.h"
#include "QtPrinters.h"
#include "Utf8.h"
#include "component/CardAtWidgetState.h"
#include "component/CardViewController.h"
#include "component/CardViewState.h"
#include "service/CardService.h"
#include "study/CardRowList.h"

#include <gtest/gtest.h>

// One row of the voice table: what is stored and shown, and the voice and engine that must follow
// from it. It stands outside the unnamed namespace together with its PrintTo, which GoogleTest
// finds through the type's own namespace.
struct SpeechCase
{
    const char* name;
    const char* language;
    const char* frontVoice; // nullptr: not stored
    const char* backVoice;
    // Decides the side that is read: the back once the answer is shown, else the front.
    bool answerShown;
    // Puts the card in a deck for which no voice is stored, while the voices stay under the first
    // deck's id.
    bool cardInAnotherDeck;
    const char* voice;
    SpeechEngine engine;
};

// Makes a failing case print its name instead of the raw bytes of the struct.
void PrintTo(const SpeechCase& c, std::ostream* os)
{
    *os << c.name;
}

namespace {

QString link(qint64 id, const char* title)
{
    return u("<span class=\"qz-card\" data-card-id=\"%1\">@%2</span>").arg(id).arg(u(title));
}

// Card A links to B and C; the notes of D and E link to A.
class LinkedCards : public CollectionFixture
{
protected:
    // The order matters, since a link holds the id of its target: B and C must exist before A's
    // text is written, and A before D and E.
    void SetUp() override
    {
        CollectionFixture::SetUp();
        b = addCard({});
        c = addCard({});
        a = cardWithFields(u("apple ") + link(b, "b") + link(c, "c"));
        d = cardWithFields(u("see ") + link(a, "a"));
        e = cardWithFields(link(a, "a again"));
    }

    // Fields are stored as one string split by the character 0x1f, so the note gets the given
    // front and a plain "back". The note is written before its card is added.
    qint64 cardWithFields(const QString& front)
    {
        const qint64 nid = addNote();
        EXPECT_TRUE(db->update(u("notes"), Row{{"flds", front + QChar(0x1f) + u("back")}}, u("id = ?"), {nid}).ok());
        return addCard({.nid = nid});
    }

    // The sheet as the card view's link counter opens it for A.
    std::unique_ptr<CardAtWidgetState> sheetOfA(int startIndex, QStringList extraIds = {})
    {
        // The link ids come from A's view data and extraIds go behind them, so a test can add ids
        // that A's text does not hold. With none added the list is B, C.
        CardService cards(*owner);
        const Result view = cards.getViewCard(a, {});
        EXPECT_TRUE(view.ok());
        const QStringList allId = view.data()->value(u("atCardsList")).toStringList() + extraIds;
        // A failed back-link query would turn into an empty list here and show up as a wrong
        // back-link count.
        auto state = std::make_unique<CardAtWidgetState>(allId, cards.backLinkCards(a).valueOr(RowList()), startIndex,
                                                         CardAtServices{owner.get(), &preferences(), u("en")});
        // Called here so that a test receives a sheet that has already tried to load its start
        // page.
        state->initState();
        return state;
    }

    qint64 a = 0, b = 0, c = 0, d = 0, e = 0;
};

TEST_F(LinkedCards, TabsCountLinksAndBackLinksAndPageThroughTheLinkedCards)
{
    auto sheet = sheetOfA(1, {u("12 OR 1=1"), u("x")});
    // Ids that are not whole numbers are left out.
    EXPECT_EQ(sheet->allId(), (QList<qint64>{b, c}));
    // Four ids went in, B, C and the two odd strings, and the count covers only the two that were
    // kept.
    EXPECT_EQ(sheet->linkCount(), 2);
    EXPECT_EQ(sheet->backLinkCount(), 2);
    QList<qint64> backIds;
    for (const Row& row : sheet->backLinks().rows())
        backIds.append(row.value(u("id")).toLongLong());
    EXPECT_EQ(backIds, (QList<qint64>{d, e}));

    // Opened at the tapped link, with its card loaded and its own controller.
    EXPECT_EQ(sheet->tab(), 0);
    EXPECT_EQ(sheet->index(), 1);
    ASSERT_TRUE(sheet->currentCard());
    EXPECT_EQ(sheet->currentCard()->value(u("id")).toLongLong(), c);
    // Each page has a controller of its own, bound to the card of that page and not to the current
    // one.
    EXPECT_EQ(sheet->controller(0)->id(), b);
    EXPECT_EQ(sheet->controller(1)->id(), c);

    // Without a view the flip only changes the side; a page change shows the question again.
    sheet->onTapShowAnswer();
    EXPECT_TRUE(sheet->answerShown());
    sheet->changePage(0);
    EXPECT_EQ(sheet->currentCard()->value(u("id")).toLongLong(), b);
    EXPECT_FALSE(sheet->answerShown());

    sheet->setTab(1);
    EXPECT_EQ(sheet->tab(), 1);
    sheet->setTab(5);
    // There are only the tabs 0 and 1, so a request for tab 5 is ignored and the last valid tab
    // stays.
    EXPECT_EQ(sheet->tab(), 1);
}

TEST_F(LinkedCards, ALinkedCardThatIsGoneLeavesThePreviousCard)
{
    // Only the card row goes; A's text still links to B, so the sheet keeps a page for it at index
    // 0.
    ASSERT_TRUE(db->deleteRows(u("cards"), u("id = ?"), {b}).ok());
    // Opening at index 1 loads C first, which gives the sheet a previous card to keep when page 0
    // finds none.
    auto sheet = sheetOfA(1);
    sheet->changePage(0);
    EXPECT_EQ(sheet->index(), 0);
    ASSERT_TRUE(sheet->currentCard());
    // The index has moved to 0 while the current card is still C, so the two may disagree.
    // pageLoaded tells whether the card shown belongs to the page.
    EXPECT_EQ(sheet->currentCard()->value(u("id")).toLongLong(), c);
    EXPECT_FALSE(sheet->pageLoaded()) << "the page has no card of its own to turn";
    sheet->onTapShowAnswer();
    EXPECT_FALSE(sheet->answerShown());
    sheet->changePage(1);
    EXPECT_TRUE(sheet->pageLoaded());
}

TEST_F(LinkedCards, APageLinkingTheSameCardAgainStillOpensOnItsQuestion)
{
    // B is added once more behind B and C. Duplicates are kept, so pages 0 and 2 show the same
    // card.
    auto sheet = sheetOfA(0, {QString::number(b)});
    ASSERT_EQ(sheet->allId(), (QList<qint64>{b, c, b}));
    sheet->onTapShowAnswer();
    ASSERT_TRUE(sheet->answerShown());
    // Going from page 0 to page 2 leaves the card id unchanged. The side must therefore be reset
    // by the page change itself; a reset that waited for a new id would leave the answer showing.
    sheet->changePage(2);
    EXPECT_EQ(sheet->index(), 2);
    EXPECT_TRUE(sheet->pageLoaded());
    EXPECT_FALSE(sheet->answerShown());
}

TEST_F(LinkedCards, AStartOutsideTheListLoadsNothingAndANoteWithoutLinksHasNoPages)
{
    auto outside = sheetOfA(7);
    // With two pages, start index 7 is out of range: the index falls back to 0, yet page 0 is not
    // loaded in its place.
    EXPECT_EQ(outside->index(), 0);
    EXPECT_FALSE(outside->currentCard());

    CardAtWidgetState empty({}, {}, 0, CardAtServices{owner.get(), &preferences(), u("en")});
    empty.initState();
    EXPECT_EQ(empty.linkCount(), 0);
    EXPECT_FALSE(empty.currentCard());
    // With no current card there is nothing to read, so the call must return without starting
    // playback.
    empty.playContentVoice();
    EXPECT_FALSE(empty.playing());
}

class LinkedCardSpeech : public LinkedCards, public testing::WithParamInterface<SpeechCase>
{
};

TEST_P(LinkedCardSpeech, TheDecksVoiceForTheSideChoosesTheEngineByItsId)
{
    const SpeechCase& param = GetParam();
    const qint64 deck = addDeck(u("Fruit"));
    const qint64 other = addDeck(u("Other"));
    // Card B is moved to one of the two decks, while the voices below are stored under Fruit's id
    // in either case.
    ASSERT_TRUE(db->update(u("cards"), Row{{"did", param.cardInAnotherDeck ? other : deck}}, u("id = ?"), {b}).ok());
    // The key is built from deck id and side, so deck 7 would use huoShanPerson_7_front and
    // huoShanPerson_7_back. A null voice writes no key at all, which is how the defaults are
    // reached.
    for (const auto& [side, voice] : {std::pair{"front", param.frontVoice}, std::pair{"back", param.backVoice}}) {
        if (voice) {
            ASSERT_TRUE(
                preferences().setString(u("huoShanPerson_%1_%2").arg(deck).arg(QLatin1String(side)), u(voice)).ok());
        }
    }
    CardAtWidgetState sheet({QString::number(b)}, {}, 0,
                            CardAtServices{owner.get(), &preferences(), QString::fromLatin1(param.language)});
    sheet.initState();
    if (param.answerShown) sheet.onTapShowAnswer();

    const CardAtWidgetState::Speech speech = sheet.speechChoice();
    EXPECT_EQ(speech.voice, u(param.voice));
    EXPECT_EQ(speech.engine, param.engine);
}

// Without a stored voice the language decides: "zh" gives BV001_streaming and "en" gives
// BV503_streaming. In backHasNoFrontFallback the front has a voice, but the back is shown and has
// none, so the result is the "zh" default and not the front's voice. The engine follows the id
// finally chosen: en-US-AriaNeural goes to Cloud, the streaming ids go to Http.
INSTANTIATE_TEST_SUITE_P(Table, LinkedCardSpeech,
                         testing::Values(SpeechCase{"chineseDefault", "zh", nullptr, nullptr, false, false,
                                                    "BV001_streaming", SpeechEngine::Http},
                                         SpeechCase{"otherDefault", "en", nullptr, nullptr, false, false,
                                                    "BV503_streaming", SpeechEngine::Http},
                                         SpeechCase{"cloudVoiceFront", "en", "en-US-AriaNeural", nullptr, false, false,
                                                    "en-US-AriaNeural", SpeechEngine::Cloud},
                                         SpeechCase{"streamingBack", "en", "en-US-AriaNeural", "BV700_streaming", true,
                                                    false, "BV700_streaming", SpeechEngine::Http},
                                         SpeechCase{"backHasNoFrontFallback", "zh", "en-US-AriaNeural", nullptr, true,
                                                    false, "BV001_streaming", SpeechEngine::Http},
                                         SpeechCase{"ownDeckNotTheFruitDeck", "en", "en-US-AriaNeural", nullptr, false,
                                                    true, "BV503_streaming", SpeechEngine::Http}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
