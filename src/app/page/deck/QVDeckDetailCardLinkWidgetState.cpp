/*
 * Holds the link graph of a deck tree and carries out its edits. initState() loads the graph once,
 * then taps and picks change the selection, the nodes and the edges, each ending in a signal for
 * the view. Links are stored as spans in the first field of the source card's note, so adding or
 * removing one rewrites that note before the graph in memory follows. A node counts as a card when
 * cardNotes has an entry for its id.
 */
#include "QVDeckDetailCardLinkWidgetState.h"
#include "ShownText.h"

#include "App.h"
#include "service/CardLinkSpan.h"
#include "service/DbService.h"
#include "service/Preferences.h"

namespace {

// Written by closeTips() and read by initState(); under another key, a banner already closed would
// appear again.
const QString kLinkTipsKey = QStringLiteral("hasShowLinkTips");

} // namespace

QVDeckDetailCardLinkWidgetState::QVDeckDetailCardLinkWidgetState(DecksModel deckModel, DbService* db,
                                                                 Preferences* preferences, QObject* parent)
    : QObject(parent), m_deckModel(std::move(deckModel)), m_db(db), m_preferences(preferences)
{
}

void QVDeckDetailCardLinkWidgetState::initState()
{
    m_linkTipsClosed = m_preferences && m_preferences->getBool(kLinkTipsKey).value_or(false);
    // Cleared before changed() goes out, because the view checks loading first and would otherwise
    // stay on its loading display.
    m_loading = false;
    if (!m_db) {
        m_error = QStringLiteral("no collection");
    } else if (auto links = CardLinkGraph::load(*m_db, m_deckModel.subIdsStr)) {
        m_links = std::move(*links);
    } else {
        m_error = links.error().message;
    }
    Q_EMIT changed();
}

// An empty sfld still returns a string, so such a card keeps its card gestures. Nothing is
// returned just for ids that have no note here.
std::optional<QString> QVDeckDetailCardLinkWidgetState::label(qint64 id) const
{
    const auto note = m_links.cardNotes.constFind(id);
    if (note == m_links.cardNotes.cend()) return std::nullopt;
    return note->value(QStringLiteral("sfld")).toString();
}

void QVDeckDetailCardLinkWidgetState::tapNode(qint64 id)
{
    // A node without a note cannot be selected; the earlier selection stays while the picker is
    // open.
    if (!m_links.cardNotes.contains(id)) {
        Q_EMIT pickerRequested(Pick::AddNode);
        return;
    }
    m_selectedCardId = id;
    Q_EMIT changed();
}

void QVDeckDetailCardLinkWidgetState::longPressNode(qint64 id)
{
    if (!m_links.cardNotes.contains(id)) return;
    m_selectedCardId = id;
    // Sent before the removal request, so the card is already selected when the confirmation is
    // asked for.
    Q_EMIT changed();
    Q_EMIT removalRequested(id);
}

void QVDeckDetailCardLinkWidgetState::addCardLink()
{
    // 0 stands for no selection, the value the state starts with.
    if (m_selectedCardId == 0) {
        App::app().toast(t(this, "没有选中的卡片"));
        return;
    }
    Q_EMIT pickerRequested(Pick::Link);
}

void QVDeckDetailCardLinkWidgetState::picked(Pick pick, const Row& card)
{
    pick == Pick::AddNode ? pickedForNode(card) : pickedForLink(card);
}

std::optional<Row> QVDeckDetailCardLinkWidgetState::noteOf(const Row& card) const
{
    if (!m_db) return std::nullopt;
    auto note = m_db->queryOne(QStringLiteral("notes"), QStringLiteral("id = ?"),
                               {.whereArgs = {card.value(QStringLiteral("nid")).toLongLong()}});
    // A failed query and a missing note both come back as nothing, so callers need one test.
    return note ? *note : std::nullopt;
}

std::optional<Row> QVDeckDetailCardLinkWidgetState::cardOf(qint64 id) const
{
    if (!m_db) return std::nullopt;
    auto card = m_db->queryOne(QStringLiteral("cards"), QStringLiteral("id = ?"), {.whereArgs = {id}});
    return card ? *card : std::nullopt;
}

