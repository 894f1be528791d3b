/*
 * Turns a deck entry into what a deck page shows and carries out its edits on the database. A load
 * builds today's model from the entry, reads the lists for the model's sub-deck ids, hands the
 * chosen one to the shared row list and emits changed(). Edits go through the card operations or
 * the deck services, report by toast and mostly end in the delayed refreshDeck, so fresh rows
 * arrive after the call has returned. Until the first load succeeds there is no model, and the
 * methods that need one return an error or an empty result.
 */
#include "QVDeckDetailWidgetState.h"

#include "App.h"
#include "common/EventBus.h"
#include "common/Log.h"
#include "common/Timers.h"
#include "page/home/HomeDeckSettings.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "study/CardOperations.h"
#include "study/CardRowList.h"

namespace {

// The text after the last "::": "Lang::French::Verbs" gives "Verbs", and a name with no separator
// comes back whole.
QString lastPart(const QString& name)
{
    return name.section(QStringLiteral("::"), -1);
}

// The order here is the order on the page: new cards, then learning, then reviews.
RowList todayCards(const DecksModel& model)
{
    RowList rows = model.todayNwCardList;
    rows.append(model.todayLearningList);
    rows.append(model.todayRevCardList);
    return rows;
}

} // namespace

// Members are initialised in the order the header declares them, so m_owner has to stay declared
// before the two services that are built from it. Nothing is loaded here; initDeckInfo does that.
QVDeckDetailWidgetState::QVDeckDetailWidgetState(Json deckMap, QObject* parent)
    : QObject(parent), m_deckMap(std::move(deckMap)), m_owner(*App::app().colRowOwner()), m_decks(m_owner),
      m_page(m_owner), m_cardList(new CardRowList({}, this))
{
}

// Looks up by the id of the opening entry, so it works before any model has been loaded.
void QVDeckDetailWidgetState::getSetMap()
{
    const HomeDeckSettings::Look look = HomeDeckSettings::hooks().read(DeckEntries::idOf(m_deckMap));
    cover = look.cover;
    colorIndex = look.colorIndex;
}

QString QVDeckDetailWidgetState::leftDeckName() const
{
    return lastPart(DeckEntries::shownName(m_owner, DeckEntries::nameOf(m_deckMap)));
}

// Falls back to the opening name while there is no model. After a rename the two names differ,
// because only the model's entry is replaced.
QString QVDeckDetailWidgetState::headerName() const
{
    return m_model ? lastPart(DeckEntries::shownName(m_owner, DeckEntries::nameOf(m_model->deckMap))) : leftDeckName();
}

void QVDeckDetailWidgetState::initDeckInfo()
{
    // Taking a new number makes a refresh that is still waiting drop its result instead of
    // replacing this load.
    ++m_generation;
    auto model = m_decks.todayDeckInfoMap(m_deckMap);
    if (!model) {
        // A failed load still emits changed(), so the page draws itself without new data; a model
        // loaded earlier would stay.
        qCWarning(lcApp) << "deck page: no model:" << model.error().message;
        Q_EMIT changed();
        return;
    }
    m_model = std::move(*model);
    loadLists();
    selectList();
    Q_EMIT changed();
}

// Reloads the collection row before looking, since the cached document may predate the last write.
// Decks are keyed by their id as decimal text, so id 12 is found under "12". Gives nothing when
// the reload fails, the key is absent or its value is not an object.
std::optional<Json> QVDeckDetailWidgetState::freshDeckEntry(qint64 deckId)
{
    if (!m_owner.reload()) return std::nullopt;
    auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
    if (!decks) return std::nullopt;
    const std::string key = std::to_string(deckId);
    if (!(*decks)->contains(key) || !(**decks)[key].is_object()) return std::nullopt;
    return (**decks)[key];
}

void QVDeckDetailWidgetState::refreshDeck()
{
    // The number is taken before the read, so even a call that finds no deck supersedes a refresh
    // still waiting.
    const quint64 generation = ++m_generation;
    auto entry = freshDeckEntry(DeckEntries::idOf(m_deckMap));
    if (!entry) return;
    // The entry is the one read now, but the model and the lists are computed after the delay and
    // so include card changes written meanwhile.
    App::app().timers().singleShot(kRefreshDelayMs, this, [this, generation, entry = std::move(*entry)] {
        // A later refresh has started: its answer is the one to show.
        if (generation != m_generation) return;
        auto model = m_decks.todayDeckInfoMap(entry);
        // When the model cannot be rebuilt the old one stays, and the lists are read again for its
        // sub-decks.
        if (model) m_model = std::move(*model);
        if (!m_model) return;
        loadLists();
        selectList();
        if (notifyDirectory) notifyDirectory(*m_model);
        Q_EMIT changed();
    });
}

