#pragma once

#include "common/Expected.h"
#include "common/Row.h"

#include <QObject>
#include <QStringList>

#include <optional>

// The card ordering page's data: the cards of one deck in a chosen base order, each held with its note
// so the two never slip apart, and the passes that write their positions. Opening the page writes
// nothing; every base order chosen and every drop numbers all the deck's cards again.
class QVDeckSortCardWidgetState : public QObject
{
    Q_OBJECT
public:
    struct Entry
    {
        Row card;
        // None when the note cannot be read; the card still keeps its place.
        std::optional<Row> note;
    };

    explicit QVDeckSortCardWidgetState(Row card, QObject* parent = nullptr);

    QString deckName;
    const QString sortOrder = QStringLiteral("ASC");
    int baseOrder = 0;

    const QList<Entry>& entries() const { return m_entries; }
    QList<qint64> cardIds() const;
    static QStringList baseOrderLabels();

    // Reads the deck's name and its cards in the base order; with `rewrite` it then numbers them.
    void getCardList(bool rewrite);
    // The sort control's choice: the cards in that order, numbered at once.
    void chooseBase(int index);
    // A drop from the reorderable list: `dropIndex` counts places before the card was lifted.
    void drop(int oldIndex, int dropIndex);
    // Where a card lifted at `oldIndex` lands for a drop at `dropIndex` in a list of `count`.
    static int landingIndex(int oldIndex, int dropIndex, int count);
    // One write pass over the list as it stands.
    Expected<qint64> sortCardList();

Q_SIGNALS:
    void changed();

private:
    Row m_card;
    QList<Entry> m_entries;
};
