#include "QVTotalSearchCardWidget.h"

#include "App.h"
#include "component/CardGridArea.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "service/DecksService.h"
#include "study/CardRowList.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// The cards the picker offers, in id order; the deck ids come from the tree as integers.
RowList totalSearchCards(const Json& deckMap, bool deckScope)
{
    App& app = App::app();
    if (!app.db() || !app.colRowOwner()) return {};
    if (!deckScope) return app.db()->rawQuery(QStringLiteral("SELECT * FROM cards ORDER BY id")).valueOr(RowList());
    DecksService decks(*app.colRowOwner());
    (void)app.colRowOwner()->reload();
    const qint64 deckId = DeckEntries::idOf(deckMap);
    const auto top = decks.getTopDecks(deckId);
    const qint64 topId = top && top->has_value() ? DeckEntries::idOf(**top) : deckId;
    const auto ids = decks.getChildrenId(topId);
    if (!ids || ids->isEmpty()) return {};
    QStringList list;
    for (qint64 id : *ids)
        list.append(QString::number(id));
    return app.db()
        ->rawQuery(QStringLiteral("SELECT * FROM cards WHERE did IN (%1) ORDER BY id").arg(list.join(QLatin1Char(','))))
        .valueOr(RowList());
}

} // namespace

QVTotalSearchCardWidget::QVTotalSearchCardWidget(const Json& deckMap, OnPicked onPicked, bool deckScope,
                                                 QWidget* parent)
    : QVPlaceholderPage(QStringLiteral("选择卡片"), parent), m_onPicked(std::move(onPicked)),
      m_rows(new CardRowList(totalSearchCards(deckMap, deckScope), this))
{
    body()->addWidget(CardGridArea::scrolled(*m_rows, this, &m_grid));
    connect(m_grid, &CardGridArea::tapped, this, &QVTotalSearchCardWidget::pick);
}

void QVTotalSearchCardWidget::pick(int index)
{
    if (index < 0 || index >= m_rows->size()) return;
    const Row card = m_rows->at(index);
    // The picker closes after the caller has the row, as the callers expect it.
    QPointer<QVTotalSearchCardWidget> self = this;
    if (m_onPicked) m_onPicked(card);
    if (self) App::app().pop();
}