void QVDeckDetailWidgetState::refreshAndNotify()
{
    refreshDeck();
    if (m_model && notifyDirectory) notifyDirectory(*m_model);
}

// Two chained waits: refreshDeck starts at 500 ms and reloads 500 ms later, at about 1000 ms,
// while `done` runs at 500 + 1300 = 1800 ms, after the new rows are in. A deck missing from the
// cached document ends the pull at once, so the indicator is not left open.
void QVDeckDetailWidgetState::pullToRefresh(std::function<void()> done)
{
    const auto decks = m_owner.cachedDocument(QStringLiteral("decks"));
    if (!decks || !(*decks)->contains(std::to_string(DeckEntries::idOf(m_deckMap)))) {
        if (done) done();
        return;
    }
    Timers& timers = App::app().timers();
    timers.singleShot(kRefreshDelayMs, this, [this, done = std::move(done), &timers]() mutable {
        refreshDeck();
        timers.singleShot(kPullTailMs, this, [this, done = std::move(done)] {
            Q_EMIT changed();
            if (done) done();
        });
    });
}

// Needs m_model to be set; both callers make sure of it. A failed read keeps the previous lists.
void QVDeckDetailWidgetState::loadLists()
{
    auto lists = m_page.todayLists(m_model->subIdsStr);
    if (!lists) {
        qCWarning(lcApp) << "deck page: lists not read:" << lists.error().message;
        return;
    }
    m_lists = std::move(*lists);
}

// Must run after each loadLists, because the row list holds the rows last given to it.
void QVDeckDetailWidgetState::selectList()
{
    switch (todayCardTypeIndex) {
    case HardChip:
        m_cardList->setRows(m_lists.hardCardList);
        break;
    case RecordChip:
        m_cardList->setRows(m_lists.studyRecordList);
        break;
    case AddedChip:
        m_cardList->setRows(m_lists.todayAddCardList);
        break;
    default:
        m_cardList->setRows(m_model ? todayCards(*m_model) : RowList());
        break;
    }
}

void QVDeckDetailWidgetState::selectChip(int index)
{
    if (index < TodayChip || index > AddedChip) return;
    todayCardTypeIndex = index;
    selectList();
    Q_EMIT changed();
}

// An empty deck is tested first, as its three lists for today are empty too and it would otherwise
// count as Increase.
QVDeckDetailWidgetState::StudyButton QVDeckDetailWidgetState::studyButton() const
{
    if (!m_model || m_model->totalCount == 0) return StudyButton::NothingToAdd;
    if (m_model->todayLearningList.isEmpty() && m_model->todayNwCardList.isEmpty() &&
        m_model->todayRevCardList.isEmpty())
        return StudyButton::Increase;
    return StudyButton::Study;
}

// Increase and NothingToAdd share one text, so callers must ask studyButton() to tell them apart.
QString QVDeckDetailWidgetState::studyButtonText() const
{
    return studyButton() == StudyButton::Study ? QStringLiteral(" 开始学习 ") : QStringLiteral("增加学习量");
}

Result QVDeckDetailWidgetState::increaseToday(const QString& newCards, const QString& reviewCards)
{
    if (!m_model) return Result::error(QString());
    const Result done = m_page.increaseToday(DeckEntries::idOf(m_model->deckMap), newCards, reviewCards);
    if (!done.ok()) {
        // An error with an empty message is passed back without a toast.
        if (!done.message().isEmpty()) App::app().toast(App::changeLangeString(this, done.message()));
        return done;
    }
    refreshDeck();
    return done;
}

RowList QVDeckDetailWidgetState::randomPractice()
{
    if (!m_model) return {};
    auto rows = m_page.randomPractice(m_model->subIdsStr);
    return rows.ok() ? *rows : RowList();
}

bool QVDeckDetailWidgetState::tapCard(int index)
{
    if (index < 0 || index >= m_cardList->size()) return false;
    if (!isSelecting) return true;
    const qint64 id = m_cardList->at(index).value(QStringLiteral("id")).toLongLong();
    // removeOne reports whether the id was there: with 5 and 8 selected, tapping 8 leaves 5, and
    // tapping 8 again appends it.
    if (!selectedIds.removeOne(id)) selectedIds.append(id);
    Q_EMIT changed();
    return false;
}

void QVDeckDetailWidgetState::toggleSelecting()
{
    isSelecting = !isSelecting;
    Q_EMIT changed();
}

void QVDeckDetailWidgetState::clearSelection()
{
    selectedIds.clear();
    isSelecting = false;
}

