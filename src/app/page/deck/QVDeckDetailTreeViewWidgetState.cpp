/*
 * Loads a deck's sub-tree into a graph and carries out the edits made on it. initState() runs
 * load(), which rereads the decks, picks the direct sub-decks and then walks two levels further
 * down. The deck map and the graph are separate: the graph holds ids and edges, and label() finds
 * the names in the map. An edit therefore has to bring the map up to date before a new node is
 * drawn. Gestures first set the selected deck, and the add button works on that selection; an id
 * of 0 means none is selected.
 */
#include "QVDeckDetailTreeViewWidgetState.h"
#include "ShownText.h"

#include "App.h"
#include "common/Separators.h"
#include "service/ColRowOwner.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "service/Preferences.h"

#include <QSet>

#include <algorithm>

namespace {

const QString kTreeTipsKey = QStringLiteral("hasShowTreeEditorTips");
const QColor kTreeLoadEdgeColor(0x33, 0x33, 0x33);

} // namespace

QVDeckDetailTreeViewWidgetState::QVDeckDetailTreeViewWidgetState(DecksModel deckModel, ColRowOwner* colRow,
                                                                 Preferences* preferences, QObject* parent)
    : QObject(parent), m_deckModel(std::move(deckModel)), m_colRow(colRow), m_preferences(preferences)
{
}

qint64 QVDeckDetailTreeViewWidgetState::rootId() const
{
    return DeckEntries::idOf(m_deckModel.deckMap);
}

void QVDeckDetailTreeViewWidgetState::initState()
{
    // Without preferences or a stored value the tips count as not closed, so the banner is shown.
    m_treeTipsClosed = m_preferences && m_preferences->getBool(kTreeTipsKey).value_or(false);
    if (auto loaded = load(); !loaded) m_error = loaded.error().message;
    // Loading ends on failure too; the page then finds m_error set and shows it in place of the
    // tree.
    m_loading = false;
    Q_EMIT changed();
}

Expected<void> QVDeckDetailTreeViewWidgetState::readDecks()
{
    if (!m_colRow) return Error{1, QStringLiteral("no collection")};
    auto row = m_colRow->reload();
    if (!row) return row.error();
    auto decks = m_colRow->cachedDocument(QStringLiteral("decks"));
    if (!decks) return decks.error();
    // The old map is dropped only after both reads have succeeded, so a failed reload leaves the
    // known decks in place. A document that is empty or not an object gives an empty map and still
    // counts as success.
    m_decksById.clear();
    if (*decks && (*decks)->is_object()) {
        for (const auto& [key, entry] : (*decks)->items())
            m_decksById.insert(DeckEntries::idOf(entry), entry);
    }
    return success();
}

Expected<void> QVDeckDetailTreeViewWidgetState::load()
{
    m_graph = GraphModel();
    m_firstLevelDecks.clear();
    if (!m_colRow) return Error{1, QStringLiteral("no collection")};
    // A fresh col row first: the deck's view is computed from the cached tree.
    if (auto read = readDecks(); !read) return read;
    DecksService decks(*m_colRow);
    auto model = decks.todayDeckInfoMap(m_deckModel.deckMap);
    if (!model) return model.error();
    // The ids come as one comma-separated string. Empty parts are skipped and blanks trimmed, so
    // "12, 15,,18" gives 12, 15 and 18.
    QSet<qint64> subIds;
    for (const QString& id : model->subIdsStr.split(QLatin1Char(','), Qt::SkipEmptyParts))
        subIds.insert(id.trimmed().toLongLong());

    QList<qint64> ids = m_decksById.keys();
    // A hash hands out its keys in no fixed order; sorting gives the first level the same order,
    // by id, on each load.
    std::sort(ids.begin(), ids.end());
    // The level is the number of parts in the deck's full name. A deck with two parts has level 2,
    // so its direct sub-decks are those listed ids whose names have three parts.
    m_deckLevel = int(DeckEntries::nameOf(m_deckModel.deckMap).split(kDeckSeparator).size());
    for (qint64 id : ids) {
        const Json& deck = m_decksById[id];
        if (subIds.contains(id) && DeckEntries::nameOf(deck).split(kDeckSeparator).size() == m_deckLevel + 1)
            m_firstLevelDecks.append(deck);
    }

    const qint64 root = rootId();
    // The root otherwise enters the graph through its edges; a deck without sub-decks has none, so
    // it is added by itself.
    if (m_firstLevelDecks.isEmpty()) m_graph.addNode(root);
    QList<qint64> level;
    for (const Json& deck : m_firstLevelDecks) {
        m_graph.addEdge(root, DeckEntries::idOf(deck), kTreeLoadEdgeColor);
        level.append(DeckEntries::idOf(deck));
    }
    // Levels 2 and 3 in name order; deeper decks are not shown.
    for (int depth = 2; depth <= 3; ++depth) {
        // Each pass asks for the children of the level before it and collects them as the next
        // level. With 5 and 6 on the first level, depth 2 adds their children and depth 3 the
        // children of those.
        QList<qint64> next;
        for (qint64 parent : level) {
            auto children = decks.getStepChildrenId(parent);
            if (!children) return children.error();
            for (qint64 child : *children) {
                m_graph.addEdge(parent, child, kTreeLoadEdgeColor);
                next.append(child);
            }
        }
        level = next;
    }
    return success();
}

