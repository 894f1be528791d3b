#pragma once

#include "DirectoryLoader.h"

// The load fields of the directory tab and the rule for loads that overlap: every load gets the next
// generation, and only the newest one begun may replace what is shown. A newest load that failed
// leaves the previous items, so the tab never shows a half-built or mixed list.
class DirectoryState
{
public:
    // Raises the load count and stamps the request with it as its generation.
    DirectoryRequest begin(DirectoryRequest request);
    // Pull-to-refresh raises the count by itself as well (the header rows are keyed by it).
    void raiseLoadCount() { ++m_loadCount; }
    // True when the result was taken and what is shown changed.
    bool finish(quint64 generation, const Expected<DirectoryResult>& result);
    // The refresh hook hands over a recomputed model.
    void setCurrentModel(DecksModel model) { m_currentModel = std::move(model); }

    quint64 loadCount() const { return m_loadCount; }
    quint64 latestGeneration() const { return m_latest; }
    // The generation of the items shown (0 before the first load finished).
    quint64 shownGeneration() const { return m_shown; }
    int pageLevel() const { return m_pageLevel; }
    const std::optional<DecksModel>& currentModel() const { return m_currentModel; }
    const QList<Json>& pageDecks() const { return m_pageDecks; }
    const QStringList& topDeckNames() const { return m_topDeckNames; }
    const QList<DirectoryItem>& treeItems() const { return m_treeItems; }
    const RowBlock& cardList() const { return m_cardList; }

private:
    quint64 m_loadCount = 0;
    quint64 m_latest = 0;
    quint64 m_shown = 0;
    int m_pageLevel = 0;
    std::optional<DecksModel> m_currentModel;
    QList<Json> m_pageDecks;
    QStringList m_topDeckNames;
    QList<DirectoryItem> m_treeItems;
    RowBlock m_cardList;
};