// A successful call that changed no row shows no toast. Unlike finishBatch, this ends selection
// mode even when the write failed.
void QVDeckDetailWidgetState::setFlag(qint64 cardId, int flag)
{
    const Result done = CardOperations(*App::app().db(), &App::app().clock()).setFlag({cardId}, flag);
    if (CardOperations::changedAny(done))
        App::app().toast(App::changeLangeString(this, QStringLiteral("操作成功")));
    else if (!done.ok())
        App::app().toast(done.message());
    clearSelection();
    refreshAndNotify();
    Q_EMIT changed();
}

void QVDeckDetailWidgetState::toggleFavourite(const Row& card)
{
    const qint64 cardId = card.value(QStringLiteral("id")).toLongLong();
    const qint64 noteId = card.value(QStringLiteral("nid")).toLongLong();
    auto note = App::app().db()->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {noteId}});
    // A card without its note has nothing to mark.
    if (!note || !note->has_value()) return;
    // The tags come from the note just read, not from the card's row, so the toggle flips the
    // stored state even if the list on screen is out of date.
    const bool marked =
        CardOperations::hasTag((*note)->value(QStringLiteral("tags")).toString(), QStringLiteral("marked"));
    const Result done = CardOperations(*App::app().db(), &App::app().clock()).setFavourite(cardId, noteId, !marked);
    if (CardOperations::changedAny(done))
        App::app().toast(App::changeLangeString(this, QStringLiteral("操作成功")));
    else if (!done.ok())
        App::app().toast(done.message());
    clearSelection();
    refreshAndNotify();
    Q_EMIT changed();
}

void QVDeckDetailWidgetState::deleteCard(qint64 cardId)
{
    const Result done = CardOperations(*App::app().db(), &App::app().clock()).deleteCards({cardId});
    if (CardOperations::changedAny(done))
        App::app().toast(App::changeLangeString(this, QStringLiteral("删除成功")));
    else if (!done.ok())
        App::app().toast(done.message());
    refreshAndNotify();
}

void QVDeckDetailWidgetState::toggleSelectAll()
{
    if (isAllSelected) {
        isAllSelected = false;
        selectedIds.clear();
    } else {
        // Adds to what was already picked, and covers just the rows of the list now shown. Record
        // rows for cards 7, 7 and 9 add 7 and 9.
        isAllSelected = true;
        // A card shown twice (the study record lists each answer) is selected once.
        for (const Row& row : m_cardList->rows()) {
            const qint64 id = row.value(QStringLiteral("id")).toLongLong();
            if (!selectedIds.contains(id)) selectedIds.append(id);
        }
    }
    Q_EMIT changed();
}

// Shows the hint itself when nothing is selected, so callers simply return on false.
bool QVDeckDetailWidgetState::hasSelection()
{
    if (!selectedIds.isEmpty()) return true;
    App::app().toast(App::changeLangeString(this, QStringLiteral("请选择要操作的卡片")));
    return false;
}

// The common end of the batch operations. A success that touched no row still clears the
// selection, but silently. The directory hook is not called here; it runs when the refresh ends.
void QVDeckDetailWidgetState::finishBatch(const Result& done)
{
    // A failed write rolled back: the selection stays for another try.
    if (!done.ok()) {
        App::app().toast(done.message());
        return;
    }
    if (CardOperations::changedAny(done)) App::app().toast(App::changeLangeString(this, QStringLiteral("操作成功")));
    clearSelection();
    refreshDeck();
    Q_EMIT changed();
}

void QVDeckDetailWidgetState::batchFlag(int flag)
{
    if (!hasSelection()) return;
    finishBatch(CardOperations(*App::app().db(), &App::app().clock()).setFlag(selectedIds, flag));
}

void QVDeckDetailWidgetState::batchMove(const Json& deck)
{
    if (!hasSelection()) return;
    const qint64 deckId = DeckEntries::idOf(deck);
    // Without a usable deck id nothing is written and the selection is kept.
    if (deckId <= 0) return;
    finishBatch(CardOperations(*App::app().db(), &App::app().clock()).moveCards(selectedIds, deckId));
}

void QVDeckDetailWidgetState::batchSuspend()
{
    if (!hasSelection()) return;
    finishBatch(CardOperations(*App::app().db(), &App::app().clock()).suspend(selectedIds));
}

void QVDeckDetailWidgetState::batchResume()
{
    if (!hasSelection()) return;
    finishBatch(CardOperations(*App::app().db(), &App::app().clock()).resume(selectedIds));
}

void QVDeckDetailWidgetState::batchSetNew()
{
    if (!hasSelection()) return;
    finishBatch(CardOperations(*App::app().db(), &App::app().clock()).setAsNew(selectedIds));
}

