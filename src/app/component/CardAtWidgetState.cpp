/*
 * Keeps the state behind a sheet of linked cards: the open page, its card row, the side shown and
 * whether it is being read aloud. initState() has to run after construction, because it makes the
 * page controllers that flipping and reading work through. changePage() then moves m_index and
 * loadNoteData() fetches the row for it, while views follow through changed() and
 * playingChanged(). Reading runs from playContentVoice() through the controller's HTML callback to
 * read(), which takes its voice from speechChoice().
 */
#include "CardAtWidgetState.h"

#include "CardViewController.h"
#include "CardViewState.h"
#include "common/Log.h"
#include "common/StringUtil.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "speech/TTSPlayer.h"
#include "study/CardRowList.h"
#include "study/ReadAloud.h"

namespace {

// Accepts 1 to 18 ASCII digits. Eighteen nines stay below the qint64 limit of about 9.22e18, so
// the conversion cannot overflow. "-5" fails on its sign, and digits of other scripts, which
// isDigit() lets through, fail the 0x7f test.
std::optional<qint64> wholeNumber(const QString& text)
{
    if (text.isEmpty() || text.size() > 18) return std::nullopt;
    for (const QChar c : text) {
        if (!c.isDigit() || c.unicode() > 0x7f) return std::nullopt;
    }
    return text.toLongLong();
}

} // namespace

CardAtWidgetState::CardAtWidgetState(const QStringList& allId, const RowList& backLinkCards, int startIndex,
                                     CardAtServices services, QObject* parent)
    : QObject(parent), m_backLinks(new CardRowList(backLinkCards, this)), m_startIndex(startIndex),
      m_services(std::move(services)), m_player(new TTSPlayer(SpeechServices::shared(), this))
{
    // Pages are numbered after this filter: "5", "x", "9" give page 0 for 5 and page 1 for 9.
    for (const QString& id : allId) {
        if (const auto number = wholeNumber(id)) m_allId.append(*number);
    }
    m_player->onProgress = [this](double progress) {
        if (progress >= 1.0) setPlaying(false);
    };
}

CardAtWidgetState::~CardAtWidgetState() = default;

void CardAtWidgetState::initState()
{
    // One controller per id in the same order, so m_index serves both lists; a second call would
    // append a second set.
    for (qint64 id : m_allId)
        m_controllers.append(new CardViewController(id, this));
    if (m_startIndex >= 0 && m_startIndex < linkCount()) {
        m_index = m_startIndex;
        loadNoteData();
    }
}

int CardAtWidgetState::backLinkCount() const
{
    return m_backLinks->size();
}

void CardAtWidgetState::setTab(int tab)
{
    if (tab == m_tab || tab < 0 || tab > 1) return;
    m_tab = tab;
    Q_EMIT changed();
}

bool CardAtWidgetState::loadNoteData()
{
    if (m_index < 0 || m_index >= linkCount() || !m_services.colRow) return false;
    auto card = m_services.colRow->db().queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"),
                                                 {.whereArgs = {m_allId[m_index]}});
    // m_currentCard is replaced only once a row is there, so after a failure it can belong to
    // another page; pageLoaded() tells the two apart.
    if (!card || !card->has_value()) return false;
    m_currentCard = **card;
    Q_EMIT changed();
    return true;
}

bool CardAtWidgetState::pageLoaded() const
{
    // With ids 5 and 9, moving from 5 to a missing 9 leaves row 5 in place, and 5 != 9 gives
    // false.
    return m_currentCard && m_index >= 0 && m_index < linkCount() &&
           m_currentCard->value(QStringLiteral("id")).toLongLong() == m_allId[m_index];
}

void CardAtWidgetState::changePage(int page)
{
    if (page < 0 || page >= linkCount() || page == m_index) return;
    // The index moves first because loadNoteData() looks up the id at m_index.
    m_index = page;
    // A linked card that is gone leaves the current card as it was; the arrows still move on.
    if (!loadNoteData()) {
        Q_EMIT changed();
        return;
    }
    m_answerShown = false;
    // The page opens on its question, as the button says.
    if (CardViewController* controller = m_controllers.value(page)) controller->showFront();
    // loadNoteData() has already emitted once, with the old side still set; this second signal
    // lets listeners see the reset one.
    Q_EMIT changed();
}

void CardAtWidgetState::onTapShowAnswer()
{
    // value() yields null for an index outside the list, so an empty sheet ends at the next test.
    CardViewController* controller = m_controllers.value(m_index);
    if (!controller || !pageLoaded()) return;
    m_answerShown = !m_answerShown;
    m_answerShown ? controller->flipBack() : controller->flipFront();
    Q_EMIT changed();
}

void CardAtWidgetState::playContentVoice()
{
    if (m_playing) {
        m_player->stop();
        return setPlaying(false);
    }
    CardViewController* controller = m_controllers.value(m_index);
    if (!controller) return;
    // The side is looked at in read(), when the text arrives, not at the moment of the tap.
    controller->getCardHtmlContent(this, [this](const std::optional<QString>& text) {
        if (text) read(*text);
    });
}

void CardAtWidgetState::read(const QString& pageText)
{
    QString text = pageText;
    if (m_answerShown && !m_frontText.isEmpty()) {
        // Only what the back adds.
        const qsizetype at = text.indexOf(m_frontText);
        // A front of "Q" and a back page of "Q<hr>A" leave "<hr>A" to read. When the remembered
        // front does not occur in the page, the whole text is read.
        if (at >= 0) text.remove(at, m_frontText.size());
    } else if (!m_answerShown) {
        m_frontText = text;
    }
    if (text.isEmpty()) return;
    // play() takes only the engine and the voice, so the text has to be set before it.
    m_player->text = StringUtil::removeHtmlTags(text);
    const Speech speech = speechChoice();
    m_player->play(speech.engine, speech.voice);
    setPlaying(true);
}

CardAtWidgetState::Speech CardAtWidgetState::speechChoice() const
{
    std::optional<Json> deck;
    if (m_services.colRow) {
        if (!m_services.colRow->colRowCache()) (void)m_services.colRow->reload();
        if (const auto decks = m_services.colRow->cachedDocument(QStringLiteral("decks"));
            decks && (*decks)->is_object()) {
            const qint64 did = m_currentCard ? m_currentCard->value(QStringLiteral("did")).toLongLong() : 0;
            for (const auto& [key, entry] : (*decks)->items()) {
                // The first deck is the fallback and an id match replaces it: with decks 1 and 7,
                // a card of deck 7 gets 7 and a card of deck 9 gets 1.
                if (!deck) deck = entry;
                if (DeckEntries::idOf(entry) == did) {
                    deck = entry;
                    break;
                }
            }
        }
    }
    const QString voice = ReadAloud::voiceFor(m_services.preferences, deck, m_answerShown, m_services.languageCode);
    return {voice, ReadAloud::engineFor(voice)};
}

void CardAtWidgetState::setPlaying(bool playing)
{
    // Stopping by hand and the progress callback both end here; this test keeps a repeated state
    // from signalling twice.
    if (m_playing == playing) return;
    m_playing = playing;
    Q_EMIT playingChanged(playing);
}
