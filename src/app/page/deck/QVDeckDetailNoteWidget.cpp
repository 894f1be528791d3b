#include "QVDeckDetailNoteWidget.h"

#include "App.h"
#include "QVDeckDetailNoteCellWidget.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

QVDeckDetailNoteWidget::QVDeckDetailNoteWidget(DecksModel model, QWidget* parent)
    : QWidget(parent), m_state(new QVDeckDetailNoteWidgetState(std::move(model), this)), m_scroll(new QScrollArea(this))
{
    setObjectName(QStringLiteral("noteTab"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(m_scroll);

    auto* content = new QWidget;
    content->setObjectName(QStringLiteral("noteContent"));
    content->setStyleSheet(QStringLiteral("#noteContent { background: #F5F6F8; }"));
    auto* column = new QVBoxLayout(content);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    m_header = new QLabel(content);
    m_header->setObjectName(QStringLiteral("noteCount"));
    m_header->setFixedHeight(36);
    m_header->setContentsMargins(16, 0, 0, 0);
    m_header->setStyleSheet(QStringLiteral("color: #686868; font-size: 14px;"));
    column->addWidget(m_header);
    m_column = new QVBoxLayout;
    m_column->setContentsMargins(16, 0, 16, 0);
    m_column->setSpacing(16);
    column->addLayout(m_column);
    column->addSpacing(16);
    column->addStretch(1);
    m_scroll->setWidget(content);

    connect(m_state, &QVDeckDetailNoteWidgetState::changed, this, &QVDeckDetailNoteWidget::redraw);
    redraw();
}

void QVDeckDetailNoteWidget::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!m_state->loaded()) m_state->loadData();
}

void QVDeckDetailNoteWidget::redraw()
{
    m_header->setText(App::changeLangeString(this, QStringLiteral("共有")) +
                      QString::number(m_state->remarks().size()) +
                      App::changeLangeString(this, QStringLiteral("条笔记")));
    for (QVDeckDetailNoteCellWidget* cell : std::as_const(m_cells))
        delete cell;
    m_cells.clear();
    for (const Row& remark : m_state->remarks()) {
        auto* cell = new QVDeckDetailNoteCellWidget(remark, m_scroll->widget());
        m_column->addWidget(cell);
        m_cells.append(cell);
    }
}
