/*
 * Loads four lists of card ids for one deck scope and decides which ids fill the shared row list.
 * The constructor starts a chain of queries in which each answer starts the next tab, and the
 * fourth shows the selected tab. A tab tap shows a list already held without a new query, while a
 * keyword runs on a second runner and replaces the rows if nothing newer has outdated it. Without
 * a database no runner is made and both kinds of query return early.
 */
#include "QVDeckAnswerTypeWidgetState.h"

#include "App.h"
#include "ShownText.h"
#include "common/CardGrid.h"
#include "service/DbService.h"
#include "study/CardRowList.h"

namespace {

// A string of nothing but spaces counts as no deck ids; otherwise the string is passed on as it
// stands, untrimmed.
CardSearchScope answerTypeScope(const DecksModel& model)
{
    return model.subIdsStr.trimmed().isEmpty() ? CardSearchScope::whole() : CardSearchScope::ofSubIds(model.subIdsStr);
}

} // namespace

// Two runners over the same scope keep a keyword search apart from the chain that is still filling
// the tabs.
QVDeckAnswerTypeWidgetState::QVDeckAnswerTypeWidgetState(DecksModel decksModel, int listType, QObject* parent)
    : QObject(parent), m_listType(listType), m_rows(new CardRowList({}, this))
{
    connect(m_rows, &CardRowList::rowRemoved, this, &QVDeckAnswerTypeWidgetState::changed);
    if (DbService* db = App::app().db()) {
        const CardSearchScope scope = answerTypeScope(decksModel);
        m_loadRunner = std::make_unique<CardSearchRunner>(*db, scope);
        m_keywordRunner = std::make_unique<CardSearchRunner>(*db, scope);
    }
    loadData();
}

// The order is a contract: a label's position is the tab number given to the queries and the index
// into m_tabs, so each kind must list kTabCount labels.
QStringList QVDeckAnswerTypeWidgetState::tabLabels(int listType)
{
    switch (listType) {
    case 0:
        return {t(nullptr, "忘记"), t(nullptr, "困难"), t(nullptr, "一般"), t(nullptr, "简单")};
    case 1:
        return {t(nullptr, "红色"), t(nullptr, "橙色"), t(nullptr, "绿色"), t(nullptr, "蓝色")};
    default:
        return {t(nullptr, "学习中"), t(nullptr, "未学习"), t(nullptr, "已掌握"), t(nullptr, "疑难")};
    }
}

int QVDeckAnswerTypeWidgetState::tabCount(int tab) const
{
    return tab >= 0 && tab < kTabCount ? int(m_tabs[tab].size()) : 0;
}

void QVDeckAnswerTypeWidgetState::layoutFor(double width)
{
    columnCount = CardGrid::forWidth(width).columns;
}

void QVDeckAnswerTypeWidgetState::loadData()
{
    m_loaded = false;
    loadTab(0);
}

// Runs 0, 1, 2, 3 in turn: after tab 2, 3 < 4 starts the last one; after tab 3, 4 < 4 fails and
// the lists count as loaded. Kind and tab are copied into the query, which runs off the UI thread
// and so does not touch this object.
void QVDeckAnswerTypeWidgetState::loadTab(int tab)
{
    if (!m_loadRunner) return;
    m_loadRunner->run(
        this, [kind = m_listType, tab](CardSearchService& search) { return search.answerTypeList(kind, tab); },
        [this, tab](QList<qint64> ids) {
            m_tabs[tab] = std::move(ids);
            if (tab + 1 < kTabCount) {
                loadTab(tab + 1);
                return;
            }
            m_loaded = true;
            searchCardsList();
        });
}

// A tab tapped before its ids have arrived shows an empty list at first; the end of the chain
// calls this again for the tab selected by then.
void QVDeckAnswerTypeWidgetState::searchCardsList()
{
    DbService* db = App::app().db();
    if (db) m_rows->setIds(m_tabs[selectIndex], CardRowList::cardReader(*db));
    Q_EMIT changed();
}

void QVDeckAnswerTypeWidgetState::searchWithKeyWord(const QString& text)
{
    if (const auto refused = CardSearchService::refusal(text)) {
        App::app().toast(App::changeLangeString(this, refused->message));
        return;
    }
    if (!m_keywordRunner) return;
    // Taken after the refusal check, so a refused text does not outdate a search under way. If a
    // search starts as 1 and a tab tap raises the number to 2, its answer is counted but its ids
    // are dropped.
    const quint64 generation = ++m_keywordGeneration;
    m_keywordRunner->run(
        this,
        [kind = m_listType, tab = selectIndex, text](CardSearchService& search) {
            return search.answerTypeKeyword(kind, tab, text);
        },
        [this, generation](QList<qint64> ids) {
            ++m_keywordAnswers;
            if (generation != m_keywordGeneration) return;
            DbService* db = App::app().db();
            if (db) m_rows->setIds(std::move(ids), CardRowList::cardReader(*db));
            Q_EMIT changed();
        });
}

void QVDeckAnswerTypeWidgetState::selectTab(int tab)
{
    qInfo().noquote() << "targinedx:" << tab;
    // Must come before the assignment, since searchCardsList indexes m_tabs with selectIndex
    // unchecked.
    if (tab < 0 || tab >= kTabCount) return;
    selectIndex = tab;
    ++m_keywordGeneration;
    searchCardsList();
}

// Judges the rows shown, not the tab's count: a keyword without hits refuses practice even in a
// tab of 12 cards.
bool QVDeckAnswerTypeWidgetState::canPractise()
{
    if (!m_rows->isEmpty()) return true;
    // This page's notice is not translated.
    App::app().toast(t(this, "当前无可练习卡片"));
    return false;
}
