/*
 * Shows a fixed set of cards as a scrollable grid under a title bar. The rows are wrapped in one
 * CardRowList, which both the grid and the review browser work on, so a tapped index means the
 * same card in each.
 */
#include "QVTagCardsWidget.h"
#include "ShownText.h"

#include "component/CardGridArea.h"
#include "route/Routes.h"
#include "study/CardRowList.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QVTagCardsWidget::QVTagCardsWidget(const RowList& rows, QWidget* parent)
    : QWidget(parent), m_rows(new CardRowList(rows, this))
{
    setObjectName(QStringLiteral("tagCardsPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#tagCardsPage { background: #F3F6FB; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 12);
    column->setSpacing(0);
    auto* title = new QLabel(t(this, "同标签卡片"), this);
    title->setObjectName(QStringLiteral("tagCardsTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFixedHeight(56);
    title->setStyleSheet(QStringLiteral("#tagCardsTitle { background: white; color: #333333; font-size: 17px; "
                                        "font-weight: 600; }"));
    column->addWidget(title);
    // This call also sets m_grid through its last argument, so the connection to tapped has to
    // come after it.
    QScrollArea* scroll = CardGridArea::scrolled(*m_rows, this, &m_grid);
    // The cells lie on the page's colour, not on a grey viewport.
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    scroll->viewport()->setAutoFillBackground(false);
    scroll->widget()->setAutoFillBackground(false);
    column->addWidget(scroll, 1);
    connect(m_grid, &CardGridArea::tapped, this, &QVTagCardsWidget::openAt);
}

void QVTagCardsWidget::openAt(int index)
{
    // An index outside the list opens nothing, which with an empty list covers every index.
    if (index < 0 || index >= m_rows->size()) return;
    routes::reviewBrowser.open(this, *m_rows, index, {});
}
