/*
 * Shows a count header and a column of cells, one per remark. The first show makes the state load
 * its rows; its changed() then runs redraw, which rebuilds the cells from the state's list.
 */
#include "QVDeckDetailNoteWidget.h"

#include "DeckTabFrame.h"
#include "ShownText.h"

#include "App.h"
#include "QVDeckDetailNoteCellWidget.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QVDeckDetailNoteWidget::QVDeckDetailNoteWidget(DecksModel model, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckDetailNoteWidgetState(std::move(model), this)), m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("noteTab"));
    QVBoxLayout* column = nullptr;
    QWidget* content = DeckTabFrame::build(this, m_scroll, nullptr, QStringLiteral("noteContent"), column);
    m_header = DeckTabFrame::countHeader(content, QStringLiteral("noteCount"));
    column->addWidget(m_header);
    m_column = new QVBoxLayout;
    m_column->setContentsMargins(16, 0, 16, 0);
    m_column->setSpacing(16);
    column->addLayout(m_column);
    column->addSpacing(16);
    column->addStretch(1);

    connect(m_state, &QVDeckDetailNoteWidgetState::changed, this, &QVDeckDetailNoteWidget::redraw);
    // Nothing is loaded yet, so this shows a count of 0 and no cells.
    redraw();
}

void QVDeckDetailNoteWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A failed load leaves loaded() false, so the next show tries again.
    if (!m_state->loaded()) m_state->loadData();
}

void QVDeckDetailNoteWidget::redraw()
{
    m_header->setText(tn(this, "共有%n条笔记", int(m_state->remarks().size())));
    // Deleting a cell also takes it out of m_column; the list is cleared next so it keeps no
    // dangling pointers.
    for (QVDeckDetailNoteCellWidget* cell : std::as_const(m_cells))
        delete cell;
    m_cells.clear();
    for (const Row& remark : m_state->remarks()) {
        auto* cell = new QVDeckDetailNoteCellWidget(remark, m_scroll->widget());
        m_column->addWidget(cell);
        m_cells.append(cell);
    }
}
