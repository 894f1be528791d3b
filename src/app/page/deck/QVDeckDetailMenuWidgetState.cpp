/*
 * Runs the directory tab's loads and turns each accepted result into what the tab draws. Setters
 * change a field and emit `changed`, and those that affect the query then call `loadData`, which
 * copies the fields into a request and reads on a worker thread. The reply returns to this
 * object's thread, where `finish` lets the load state accept or refuse it by generation, refills
 * the shared row lists and emits `changed` again. Between the two signals the new fields stand
 * beside the items loaded before.
 */
#include "QVDeckDetailMenuWidgetState.h"

#include "App.h"
#include "common/CardGrid.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/Timers.h"
#include "service/CustomCardOrder.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "study/CardRowList.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QTimeZone>
#include <QtConcurrent>

#include <memory>

QVDeckDetailMenuWidgetState::QVDeckDetailMenuWidgetState(DecksModel model, QObject* parent)
    : QObject(parent), m_model(std::move(model))
{
    // Both callbacks capture `this`; the parent passed here ties the actions object's life to this
    // one. No load starts in the constructor.
    m_actions =
        new CardListActions({.reload = [this] { loadData(); }, .listedIds = [this] { return viewCardIds(); }}, this);
    connect(m_actions, &CardListActions::changed, this, &QVDeckDetailMenuWidgetState::changed);
}

CardRowList* QVDeckDetailMenuWidgetState::sectionCards(int itemIndex) const
{
    // The default of -1 covers deck items and indexes outside the list alike, so both give null.
    const int section = m_sectionOfItem.value(itemIndex, -1);
    return section < 0 ? nullptr : m_sections.at(section);
}

RowList QVDeckDetailMenuWidgetState::viewCards() const
{
    RowList rows;
    for (const DirectoryItem& item : treeItems())
        if (!item.isDeck()) rows.append(item.cards.toRows());
    return rows;
}

// Gathers ids across all card items, including those in collapsed sections, because expansion is
// not consulted here.
QList<qint64> QVDeckDetailMenuWidgetState::viewCardIds() const
{
    QList<qint64> ids;
    for (const DirectoryItem& item : treeItems())
        if (!item.isDeck()) ids.append(item.cards.integers(QStringLiteral("id")));
    return ids;
}

int QVDeckDetailMenuWidgetState::viewCardCount() const
{
    qsizetype count = 0;
    for (const DirectoryItem& item : treeItems())
        if (!item.isDeck()) count += item.cards.size();
    return int(count);
}

void QVDeckDetailMenuWidgetState::refresh(const DecksModel& model)
{
    m_model = model;
    loadData();
}

void QVDeckDetailMenuWidgetState::loadData()
{
    DbService* db = App::app().db();
    if (!db) return;
    // The connection is opened before `begin`, so a failure here leaves the generation alone and a
    // load already running can still be shown. No `changed` follows in that case.
    auto worker = db->openWorkerConnection();
    if (!worker) {
        qCWarning(lcApp) << "directory not read:" << worker.error().message;
        return;
    }
    DirectoryRequest request;
    request.viewIndex = viewIndex;
    request.cardSortType = shownSort();
    request.deckSortType = deckSortType;
    request.sortOrder = sortOrder;
    request.decksModel = m_model;
    // `begin` hands back the request carrying its generation, which the reply must present to
    // `finish`.
    request = m_load.begin(std::move(request));
    ++m_pending;

    using Reply = std::shared_ptr<Expected<DirectoryResult>>;
    // Shared because the worker's lambda must be copyable; the last copy of the lambda to go
    // closes the connection's ownership.
    std::shared_ptr<DbService> connection(std::move(*worker));
    const Clock* clock = &App::app().clock();
    auto* watcher = new QFutureWatcher<Reply>(this);
    // Connected before `setFuture`, so that a load that ends at once still delivers its signal.
    // The count drops for superseded loads too.
    connect(watcher, &QFutureWatcher<Reply>::finished, this, [this, watcher, generation = request.generation] {
        watcher->deleteLater();
        --m_pending;
        finish(generation, *watcher->result());
    });
    // The worker gets copies and the clock pointer, never `this`, so it can outlast the tab; the
    // clock must outlive it.
    watcher->setFuture(QtConcurrent::run([connection, clock, request] {
        return std::make_shared<Expected<DirectoryResult>>(
            DirectoryLoader::loadOn(*connection, clock, QTimeZone::systemTimeZone(), request));
    }));
}

