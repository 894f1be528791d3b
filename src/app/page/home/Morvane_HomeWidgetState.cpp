/*
 * Loads the home page's deck list in stages and carries out the operations its buttons start. A
 * load first lists the decks and announces the rows, then reads card sums on a worker, then counts
 * figures in small batches on the event loop, and at the end announces the change and asks for the
 * study totals. A generation number taken at the start goes with the late steps, so that a
 * replaced load cannot write into the new list. The rows are pointers into the decks document,
 * which m_decksDoc keeps alive for as long as they exist. Pages and dialogs report back through
 * callbacks holding a QPointer, since this object may be gone by then.
 */
#include "Morvane_HomeWidgetState.h"
#include "AppCallbacks.h"

#include "App.h"
#include "HomeDeckSettings.h"
#include "HomeDrawerRoute.h"
#include "HomeUserCentre.h"
#include "QVCreatDeckWidget.h"
#include "QVEasyStudyDataWidget.h"
#include "QVStudyTrendWidget.h"
#include "QVSynchProcessWidget.h"
#include "QVTodayStudyListWidget.h"
#include "ShownText.h"
#include "common/AppState.h"
#include "common/Log.h"
#include "common/Notices.h"
#include "common/TimeUtil.h"
#include "common/Timers.h"
#include "common/net/request.h"
#include "component/FilePicker.h"
#include "component/ImportDialog.h"
#include "component/QVImportSelectTypeWidget.h"
#include "component/RouteStack.h"
#include "component/ShownDeckName.h"
#include "import/ImporterPages.h"
#include "route/Routes.h"
#include "service/ColRowOwner.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DeckIndex.h"
#include "service/DecksService.h"
#include "service/Preferences.h"
#include "service/StudyHistoryService.h"
#include "service/WorkerCall.h"

#include <QDateTime>
#include <QFutureWatcher>
#include <QHash>
#include <QPointer>
#include <QUrl>
#include <QtConcurrent>

#include <algorithm>

// One deck load: the documents it decoded once, the decks still to count and its running totals.
struct Morvane_HomeWidgetState::Load
{
    // The number loadDecks gave this load; later steps compare it with the one they carry.
    quint64 generation = 0;
    // The owner's decoded documents, shared: the rows point into the decks.
    std::shared_ptr<const Json> dconf;
    // m_decksDoc shares this document, so the rows remain valid after the load itself is released.
    std::shared_ptr<const Json> decks;
    // Over the two documents above, once they are repaired: every deck's figures look decks and groups up.
    std::unique_ptr<DeckIndex> index;
    // Filled once from the worker's reply, then read for each deck in countNextBatch.
    TodayStudyPlan::DeckCardSumMap sums;
    // The collection file was moved aside during this load: its notice stays up.
    bool setAside = false;
};

namespace {

// Carries either outcome from the worker thread to the watcher: `totals` when `ok` is set, `error`
// otherwise.
struct TotalsReply
{
    bool ok = false;
    StudyTotals totals;
    QString error;
};

} // namespace

Morvane_HomeWidgetState::Morvane_HomeWidgetState(QObject* parent)
    : QObject(parent), m_userCentre(new HomeUserCentre(this))
{
    // The profile's news is passed on as this object's own signal, so the page has a single source
    // to listen to.
    connect(m_userCentre, &HomeUserCentre::changed, this, &Morvane_HomeWidgetState::changed);
}

// Defined here, where Load is a complete type, because destroying m_load needs its definition.
Morvane_HomeWidgetState::~Morvane_HomeWidgetState() = default;

// Returns a reference to one shared function, so assigning to it changes what initState runs for
// later objects too. An empty function turns the step off.
std::function<void(QObject*)>& Morvane_HomeWidgetState::userCentreHook()
{
    static std::function<void(QObject*)> hook = [](QObject* context) {
        if (auto* state = qobject_cast<Morvane_HomeWidgetState*>(context)) state->getUserInfo();
    };
    return hook;
}