std::optional<QString> QVDeckDetailTreeViewWidgetState::label(qint64 id) const
{
    const auto deck = m_decksById.constFind(id);
    if (deck == m_decksById.cend()) return std::nullopt;
    // The name is put into its shown form before it is split. Splitting gives at least one part
    // even for an empty name, so last() has something to return.
    return (m_colRow ? DeckEntries::shownName(*m_colRow, DeckEntries::nameOf(*deck)) : DeckEntries::nameOf(*deck))
        .split(kDeckSeparator)
        .last();
}

void QVDeckDetailTreeViewWidgetState::tapNode(qint64 id)
{
    m_selectedDeckId = id;
    Q_EMIT changed();
}

void QVDeckDetailTreeViewWidgetState::doubleTapNode(qint64 id)
{
    // The selection is set even when the id is unknown, but the sheet is asked for only when the
    // map can supply the deck.
    tapNode(id);
    if (m_decksById.contains(id)) Q_EMIT cardSheetRequested(id);
}

void QVDeckDetailTreeViewWidgetState::longPressNode(qint64 id)
{
    tapNode(id);
    Q_EMIT deletionRequested(id);
}

void QVDeckDetailTreeViewWidgetState::tapAddButton()
{
    if (m_selectedDeckId == 0) return App::app().toast(t(this, "请选择目录"));
    Q_EMIT createRequested(m_selectedDeckId);
}

void QVDeckDetailTreeViewWidgetState::doubleTapAddButton()
{
    if (m_selectedDeckId == 0) return App::app().toast(t(this, "请选择目录"));
    Q_EMIT editorRequested(m_selectedDeckId);
}

void QVDeckDetailTreeViewWidgetState::creatSubDecks(qint64 parentId, const QString& name)
{
    if (!m_colRow || !m_decksById.contains(parentId)) return;
    const Result created = DecksService(*m_colRow).createDecks(name, DeckEntries::nameOf(m_decksById.value(parentId)));
    if (!created.ok() || !created.data()) {
        App::app().toast(created.message());
        return;
    }
    // The map is reread before the node is added. Without the new entry label() would find no
    // name, and the node would be drawn as a bare number that takes no taps.
    if (auto read = readDecks(); !read) {
        App::app().toast(read.error().message);
        return;
    }
    addDeckNotes(created.data()->value(QStringLiteral("id")).toLongLong());
}

void QVDeckDetailTreeViewWidgetState::addDeckNotes(qint64 deckId)
{
    // The edge starts at the selected deck, which is the one tapAddButton() sent out as the
    // parent.
    m_graph.addEdge(m_selectedDeckId, deckId, m_edgeColor);
    Q_EMIT changed();
}

void QVDeckDetailTreeViewWidgetState::deleteDeck(qint64 id)
{
    if (!m_colRow || !m_decksById.contains(id)) return;
    const Result deleted = DecksService(*m_colRow).deletedecks(DeckEntries::nameOf(m_decksById.value(id)));
    // A refused deletion returns before the graph or the selection is touched.
    if (!deleted.ok()) {
        App::app().toast(deleted.message());
        return;
    }
    m_graph.removeNode(id);
    m_selectedDeckId = 0;
    Q_EMIT changed();
    // The signal goes out last, when the graph and the selection are already up to date, because
    // the page's answer to it is to leave.
    if (id == rootId()) Q_EMIT ownDeckDeleted();
}

void QVDeckDetailTreeViewWidgetState::rotate()
{
    // Only the setting changes; the page lays out the same graph again without reloading the
    // decks.
    m_layout.orientation = GraphOrientation::next(m_layout.orientation);
    Q_EMIT layoutChanged();
}

void QVDeckDetailTreeViewWidgetState::closeTips()
{
    // The result of saving is ignored: the banner closes for this page in any case, and a failed
    // save means it is shown again next time.
    if (m_preferences) (void)m_preferences->setBool(kTreeTipsKey, true);
    m_treeTipsClosed = true;
    Q_EMIT changed();
}