void QVDeckDetailMenuWidgetState::finish(quint64 generation, const Expected<DirectoryResult>& result)
{
    // A refused result changes nothing: model, row lists and screen stay as they are.
    if (!m_load.finish(generation, result)) return;
    // The model is taken over first, so the next request starts from the one this load ended with.
    if (m_load.currentModel()) m_model = *m_load.currentModel();
    fillSections();
    Q_EMIT changed();
}

// Maps item indexes to row lists, reusing lists in order. Items deck, cards, deck, cards give 1 to
// list 0 and 3 to list 1.
void QVDeckDetailMenuWidgetState::fillSections()
{
    m_sectionOfItem.clear();
    int section = 0;
    const QList<DirectoryItem>& items = treeItems();
    for (int i = 0; i < items.size(); ++i) {
        if (items[i].isDeck()) continue;
        if (section == m_sections.size()) m_sections.append(new CardRowList({}, this));
        m_sections[section]->setRowBlock(items[i].cards);
        m_sectionOfItem.insert(i, section++);
    }
    // Lists no longer shown may still be open in the review browser: emptied, not deleted.
    for (int i = section; i < m_sections.size(); ++i)
        if (!m_sections[i]->isEmpty()) m_sections[i]->setRows({});
}

void QVDeckDetailMenuWidgetState::selectView(int view)
{
    if (view < 0 || view >= kViewCount) return;
    viewIndex = view;
    Q_EMIT changed();
    loadData();
}

// View 0 has its own sort field; the other views share `cardSortType`, so a choice carries over
// between them.
void QVDeckDetailMenuWidgetState::selectSort(int index)
{
    (viewIndex == 0 ? deckSortType : cardSortType) = index;
    Q_EMIT changed();
    loadData();
}

