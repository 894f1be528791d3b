/*
 * Runs one study session over the day's three card lists: it picks a card, stores the answer, and
 * can undo the last one. An answer goes from the bar's choice through Scheduler::apply into one
 * transaction that covers the card row, the review log and the deck counters; only after it
 * succeeds do the lists, the undo slot and the shown card change. Every shown card passes through
 * show, which remembers its list position and unlocks answering. Alongside, a count of mastered
 * cards is kept in memory and written to the preferences at intervals, at the end and on
 * destruction.
 */
#include "StudySession.h"

#include "CardActions.h"
#include "GraspSnapshot.h"
#include "common/Log.h"
#include "common/StoredValues.h"
#include "common/TimeUtil.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/Preferences.h"
#include "service/TodayStudyPlan.h"

namespace {

const QString kFinished = QStringLiteral(QT_TRANSLATE_NOOP("Morvane", "今日任务已经完成"));
const QString kNothingToUndo = QStringLiteral(QT_TRANSLATE_NOOP("Morvane", "没有可执行的操作"));

qint64 idOf(const Row& row)
{
    return row.value(QStringLiteral("id")).toLongLong();
}

// A missing or null column reads as 0, which is also a real queue number: a row without a queue
// would be taken for a new card.
qint64 colOf(const Row& row, const char* column)
{
    return row.value(QString::fromLatin1(column)).toLongLong();
}

// Whether a value read from the row and a value about to be written store the same thing: the same type
// and value, or two whole numbers of the same value. Anything else counts as a change and is written.
bool sameStored(const QVariant& stored, const QVariant& written)
{
    // Integer widths are treated alike because SQLite stores them alike, so an Int 5 equals a
    // LongLong 5. A double 5.0 against an integer 5 still counts as a change.
    auto whole = [](const QVariant& v) {
        switch (v.typeId()) {
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            return true;
        default:
            return false;
        }
    };
    if (whole(stored) && whole(written)) return stored.toLongLong() == written.toLongLong();
    return stored.typeId() == written.typeId() && stored == written;
}

// The columns of `card` whose values differ from the stored row, without the id. Assigning a column
// makes SQLite rewrite the index entries over it even when the value stays, a page of the log each.
Row changedColumns(const Row& stored, const Row& card)
{
    Row values;
    for (auto it = card.cbegin(); it != card.cend(); ++it) {
        if (it.key() == QLatin1String("id")) continue;
        const auto old = stored.constFind(it.key());
        // A column the stored row lacks counts as changed. A column that is only in the stored row
        // is not noticed, so it keeps its value in the database.
        if (old == stored.cend() || !sameStored(*old, *it)) values.insert(it.key(), *it);
    }
    return values;
}

// A failed count is only logged, since the snapshot is a by-product and must not stop an answer
// that is already stored.
std::optional<GraspSnapshot::Counts> countedSnapshot(DbService& db)
{
    auto counted = GraspSnapshot::count(db);
    if (!counted) {
        qCWarning(lcDb) << "mastery snapshot not counted:" << counted.error().message;
        return std::nullopt;
    }
    return *counted;
}

} // namespace

// These actions leave the session's state alone; flashActionsAction passes them on as a signal for
// the view to carry out.
bool StudySession::isViewAction(int action)
{
    switch (StudyAction(action)) {
    case StudyAction::EditCard:
    case StudyAction::ReadAloud:
    case StudyAction::ScrollUp:
    case StudyAction::ScrollDown:
    case StudyAction::MemoryAid:
    case StudyAction::RandomCloze:
        return true;
    default:
        return false;
    }
}

