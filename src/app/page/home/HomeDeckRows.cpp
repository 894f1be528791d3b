#include "HomeDeckRows.h"

#include "component/SwipeRow.h"

#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

HomeDeckRows::HomeDeckRows(QScrollArea* scroll, int rowHeight, int spacing, Maker make, QWidget* parent)
    : QWidget(parent), m_scroll(scroll), m_rowHeight(rowHeight), m_spacing(spacing), m_make(std::move(make))
{
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    setFixedHeight(0);
    hide();
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, &HomeDeckRows::fill);
    m_scroll->viewport()->installEventFilter(this);
}

void HomeDeckRows::reset(qsizetype count)
{
    for (SwipeRow* row : std::as_const(m_slots)) {
        if (!row) continue;
        // The tap that led here may still be running inside the row.
        row->hide();
        row->deleteLater();
    }
    m_slots = QList<SwipeRow*>(count, nullptr);
    // An empty list takes no room, nor the spacing around it.
    setFixedHeight(count > 0 ? int(std::min<qint64>(count * pitch() - m_spacing, QWIDGETSIZE_MAX)) : 0);
    setVisible(count > 0);
    fill();
}

QList<SwipeRow*> HomeDeckRows::made() const
{
    QList<SwipeRow*> rows;
    for (SwipeRow* row : m_slots)
        if (row) rows.append(row);
    return rows;
}

void HomeDeckRows::fill()
{
    if (m_slots.isEmpty()) return;
    qsizetype first = 0;
    qsizetype last = m_slots.size() - 1;
    QWidget* viewport = m_scroll->viewport();
    if (m_slots.size() > kAllAtOnce && viewport->isAncestorOf(this)) {
        // A screen above and below the part in view, so that a step of the wheel or a key finds its rows made.
        const qint64 top = mapFrom(viewport, QPoint(0, 0)).y();
        const qint64 margin = viewport->height();
        first = std::clamp<qint64>((top - margin) / pitch(), 0, last);
        last = std::clamp<qint64>((top + viewport->height() + margin) / pitch(), first, last);
    }
    for (qsizetype i = first; i <= last; ++i) {
        if (m_slots.at(i)) continue;
        SwipeRow* row = m_make(i);
        row->setParent(this);
        row->setGeometry(0, int(i * pitch()), width(), m_rowHeight);
        row->show();
        m_slots[i] = row;
    }
}

bool HomeDeckRows::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_scroll->viewport() && event->type() == QEvent::Resize) fill();
    return QWidget::eventFilter(watched, event);
}

void HomeDeckRows::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    for (qsizetype i = 0; i < m_slots.size(); ++i)
        if (SwipeRow* row = m_slots.at(i)) row->setGeometry(0, int(i * pitch()), width(), m_rowHeight);
    fill();
}

void HomeDeckRows::moveEvent(QMoveEvent* event)
{
    // The header above grew or shrank (the banner closed): other rows may now be near the view.
    QWidget::moveEvent(event);
    fill();
}
