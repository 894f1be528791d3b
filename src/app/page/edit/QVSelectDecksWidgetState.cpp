/*
 * Keeps a flat list of decks and derives a tree from their "::"-joined names. Two name lists hold
 * the tree's condition, the names shown and the names open; toggle() edits both, sorts the shown
 * ones and emits changed, after which the page asks deckRows() to pair the names with decks again.
 * Creating a deck goes through the deck service and ends in reloadDecks(), which closes the tree.
 * Names are the link between the lists, so code that replaces the decks has to reset the shown
 * names as well.
 */
#include "QVSelectDecksWidgetState.h"

#include "App.h"
#include "service/ColRowOwner.h"
#include "service/DeckNameOrder.h"
#include "service/DecksService.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace {

const QString kDeckSeparator = QStringLiteral("::");

// A deck without a string name yields "", which contains no separator and is therefore listed at
// the top level.
QString nameOf(const Json& deck)
{
    const auto it = deck.find("name");
    return it != deck.end() && it->is_string() ? QString::fromStdString(it->get<std::string>()) : QString();
}

} // namespace

QVSelectDecksWidgetState::QVSelectDecksWidgetState(ColRowOwner* owner, QList<Json> deckList,
                                                   std::optional<Json> parentDeck, QObject* parent)
    : QObject(parent), m_owner(owner), m_allDecks(std::move(deckList)), m_parentDeck(std::move(parentDeck))
{
    showTopLevel();
}

int QVSelectDecksWidgetState::compareDecks(const QString& a, const QString& b)
{
    // Chinese numerals are compared as characters here, unlike the deck list's own order.
    const QStringList left = a.split(kDeckSeparator);
    const QStringList right = b.split(kDeckSeparator);
    // The first differing part decides: "A::2" comes before "A::10" because 2 is less than 10.
    for (qsizetype i = 0; i < qMin(left.size(), right.size()); ++i) {
        if (const int c = DeckNameOrder::compareNatural(left[i], right[i]); c != 0) return c < 0 ? -1 : 1;
    }
    // All common parts are equal here, so the shorter name is the ancestor and goes first: "A"
    // before "A::2".
    return left.size() == right.size() ? 0 : (left.size() < right.size() ? -1 : 1);
}

// Counts the parts, starting at 1: "A" is level 1 and "A::B::C" is level 3.
int QVSelectDecksWidgetState::levelOf(const QString& name)
{
    return int(name.split(kDeckSeparator).size());
}

QList<QVSelectDecksWidgetState::DeckRow> QVSelectDecksWidgetState::deckRows() const
{
    // The pointers refer into m_allDecks, which stays unchanged while this method runs.
    QHash<QString, QList<const Json*>> byName;
    // For "A::B::C" the inner loop finds the separator at 4 and then at 1, adding "A::B" and "A".
    QSet<QString> parents;
    for (const Json& deck : m_allDecks) {
        const QString name = nameOf(deck);
        byName[name].append(&deck);
        // Every ancestor of a deck has sub-decks, whether or not a deck of its own name is listed.
        for (qsizetype at = name.lastIndexOf(kDeckSeparator); at > 0; at = name.lastIndexOf(kDeckSeparator, at - 1))
            parents.insert(name.left(at));
    }
    QHash<QString, int> used;
    QList<DeckRow> rows;
    for (const QString& name : m_shownDeckNames) {
        const QList<const Json*>& decks = byName.value(name);
        // The first showing of a name takes its first deck, the second showing its second deck, so
        // decks that share a name each get their own row.
        const int k = used[name]++;
        if (k >= decks.size()) continue;
        rows.append({*decks[k], name, levelOf(name), m_expandedDeckNames.contains(name), parents.contains(name)});
    }
    return rows;
}

void QVSelectDecksWidgetState::toggle(const QString& name)
{
    const int level = levelOf(name);
    // Ending the prefix with the separator keeps "AB::C" from counting as a sub-deck of "A".
    const QString prefix = name + kDeckSeparator;
    if (!m_expandedDeckNames.contains(name)) {
        m_expandedDeckNames.append(name);
        for (const Json& deck : m_allDecks) {
            const QString child = nameOf(deck);
            if (levelOf(child) == level + 1 && child.startsWith(prefix)) m_shownDeckNames.append(child);
        }
    } else {
        m_expandedDeckNames.removeAll(name);
        for (const Json& deck : m_allDecks) {
            const QString below = nameOf(deck);
            // Removes one showing per deck, which balances the one appended per deck on opening.
            // For a name that is not shown it does nothing.
            if (levelOf(below) > level && below.startsWith(prefix)) m_shownDeckNames.removeOne(below);
        }
    }
    // Newly opened sub-decks were appended at the end; sorting moves them directly behind their
    // parent.
    sortShown();
    Q_EMIT changed();
}

bool QVSelectDecksWidgetState::canChoose(const Json& deck)
{
    return deck.is_object() && deck.contains("id") && deck["id"].is_number_integer();
}

QString QVSelectDecksWidgetState::parentName() const
{
    return m_parentCleared || !m_parentDeck ? QString() : nameOf(*m_parentDeck);
}

void QVSelectDecksWidgetState::clearParent()
{
    m_parentCleared = true;
}

Result QVSelectDecksWidgetState::creatSubDecks(const QString& name)
{
    // This result stands when there is no owner; it is returned without a toast, as the toast
    // belongs to refusals by the deck service.
    Result done = Result::error(QStringLiteral("no collection"));
    if (m_owner) {
        DecksService decks(*m_owner);
        done = decks.createDecks(name, parentName());
        if (!done.ok()) App::app().toast(App::changeLangeString(this, done.message()));
    }
    reloadDecks();
    return done;
}

void QVSelectDecksWidgetState::reloadDecks()
{
    if (m_owner) {
        if (auto row = m_owner->reload()) {
            if (auto decks = ColRowOwner::decode(*row, QStringLiteral("decks")); decks && decks->is_object()) {
                // Cleared after the new decks have been decoded, so a failed read keeps the
                // previous list. The tree is closed and changed is emitted in either case.
                m_allDecks.clear();
                for (const auto& [key, entry] : decks->items())
                    m_allDecks.append(entry);
            }
        }
    }
    m_expandedDeckNames.clear();
    showTopLevel();
    Q_EMIT changed();
}

// Does not emit changed and leaves the open marks alone: the constructor needs neither, and
// reloadDecks() does both itself.
void QVSelectDecksWidgetState::showTopLevel()
{
    m_shownDeckNames.clear();
    for (const Json& deck : m_allDecks) {
        const QString name = nameOf(deck);
        if (!name.contains(kDeckSeparator)) m_shownDeckNames.append(name);
    }
    sortShown();
}

void QVSelectDecksWidgetState::sortShown()
{
    // A stable sort keeps names that compare equal in their earlier relative order.
    std::stable_sort(m_shownDeckNames.begin(), m_shownDeckNames.end(),
                     [](const QString& a, const QString& b) { return compareDecks(a, b) < 0; });
}
