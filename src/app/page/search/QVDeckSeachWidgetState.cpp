/*
 * Turns the tab, sort, direction, keyword and funnel into card queries and puts the answered ids
 * into the shared row list. All of them go through run, which announces the start, keeps the old
 * rows meanwhile and announces the answer. A tab, sort or direction change lists the tab afresh,
 * which replaces a keyword or funnel result.
 */
#include "QVDeckSeachWidgetState.h"

#include "App.h"
#include "common/CardGrid.h"
#include "common/Timers.h"
#include "page/deck/QVDeckDetailMenuWidgetState.h"
#include "service/DbService.h"
#include "study/CardRowList.h"

#include <QPointer>

// The actions get two callbacks: one lists the tab again, the other reads the row ids at the
// moment of the call, so they follow later queries. Nothing can be connected to changed yet when
// the first listing starts, so the page has to draw itself once.
QVDeckSeachWidgetState::QVDeckSeachWidgetState(std::optional<DecksModel> scope, QObject* parent)
    : QObject(parent), m_scope(std::move(scope)), m_rows(new CardRowList({}, this))
{
    m_actions = new CardListActions(
        {.reload = [this] { searchCardsList(); }, .listedIds = [this] { return m_rows->ids(); }}, this);
    connect(m_actions, &CardListActions::changed, this, &QVDeckSeachWidgetState::changed);
    // A card the browser deleted leaves the list and its count.
    connect(m_rows, &CardRowList::rowRemoved, this, &QVDeckSeachWidgetState::changed);
    if (DbService* db = App::app().db())
        m_runner = std::make_unique<CardSearchRunner>(*db, m_scope ? CardSearchScope::ofSubIds(m_scope->subIdsStr)
                                                                   : CardSearchScope::whole());
    searchCardsList();
}

// The position is the tab number passed to the listing, so the order and the seven entries must
// agree with kTabCount.
QStringList QVDeckSeachWidgetState::tabLabels()
{
    return {QStringLiteral("全部"),   QStringLiteral("学习记录"), QStringLiteral("新卡"), QStringLiteral("学习中"),
            QStringLiteral("已掌握"), QStringLiteral("难点"),     QStringLiteral("停学")};
}

QString QVDeckSeachWidgetState::orderToggleText() const
{
    return QVDeckDetailMenuWidgetState::directionText(sortOrder);
}

void QVDeckSeachWidgetState::layoutFor(double width)
{
    columnCount = CardGrid::forWidth(width).columns;
}

// Emits changed at the start and again on the answer. An answer sets the pending count to 0 rather
// than lowering it by one: three quick starts take it to 3, and the first answer clears it. This
// happens before the rows change and the signal goes out, so listeners see the settled count.
void QVDeckSeachWidgetState::run(CardSearchRunner::Query query)
{
    if (!m_runner) return;
    ++m_pending;
    Q_EMIT changed();
    QPointer<QVDeckSeachWidgetState> self(this);
    auto settled = [self] {
        if (!self) return;
        self->m_pending = 0;
        ++self->m_answered;
    };
    m_runner->run(
        this, std::move(query),
        [this, settled](QList<qint64> ids) {
            settled();
            DbService* db = App::app().db();
            if (db) m_rows->setIds(std::move(ids), CardRowList::cardReader(*db));
            Q_EMIT changed();
        },
        [this, settled](const QString& message) {
            // A failure counts as answered too, so waiting ends; the rows stay and the message is
            // shown.
            settled();
            App::app().toast(App::changeLangeString(this, message));
            Q_EMIT changed();
        });
}

void QVDeckSeachWidgetState::searchCardsList()
{
    // Tab, sort and direction are copied, so changing them while the query runs off the UI thread
    // cannot alter it.
    run([tab = selectType, sort = sortType, order = sortOrder](CardSearchService& search) {
        return search.listing(tab, sort, order);
    });
}

void QVDeckSeachWidgetState::searchWithKeyWord(const QString& text)
{
    // Refused at once: nothing is read and the list stays.
    if (const auto refused = CardSearchService::refusal(text)) {
        App::app().toast(App::changeLangeString(this, refused->message));
        return;
    }
    // The tab narrows a keyword search, but sort and direction are not passed.
    run([tab = selectType, text](CardSearchService& search) { return search.keyword(tab, text); });
}

void QVDeckSeachWidgetState::searchWithFunnel(const QString& condition)
{
    // An empty condition starts nothing and leaves the list as it is.
    if (condition.isEmpty()) return;
    run([condition](CardSearchService& search) { return search.funnel(condition); });
}

void QVDeckSeachWidgetState::selectTab(int tab)
{
    // Accepts 0 to 6. Tapping the current tab is not filtered out and lists it again.
    if (tab < 0 || tab >= kTabCount) return;
    selectType = tab;
    searchCardsList();
}

void QVDeckSeachWidgetState::selectSort(int sort)
{
    sortType = sort;
    searchCardsList();
}

void QVDeckSeachWidgetState::toggleOrder()
{
    // A value other than "ASC" turns to "ASC", so the field settles on one of two words.
    sortOrder = sortOrder == QStringLiteral("ASC") ? QStringLiteral("DESC") : QStringLiteral("ASC");
    searchCardsList();
}

// The listing starts after 500 ms and done runs 1300 ms later, whether or not the query has
// answered. The state is checked again after done, since that callback may have led to its
// destruction.
void QVDeckSeachWidgetState::pullToRefresh(std::function<void()> done)
{
    QPointer<QVDeckSeachWidgetState> self(this);
    App::app().timers().singleShot(kRefreshDelayMs, this, [self, done = std::move(done)] {
        if (!self) return;
        self->searchCardsList();
        App::app().timers().singleShot(kPullTailMs, self, [self, done] {
            if (done) done();
            if (self) Q_EMIT self->changed();
        });
    });
}

// Looks at the rows listed now; while a query runs, those are still the earlier ones.
bool QVDeckSeachWidgetState::canPractise()
{
    if (!m_rows->isEmpty()) return true;
    App::app().toast(App::changeLangeString(this, QStringLiteral("当前无可练习卡片")));
    return false;
}