Morvane_HomeWidgetState::StreakSource& Morvane_HomeWidgetState::studyStreakSource()
{
    // This is the same function object, so a replacement made through either class is seen by
    // both.
    return HomeUserCentre::studyStreakSource();
}

void Morvane_HomeWidgetState::getUserInfo()
{
    m_userCentre->getUserInfo();
}

void Morvane_HomeWidgetState::conStudyDays(std::function<void(int)> answer)
{
    m_userCentre->conStudyDays(std::move(answer));
}

void Morvane_HomeWidgetState::getBanner()
{
    m_userCentre->getBanner();
}

int Morvane_HomeWidgetState::colorFilter()
{
    return AppState::instance().homeDeckColorFilter;
}

void Morvane_HomeWidgetState::initState()
{
    // Listening starts before the load, with this object as the owner of the registration.
    EventBusUtils::getInstance().listen(this, [this](const EventFn& event) { handleEvent(event); });
    HomeDeckSettings::hooks().checkNet(this);
    loadData();
    if (userCentreHook()) userCentreHook()(this);
}

// The full reload: it makes sure of a user id and then lists the decks. Callers that changed decks
// alone go straight to loadDecks.
void Morvane_HomeWidgetState::loadData()
{
    // An id already stored is left as it is. If storing a new one fails, that is logged and the
    // decks are still loaded.
    if (Preferences* prefs = App::app().sp(); prefs && !prefs->contains(QStringLiteral("userId"))) {
        // A local id until a sign-in stores the real one; milliseconds do not fit the signed-in id's int.
        if (auto stored = prefs->setInt64(QStringLiteral("userId"), TimeUtil::nowMilliseconds()); !stored)
            qCWarning(lcApp) << "local user id not stored:" << stored.error().message;
    }
    loadDecks();
}

