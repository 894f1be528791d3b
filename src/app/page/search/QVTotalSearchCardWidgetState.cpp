/*
 * Decides which cards the picker lists and fetches them. A chip or a keyword becomes an SQL query,
 * which runs through a replaceable loader or, by default, on a worker connection, and the reply
 * replaces the rows of the shared list. Loads may overlap, so each takes a generation number and
 * only the newest may deliver rows. Flag and favourite changes write through `CardOperations` and
 * then read the single card again instead of reloading the list.
 */
#include "QVTotalSearchCardWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "service/CardSearchService.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/TagService.h"
#include "study/CardOperations.h"
#include "study/CardRowList.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

namespace {

// A second connection per load, so a long list never holds the UI thread.
void totalSearchWorkerLoad(QObject* context, const QString& sql, const QVariantList& args,
                           std::function<void(const Expected<RowList>&)> done)
{
    // Failures before the query starts are reported by calling `done` directly, so a caller must
    // be ready for an answer before this function returns.
    DbService* db = App::exists() ? App::app().db() : nullptr;
    if (!db) return done(Error{1, QStringLiteral("no collection")});
    auto worker = db->openWorkerConnection();
    if (!worker) return done(worker.error());
    using Reply = std::shared_ptr<Expected<RowList>>;
    // The query lambda shares ownership of the connection, which therefore stays open until the
    // query ends, even when the context has been destroyed meanwhile.
    std::shared_ptr<DbService> connection(std::move(*worker));
    // The watcher dies with the context: a late answer reaches no one.
    auto* watcher = new QFutureWatcher<Reply>(context);
    // Connected before `setFuture`, so that even a query that finishes at once is noticed. The
    // reply is a shared pointer, so fetching the result does not copy the rows.
    QObject::connect(watcher, &QFutureWatcher<Reply>::finished, context, [watcher, done = std::move(done)] {
        watcher->deleteLater();
        done(*watcher->result());
    });
    watcher->setFuture(QtConcurrent::run(
        [connection, sql, args] { return std::make_shared<Expected<RowList>>(connection->rawQuery(sql, args)); }));
}

QVTotalSearchCardWidgetState::Loader& totalSearchLoader()
{
    // One loader serves every instance. While it is empty, `load` falls back to the worker
    // connection.
    static QVTotalSearchCardWidgetState::Loader loader;
    return loader;
}

QString totalSearchText(const Json& deck, const char* key)
{
    // A deck that is no object, a missing key and a value that is no string all give an empty
    // text.
    const Json value = deck.is_object() ? deck.value(key, Json()) : Json();
    return value.is_string() ? QString::fromStdString(value.get<std::string>()) : QString();
}

} // namespace

QVTotalSearchCardWidgetState::QVTotalSearchCardWidgetState(Json pageDeck, bool startOnDeck, ColRowOwner* owner,
                                                           QObject* parent)
    : QObject(parent), m_pageDeck(std::move(pageDeck)), m_owner(owner), m_rows(new CardRowList({}, this))
{
    // Anything but an object is stored as null. The chosen deck starts out as the page deck, and
    // chip 1 is preselected only if the caller asks for it and there are chips.
    if (!m_pageDeck.is_object()) m_pageDeck = Json();
    m_chosen = m_pageDeck;
    m_chip = startOnDeck && hasChips() ? 1 : 0;
}

void QVTotalSearchCardWidgetState::setLoader(Loader loader)
{
    totalSearchLoader() = std::move(loader);
}

QStringList QVTotalSearchCardWidgetState::chipLabels() const
{
    if (!hasChips()) return {};
    const auto shownName = [this](const QString& name) {
        return m_owner ? DeckEntries::shownName(*m_owner, name) : name;
    };
    // Deck names are paths joined by "::". For "A::B::C" the page deck's chip shows the first
    // part, "A", while a chosen deck's chip shows the last, "C".
    return {t(this, "全部"), shownName(totalSearchText(m_pageDeck, "name")).section(QStringLiteral("::"), 0, 0),
            m_chip == 2 ? shownName(totalSearchText(m_chosen, "name")).section(QStringLiteral("::"), -1)
                        : t(this, "其他")};
}

void QVTotalSearchCardWidgetState::selectChip(int chip)
{
    // Chip 0 is accepted without chips on screen; 1 and 2 need them, and other numbers are
    // ignored.
    if (chip < 0 || chip > 2 || (chip > 0 && !hasChips())) return;
    m_chip = chip;
    Q_EMIT changed();
    searchCardsList();
}

void QVTotalSearchCardWidgetState::chooseDeck(const Json& deck)
{
    if (!deck.is_object()) return;
    // Stored before the chip is selected, because `selectChip` starts the search that reads it.
    m_chosen = deck;
    selectChip(2);
}

void QVTotalSearchCardWidgetState::toggleListMode()
{
    m_listMode = !m_listMode;
    Q_EMIT changed();
}

void QVTotalSearchCardWidgetState::load(const QString& sql, const QVariantList& args)
{
    // If load 5 is still running when load 6 starts, the reply to 5 no longer matches
    // `m_generation` and its rows are dropped, whichever arrives first.
    const quint64 generation = ++m_generation;
    ++m_pending;
    QPointer<QVTotalSearchCardWidgetState> self(this);
    auto done = [self, generation](const Expected<RowList>& rows) {
        if (!self) return;
        // Counted down before the generation test, so superseded loads leave the pending count as
        // well.
        --self->m_pending;
        if (generation != self->m_generation) return;
        if (!rows) {
            // A failed load only writes to the log; the rows stay as they were when it began.
            qCWarning(lcApp).noquote() << "card picker not loaded:" << rows.error().message;
            return;
        }
        self->m_rows->setRows(*rows);
        Q_EMIT self->changed();
    };
    const Loader& loader = totalSearchLoader();
    if (loader)
        loader(this, sql, args, std::move(done));
    else
        totalSearchWorkerLoad(this, sql, args, std::move(done));
}

