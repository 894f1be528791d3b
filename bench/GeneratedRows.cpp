/*
 * Fills the notes, cards and revlog tables with pseudo-random rows. writeNotesAndCards makes one
 * note and one card per turn and returns the ids of the studied cards, which writeRevlog then
 * needs, in ascending order, to hang its answers on. The helpers between them draw card states,
 * texts, tags and answers from the one Rng passed in, so adding, dropping or reordering a draw
 * shifts the values drawn after it. The first failed insert ends either function with its error;
 * starting, committing or rolling back the transaction is left to the caller.
 */
#include "GeneratedRows.h"

#include "service/FirstRows.h"

#include <sqlite3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <unordered_map>

namespace {

constexpr qint64 kHourMs = 3600000;
// A card made together with its note gets an id this much above the note's.
constexpr qint64 kCardIdOffset = 34;
// The length of new.delays in the first options group ([1, 10]).
constexpr int kLearningSteps = 2;
// The first separator in flds marks the end of the question, where writeNotesAndCards inserts its
// links.
constexpr char kFieldSeparator = '\x1f';

enum class CardState { New, Learning, Review, Relearning, SuspendedNew, SuspendedReview };
// Paired by index with kStateWeights, so both arrays must keep the same order and length.
constexpr std::array kStates = {CardState::New,        CardState::Learning,     CardState::Review,
                                CardState::Relearning, CardState::SuspendedNew, CardState::SuspendedReview};
// Percentages that must add up to 100, because pickState subtracts them in turn from a roll of 0
// to 99.
constexpr std::array kStateWeights = {30, 6, 50, 4, 4, 6};

// Words are picked by index, so changing the length or order changes the generated text for a
// given seed.
constexpr std::array kWords = {"river",  "memory",   "neuron", "harbour", "verb",     "enzyme", "theorem", "castle",
                               "market", "particle", "treaty", "melody",  "glacier",  "syntax", "kernel",  "sonnet",
                               "vector", "artery",   "empire", "ledger",  "molecule", "canyon", "protein", "chord",
                               "signal", "mandate",  "orbit",  "fossil",  "lantern",  "prism",  "dialect", "axiom"};

// Every fifth note is written in Chinese, whose words are mostly two characters.
constexpr int kChineseNotePercent = 20;
constexpr std::array kChineseWords = {"记忆", "河流", "神经", "港口", "动词", "定理", "城堡", "市场",
                                      "粒子", "条约", "旋律", "冰川", "语法", "内核", "向量", "动脉",
                                      "帝国", "账本", "分子", "峡谷", "蛋白", "和弦", "信号", "轨道",
                                      "化石", "灯笼", "棱镜", "方言", "公理", "复习", "考试", "单词"};

// Owns one prepared insert that is bound and run again for each row. The constructor cannot return
// an error, so it keeps it: check prepareError() before the first bind. Copying is deleted because
// two owners would finalize the same statement.
class Statement
{
public:
    Statement(sqlite3* db, const char* sql) : m_db(db)
    {
        // The message is read at once, since later calls on the same connection replace it.
        if (sqlite3_prepare_v2(db, sql, -1, &m_stmt, nullptr) != SQLITE_OK) m_error = error("prepare");
    }
    // After a failed prepare m_stmt is null, which sqlite3_finalize accepts as a no-op.
    ~Statement() { sqlite3_finalize(m_stmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    const std::optional<Error>& prepareError() const { return m_error; }
    // Indexes start at 1. Returning the statement lets a row's values be chained.
    Statement& bind(int index, qint64 value)
    {
        sqlite3_bind_int64(m_stmt, index, value);
        return *this;
    }
    // The text must outlive the next run().
    Statement& bind(int index, const std::string& text)
    {
        // SQLITE_STATIC makes SQLite keep the pointer instead of copying. An empty string is
        // stored as empty text, not NULL.
        sqlite3_bind_text(m_stmt, index, text.data(), int(text.size()), SQLITE_STATIC);
        return *this;
    }
    Expected<void> run()
    {
        const int rc = sqlite3_step(m_stmt);
        // Reset comes before the result check because SQLite refuses new bindings on a statement
        // that has been stepped but not reset. Bindings outlive the reset, so each row must bind
        // every parameter that changes.
        sqlite3_reset(m_stmt);
        // An insert returns no rows, so success is SQLITE_DONE rather than SQLITE_OK.
        if (rc != SQLITE_DONE) return error("insert");
        return success();
    }

private:
    Error error(const char* step) const
    {
        return Error{sqlite3_extended_errcode(m_db),
                     QStringLiteral("Cannot %1 a generated row: %2").arg(step, sqlite3_errmsg(m_db))};
    }

    sqlite3* m_db;
    sqlite3_stmt* m_stmt = nullptr;
    std::optional<Error> m_error;
};

// The scheduling columns of one card. The all-zero default is a complete new card, and reps == 0
// is how writeNotesAndCards tells that a card was never studied.
struct CardFields
{
    qint64 type = 0, queue = 0, due = 0, ivl = 0, factor = 0, reps = 0, lapses = 0, left = 0, odue = 0;
};

// Mostly short intervals, a tail up to a year.
qint64 skewedInterval(Rng& rng)
{
    // unit() is below 1, so the result runs from 1 to 364. The power pulls it down: 0.5 gives
    // 0.177 * 364 = 64.3, hence 65 days, not 183.
    return 1 + qint64(std::pow(rng.unit(), 2.5) * 364);
}

CardFields reviewFields(Rng& rng, const Timeline& time)
{
    CardFields card;
    card.type = card.queue = 2;
    card.ivl = skewedInterval(rng);
    // A day number from 30 days overdue to a full interval ahead. The min keeps it from going
    // negative in a young collection: with today 10 and ivl 5 it lies in 0 to 15.
    card.due = time.today + rng.between(-std::min(30, time.today), card.ivl);
    // The draw spans 1300 to 3000; the max holds the floor if its lower bound is ever widened.
    card.factor = std::max<qint64>(1300, 2500 + rng.between(-1200, 500));
    card.reps = rng.between(2, 40);
    card.lapses = rng.percent() < 70 ? 0 : rng.between(1, 8);
    // Multiplying by 1001 writes the same step count into the thousands and the units: 2 steps
    // become 2002.
    card.left = kLearningSteps * 1001;
    return card;
}

CardFields cardFields(CardState state, Rng& rng, const Timeline& time)
{
    CardFields card;
    switch (state) {
    case CardState::New:
    case CardState::SuspendedNew:
        break;
    case CardState::Learning:
        card.type = card.queue = 1;
        // Learning cards are due at a time in seconds, not on a day number like review cards;
        // about half are already due.
        card.due = time.nowSeconds() + rng.between(-1800, 1800);
        card.reps = rng.between(1, 2);
        card.left = rng.between(1, kLearningSteps) * 1001;
        break;
    case CardState::Review:
    case CardState::SuspendedReview:
        card = reviewFields(rng, time);
        break;
    case CardState::Relearning:
        // A lapsed review card: queue 1 with the review type, its old due day kept in odue.
        card = reviewFields(rng, time);
        card.queue = 1;
        // Must precede the next line, which replaces the day number with a time in seconds.
        card.odue = card.due;
        card.due = time.nowSeconds() + rng.between(-600, 600);
        card.ivl = 1;
        card.factor = rng.between(1300, 2300);
        card.lapses = rng.between(1, 9);
        break;
    }
    // Only the queue changes, so a suspended card keeps type 0 or 2 and its other fields.
    if (state == CardState::SuspendedNew || state == CardState::SuspendedReview) card.queue = -1;
    return card;
}

// `index` counts the subject cards only. The forced first states use no random number.
CardState pickState(Rng& rng, qint64 index)
{
    // The first cards take every state once, so even a small collection has them all.
    if (index < qint64(kStates.size())) return kStates[index];
    qint64 roll = rng.below(100);
    for (size_t i = 0; i < kStates.size(); ++i) {
        // Walks the weights: a roll of 40 drops to 10 after New and to 4 after Learning, which is
        // below 50, so Review.
        if (roll < kStateWeights[i]) return kStates[i];
        roll -= kStateWeights[i];
    }
    // Reached only if the weights add up to less than 100.
    return CardState::Review;
}

void countState(CardState state, StateCounts& counts)
{
    switch (state) {
    case CardState::New:
        ++counts.fresh;
        break;
    case CardState::Learning:
        ++counts.learning;
        break;
    case CardState::Review:
        ++counts.review;
        break;
    case CardState::Relearning:
        ++counts.relearning;
        break;
    case CardState::SuspendedNew:
    case CardState::SuspendedReview:
        ++counts.suspended;
        break;
    }
}

void appendWords(std::string& out, Rng& rng, qint64 count, bool chinese)
{
    for (qint64 i = 0; i < count; ++i) {
        if (chinese) {
            out += kChineseWords[rng.below(qint64(kChineseWords.size()))];
            continue;
        }
        // Only between words, so callers add any space around the run themselves.
        if (i > 0) out += ' ';
        out += kWords[rng.below(qint64(kWords.size()))];
    }
}

// The question is kept apart because it also fills sfld, which stays free of the links and
// pictures added later to flds.
struct NoteText
{
    std::string question;
    std::string flds; // question and answer, joined by the field separator
};

// The number makes each question distinct even when the random words repeat. The answer is one
// bold word followed by 4 to 30 plain ones.
NoteText noteText(Rng& rng, const std::string& deckName, qint64 number)
{
    NoteText text;
    const bool chinese = rng.percent() < kChineseNotePercent;
    text.question = deckName + " #" + std::to_string(number) + ": ";
    appendWords(text.question, rng, rng.between(2, 6), chinese);
    text.question += chinese ? "？" : "?";
    text.flds = text.question + kFieldSeparator + "<b>";
    appendWords(text.flds, rng, 1, chinese);
    text.flds += "</b> ";
    appendWords(text.flds, rng, rng.between(4, 30), chinese);
    return text;
}

std::string pickTags(Rng& rng, StateCounts& counts)
{
    // One roll against rising limits: 3% "marked", 3% "vocab::marked", 19% "vocab", 7%
    // "exam::hard" and 68% untagged. Both marked forms count as marked.
    const int roll = rng.percent();
    if (roll < 6) ++counts.marked;
    if (roll < 3) return "marked";
    if (roll < 6) return "vocab::marked";
    if (roll < 25) return "vocab";
    if (roll < 32) return "exam::hard";
    return {};
}

struct RevlogAnswer
{
    qint64 type = 1, ease = 3, ivl = 0, lastIvl = 0, factor = 0;
};

// Mostly reviews answered "good"; lastIvl is in seconds, as the answer bar showed it.
RevlogAnswer revlogAnswer(Rng& rng)
{
    RevlogAnswer answer;
    // `roll` picks the kind of answer (20% type 0, 72% type 1, 8% type 2) and `pressed` the button
    // within it.
    const int roll = rng.percent();
    const int pressed = rng.percent();
    if (roll < 20) {
        answer.type = 0;
        answer.ease = pressed < 15 ? 1 : pressed < 85 ? 3 : 4;
        answer.ivl = answer.ease == 4 ? 4 : 0;
        answer.lastIvl = 4 * 86400;
        answer.factor = answer.ease == 4 ? 2500 : 0;
    } else if (roll < 92) {
        answer.ease = pressed < 8 ? 1 : pressed < 20 ? 2 : pressed < 85 ? 3 : 4;
        answer.ivl = skewedInterval(rng);
        // An interval of 10 days gives 13 days, or 1123200 seconds.
        answer.lastIvl = qint64(double(answer.ivl) * 1.3 * 86400);
        answer.factor = rng.between(1300, 3000);
    } else {
        answer.type = 2;
        answer.ease = pressed < 50 ? 1 : 3;
        answer.ivl = 1;
        answer.lastIvl = 86400;
        answer.factor = rng.between(1300, 2300);
    }
    return answer;
}

// Zero-padded to five digits: 7 gives media_00007.jpg. The caller's rounded-up ranges use each
// number once: 2 pictures over 4 notes put 0 in the first note and 1 in the third.
std::string mediaReference(qint64 k)
{
    char name[32];
    std::snprintf(name, sizeof name, "media_%05lld.jpg", static_cast<long long>(k));
    return std::string("<img src=\"") + name + "\">";
}

} // namespace

// `cards` must be positive, as it is a divisor, and the subjects need a positive total weight
// unless every card goes to the big deck. `counts` is added to, not reset.
Expected<std::vector<qint64>> writeNotesAndCards(sqlite3* db, Rng& rng, const Timeline& time, const DeckPlan& decks,
                                                 int cards, int bigDeckCards, StateCounts& counts, int mediaRefs)
{
    Statement note(db, "INSERT INTO notes (id, guid, mid, mod, usn, tags, flds, sfld, csum, flags, data) "
                       "VALUES (?, ?, ?, ?, 0, ?, ?, ?, 0, 0, '')");
    Statement card(db, "INSERT INTO cards (id, nid, did, ord, mod, usn, type, queue, due, ivl, factor, reps, lapses, "
                       "left, odue, odid, flags, data) VALUES (?, ?, ?, 0, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, ?, ?)");
    // Both are checked before any row is written.
    for (const Statement* statement : {&note, &card})
        if (statement->prepareError()) return *statement->prepareError();

    // Running totals for the weighted pick: weights 5, 3, 2 become 5, 8, 10, and a draw of 5 finds
    // 8, the second deck.
    std::vector<qint64> cumulative;
    qint64 totalWeight = 0;
    for (const GeneratedDeck& deck : decks.subjects)
        cumulative.push_back(totalWeight += deck.weight);

    // Notes are made all through the history, up to an hour ago (the guide notes are made now).
    const qint64 slot = (time.nowMs - kHourMs - time.historyStartMs) / cards;
    // One custom-order pass, yesterday, numbering its cards from that time on.
    const qint64 sortBase = time.nowMs - kDayMs;
    qint64 sortPosition = 0;
    // Advances only for subject cards, so big-deck cards in between do not use up the forced
    // states.
    qint64 subjectIndex = 0;
    std::vector<qint64> studied;
    studied.reserve(size_t(cards));
    std::vector<qint64> made;
    made.reserve(size_t(cards));
    std::unordered_map<qint64, std::vector<qint64>> cardsByDeck;

    // A card goes to the big deck when the scaled quotient steps up: with 10 cards, 3 of them big,
    // that is at i = 3, 6 and 9.
    for (qint64 i = 0; i < cards; ++i) {
        // Bench::Big's notes are spread evenly among the others.
        const bool big = (i + 1) * bigDeckCards / cards != i * bigDeckCards / cards;
        const GeneratedDeck* deck = &decks.big;
        CardFields fields;
        if (big) {
            fields = reviewFields(rng, time);
            // Replaces the drawn due day, so the whole big deck is due today.
            fields.due = time.today;
            ++counts.review;
        } else {
            const auto at = std::upper_bound(cumulative.begin(), cumulative.end(), rng.below(totalWeight));
            deck = &decks.subjects[size_t(at - cumulative.begin())];
            const CardState state = pickState(rng, subjectIndex++);
            fields = cardFields(state, rng, time);
            countState(state, counts);
        }

        // The jitter stays below one slot, so ids are distinct and ascending as long as a slot is
        // at least 1 ms. writeRevlog relies on that order.
        const qint64 noteId = time.historyStartMs + i * slot + rng.below(slot);
        const qint64 cardId = noteId + kCardIdOffset;
        const qint64 noteSeconds = noteId / 1000;
        NoteText text = noteText(rng, deck->shortName, i + 1);
        // About one note in a hundred links to one to three earlier cards, mostly of its own deck.
        std::vector<qint64>& deckCards = cardsByDeck[deck->id];
        // The first note has nothing to link to, and an empty pool could not be indexed.
        if (rng.percent() < 1 && !made.empty()) {
            const qint64 linkCount = rng.between(1, 3);
            std::string spans;
            for (qint64 k = 0; k < linkCount; ++k) {
                const std::vector<qint64>& pool = !deckCards.empty() && rng.percent() < 80 ? deckCards : made;
                const qint64 target = pool[size_t(rng.below(qint64(pool.size())))];
                spans += "<span class=\"qz-card\" data-card-id=\"" + std::to_string(target) + "\">@card " +
                         std::to_string(target) + "</span>";
            }
            // Lands at the end of the question field, before the separator.
            text.flds.insert(text.flds.find(kFieldSeparator), spans);
            ++counts.linkingNotes;
            counts.links += linkCount;
        }
        // Drawn from no random numbers, so the other rows stay those of the same options without it.
        for (qint64 k = (i * mediaRefs + cards - 1) / cards; k < ((i + 1) * mediaRefs + cards - 1) / cards; ++k)
            text.flds += mediaReference(k);
        // `guid` and `tags` are named variables because the statement holds pointers to their text
        // until note.run() returns.
        const std::string guid = FirstRows::newGuid().toStdString();
        const std::string tags = pickTags(rng, counts);

        note.bind(1, noteId).bind(2, guid).bind(3, FirstRows::kGuideNoteTypeId).bind(4, noteSeconds);
        note.bind(5, tags).bind(6, text.flds).bind(7, text.question);
        if (auto inserted = note.run(); !inserted) return inserted.error();

        const qint64 flags = rng.percent() < 8 ? rng.between(1, 4) : 0;
        counts.flagged += flags > 0;
        // Compact JSON, as the custom-order pass writes it.
        const std::string data =
            rng.percent() < 10 ? "{\"sort_id\":" + std::to_string(sortBase + sortPosition++) + "}" : std::string();
        counts.customOrder += !data.empty();
        // An unstudied card was last changed at creation, a studied one at some moment between
        // then and now.
        const qint64 cardSeconds = fields.reps == 0 ? noteSeconds : rng.between(noteSeconds, time.nowSeconds());
        card.bind(1, cardId).bind(2, noteId).bind(3, deck->id).bind(4, cardSeconds);
        card.bind(5, fields.type).bind(6, fields.queue).bind(7, fields.due).bind(8, fields.ivl);
        card.bind(9, fields.factor).bind(10, fields.reps).bind(11, fields.lapses).bind(12, fields.left);
        card.bind(13, fields.odue).bind(14, flags).bind(15, data);
        if (auto inserted = card.run(); !inserted) return inserted.error();
        if (fields.reps > 0) studied.push_back(cardId);
        made.push_back(cardId);
        // Added only after the links are drawn, so a card cannot link to itself.
        deckCards.push_back(cardId);
    }
    return studied;
}

Expected<void> writeRevlog(sqlite3* db, Rng& rng, const Timeline& time, const std::vector<qint64>& studied,
                           qint64 count)
{
    // Tested first, so asking for no log is not an error even without studied cards.
    if (count == 0) return success();
    if (studied.empty()) return Error{1, QStringLiteral("No studied card to hold the review log")};
    Statement revlog(db, "INSERT INTO revlog (id, cid, usn, ease, ivl, lastIvl, factor, time, type) "
                         "VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?)");
    if (revlog.prepareError()) return *revlog.prepareError();

    // Ascending ids from the first studied card's creation on, one slot each, so they are distinct
    // and append to the table.
    const qint64 start = studied.front() + 1;
    // At least 1, so ids stay distinct even when there are more rows than milliseconds.
    const qint64 slot = std::max<qint64>(1, (time.nowMs - start) / count);
    // How many studied cards are older than the current id. It starts at 1 because every id is
    // above the first card's, and only grows because ids ascend.
    size_t existing = 1;
    for (qint64 i = 0; i < count; ++i) {
        const qint64 id = start + i * slot + rng.below(slot);
        while (existing < studied.size() && studied[existing] < id)
            ++existing;
        // With studied cards 100, 500, 900 and id 600, `existing` is 2 and the pick is 100 or 500.
        const qint64 cid = studied[size_t(rng.below(qint64(existing)))];

        const RevlogAnswer answer = revlogAnswer(rng);
        // From 2 to 59, leaning towards short answers: 0.5 gives 2 + 14 = 16.
        const qint64 seconds = 2 + qint64(std::pow(rng.unit(), 2) * 58);
        revlog.bind(1, id).bind(2, cid).bind(3, answer.ease).bind(4, answer.ivl).bind(5, answer.lastIvl);
        revlog.bind(6, answer.factor).bind(7, seconds).bind(8, answer.type);
        if (auto inserted = revlog.run(); !inserted) return inserted.error();
    }
    return success();
}
