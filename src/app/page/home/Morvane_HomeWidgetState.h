#pragma once

#include "HomeUserCentre.h"
#include "common/EventBus.h"
#include "common/Json.h"
#include "service/DecksModel.h"

#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Route;

// The data and operations of the home deck list: the decks shown with today's counts, the study
// totals, the banner, the sync step and the pending-sync mark. Every deck load carries a generation:
// only the newest load may change what the list shows, and a load that a newer one overtook stops.
class Morvane_HomeWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kBatchSize = 3;
    static constexpr int kLargestBatch = 2048;
    static constexpr int kImportSheetHeight = 560;
    static constexpr int kMissingSortPosition = 10000;

    explicit Morvane_HomeWidgetState(QObject* parent = nullptr);
    ~Morvane_HomeWidgetState() override;

    // The rows in their shown order. A row refers to its entry in the decks document the list holds (shared
    // with the collection's owner, never copied) and keeps only its figures; a deck's model is built when a
    // row is made for it.
    qsizetype deckCount() const { return m_rows.size(); }
    qint64 deckIdAt(qsizetype index) const;
    DecksModel deckModelAt(qsizetype index) const;
    // Every row's model, built afresh.
    QList<DecksModel> deckModels() const;
    // Copies of the top decks' entries, built afresh.
    QList<Json> topDecks() const;
    qsizetype topDeckCount() const { return qsizetype(m_topDecks.size()); }
    qint64 todayNewTotal() const { return m_todayNewTotal; }
    qint64 todayReviewTotal() const { return m_todayReviewTotal; }
    qint64 studiedCardCount() const { return m_studiedCardCount; }
    qint64 studyDayCount() const { return m_studyDayCount; }
    qint64 dayOfCycle() const { return m_dayOfCycle; }
    bool bannerClosed() const { return m_bannerClosed; }
    int syncProcessStep() const { return m_syncProcessStep; }
    const QString& syncLabel() const { return m_syncLabel; }
    const QString& lastOpenedUrl() const { return m_lastOpenedUrl; }
    // The path of the last package import dialog opened, and how many were opened.
    const QString& lastImportPath() const { return m_lastImportPath; }
    int importDialogsOpened() const { return m_importDialogs; }
    // The rows at the front of deckModels that carry their figures; the rest show the deck alone.
    qsizetype countedRows() const { return m_countedRows; }
    // Loads started, and whether one is still counting.
    int loadCount() const { return m_loadCount; }
    bool loading() const { return bool(m_load); }

    // Runs after loadData at the screen's start: the user-centre chain (getUserInfo) unless replaced.
    static std::function<void(QObject* context)>& userCentreHook();
    // The user centre's source of the run of study days (HomeUserCentre).
    using StreakSource = HomeUserCentre::StreakSource;
    static StreakSource& studyStreakSource();
    static constexpr int kVersionNoticeDelayMs = HomeUserCentre::kVersionNoticeDelayMs;

    void initState();
    // Stores a local user id when none exists, then loads the decks.
    void loadData();
    void loadDecks();
    // The two lifetime totals, computed on a worker connection; delivered while the state lives.
    void loadStudyDayCount();
    void autoSyncCard();

    QString bannerText() const;
    QString todayTitle() const;
    // The list title's picture under a Chinese interface (the empty-list one when nothing is shown);
    // empty otherwise, when the title is the text "Decks List".
    QString listTitlePicture() const;
    void closeBanner();
    // The colour filter in force (0 all).
    static int colorFilter();

    // The user centre chain (HomeUserCentre).
    void getUserInfo();
    void getBanner();
    void conStudyDays(std::function<void(int)> answer);

    // Pages and sheets opened from the list.
    void openTodayList();
    void openStudyTrend();
    void openDeck(const Json& deckMap);
    void creatDecks(const std::optional<DecksModel>& deckModel);
    void deleteDecks(const Json& deckMap);
    void openSearch();
    // The study record, with the banner's sentence.
    void openStudyRecord();
    void openImportSheet();
    void importSelected(int code);
    void importApkg();

    // What the sync button is given.
    void onStartSync();
    void onSyncSuccess();
    void onSyncFail();
    void onMediaDone();

    void handleEvent(const EventFn& event);

Q_SIGNALS:
    // The load's rows are known, in their shown order, before any figure is read.
    void rowsListed(qsizetype rows);
    // A batch of rows got its figures (the first `counted` rows have them).
    void batchLoaded(qsizetype counted);
    // Anything else shown changed (the end of a load, the totals, the banner, the sync step).
    void changed();

private:
    struct Load;
    // The card sums of every deck, read on a worker connection; then the rows are counted.
    void readCardSums(quint64 generation);
    void countNextBatch(quint64 generation);
    void finishLoad();
    void openImportDialog(const QString& path, std::function<void()> afterDone);
    QObject* context() { return this; }

    struct Row
    {
        const Json* entry = nullptr;
        qint64 todayNew = 0;
        qint64 todayReview = 0;
        qint64 studiedToday = 0;
        qint64 learned = 0;
        qint64 total = 0;
        qint64 fresh = 0;

        void takeFigures(const DecksModel& figures);
        void giveFigures(DecksModel& model) const;
    };
    // Held while the rows and the top decks point into it.
    std::shared_ptr<const Json> m_decksDoc;
    QList<Row> m_rows;
    qsizetype m_countedRows = 0;
    std::vector<const Json*> m_topDecks;
    qint64 m_todayNewTotal = 0;
    qint64 m_todayReviewTotal = 0;
    qint64 m_studiedCardCount = 0;
    qint64 m_studyDayCount = 0;
    qint64 m_dayOfCycle = 0;
    bool m_bannerClosed = false;
    int m_syncProcessStep = 0;
    QString m_syncLabel;
    QString m_lastOpenedUrl;
    QString m_lastImportPath;
    int m_importDialogs = 0;
    int m_loadCount = 0;
    quint64 m_generation = 0;
    quint64 m_totalsGeneration = 0;
    std::unique_ptr<Load> m_load;
    HomeUserCentre* m_userCentre;
};
