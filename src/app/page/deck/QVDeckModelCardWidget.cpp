#include "QVDeckModelCardWidget.h"

#include "App.h"
#include "component/CardGridArea.h"
#include "service/DbService.h"
#include "service/DeckEntries.h"
#include "study/CardRowList.h"

#include <QScrollArea>
#include <QVBoxLayout>

namespace {

RowList deckModelCards(const Json& deckMap)
{
    DbService* db = App::app().db();
    if (!db) return {};
    return db
        ->query(QStringLiteral("cards"), {.where = QStringLiteral("did = ?"),
                                          .whereArgs = {DeckEntries::idOf(deckMap)},
                                          .orderBy = QStringLiteral("id")})
        .valueOr(RowList());
}

} // namespace

QVDeckModelCardWidget::QVDeckModelCardWidget(const Json& deckMap, QWidget* parent)
    : QVPlaceholderPage(DeckEntries::nameOf(deckMap), parent), m_rows(new CardRowList(deckModelCards(deckMap), this))
{
    setMinimumHeight(520);
    body()->addWidget(CardGridArea::scrolled(*m_rows, this, &m_grid));
}