void QVDeckDetailWidgetState::batchDelete()
{
    if (!hasSelection()) return;
    finishBatch(CardOperations(*App::app().db(), &App::app().clock()).deleteCards(selectedIds));
}

void QVDeckDetailWidgetState::batchCopy()
{
    if (!hasSelection()) return;
    finishBatch(CardOperations(*App::app().db(), &App::app().clock()).copyCards(selectedIds));
}

void QVDeckDetailWidgetState::batchChangeNoteType(const Json& noteType)
{
    if (!hasSelection()) return;
    // The object check comes first because value() throws on JSON of another type. An id stored as
    // text is refused on the next line, as only an integer passes.
    const Json id = noteType.is_object() ? noteType.value("id", Json()) : Json();
    if (!id.is_number_integer()) return;
    finishBatch(CardOperations(*App::app().db(), &App::app().clock()).changeNoteType(selectedIds, id.get<qint64>()));
}

QList<Json> QVDeckDetailWidgetState::allDecks() const
{
    return DeckEntries::allEntries(m_owner);
}

qint64 QVDeckDetailWidgetState::firstNoteTypeId() const
{
    return DeckEntries::firstNoteTypeId(m_owner);
}

std::optional<Json> QVDeckDetailWidgetState::deckOfCard(const Row& card)
{
    return freshDeckEntry(card.value(QStringLiteral("did")).toLongLong());
}

// The service renames by the model's current name, while refreshDeck finds the deck by id and so
// still reaches it under the new one. The header changes once the delayed reload has replaced the
// model.
Result QVDeckDetailWidgetState::renameDeck(const QString& newName)
{
    if (!m_model) return Result::error(QString());
    const Result done = m_decks.renamedecks(DeckEntries::nameOf(m_model->deckMap), newName);
    if (!done.ok()) {
        App::app().toast(App::changeLangeString(this, done.message()));
        return done;
    }
    refreshDeck();
    return done;
}

// Rebuilds the model at once instead of waiting for a refresh, so the directory hears of the new
// deck before this returns. The model is reread after a refusal too; the result returned is that
// of the creation. The card lists are not reread and changed() is not emitted.
Result QVDeckDetailWidgetState::createSubDeck(const QString& name)
{
    if (!m_model) return Result::error(QString());
    const Result done = m_decks.createDecks(name, DeckEntries::nameOf(m_model->deckMap));
    if (!done.ok()) App::app().toast(App::changeLangeString(this, done.message()));
    const auto entry = freshDeckEntry(DeckEntries::idOf(m_model->deckMap));
    if (!entry) return done;
    auto model = m_decks.todayDeckInfoMap(*entry);
    if (!model) return done;
    m_model = std::move(*model);
    if (notifyDirectory) notifyDirectory(*m_model);
    return done;
}

// The model is replaced at once so that the redraw below already uses the new options; the lists
// follow with the delayed refresh. The event tells listeners outside this page.
void QVDeckDetailWidgetState::optionsChanged()
{
    if (m_model) {
        if (const auto entry = freshDeckEntry(DeckEntries::idOf(m_model->deckMap))) {
            if (auto model = m_decks.todayDeckInfoMap(*entry)) m_model = std::move(*model);
        }
    }
    refreshDeck();
    EventBusUtils::getInstance().fire(EventFn("refreshDecks"));
    Q_EMIT changed();
}

QPointF QVDeckDetailWidgetState::addButtonPlace(QSizeF page, QSizeF button)
{
    if (!addButtonPosition) addButtonPosition = QPointF(page.width() - 110, page.height() - 88);
    // Kept inside only where it is shown: once the window grows back or a batch bar goes, it is where it was.
    const double maxX = std::max(0.0, page.width() - button.width());
    // The lower bound of 0 matters when the button is larger than the page: std::clamp requires
    // that its upper limit is not below its lower one.
    const double maxY = std::max(0.0, page.height() - button.height());
    return QPointF(std::clamp(addButtonPosition->x(), 0.0, maxX), std::clamp(addButtonPosition->y(), 0.0, maxY));
}

void QVDeckDetailWidgetState::dragAddButton(QPointF delta, QSizeF page, QSizeF button)
{
    // Starts from the place shown, not the stored one, so a button held in by a small page moves
    // from where it is seen. The second call stores the clamped result: on a page 400 wide with a
    // button 100 wide, x 290 dragged by 50 becomes 340 and is stored as 300, so dragging back
    // responds immediately.
    addButtonPosition = addButtonPlace(page, button) + delta;
    addButtonPosition = addButtonPlace(page, button);
    Q_EMIT changed();
}