void Morvane_HomeWidgetState::loadDecks()
{
    // Counts loads begun, including those that fail below; the page compares it with its own
    // number to see that its rows are out of date.
    ++m_loadCount;
    const quint64 generation = ++m_generation;
    Notices::current().dismissLoading();
    m_todayNewTotal = 0;
    m_todayReviewTotal = 0;
    // The rows and top decks point into the decks document, so they are emptied before it is
    // released.
    m_rows.clear();
    m_topDecks.clear();
    m_decksDoc.reset();
    m_countedRows = 0;
    // With m_load gone, a timer or worker reply of the former load finds no matching generation
    // and stops.
    m_load.reset();

    ColRowOwner* owner = App::app().colRowOwner();
    if (!owner) {
        Q_EMIT changed();
        return;
    }
    auto load = std::make_unique<Load>();
    load->generation = generation;

    DecksService decks(*owner);
    auto ensured = decks.ensureColRow();
    // Each early failure ends with an empty list and a changed signal, so the page redraws instead
    // of keeping the former rows.
    auto fail = [this](const QString& why) {
        qCWarning(lcApp) << "deck list not loaded:" << why;
        Q_EMIT changed();
    };
    if (!ensured) return fail(ensured.error().message);
    // A non-empty answer means that the collection was moved aside; finishLoad then leaves the
    // notice standing.
    load->setAside = !ensured->isEmpty();
    auto home = decks.homeDecks();
    if (!home) return fail(home.error().message);
    load->dconf = std::move(home->dconf);
    load->decks = std::move(home->decks);
    m_topDecks = std::move(home->topDecks);
    m_decksDoc = load->decks;
    load->index = std::make_unique<DeckIndex>(*load->decks, *load->dconf);
    // An unreadable day counts as 0, which the banner words as day 1.
    m_dayOfCycle = owner->dayOfCycle().value_or(0);

    // The rows are drawn before any figure is read: the colour filter and the stored order need none.
    const int filter = colorFilter();
    std::optional<Json> deckSet;
    Preferences* prefs = App::app().sp();
    // Filter 0 shows all decks, so the stored colours are read only for another value.
    if (filter != 0 && prefs) {
        if (const std::optional<QString> text = prefs->getString(QStringLiteral("deckSet"))) {
            Json object = parseJson(text->toStdString());
            // Stored text that is not an object is treated as no settings rather than as a
            // failure.
            deckSet = object.is_object() ? object : Json::object();
        }
    }
    m_rows.reserve(qsizetype(m_topDecks.size()));
    for (const Json* deck : m_topDecks) {
        if (filter != 0) {
            const std::optional<int> color =
                deckSet ? HomeDeckSettings::storedColor(*deckSet, DeckEntries::idOf(*deck)) : std::nullopt;
            // An empty optional differs from any number, so a deck without a stored colour is left
            // out while a filter is on. Without stored settings the filtered list is therefore
            // empty.
            if (color != filter) continue;
        }
        m_rows.append(Row{deck});
    }
    if (prefs) {
        if (const auto order = prefs->getStringList(QStringLiteral("sortDeckName"))) {
            // Each name's first place, found once: a search of the list inside the comparison would cost
            // the list's length at every step of the sort.
            QHash<QString, qsizetype> placeOf;
            placeOf.reserve(order->size());
            // The first place wins for a repeated name: in A, B, A the deck A keeps place 0.
            for (qsizetype i = 0; i < order->size(); ++i)
                if (!placeOf.contains(order->at(i))) placeOf.insert(order->at(i), i);
            std::vector<std::pair<qsizetype, Row>> placed;
            placed.reserve(size_t(m_rows.size()));
            for (const Row& row : std::as_const(m_rows))
                placed.emplace_back(placeOf.value(DeckEntries::nameOf(*row.entry), kMissingSortPosition), row);
            // Only the places are compared. Decks missing from the stored order share
            // kMissingSortPosition, and the stable sort keeps them in the order they already had.
            std::stable_sort(placed.begin(), placed.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            m_rows.clear();
            for (const auto& [place, row] : placed)
                m_rows.append(row);
        }
    }
    // Stored before the signal and the next stage, since readCardSums recognises its load by
    // m_load.
    m_load = std::move(load);
    Q_EMIT rowsListed(m_rows.size());
    qCInfo(lcApp) << "deck list drawn:" << m_rows.size() << "decks at" << QDateTime::currentMSecsSinceEpoch();
    // The generation is handed over by value, so a load begun by a slot of the signal above makes
    // this one stale instead of mixing with it.
    readCardSums(generation);
}

// The index must lie within the shown list, which leaves out the decks hidden by the colour
// filter.
qint64 Morvane_HomeWidgetState::deckIdAt(qsizetype index) const
{
    return DeckEntries::idOf(*m_rows.at(index).entry);
}

DecksModel Morvane_HomeWidgetState::deckModelAt(qsizetype index) const
{
    const Row& row = m_rows.at(index);
    DecksModel model;
    // Copies the entry, so the model stays usable after a reload releases the document.
    model.deckMap = *row.entry;
    row.giveFigures(model);
    return model;
}

// The counterpart of giveFigures: a row keeps plain numbers beside its pointer, so the deck entry
// is not copied for each row. A new figure needs a line in both methods.
void Morvane_HomeWidgetState::Row::takeFigures(const DecksModel& figures)
{
    todayNew = figures.todayNwCount;
    todayReview = figures.todayRevCout;
    studiedToday = figures.todayStudyedCount;
    learned = figures.totalLearned;
    total = figures.totalCount;
    fresh = figures.totalNwCount;
}

void Morvane_HomeWidgetState::Row::giveFigures(DecksModel& model) const
{
    model.todayNwCount = todayNew;
    model.todayRevCout = todayReview;
    model.todayStudyedCount = studiedToday;
    model.totalLearned = learned;
    model.totalCount = total;
    model.totalNwCount = fresh;
}

QList<DecksModel> Morvane_HomeWidgetState::deckModels() const
{
    QList<DecksModel> models;
    models.reserve(m_rows.size());
    for (qsizetype i = 0; i < m_rows.size(); ++i)
        models.append(deckModelAt(i));
    return models;
}

// Returns copies of all top-level decks, including those the colour filter hides, for pages that
// may outlast this list.
QList<Json> Morvane_HomeWidgetState::topDecks() const
{
    QList<Json> entries;
    entries.reserve(qsizetype(m_topDecks.size()));
    for (const Json* entry : m_topDecks)
        entries.append(*entry);
    return entries;
}

void Morvane_HomeWidgetState::readCardSums(quint64 generation)
{
    // A failure here still ends the load properly: the rows stay listed, the sync label is set and
    // the study totals are read.
    auto fail = [this](const QString& why) {
        qCWarning(lcApp) << "deck figures not read:" << why;
        finishLoad();
    };
    ColRowOwner* owner = App::app().colRowOwner();
    if (!owner) return fail(QStringLiteral("no collection"));
    auto day = owner->ensureDayOfCycle();
    if (!day) return fail(day.error().message);
    // Both parts are needed, as m_load is null between loads and belongs to another generation
    // once a new one has begun.
    const auto current = [this, generation] { return m_load && m_load->generation == generation; };
    runOnWorkerConnection<TodayStudyPlan::DeckCardSumMap>(
        owner->db(), this,
        [day = *day](DbService& connection) { return TodayStudyPlan::deckCardSums(connection, day); },
        [this, generation, fail](const Expected<TodayStudyPlan::DeckCardSumMap>& sums) {
            if (!sums) return fail(sums.error().message);
            m_load->sums = *sums;
            countNextBatch(generation);
        },
        // A newer load took over: its own sums are on their way.
        current);
}

void Morvane_HomeWidgetState::countNextBatch(quint64 generation)
{
    // A newer load took over: this one's counts must not reach the list.
    if (!m_load || m_load->generation != generation) return;
    ColRowOwner* owner = App::app().colRowOwner();
    if (!owner) return;
    DecksService decks(*owner);
    Load& load = *m_load;
    // Three rows at first, so that the first rows show their figures at once; a long list then takes
    // larger steps, each an eighth of what is counted (up to a bound that keeps the window answering), so
    // that the events between steps do not outweigh the counting.
    const qsizetype batch = std::clamp<qsizetype>(m_countedRows / 8, kBatchSize, kLargestBatch);
    DecksModel figures;
    // With 80 rows counted a step takes 10 (80 / 8), unless the upper bound is lower. The row
    // index moves on success alone, which the removal below depends on.
    for (qsizetype counted = 0; counted < batch && m_countedRows < m_rows.size();) {
        Row& row = m_rows[m_countedRows];
        if (auto done = decks.todayDeckFiguresOf(*row.entry, figures, *load.dconf, *load.index, load.sums); !done) {
            // Logged before the removal, because `row` refers to the element about to go.
            qCWarning(lcApp) << "deck not counted:" << DeckEntries::nameOf(*row.entry) << done.error().message;
            // The next deck slides into this index, so neither counter moves. The loop still ends
            // because the list gets shorter.
            m_rows.removeAt(m_countedRows);
            continue;
        }
        row.takeFigures(figures);
        // The totals add up the listed rows, so with a colour filter on they cover the matching
        // decks only.
        m_todayNewTotal += row.todayNew;
        m_todayReviewTotal += row.todayReview;
        ++m_countedRows;
        ++counted;
    }
    // Sent for an empty list too, with 0, before the load is finished.
    Q_EMIT batchLoaded(m_countedRows);
    if (m_countedRows < m_rows.size()) {
        // A zero delay returns to the event loop between batches, so input and painting get their
        // turn. The generation is checked again when the timer fires.
        App::app().timers().singleShot(0, this, [this, generation] { countNextBatch(generation); });
        return;
    }
    finishLoad();
}

// Reached both after the last batch and after a failure to read the sums, so it must not assume
// that any row was counted.
void Morvane_HomeWidgetState::finishLoad()
{
    Preferences* prefs = App::app().sp();
    const AppState& state = AppState::instance();
    const bool pending = prefs && prefs->getBool(QStringLiteral("syncStates")).value_or(false);
    if (pending) {
        m_syncLabel = state.languageCode == QLatin1String("zh") ? QStringLiteral("待同步") : QStringLiteral("!");
        // An automatic sync needs the setting to be present and on; an unset value counts as off.
        if (state.autoSyncEnabled.value_or(false)) autoSyncCard();
    } else {
        m_syncLabel.clear();
    }
    // Read before the next line releases the load that holds the flag.
    const bool keepNotice = m_load && m_load->setAside;
    // Frees the index and the sums before the page redraws. The listed rows stay valid through
    // m_decksDoc.
    m_load.reset();
    Q_EMIT changed();
    qCInfo(lcApp) << "deck figures shown:" << m_countedRows << "decks at" << QDateTime::currentMSecsSinceEpoch();
    loadStudyDayCount();
    if (!keepNotice) Notices::current().dismissLoading();
}

void Morvane_HomeWidgetState::loadStudyDayCount()
{
    DbService* db = App::app().db();
    if (!db) return;
    auto worker = db->openWorkerConnection();
    if (!worker) {
        qCWarning(lcApp) << "study totals not read:" << worker.error().message;
        return;
    }
    // The totals have a number of their own, because this query starts when a load has ended and
    // may still be running when another ends.
    const quint64 generation = ++m_totalsGeneration;
    // A shared pointer, because the task's function has to be copyable. It also keeps the
    // connection open until the task is over, even if this object goes first.
    std::shared_ptr<DbService> connection(std::move(*worker));
    auto* watcher = new QFutureWatcher<TotalsReply>(this);
    // Connected before setFuture, so that a task which finishes at once is still noticed.
    connect(watcher, &QFutureWatcher<TotalsReply>::finished, this, [this, watcher, generation] {
        watcher->deleteLater();
        // A newer query has begun, so this older answer must not overwrite its figures.
        if (generation != m_totalsGeneration) return;
        const TotalsReply reply = watcher->result();
        // On a failure the former figures stay on the screen.
        if (!reply.ok) {
            qCWarning(lcApp) << "study totals not read:" << reply.error;
            return;
        }
        m_studiedCardCount = reply.totals.studiedCardCount;
        m_studyDayCount = reply.totals.studyDayCount;
        Q_EMIT changed();
    });
    // Captures the connection but not this object, which may be destroyed while the task runs.
    watcher->setFuture(QtConcurrent::run([connection] {
        TotalsReply reply;
        auto totals = StudyHistoryService(*connection).totals();
        reply.ok = totals.ok();
        if (totals)
            reply.totals = *totals;
        else
            reply.error = totals.error().message;
        return reply;
    }));
}

void Morvane_HomeWidgetState::autoSyncCard()
{
    AppCallbacks::instance().startSyncCallback.call();
}

QString Morvane_HomeWidgetState::bannerText() const
{
    // The stored day counts from 0, so the first day reads as 1.
    const qint64 days = m_dayOfCycle + 1;
    if (AppState::instance().languageCode == QLatin1String("zh"))
        return t(this, "您在Morvane学习的第%1天，共学习了%2张卡片").arg(days).arg(m_studiedCardCount);
    // Each count takes its language's singular or plural ("1 day", "3 days") before the sentence holds it.
    return t(this, "您在Morvane学习了%1，共学习了%2")
        .arg(tn(this, "%n天", int(days)), tn(this, "%n张卡片", int(m_studiedCardCount)));
}

QString Morvane_HomeWidgetState::todayTitle() const
{
    return TimeUtil::format(QStringLiteral("MM/dd")) + QLatin1Char(' ') + t(this, "今日待学");
}

QString Morvane_HomeWidgetState::listTitlePicture() const
{
    // The empty path tells redraw to show a worded title. In Chinese the picture depends on
    // whether any row is listed, so a filter without matches counts as empty.
    if (AppState::instance().languageCode != QLatin1String("zh")) return QString();
    return m_rows.isEmpty() ? QStringLiteral("assets/images/home_tuijianlist.png")
                            : QStringLiteral("assets/images/study_content_tips.png");
}

void Morvane_HomeWidgetState::closeBanner()
{
    // Loading does not reset this, so a closed banner stays closed through refreshes of the same
    // page.
    m_bannerClosed = true;
    Q_EMIT changed();
}

void Morvane_HomeWidgetState::openDeck(const Json& deckMap)
{
    // The page pushed below may call back after the home page has been replaced; the QPointer is
    // null by then and the reload is skipped.
    QPointer<Morvane_HomeWidgetState> self(this);
    App::app().routerPush(this, routes::deckPage.open(deckMap, [self] {
        if (self) self->loadData();
    }));
}

void Morvane_HomeWidgetState::openStudyRecord()
{
    // The page gets the banner's sentence as it reads now; figures arriving later do not change
    // the text passed.
    App::app().routerPush(this, new QVEasyStudyDataWidget(bannerText()));
}

// An empty optional makes a new deck, a filled one edits that deck. Only the list is reloaded
// afterwards.
void Morvane_HomeWidgetState::creatDecks(const std::optional<DecksModel>& deckModel)
{
    QPointer<Morvane_HomeWidgetState> self(this);
    App::app().routerPush(this, new QVCreatDeckWidget(deckModel, [self] {
                              if (self) self->loadDecks();
                          }));
}

void Morvane_HomeWidgetState::deleteDecks(const Json& deckMap)
{
    // Every top-level deck counts, not only those the colour filter shows.
    if (m_topDecks.size() <= 1) {
        App::app().toast(t(this, "请至少保留一个记忆库"));
        return;
    }
    // Taken out now, because the answer comes later and the reference to the row's deck may no
    // longer hold.
    const QString name = DeckEntries::nameOf(deckMap);
    QPointer<Morvane_HomeWidgetState> self(this);
    App::app().confirm(
        this,
        [self, name] {
            if (!self) return;
            // Asked for again at the time of the answer, since the collection could have been
            // closed while the question was up.
            ColRowOwner* owner = App::app().colRowOwner();
            if (!owner) return;
            const Result done = DecksService(*owner).deletedecks(name);
            Notices::current().dismiss();
            if (!done.ok()) {
                // The list stays as it was.
                App::app().toast(done.message());
                return;
            }
            // The whole list is read again instead of removing one row, since sub-decks go too and
            // both the totals and the entries change.
            self->loadDecks();
        },
        t(this, "删除后所有的子记忆库和卡片均会被删除"),
        // One text with the name in place: each language puts its own question mark ("؟" in Arabic).
        t(this, "删除 %1 ?").arg(shownDeckName(name)),
        ConfirmOptions{.cancelText = t(this, "取消"), .confirmText = t(this, "删除")});
}

void Morvane_HomeWidgetState::openTodayList()
{
    App::app().routerPush(this, new QVTodayStudyListWidget(topDecks()));
}

void Morvane_HomeWidgetState::openStudyTrend()
{
    // A new board, and a new request, at each opening.
    if (RouteStack* navigator = App::app().navigator()) navigator->push(new HomeDrawerRoute(new QVStudyTrendWidget));
}

void Morvane_HomeWidgetState::openSearch()
{
    App::app().routerPush(this, routes::deckSearch.open(std::nullopt));
}

void Morvane_HomeWidgetState::openImportSheet()
{
    QPointer<Morvane_HomeWidgetState> self(this);
    App::app().modalPage(this, new QVImportSelectTypeWidget([self](int code) {
                             if (self) self->importSelected(code);
                         }),
                         SheetOptions{.dissmissAble = true, .drawAble = true, .height = kImportSheetHeight});
}

// Code 1 picks a file for the import dialog; other codes are looked up among the importer pages,
// and one that yields no page does nothing.
void Morvane_HomeWidgetState::importSelected(int code)
{
    if (code == 1) {
        importApkg();
        return;
    }
    QPointer<Morvane_HomeWidgetState> self(this);
    QWidget* page = ImporterPages::create(code, [self] {
        if (self) self->loadData();
    });
    if (page) App::app().routerPush(this, page);
}

void Morvane_HomeWidgetState::importApkg()
{
    QPointer<Morvane_HomeWidgetState> self(this);
    FilePicker::openFile(this, QString(), [self](const QString& path) {
        if (!self) return;
        // The file choice and the import end at different times, so the guard is tested in each
        // callback separately.
        self->openImportDialog(path, [self] {
            if (self) self->loadDecks();
        });
    });
}

void Morvane_HomeWidgetState::openImportDialog(const QString& path, std::function<void()> afterDone)
{
    ++m_importDialogs;
    m_lastImportPath = path;
    // The dialog's callback needs the route, which exists only after the dialog has been built and
    // shown. The shared holder is captured empty and filled by the assignment below; its QPointer
    // turns null if the route is destroyed first.
    auto route = std::make_shared<QPointer<Route>>();
    *route = App::app().dialog(this,
                               new ImportDialog(
                                   [route, afterDone](ImportDialogState::Outcome) {
                                       // The dialog is closed before the reload begins. The
                                       // outcome is not looked at, so the list is read again after
                                       // a failed import as well.
                                       if (*route) (*route)->close();
                                       if (afterDone) afterDone();
                                   },
                                   path),
                               false);
}

void Morvane_HomeWidgetState::onStartSync()
{
    // The step is 1 while a sync runs, 2 after it succeeded and 0 after a failure or once the
    // media are done.
    m_syncProcessStep = 1;
    QPointer<Morvane_HomeWidgetState> self(this);
    App::app().dialog(this,
                      new QVSynchProcessWidget(
                          [self] {
                              if (self) self->onSyncSuccess();
                          },
                          [self] {
                              if (self) self->onSyncFail();
                          }),
                      true);
}

void Morvane_HomeWidgetState::onSyncSuccess()
{
    m_syncProcessStep = 2;
    // Sent before the reload, so the sync button takes its new step without waiting for the decks.
    Q_EMIT changed();
    loadData();
    HomeDeckSettings::hooks().getCoverSet(this, {});
}

void Morvane_HomeWidgetState::onSyncFail()
{
    m_syncProcessStep = 0;
    Q_EMIT changed();
}

// Called back by the sync button; it ends step 2 and returns the button to rest.
void Morvane_HomeWidgetState::onMediaDone()
{
    m_syncProcessStep = 0;
    Q_EMIT changed();
}

void Morvane_HomeWidgetState::handleEvent(const EventFn& event)
{
    const QString name = event.name();
    if (!event.isText() && name == QLatin1String("openUrl")) {
        const QString url = event.value(QStringLiteral("urlString"));
        // The same address twice in a row opens one dialog. Another address in between makes the
        // first one count as new again.
        if (url.isEmpty() || url == m_lastOpenedUrl) return;
        m_lastOpenedUrl = url;
        // A file URL becomes its local path (decoded, with a drive letter intact); a plain path stays.
        const QUrl parsed(url);
        const QString path =
            parsed.scheme().compare(QLatin1String("file"), Qt::CaseInsensitive) == 0 ? parsed.toLocalFile() : url;
        QPointer<Morvane_HomeWidgetState> self(this);
        openImportDialog(path, [self] {
            if (self) self->loadData();
        });
    } else if (event.isText() && name == QLatin1String("refreshDecks")) {
        loadDecks();
    } else if (event.isText() && (name == QLatin1String("showImport") || name == QLatin1String("not_showImport"))) {
        // Nothing is loaded for these two events; the page only redraws from the present state.
        Q_EMIT changed();
    }
}
