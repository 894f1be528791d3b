#include "QVDeckDetailCollectionWidget.h"

#include "App.h"
#include "component/CardGridArea.h"
#include "page/study/ReviewBrowserLauncher.h"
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
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("collectionContent"));
    content->setStyleSheet(QStringLiteral("#collectionContent { background: #F5F6F8; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 8);
    column->setSpacing(4);
    m_header = new QLabel(content);
    m_header->setObjectName(QStringLiteral("collectionCount"));
    m_header->setFixedHeight(36);
    m_header->setContentsMargins(16, 0, 0, 0);
    m_header->setStyleSheet(QStringLiteral("color: #686868; font-size: 14px;"));
    column->addWidget(m_header);
    m_grid = new CardGridArea(m_state->cards(), m_scroll, content);
    column->addWidget(m_grid);
    column->addStretch(1);
    m_scroll->setWidget(content);

    connect(m_grid, &CardGridArea::tapped, this, &QVDeckDetailCollectionWidget::tapCard);
    connect(m_state, &QVDeckDetailCollectionWidgetState::changed, this, &QVDeckDetailCollectionWidget::redraw);
    connect(&m_state->cards(), &CardRowList::rowRemoved, this, &QVDeckDetailCollectionWidget::redraw);
    redraw();
}

void QVDeckDetailCollectionWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_state->loaded()) m_state->loadData();
}

void QVDeckDetailCollectionWidget::redraw()
{
    m_header->setText(App::changeLangeString(this, QStringLiteral("共收藏了")) +
                      QString::number(m_state->cards().size()) +
                      App::changeLangeString(this, QStringLiteral("张卡片")));
}

void QVDeckDetailCollectionWidget::tapCard(int index)
{
    if (index < 0 || index >= m_state->cards().size()) return;
    // The browser may remove favourites or unmark them: what returns is read again.
    QPointer<QVDeckDetailCollectionWidgetState> state(m_state);
    openReviewBrowser(this, m_state->cards(), index, [state] {
        if (state) state->loadData();
    });
}
