/*
 * Stamps requests in begin and, in finish, copies a result over the stored fields only when its
 * generation is still the latest one stamped.
 */
#include "DirectoryState.h"

#include "common/Log.h"

DirectoryRequest DirectoryState::begin(DirectoryRequest request)
{
    request.generation = ++m_loadCount;
    // Kept apart from m_loadCount, because raiseLoadCount moves the count without outdating a load
    // under way.
    m_latest = request.generation;
    return request;
}

bool DirectoryState::finish(quint64 generation, const Expected<DirectoryResult>& result)
{
    if (generation != m_latest) return false;
    if (!result) {
        qCWarning(lcDb) << "directory load failed:" << result.error().message;
        return false;
    }
    m_shown = generation;
    // Parts a view leaves unset keep their earlier values: a view 3 load replaces m_treeItems but
    // not the model, tree fields or card list.
    if (result->currentModel) m_currentModel = result->currentModel;
    if (result->tree) {
        m_pageLevel = result->tree->pageLevel;
        m_pageDecks = result->tree->pageDecks;
        m_topDeckNames = result->tree->topDeckNames;
    }
    if (result->cardList) m_cardList = *result->cardList;
    m_treeItems = result->treeItems;
    return true;
}
