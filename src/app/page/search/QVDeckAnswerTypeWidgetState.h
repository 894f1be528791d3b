#pragma once

#include "service/CardSearchRunner.h"
#include "service/DecksModel.h"

#include <QObject>
#include <QStringList>

#include <array>
#include <memory>

class CardRowList;

// The answer-type lists' data: four tabs of one kind (0 by answer ease, 1 by flag colour, any other by
// learning state), each a list of card ids loaded one after another off the UI thread, and the cards
// shown: the selected tab's list or a keyword's result within it.
class QVDeckAnswerTypeWidgetState : public QObject
{
    Q_OBJECT
public:
    static constexpr int kTabCount = 4;

    // A model without deck ids lists the whole collection.
    QVDeckAnswerTypeWidgetState(DecksModel decksModel, int listType, QObject* parent = nullptr);

    static QStringList tabLabels(int listType);

    int listType() const { return m_listType; }
    int selectIndex = 0;
    int columnCount = 2;

    // The cards shown, shared with the review browser.
    CardRowList& rows() const { return *m_rows; }
    // The size of a tab's full list as last loaded; a keyword does not change it.
    int tabCount(int tab) const;
    const QList<qint64>& tabIds(int tab) const { return m_tabs.at(tab); }
    // Whether all four lists have arrived.
    bool loaded() const { return m_loaded; }
    // Counts answered keyword searches, so a test can wait for the next one.
    quint64 keywordAnswers() const { return m_keywordAnswers; }

    void layoutFor(double width);
    // The four lists, tab 1 first, each after the one before it.
    void loadData();
    // The selected tab's full list.
    void searchCardsList();
    // The selected tab's cards whose note text holds `text`; a text over the limit is refused and the
    // grid stays.
    void searchWithKeyWord(const QString& text);
    void selectTab(int tab);
    // False, with "当前无可练习卡片", when nothing is shown.
    bool canPractise();

Q_SIGNALS:
    void changed();

private:
    void loadTab(int tab);

    int m_listType;
    CardRowList* m_rows;
    std::unique_ptr<CardSearchRunner> m_loadRunner;
    std::unique_ptr<CardSearchRunner> m_keywordRunner;
    std::array<QList<qint64>, kTabCount> m_tabs;
    bool m_loaded = false;
    // A tab tap outdates a keyword search still running.
    quint64 m_keywordGeneration = 0;
    quint64 m_keywordAnswers = 0;
};