StudySession::StudySession(DecksModel model, Dependencies deps, QObject* parent)
    : QObject(parent), m_model(std::move(model)), m_deps(std::move(deps)), m_cards(m_deps.db, m_deps.clock)
{
    // Without a random source the draw is always 0. Both random choices test for 1, so new cards
    // then come before reviews.
    if (!m_deps.random) m_deps.random = [](int) { return 0; };
    // The studied deck's group serves every card of the session, sub-deck cards included.
    Json group = Json::object();
    if (auto dconf = m_deps.owner.cachedDocument(QStringLiteral("dconf")); dconf)
        group = TodayStudyPlan::optionsGroupFor(m_model.deckMap, **dconf);
    m_options = SchedulerOptions::fromGroup(group);
    // Read once and kept for the whole session: scheduling and counters stay on the starting day
    // even if midnight passes. A failed read gives day 0.
    m_today = m_deps.owner.ensureDayOfCycle().valueOr(0);
}

qint64 StudySession::nowMs() const
{
    return m_deps.clock ? m_deps.clock->nowMilliseconds() : TimeUtil::nowMilliseconds();
}

qint64 StudySession::nowSecond() const
{
    return nowMs() / 1000;
}

int StudySession::newSpread() const
{
    auto conf = m_deps.owner.cachedDocument(QStringLiteral("conf"));
    // A missing document, key or whole number all end as 0, the setting under which new cards and
    // reviews are chosen at random.
    if (!conf) return 0;
    const auto it = (*conf)->find("newSpread");
    return it != (*conf)->end() && it->is_number_integer() ? it->get<int>() : 0;
}

AnswerBarModel StudySession::answerBar() const
{
    return AnswerBarModel(m_current, m_options, m_today);
}

// Returns a reference into m_model, so callers change the session's own lists through it.
RowList& StudySession::list(ListKind kind)
{
    switch (kind) {
    case ListKind::New:
        return m_model.todayNwCardList;
    case ListKind::Learning:
        return m_model.todayLearningList;
    case ListKind::Review:
        return m_model.todayRevCardList;
    }
    return m_model.todayNwCardList;
}

void StudySession::removeEverywhere(qint64 id)
{
    for (ListKind kind : {ListKind::New, ListKind::Learning, ListKind::Review})
        list(kind).removeIf([id](const Row& r) { return idOf(r) == id; });
}

void StudySession::removeShown(qint64 id)
{
    if (m_shownFrom) {
        RowList& from = list(m_shownFrom->kind);
        const qsizetype index = m_shownFrom->index;
        // The position is cleared whether or not it fits, because it is valid only until the lists
        // next change. The id is compared before removal; if another card has moved to that index,
        // the full search below takes over.
        m_shownFrom.reset();
        if (index < from.size() && idOf(from.at(index)) == id) {
            from.removeAt(index); // the front of a list goes without moving the rest
            return;
        }
    }
    removeEverywhere(id);
}

std::optional<StudySession::ListPosition> StudySession::putBack(const Row& row)
{
    // Old copies go first, so that a card whose queue has changed does not end up in two lists.
    removeEverywhere(idOf(row));
    const qint64 queue = colOf(row, "queue");
    std::optional<ListKind> kind;
    if (queue == 0)
        kind = ListKind::New;
    else if (queue == 1 || queue == 3)
        kind = ListKind::Learning;
    else if (queue == 2)
        kind = ListKind::Review;
    // Any other queue, such as a suspended card's, belongs to none of the day's lists. The card is
    // then shown without a list position.
    if (!kind) return std::nullopt;
    list(*kind).prepend(row);
    return ListPosition{*kind, 0};
}

// State is set before the signal, so a listener already sees the new card with its answer hidden.
// Clearing m_answering here is what allows the next answer.
void StudySession::show(const Row& card, std::optional<ListPosition> from)
{
    m_shownFrom = from;
    m_current = card;
    m_showAnswer = false;
    m_answering = false;
    m_cardShownAt = nowSecond();
    Q_EMIT cardShown(m_current);
}

StudySession::~StudySession()
{
    // Saves a count that the time gap in recordSnapshot held back. The database and preferences
    // must therefore outlive the session.
    writeSnapshot();
}

