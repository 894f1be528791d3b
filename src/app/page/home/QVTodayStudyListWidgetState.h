#pragma once

#include "common/Json.h"
#include "service/DecksModel.h"
#include "study/CardRowList.h"

#include <QList>
#include <QObject>
#include <QString>

// Today's cards of every top-level deck, read once when the page opens (one deck after another) and
// then only filtered: by deck tab (0 all, i the i-th deck of the list) and by kind (0 all, 1 new,
// 2 review, 3 learning). The shown cards are one shared row list for the grid and the review browser.
class QVTodayStudyListWidgetState : public QObject
{
    Q_OBJECT
public:
    enum Kind { AllKinds = 0, NewCards = 1, ReviewCards = 2, LearningCards = 3 };

    explicit QVTodayStudyListWidgetState(QList<Json> deckList, QObject* parent = nullptr);
    ~QVTodayStudyListWidgetState() override;

    const QList<Json>& deckList() const { return m_deckList; }
    const QList<DecksModel>& deckModels() const { return m_deckModels; }
    CardRowList& shownCards() { return m_shown; }
    int deckTab() const { return m_deckTab; }
    int kindTab() const { return m_kindTab; }
    const QString& deckName() const { return m_deckName; }
    bool loading() const { return m_loading; }

    // Starts reading the decks' lists under the loading notice.
    void loadBase();
    void loadData();
    void showData();
    void selectDeckTab(int tab);
    void selectKindTab(int kind);

Q_SIGNALS:
    void changed();

private:
    void loadNext(qsizetype index);
    void forgetCard(qint64 cardId);

    QList<Json> m_deckList;
    QList<DecksModel> m_deckModels;
    CardRowList m_shown;
    int m_deckTab = 0;
    int m_kindTab = AllKinds;
    QString m_deckName;
    bool m_loading = false;
};
