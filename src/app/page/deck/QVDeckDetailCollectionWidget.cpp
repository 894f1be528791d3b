/*
 * Shows a count line above a card grid, both fed by the one row list the state owns. Showing the
 * tab starts the first load, the state's changed() or a removed row refreshes the count, and a tap
 * hands the same list to the review browser. When the browser returns, the state loads again.
 */
#include "QVDeckDetailCollectionWidget.h"

#include "DeckTabFrame.h"
#include "ShownText.h"

#include "App.h"
#include "component/CardGridArea.h"
#include "route/Routes.h"
#include "study/CardRowList.h"

#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

QVDeckDetailCollectionWidget::QVDeckDetailCollectionWidget(Json deckMap, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckDetailCollectionWidgetState(std::move(deckMap), this)),
      m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("collectionTab"));
    QVBoxLayout* column = nullptr;
    QWidget* content = DeckTabFrame::build(this, m_scroll, nullptr, QStringLiteral("collectionContent"), column);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(4);
    m_header = DeckTabFrame::countHeader(content, QStringLiteral("collectionCount"));
    column->addWidget(m_header);
    m_grid = new CardGridArea(m_state->cards(), m_scroll, content);
    column->addWidget(m_grid);
    column->addStretch(1);

    connect(m_grid, &CardGridArea::tapped, this, &QVDeckDetailCollectionWidget::tapCard);
    connect(m_state, &QVDeckDetailCollectionWidgetState::changed, this, &QVDeckDetailCollectionWidget::redraw);
    // A row can leave the shared list without a load, in which case the state's changed() isn't
    // what announces it; the count has to follow this signal too.
    connect(&m_state->cards(), &CardRowList::rowRemoved, this, &QVDeckDetailCollectionWidget::redraw);
    redraw();
}

void QVDeckDetailCollectionWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The loaded flag is set by a successful read, so a failed one is tried again the next time
    // the tab is shown.
    if (!m_state->loaded()) m_state->loadData();
}

void QVDeckDetailCollectionWidget::redraw()
{
    m_header->setText(tn(this, "共收藏了%n张卡片", int(m_state->cards().size())));
}

void QVDeckDetailCollectionWidget::tapCard(int index)
{
    if (index < 0 || index >= m_state->cards().size()) return;
    // The browser may remove favourites or unmark them: what returns is read again.
    QPointer<QVDeckDetailCollectionWidgetState> state(m_state);
    routes::reviewBrowser.open(this, m_state->cards(), index, [state] {
        if (state) state->loadData();
    });
}