void StudySession::finish()
{
    // Set before the signals, and read by recordSnapshot afterwards, so that the last answer's
    // count is written without waiting for the gap.
    m_finished = true;
    m_current.clear();
    Q_EMIT message(kFinished);
    Q_EMIT finished();
}

void StudySession::start()
{
    const int spread = newSpread();
    // A spread of 1 puts reviews first, 0 draws between the two, and any other value puts new
    // cards first. Learning cards come last here, whether due or not.
    bool reviewFirst = spread == 1 || (spread == 0 && m_deps.random(2) == 1);
    const QList<ListKind> order = reviewFirst ? QList<ListKind>{ListKind::Review, ListKind::New, ListKind::Learning}
                                              : QList<ListKind>{ListKind::New, ListKind::Review, ListKind::Learning};
    for (ListKind kind : order) {
        if (!list(kind).isEmpty()) {
            show(list(kind).first(), ListPosition{kind, 0});
            return;
        }
    }
    finish();
}

void StudySession::showNextCard()
{
    m_cardShownAt = nowSecond();
    RowList& learning = m_model.todayLearningList;
    RowList& fresh = m_model.todayNwCardList;
    RowList& reviews = m_model.todayRevCardList;
    if (learning.isEmpty() && fresh.isEmpty() && reviews.isEmpty()) {
        finish();
        return;
    }
    const qint64 now = nowSecond();
    qsizetype due = -1;
    // The loop runs on after a hit. With dues 100, 300, 200 and now at 250, indexes 0 and 2 are
    // due and index 2 is shown. A due time equal to now is not yet due.
    for (qsizetype i = 0; i < learning.size(); ++i) {
        if (colOf(learning.at(i), "due") < now) due = i; // the last due card in list order
    }
    if (due >= 0) {
        show(learning.at(due), ListPosition{ListKind::Learning, due});
        return;
    }
    auto showFirst = [this](ListKind kind) { show(list(kind).first(), ListPosition{kind, 0}); };
    // With only one of the two lists filled there is nothing to draw. Learning cards that are not
    // yet due appear only when both are empty, so the session does not stall waiting for them.
    if (fresh.isEmpty() || reviews.isEmpty()) {
        showFirst(!fresh.isEmpty() ? ListKind::New : (!reviews.isEmpty() ? ListKind::Review : ListKind::Learning));
        return;
    }
    const int spread = newSpread();
    bool review = spread == 1;
    // Drawn anew for every card, so new cards and reviews mix; the fixed settings 1 and 2 skip the
    // draw.
    if (spread != 1 && spread != 2) review = m_deps.random(100) % 2 == 1;
    showFirst(review ? ListKind::Review : ListKind::New);
}

void StudySession::setCurrentFlags(int flags)
{
    // Keeps the shown copy in step, since updateCardInfo computes the next row from m_current and
    // not from the database.
    if (!m_current.isEmpty()) m_current.insert(QStringLiteral("flags"), flags);
}

void StudySession::onTapShowAnswer()
{
    if (!hasCard()) return;
    m_showAnswer = !m_showAnswer;
    Q_EMIT showAnswerChanged(m_showAnswer);
}

void StudySession::flashActionsAction(int action)
{
    if (!hasCard()) return;
    switch (StudyAction(action)) {
    case StudyAction::FlipCard:
        onTapShowAnswer();
        break;
    case StudyAction::AnswerAgain:
    case StudyAction::AnswerHard:
    case StudyAction::AnswerGood:
    case StudyAction::AnswerEasy:
        // Turns the action into an answer number counted from AnswerAgain, which gives 1. While
        // the answer is hidden the key does nothing.
        if (m_showAnswer) answerByNumber(action - int(StudyAction::AnswerAgain) + 1);
        break;
    case StudyAction::SuspendOrResume:
        if (queueOf(m_current) != CardQueue::Suspended) pauseCurrentCards();
        break;
    case StudyAction::Undo:
        cancelLastAction();
        break;
    case StudyAction::DeleteCard:
        deleteCards();
        break;
    case StudyAction::ResetToNew:
        resetCurrentCard();
        break;
    default:
        if (isViewAction(action)) Q_EMIT viewActionRequested(action);
        break;
    }
}