void QVDeckDetailMenuWidgetState::flipDirection()
{
    sortOrder = sortOrder == QLatin1String("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
    Q_EMIT changed();
    loadData();
}

void QVDeckDetailMenuWidgetState::toggleLayout()
{
    isListMode = !isListMode;
    Q_EMIT changed();
}

void QVDeckDetailMenuWidgetState::toggleSection(const QString& name)
{
    if (expandedDeckNames.removeOne(name)) {
        // The separator keeps siblings apart: collapsing "A" also collapses "A::B" but not "AB".
        const QString below = name + QStringLiteral("::");
        for (const Json& deck : pageDecks()) {
            const QString other = DeckEntries::nameOf(deck);
            if (other == name || other.startsWith(below)) expandedDeckNames.removeOne(other);
        }
    } else {
        expandedDeckNames.append(name);
    }
    Q_EMIT changed();
}

// `done` runs after the fixed delays, 500 + 1300 = 1800 ms in all, whether or not the load has
// ended by then.
void QVDeckDetailMenuWidgetState::pullToRefresh(std::function<void()> done)
{
    Timers& timers = App::app().timers();
    QPointer<QVDeckDetailMenuWidgetState> self(this);
    timers.singleShot(kRefreshDelayMs, this, [this, done = std::move(done), &timers]() mutable {
        m_load.raiseLoadCount();
        loadData();
        timers.singleShot(kPullTailMs, this, [this, done = std::move(done)] {
            Q_EMIT changed();
            if (done) done();
        });
    });
}

int QVDeckDetailMenuWidgetState::shownSort() const
{
    return viewIndex == 0 ? deckSortType : DirectoryLoader::sortShownInView(viewIndex, cardSortType);
}

std::optional<QStringList> QVDeckDetailMenuWidgetState::sortLabels(int view)
{
    if (view == 0) return QStringList{QStringLiteral("名称编号排序"), QStringLiteral("创建时间排序")};
    if (view == 1)
        return QStringList{QStringLiteral("当前排序"),           QStringLiteral("按创建时间排序"),
                           QStringLiteral("字段编号排序"),       QStringLiteral("按卡片修改时间排序"),
                           QStringLiteral("按笔记修改时间排序"), QStringLiteral("按到期时间排序"),
                           QStringLiteral("按学习次数排序"),     QStringLiteral("按复习间隔排序")};
    return std::nullopt;
}

// A chip's position is its view index, so the list must stay `kViewCount` long.
QStringList QVDeckDetailMenuWidgetState::chipTexts()
{
    return {QStringLiteral("目录结构"), QStringLiteral("全部卡片"), QStringLiteral("学习记录"), QStringLiteral("新卡"),
            QStringLiteral("学习中"),   QStringLiteral("已掌握"),   QStringLiteral("难点"),     QStringLiteral("停学")};
}

int QVDeckDetailMenuWidgetState::gridColumnsFor(int width)
{
    return CardGrid::forWidth(width).columns;
}

QString QVDeckDetailMenuWidgetState::directionText(const QString& sortOrder)
{
    return sortOrder == QLatin1String("DESC") ? QStringLiteral("升序") : QStringLiteral("降序");
}

int QVDeckDetailMenuWidgetState::countNumber() const
{
    return viewIndex == 0 ? int(topDeckNames().size()) : viewCardCount();
}

bool QVDeckDetailMenuWidgetState::showsUseOrder() const
{
    return viewIndex == 1 && cardSortType >= 1 && cardSortType <= 4;
}

void QVDeckDetailMenuWidgetState::sortCardList(const QList<qint64>& ids)
{
    DbService* db = App::app().db();
    if (!db) return;
    Notices& notices = Notices::current();
    notices.loadingStatus(App::changeLangeString(this, QStringLiteral("排序设置中")));
    const auto written = CustomCardOrder::writePositions(*db, App::app().clock(), ids);
    // The write runs on the calling thread. The notice is dismissed before the outcome is checked,
    // so failure closes it too and keeps the sort as it was.
    notices.dismissLoading();
    if (!written) {
        notices.toast(written.error().message);
        return;
    }
    notices.success(App::changeLangeString(this, QStringLiteral("设置成功")));
    // Sort 0 also makes `showsUseOrder` false, so the chip goes with the redraw.
    cardSortType = 0;
    Q_EMIT changed();
}

// Each card item follows the state of the nearest deck before it; with none before it, it shows.
// With "A" on top and alone expanded, "A" shows with its cards, "A::B" shows as header only, and
// "A::B::C" stays hidden.
QList<QVDeckDetailMenuWidgetState::ItemShown> QVDeckDetailMenuWidgetState::visibility(const QList<DirectoryItem>& items,
                                                                                      const QStringList& topDeckNames,
                                                                                      const QStringList& expanded)
{
    QList<ItemShown> shown;
    bool open = true;
    for (const DirectoryItem& item : items) {
        ItemShown s;
        if (!item.isDeck()) {
            s.cards = open;
            shown.append(s);
            continue;
        }
        const QString name = DeckEntries::nameOf(*item.deck);
        open = expanded.contains(name);
        s.header = topDeckNames.contains(name);
        const int parts = int(name.split(QStringLiteral("::")).size());
        for (const QString& e : expanded) {
            if (s.header) break;
            // Only direct children qualify: under "A", "A::B" has 2 parts = 1 + 1, while "A::B::C"
            // has 3.
            s.header =
                name.startsWith(e + QStringLiteral("::")) && parts == int(e.split(QStringLiteral("::")).size()) + 1;
        }
        shown.append(s);
    }
    return shown;
}

int QVDeckDetailMenuWidgetState::levelOf(const QString& deckName) const
{
    // With a page level of 1, "A::B::C" has 3 parts and gives 2.
    return int(deckName.split(QStringLiteral("::")).size()) - pageLevel();
}