qint64 QVDeckDetailCardLinkWidgetState::nowSeconds() const
{
    return App::app().clock().nowMilliseconds() / 1000;
}

// Changes the view alone and writes nothing to the database. The new node becomes the selection,
// ready for addCardLink(). If its note cannot be read, the node is still added but has no label.
void QVDeckDetailCardLinkWidgetState::pickedForNode(const Row& card)
{
    const qint64 id = card.value(QStringLiteral("id")).toLongLong();
    m_selectedCardId = id;
    if (const auto note = noteOf(card)) m_links.cardNotes.insert(id, *note);
    // A card already on show keeps its one node.
    m_links.graph.addNode(id);
    Q_EMIT changed();
}

// Links from the selected card to the picked one: with 10 selected and 20 picked, the span naming
// 20 goes into the note of 10, and the edge runs from 10 to 20.
void QVDeckDetailCardLinkWidgetState::pickedForLink(const Row& card)
{
    const qint64 pickedId = card.value(QStringLiteral("id")).toLongLong();
    const auto pickedNote = noteOf(card);
    if (!pickedNote) return;
    m_links.cardNotes.insert(pickedId, *pickedNote);
    // Read from the database rather than taken from cardNotes, so the span is appended to the
    // fields as stored now.
    const auto selected = cardOf(m_selectedCardId);
    const auto selectedNote = selected ? noteOf(*selected) : std::nullopt;
    if (!selectedNote) return;
    const QString span = CardLinkSpan::write(pickedId, pickedNote->value(QStringLiteral("sfld")).toString());
    const QString flds = CardLinkSpan::appendToFirstField(selectedNote->value(QStringLiteral("flds")).toString(), span);
    const qint64 noteId = selectedNote->value(QStringLiteral("id")).toLongLong();
    // m_db is not null here, since noteOf() returns nothing without a database. The edge is added
    // after the write succeeds, so a failure leaves no arrow without a stored link.
    auto written = CardLinkSpan::writeFields(*m_db, noteId, flds, nowSeconds());
    if (!written) {
        App::app().toast(written.error().message);
        return;
    }
    m_links.cardNotes[m_selectedCardId] = *selectedNote;
    // Brings the kept note in line with the fields just written.
    m_links.cardNotes[m_selectedCardId].insert(QStringLiteral("flds"), flds);
    m_links.graph.addEdge(m_selectedCardId, pickedId, m_linkColor);
    Q_EMIT changed();
}

// The link lives in the parent's note: for an edge from 10 to 20, removing 20 edits the note of 10
// and leaves that of 20 alone. A node with no parent, or whose parent's note cannot be read, is
// just taken out of the view.
void QVDeckDetailCardLinkWidgetState::removeLink(qint64 id)
{
    if (const auto parent = m_links.graph.findParent(id)) {
        const auto parentCard = cardOf(*parent);
        if (const auto note = parentCard ? noteOf(*parentCard) : std::nullopt) {
            const QString flds = note->value(QStringLiteral("flds")).toString();
            const QString removed = CardLinkSpan::removeLinksTo(flds, id);
            // Unchanged text means there was no span to remove, so the note is not written.
            if (removed != flds) {
                auto written = CardLinkSpan::writeFields(*m_db, note->value(QStringLiteral("id")).toLongLong(), removed,
                                                         nowSeconds());
                // A failed write keeps the node, which still stands for a stored link.
                if (!written) {
                    App::app().toast(written.error().message);
                    return;
                }
            }
        }
    }
    m_links.graph.removeNode(id);
    Q_EMIT changed();
}

void QVDeckDetailCardLinkWidgetState::rotate()
{
    // Only the orientation changes; the links and the selection stay as they are and nothing is
    // reloaded.
    m_layout.orientation = GraphOrientation::next(m_layout.orientation);
    Q_EMIT layoutChanged();
}

void QVDeckDetailCardLinkWidgetState::closeTips()
{
    // The result is ignored on purpose: the banner closes for this page even when the setting
    // cannot be saved.
    if (m_preferences) (void)m_preferences->setBool(kLinkTipsKey, true);
    m_linkTipsClosed = true;
    Q_EMIT changed();
}