bool StudySession::answerByNumber(int number)
{
    // The second test stops an answer sent while one is being stored. A number the bar has no
    // button for is refused below.
    if (!m_showAnswer || m_answering) return false;
    const AnswerBarModel bar = answerBar();
    const auto choice = bar.byNumber(number);
    if (!choice) return false;
    return updateCardInfo(choice->seconds, choice->answer, bar.rightmostInterval());
}

// Adds delta to a [day, count] pair in every deck that subtreeKeys finds for the studied one. On
// day 120, adding 1 turns [120, 4] into [120, 5], and an old [119, 9] into [120, 1]. Callers run
// it inside their transaction, so an error returned here undoes their other writes too.
Expected<void> StudySession::bumpCounter(AnswerEffect::Counter counter, int delta)
{
    if (counter == AnswerEffect::Counter::None) return success();
    const char* key = counter == AnswerEffect::Counter::NewToday ? "newToday" : "revToday";
    const std::string studied = DeckEntries::nameOf(m_model.deckMap).toStdString();
    const qint64 today = m_today;
    const qint64 now = nowSecond();
    auto done = m_deps.owner.changeDeckEntries([&](const Json& decks) {
        std::vector<ColRowOwner::DeckEntryChange> changes;
        for (const std::string& id : m_deps.owner.subtreeKeys(decks, studied)) {
            const Json pair = decks.at(id).value(key, Json());
            const bool current = DeckEntries::isCounter(pair) && pair[0].get<qint64>() == today;
            if (delta < 0 && !current) continue; // an undo after the day turned has nothing of today's to take back
            const qint64 count = current ? pair[1].get<qint64>() + delta : delta;
            changes.push_back({id, key, Json::array({today, count})});
            // Each changed counter also stamps its deck entry with the current second.
            changes.push_back({id, "mod", now});
        }
        return changes;
    });
    if (!done) return done.error();
    return success();
}

