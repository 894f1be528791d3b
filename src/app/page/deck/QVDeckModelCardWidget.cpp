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
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    m_grid = new CardGridArea(*m_rows, scroll, content);
    column->addWidget(m_grid);
    column->addStretch(1);
    scroll->setWidget(content);
    body()->addWidget(scroll);
}
