#pragma once

#include "common/Json.h"
#include "common/Result.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <optional>

class ColRowOwner;

// The deck picker's tree: which decks are shown and which are open, built from the decks' "::"-joined
// names, and the creation of a deck from the picker.
class QVSelectDecksWidgetState : public QObject
{
    Q_OBJECT
public:
    // `owner` may be null (no collection open): the picker then only offers the given decks.
    QVSelectDecksWidgetState(ColRowOwner* owner, QList<Json> deckList, std::optional<Json> parentDeck,
                             QObject* parent = nullptr);

    // Level by level in natural order (digit runs by value, other characters as they are), a deck
    // directly before its descendants. Negative, 0 or positive.
    static int compareDecks(const QString& a, const QString& b);
    static int levelOf(const QString& name);

    struct DeckRow
    {
        Json deck;
        QString name;
        int level = 1;
        bool expanded = false;
        bool hasSubDecks = false;
    };
    // The rows to show, in order. A name shown once per deck that bears it, so two decks of one name
    // give two rows.
    QList<DeckRow> deckRows() const;

    // Opens a closed deck (its direct sub-decks appear) or closes an open one (all its descendants go;
    // their own open marks stay for the next time).
    void toggle(const QString& name);
    // Only a deck with an integer id can be handed on.
    static bool canChoose(const Json& deck);

    // The parent the create dialog offers: "" when there is none or it was cleared.
    QString parentName() const;
    void clearParent();
    // Creates the deck under parentName(); a refusal is shown. The tree is re-read in every case.
    Result creatSubDecks(const QString& name);
    // Re-reads the decks from the collection and shows the tree closed.
    void reloadDecks();

    const QList<Json>& allDecks() const { return m_allDecks; }
    const QStringList& shownDeckNames() const { return m_shownDeckNames; }
    const QStringList& expandedDeckNames() const { return m_expandedDeckNames; }
    bool parentCleared() const { return m_parentCleared; }

Q_SIGNALS:
    void changed();

private:
    void showTopLevel();
    void sortShown();

    ColRowOwner* m_owner;
    QList<Json> m_allDecks;
    std::optional<Json> m_parentDeck;
    QStringList m_shownDeckNames;
    QStringList m_expandedDeckNames;
    bool m_parentCleared = false;
};
