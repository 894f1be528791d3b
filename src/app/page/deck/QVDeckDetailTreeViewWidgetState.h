#pragma once

#include "common/Json.h"
#include "graph/TidyTreeLayout.h"
#include "service/DecksModel.h"

#include <QColor>
#include <QHash>
#include <QObject>

#include <optional>

class ColRowOwner;
class Preferences;

// The mind map's data: the deck and three levels of its sub-decks as a tree, the selected deck, the
// layout's settings and the tips banner, and the deck edits made from it.
class QVDeckDetailTreeViewWidgetState : public QObject
{
    Q_OBJECT
public:
    QVDeckDetailTreeViewWidgetState(DecksModel deckModel, ColRowOwner* colRow, Preferences* preferences,
                                    QObject* parent = nullptr);

    // Loads the tree and reads whether the tips were closed.
    void initState();

    qint64 rootId() const;
    bool loading() const { return m_loading; }
    const std::optional<QString>& error() const { return m_error; }
    const GraphModel& graph() const { return m_graph; }
    const QHash<qint64, Json>& decksById() const { return m_decksById; }
    const QList<Json>& firstLevelDecks() const { return m_firstLevelDecks; }
    int deckLevel() const { return m_deckLevel; }
    qint64 selectedDeckId() const { return m_selectedDeckId; }
    bool treeTipsClosed() const { return m_treeTipsClosed; }
    const TidyTreeSettings& layoutSettings() const { return m_layout; }
    // The last part of the deck's name, or nothing for an id that is no deck.
    std::optional<QString> label(qint64 id) const;

    void tapNode(qint64 id);
    // Selects the deck and asks for its card sheet (cardSheetRequested).
    void doubleTapNode(qint64 id);
    // Selects the deck and asks to confirm its deletion (deletionRequested).
    void longPressNode(qint64 id);
    // "目录/卡片": a sub-deck under the selected deck (createRequested), or the toast "请选择目录".
    void tapAddButton();
    // "目录/卡片" twice: the editor on the selected deck (editorRequested), or the toast "请选择目录".
    void doubleTapAddButton();
    // Creates the sub-deck `name` under `parentId`; a refusal is shown as its message.
    void creatSubDecks(qint64 parentId, const QString& name);
    // Adds the new deck's node under the selected one.
    void addDeckNotes(qint64 deckId);
    // Deletes the deck with everything under it; a failure keeps the node and shows the message.
    void deleteDeck(qint64 id);
    void rotate();
    void closeTips();

    // The colour of edges added by the page.
    void setEdgeColor(const QColor& color) { m_edgeColor = color; }

Q_SIGNALS:
    void changed();
    void layoutChanged();
    // The deck's card sheet, by the deck's id in decksById().
    void cardSheetRequested(qint64 id);
    void deletionRequested(qint64 id);
    void createRequested(qint64 parentId);
    void editorRequested(qint64 id);
    // The page's own deck is gone.
    void ownDeckDeleted();

private:
    Expected<void> load();
    Expected<void> readDecks();

    DecksModel m_deckModel;
    ColRowOwner* m_colRow;
    Preferences* m_preferences;
    bool m_loading = true;
    std::optional<QString> m_error;
    GraphModel m_graph;
    QHash<qint64, Json> m_decksById;
    QList<Json> m_firstLevelDecks;
    int m_deckLevel = 1;
    qint64 m_selectedDeckId = 0;
    bool m_treeTipsClosed = false;
    TidyTreeSettings m_layout{.siblingSeparation = 10,
                              .levelSeparation = 25,
                              .subtreeSeparation = 25,
                              .orientation = GraphOrientation::LeftRight};
    QColor m_edgeColor{0x33, 0x33, 0x33};
};