void QVTotalSearchCardWidgetState::searchCardsList()
{
    // The list is emptied first, so cards of the previous source are not shown while the new query
    // runs.
    m_rows->setRows({});
    Q_EMIT changed();
    if (m_chip == 0) return load(QStringLiteral("SELECT * FROM cards"), {});
    const Json& deck = m_chip == 1 ? m_pageDeck : m_chosen;
    QStringList ids;
    if (m_owner) {
        // Decks made or renamed since the cache was read count too.
        (void)m_owner->reload();
        DecksService decks(*m_owner);
        // The search starts from the top deck of the given one, so choosing "A::B" lists cards
        // from the tree of "A". The lookup can fail or find nothing, and either way `ids` stays
        // empty.
        const auto top = decks.getTopDecks(DeckEntries::idOf(deck));
        if (top && top->has_value()) {
            if (const auto tree = decks.getChildrenId(DeckEntries::idOf(**top)); tree) {
                for (qint64 id : *tree)
                    ids.append(QString::number(id));
            }
        }
    }
    if (ids.isEmpty()) {
        // Nothing to list; a load still running must not bring its rows back.
        ++m_generation;
        return;
    }
    // The ids are integers turned into text here, so they are joined into the query and nothing is
    // bound: 1 and 5 give `IN (1,5)`.
    load(QStringLiteral("SELECT * FROM cards WHERE did IN (%1)").arg(ids.join(QLatin1Char(','))), {});
}

void QVTotalSearchCardWidgetState::searchWithKeyWord(const QString& keyword)
{
    // A refused keyword only shows its message; the current rows and any running load are left
    // alone.
    if (auto refused = CardSearchService::refusal(keyword)) {
        Notices::current().toast(App::changeLangeString(this, refused->message));
        return;
    }
    // The query ignores the selected chip and searches the notes of all decks. The keyword is
    // bound between two `%`, so it matches anywhere in the field, and the backslash named by
    // `ESCAPE` lets wildcard characters be matched literally.
    load(QStringLiteral("SELECT cards.* FROM cards JOIN notes ON cards.nid = notes.id "
                        "WHERE notes.flds LIKE ? ESCAPE '\\' LIMIT 0,%1")
             .arg(kKeywordLimit),
         {QStringLiteral("%") + TagService::escapeLike(keyword) + QStringLiteral("%")});
}

void QVTotalSearchCardWidgetState::pullToRefresh(std::function<void()> done)
{
    Timers& timers = App::app().timers();
    // Two timers run in sequence: the first delays the search, the second sends a last `changed`
    // and calls `done`. The second counts from the start of the search, not from the arrival of
    // its rows. `mutable` lets the callback be moved on into the inner lambda.
    timers.singleShot(kRefreshDelayMs, this, [this, done = std::move(done), &timers]() mutable {
        searchCardsList();
        timers.singleShot(kPullTailMs, this, [this, done = std::move(done)] {
            Q_EMIT changed();
            if (done) done();
        });
    });
}

void QVTotalSearchCardWidgetState::refreshRow(qint64 id)
{
    // If the card cannot be read, the listed row is kept unchanged.
    if (auto fresh = CardOperations(*App::app().db(), &App::app().clock()).card(id)) m_rows->updateRow(id, *fresh);
}

void QVTotalSearchCardWidgetState::setFlag(qint64 id, int flag)
{
    if (m_rows->indexOfId(id) < 0 || !App::exists() || !App::app().db()) return;
    const Result done = CardOperations(*App::app().db(), &App::app().clock()).setFlag({id}, flag);
    // A change gives the success toast and a failure its own message; a call that succeeds without
    // changing anything stays silent. The row is read again in all three cases.
    if (CardOperations::changedAny(done))
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("操作成功")));
    else if (!done.ok())
        Notices::current().toast(done.message());
    refreshRow(id);
}

void QVTotalSearchCardWidgetState::toggleFavourite(qint64 id)
{
    const int index = m_rows->indexOfId(id);
    if (index < 0 || !App::exists() || !App::app().db()) return;
    DbService& db = *App::app().db();
    const Row card = m_rows->at(index);
    const qint64 noteId = card.value(QStringLiteral("nid")).toLongLong();
    auto note = db.queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"), {.whereArgs = {noteId}});
    // A card without its note has nothing to mark.
    if (!note || !note->has_value()) return;
    // The mark is read from the note in the database, not from the listed row, and the opposite is
    // written: a note tagged "marked" loses the mark, another gains it.
    const bool marked =
        CardOperations::hasTag((*note)->value(QStringLiteral("tags")).toString(), QStringLiteral("marked"));
    const Result done = CardOperations(db, &App::app().clock())
                            .setFavourite(card.value(QStringLiteral("id")).toLongLong(), noteId, !marked);
    if (CardOperations::changedAny(done))
        Notices::current().toast(App::changeLangeString(this, QStringLiteral("操作成功")));
    else if (!done.ok())
        Notices::current().toast(done.message());
    refreshRow(id);
}