bool StudySession::updateCardInfo(qint64 seconds, const QString& label, qint64 rightmostInterval)
{
    if (!hasCard() || !m_showAnswer || m_answering || Answer::easeOf(label) == 0) return false;
    m_answering = true;
    if (m_deps.preferences) (void)m_deps.preferences->setBool(QStringLiteral("syncStates"), true);

    const qint64 now = nowSecond();
    const AnswerEffect effect = Scheduler::apply(m_current, label, seconds, m_options, now, m_today);
    const qint64 cardId = idOf(effect.card);
    UndoSlot slot;
    slot.counter = effect.counter;
    auto written = m_deps.db.transaction([&](Transaction& tx) -> Expected<void> {
        // Read again inside the transaction because the undo must restore what the database holds,
        // which can differ from the shown copy. A card deleted meanwhile ends the answer with an
        // error.
        auto stored = tx->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {cardId}});
        if (!stored) return stored.error();
        if (!stored->has_value()) return Error{1, QStringLiteral("卡片不存在")};
        slot.before = **stored;
        const Row values = changedColumns(slot.before, effect.card);
        if (!values.isEmpty()) {
            auto updated = tx->update(QStringLiteral("cards"), values, QStringLiteral("id = ?"), {cardId});
            if (!updated) return updated.error();
        }
        // Probed in the same transaction as the insert, after the card update and before the log
        // row that needs the id.
        auto freeId = freeRevlogId(tx);
        if (!freeId) return freeId.error();
        const qint64 revlogId = *freeId;
        // lastIvl takes the interval of the bar's rightmost button, not the card's former one.
        // time is in whole seconds and is held at 0 if the clock was set back while the card was
        // shown.
        Row revlog{{QStringLiteral("id"), revlogId},
                   {QStringLiteral("cid"), cardId},
                   {QStringLiteral("usn"), 0},
                   {QStringLiteral("ease"), effect.ease},
                   {QStringLiteral("ivl"), effect.card.value(QStringLiteral("ivl"))},
                   {QStringLiteral("lastIvl"), rightmostInterval},
                   {QStringLiteral("factor"), effect.card.value(QStringLiteral("factor"))},
                   {QStringLiteral("time"), std::max<qint64>(0, now - m_cardShownAt)},
                   {QStringLiteral("type"), effect.revlogType}};
        if (auto inserted = tx->insert(QStringLiteral("revlog"), revlog); !inserted) return inserted.error();
        slot.revlogId = revlogId;
        // Comes last, so a failing counter also rolls back the card and the log row.
        return bumpCounter(effect.counter, 1);
    });
    if (!written) {
        // Nothing was stored: the card stays with its answer shown, to be answered again.
        qCWarning(lcDb) << "answer not saved:" << written.error().message;
        (void)m_deps.owner.reload();
        m_answering = false;
        Q_EMIT message(QStringLiteral("保存失败"));
        return false;
    }
    // Replaced only after the commit: a failed answer leaves the previous undo usable. There is
    // one slot, so only the latest answer can be taken back.
    m_undo = slot;
    m_lastRevlogId = slot.revlogId;
    // Removal comes before the append, because the remembered index belongs to the old list and a
    // full search would also take out the fresh copy. The append must precede showNextCard, or a
    // card that is still being learned could be missed and the session end early.
    removeShown(cardId);
    if (effect.joins == AnswerEffect::List::Learning) m_model.todayLearningList.append(effect.card);
    m_current = effect.card;
    m_undo->after = effect.card;
    Q_EMIT answered(label);
    showNextCard();
    // Called after showNextCard so that m_finished is already known; the values come from the
    // local effect because m_current is now another card.
    recordSnapshot(m_undo->before, effect.card);
    return true;
}

Expected<qint64> StudySession::freeRevlogId(Transaction& tx)
{
    // A review-log id is the answer time; a taken millisecond moves on to the next free one. Answers
    // quicker than the clock's step start after this session's last id instead of probing each taken one.
    qint64 revlogId = std::max(nowMs(), m_lastRevlogId + 1);
    // If the clock reads 5000 and the last id was 5000, probing starts at 5001; if 5001 is taken
    // too, the result is 5002.
    for (;;) {
        auto taken = tx->rawQuery(QStringLiteral("SELECT 1 FROM revlog WHERE id = ?"), {revlogId});
        if (!taken) return taken.error();
        if (taken->isEmpty()) return revlogId;
        ++revlogId;
    }
}

void StudySession::recordSnapshot(const Row& before, const Row& after)
{
    if (!m_deps.preferences || m_deps.todayDateString.isEmpty()) return;
    if (m_grasp) {
        // Shifts the running count by 1, 0 or -1 instead of counting the whole collection after
        // each answer.
        m_grasp->grasp += int(GraspSnapshot::isGrasp(after)) - int(GraspSnapshot::isGrasp(before));
    } else {
        // The first count of the session already holds the change just written.
        m_grasp = countedSnapshot(m_deps.db);
        if (!m_grasp) return;
    }
    if (m_grasp == m_graspSaved) return;
    // The new count stays in m_grasp when the write is put off, so a later call or the destructor
    // still saves it.
    if (!m_finished && m_graspSavedAt && nowMs() - *m_graspSavedAt < kSnapshotWriteGapMs) return;
    writeSnapshot();
}

