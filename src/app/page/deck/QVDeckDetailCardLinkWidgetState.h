#pragma once

#include "common/Row.h"
#include "graph/GraphLayout.h"
#include "service/CardLinkGraph.h"
#include "service/DecksModel.h"

#include <QObject>

#include <optional>

class DbService;
class Preferences;

// The knowledge graph's data: the links among the cards of one deck tree, the selected card, the
// layout's settings and the tips banner, and the link edits.
class QVDeckDetailCardLinkWidgetState : public QObject
{
    Q_OBJECT
public:
    enum class Pick { AddNode, Link };

    QVDeckDetailCardLinkWidgetState(DecksModel deckModel, DbService* db, Preferences* preferences,
                                    QObject* parent = nullptr);

    // Loads the graph and reads whether the tips were closed.
    void initState();

    const DecksModel& deckModel() const { return m_deckModel; }
    bool loading() const { return m_loading; }
    // The load's failure, shown instead of the page.
    const std::optional<QString>& error() const { return m_error; }
    const GraphModel& graph() const { return m_links.graph; }
    const QHash<qint64, Row>& cardNotes() const { return m_links.cardNotes; }
    qint64 selectedCardId() const { return m_selectedCardId; }
    bool linkTipsClosed() const { return m_linkTipsClosed; }
    const LayeredLayoutSettings& layoutSettings() const { return m_layout; }
    // The label of a card node, or nothing for the add node and cards without a note.
    std::optional<QString> label(qint64 id) const;

    // Tap on a node: a card node is selected; any other asks for the picker (pickerRequested).
    void tapNode(qint64 id);
    // Long press on a card node: it is selected and the removal asked for (removalRequested).
    void longPressNode(qint64 id);
    // "@卡片": the picker for a link from the selected card, or the toast "没有选中的卡片".
    void addCardLink();
    // A card the picker handed over for `pick`.
    void picked(Pick pick, const Row& card);
    // Removes the link to `id` from its first parent's note and takes the node out of the view.
    void removeLink(qint64 id);
    void rotate();
    void closeTips();

    // For the links written here.
    void setLinkColor(const QColor& color) { m_linkColor = color; }

Q_SIGNALS:
    void changed();
    // Only the layout's settings changed.
    void layoutChanged();
    void pickerRequested(QVDeckDetailCardLinkWidgetState::Pick pick);
    void removalRequested(qint64 id);

private:
    std::optional<Row> noteOf(const Row& card) const;
    std::optional<Row> cardOf(qint64 id) const;
    void pickedForNode(const Row& card);
    void pickedForLink(const Row& card);
    qint64 nowSeconds() const;

    DecksModel m_deckModel;
    DbService* m_db;
    Preferences* m_preferences;
    bool m_loading = true;
    std::optional<QString> m_error;
    CardLinkGraph m_links;
    qint64 m_selectedCardId = 0;
    bool m_linkTipsClosed = false;
    LayeredLayoutSettings m_layout{
        .nodeSeparation = 35, .levelSeparation = 35, .orientation = GraphOrientation::LeftRight};
    QColor m_linkColor{0x33, 0x33, 0x33};
};
