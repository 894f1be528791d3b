#pragma once

#include "common/Expected.h"
#include "common/Json.h"
#include "common/Row.h"

#include <QObject>
#include <QVariantList>

#include <functional>

class CardRowList;
class ColRowOwner;
class DbService;

// The card picker's data: the rows shown, the chip selected (0 every card, 1 the page deck's top-level
// tree, 2 the chosen deck's), the list mode and the chosen deck. Loads run off the UI thread and each
// carries a generation: only the newest one begun may replace the rows, and none lands after the
// picker closed.
class QVTotalSearchCardWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kKeywordLimit = 10000;
    static constexpr int kRefreshDelayMs = 500;
    static constexpr int kPullTailMs = 1300;

    // Runs one query and hands its rows back on the UI thread (tests replace it to order the answers).
    using Loader = std::function<void(QObject* context, const QString& sql, const QVariantList& args,
                                      std::function<void(const Expected<RowList>&)> done)>;

    // `pageDeck` is a deck entry, or null without one.
    QVTotalSearchCardWidgetState(Json pageDeck, bool startOnDeck, ColRowOwner* owner, QObject* parent = nullptr);

    static void setLoader(Loader loader);

    CardRowList& rows() const { return *m_rows; }
    int selectedChip() const { return m_chip; }
    bool listMode() const { return m_listMode; }
    const Json& chosenDeck() const { return m_chosen; }
    bool hasChips() const { return m_pageDeck.is_object(); }
    // "全部", the page deck's top-level name, and the chosen deck's last name part while its chip is
    // selected ("其他" otherwise).
    QStringList chipLabels() const;
    int pendingLoads() const { return m_pending; }

    void selectChip(int chip);
    void chooseDeck(const Json& deck);
    void toggleListMode();

    // Loads the selected chip's rows.
    void searchCardsList();
    // Every card whose note's raw text holds `keyword`, whatever the chip.
    void searchWithKeyWord(const QString& keyword);
    // Waits, loads the chip's rows, waits again, redraws; `done` ends the indicator.
    void pullToRefresh(std::function<void()> done);

    // The list row's actions on a listed card; each writes, shows "操作成功" and refreshes that row.
    void setFlag(qint64 cardId, int flag);
    void toggleFavourite(qint64 cardId);

Q_SIGNALS:
    void changed();

private:
    void load(const QString& sql, const QVariantList& args);
    void refreshRow(qint64 cardId);

    Json m_pageDeck;
    Json m_chosen;
    ColRowOwner* m_owner;
    CardRowList* m_rows;
    int m_chip = 0;
    bool m_listMode = false;
    quint64 m_generation = 0;
    int m_pending = 0;
};