void StudySession::writeSnapshot()
{
    if (!m_deps.preferences || m_deps.todayDateString.isEmpty()) return;
    // A reset or delete dropped the counts after a write: what was written is no longer the day's state.
    if (!m_grasp && m_graspSaved) {
        m_grasp = countedSnapshot(m_deps.db);
        if (!m_grasp) return;
    }
    if (!m_grasp || m_grasp == m_graspSaved) return;
    if (auto saved = GraspSnapshot::save(*m_deps.preferences, m_deps.todayDateString, *m_grasp); !saved) {
        qCWarning(lcDb) << "mastery snapshot not saved:" << saved.error().message;
        return;
    }
    // Updated only after a successful save; after a failure the counts still differ and the next
    // call tries again.
    m_graspSaved = m_grasp;
    m_graspSavedAt = nowMs();
}

void StudySession::cancelLastAction()
{
    if (!m_undo) {
        Q_EMIT message(kNothingToUndo);
        return;
    }
    // Copied because the slot is cleared below while its rows are still needed for the lists and
    // the snapshot.
    const UndoSlot slot = *m_undo;
    const qint64 cardId = idOf(slot.before);
    auto undone = m_deps.db.transaction([&](Transaction& tx) -> Expected<void> {
        // Writes back the whole row, not just the columns the answer changed, so other edits made
        // to the card since then are reverted too.
        Row values = slot.before;
        values.remove(QStringLiteral("id"));
        if (auto updated = tx->update(QStringLiteral("cards"), values, QStringLiteral("id = ?"), {cardId}); !updated)
            return updated.error();
        if (auto removed = tx->deleteRows(QStringLiteral("revlog"), QStringLiteral("id = ?"), {slot.revlogId});
            !removed)
            return removed.error();
        // Gives back the count only where the pair still carries this session's day.
        return bumpCounter(slot.counter, -1);
    });
    if (!undone) {
        qCWarning(lcDb) << "undo failed:" << undone.error().message;
        (void)m_deps.owner.reload();
        Q_EMIT message(kNothingToUndo);
        return;
    }
    // Cleared only on success, so a failed undo can be tried again.
    m_undo.reset();
    m_lastRevlogId = 0; // the undone answer's id is free again
    // An undo after the last card reopens the session. putBack files the card by its restored
    // queue and puts it at the front, and show starts its answer time afresh.
    m_finished = false;
    show(slot.before, putBack(slot.before));
    // The rows are passed in reverse, so a card that the answer made mastered lowers the count by
    // 1.
    recordSnapshot(slot.after, slot.before);
}

void StudySession::pauseCurrentCards()
{
    if (!hasCard()) return;
    const qint64 id = idOf(m_current);
    const CardActions::Outcome done = CardActions::suspend(m_cards, id);
    // An unchanged card stays on screen and in its list, with no message.
    if (!done.changed) return;
    Q_EMIT message(done.message);
    removeEverywhere(id);
    showNextCard();
}

void StudySession::resetCurrentCard()
{
    if (!hasCard()) return;
    const qint64 id = idOf(m_current);
    const CardActions::Outcome done = CardActions::resetToNew(m_cards, id);
    // Tests ok and not changed: a reset that had nothing to alter still reloads the row and moves
    // the card to the front.
    if (!done.ok) return;
    m_grasp.reset(); // counted again at the next answer
    if (done.changed) Q_EMIT message(done.message);
    const std::optional<Row> row = m_cards.card(id);
    if (!row) return;
    m_current = *row;
    // The new position must be stored, because putBack has moved the card to index 0 and the old
    // index now points elsewhere. show is not called, so the answer side and the running answer
    // time stay as they were.
    m_shownFrom = putBack(m_current);
    Q_EMIT currentCardChanged(m_current);
}

void StudySession::deleteCards()
{
    if (!hasCard()) return;
    const qint64 id = idOf(m_current);
    const CardActions::Outcome done = CardActions::remove(m_cards, id);
    if (!done.changed) return;
    m_grasp.reset(); // counted again at the next answer
    Q_EMIT message(done.message);
    // An undo for the deleted card would have no row to restore and would put the card back in a
    // list. An undo that belongs to another card is kept.
    if (m_undo && idOf(m_undo->before) == id) m_undo.reset();
    removeEverywhere(id);
    showNextCard();
}
