/*
 * Shows a pager's entries as a scrolling column of rows with a status line below them. The owner
 * calls showPager() after each change; scrolling, wheeling or clicking at the end leads to
 * askMoreAtEnd(), which asks the owner for more. No entries are loaded here, and the status used
 * to decide whether to ask is the one from the last showPager() call.
 */
#include "ResourceListView.h"

#include "ShownText.h"
#include "component/PullToRefresh.h"

#include <algorithm>

#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QWheelEvent>

ResourceListView::ResourceListView(MakeRow makeRow, QWidget* parent) : QWidget(parent), m_makeRow(std::move(makeRow))
{
    auto* body = new QWidget;
    body->setObjectName(QStringLiteral("resourceListBody"));
    body->setStyleSheet(QStringLiteral("#resourceListBody { background: transparent; }"));
    m_column = new QVBoxLayout(body);
    m_column->setContentsMargins(16, 8, 16, 8);
    m_column->setSpacing(10);
    m_footer = new QLabel(body);
    m_footer->setObjectName(QStringLiteral("resourceListFooter"));
    m_footer->setAlignment(Qt::AlignCenter);
    m_footer->setStyleSheet(QStringLiteral("color: #999999; font-size: 13px; padding: 10px;"));
    // A label has no click signal, so eventFilter() watches for the mouse release.
    m_footer->installEventFilter(this);
    // The footer and then the stretch close the column; rows are inserted at index m_rows.size(),
    // which keeps them above both.
    m_column->addWidget(m_footer);
    m_column->addStretch(1);

    m_scroll = new QScrollArea(this);
    m_scroll->setFrameShape(QFrame::NoFrame);
    m_scroll->setWidgetResizable(true);
    m_scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scroll->setWidget(body);
    // The rows sit on the page's own colour, not the viewport's grey.
    m_scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    m_scroll->viewport()->setAutoFillBackground(false);
    m_scroll->viewport()->installEventFilter(this);
    new PullToRefresh(m_scroll, [this] { Q_EMIT refreshRequested(); });
    connect(m_scroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        // A list that fits has value and maximum both at 0; the first test keeps that from
        // counting as its end.
        if (value > 0 && value == m_scroll->verticalScrollBar()->maximum()) askMoreAtEnd();
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_scroll);
}

void ResourceListView::showPager(const ResourcePager& pager)
{
    const Json& entries = pager.entries();
    // True when the rows shown are an unchanged start of the new entries: going from 10 to 20
    // builds only rows 10 to 19, while a changed first entry rebuilds all. The size test must come
    // first, or the range passed to std::equal could run past the end.
    const bool grew = entries.size() >= m_shown.size() &&
                      std::equal(m_shown.begin(), m_shown.end(), entries.begin(), entries.begin() + m_shown.size());
    if (!grew) {
        qDeleteAll(m_rows);
        m_rows.clear();
        // Emptied along with the rows so that the loop below starts from 0.
        m_shown = Json::array();
    }
    for (size_t i = m_shown.size(); i < entries.size(); ++i) {
        QWidget* row = m_makeRow(entries[i], m_scroll->widget());
        m_column->insertWidget(int(m_rows.size()), row);
        m_rows.append(row);
    }
    m_shown = entries;

    m_state = pager.footer();
    using enum ResourcePager::Footer;
    // The pager's own status comes first; the number of entries chooses the text only in its
    // remaining states.
    if (m_state == Loading)
        m_footer->setText(t(this, "加载中"));
    else if (m_state == NoMore)
        m_footer->setText(t(this, "没有更多了"));
    else if (entries.empty())
        m_footer->setText(pager.pending() ? t(this, "加载中") : t(this, "暂无内容"));
    else if (entries.size() < size_t(ResourcePager::kLimit))
        // A first page short of a full one is likely all there is; a pull-up still asks, but nothing
        // promises more.
        m_footer->setText(t(this, "没有更多了"));
    else
        m_footer->setText(t(this, "上拉加载更多"));
}

void ResourceListView::askMoreAtEnd()
{
    // The status test holds back repeated requests while a page is loading or after the last one.
    if (m_state == ResourcePager::Footer::Idle && !m_shown.empty()) Q_EMIT moreRequested();
}

bool ResourceListView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_footer && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        askMoreAtEnd();
        return true;
    }
    // A list shorter than the page has no scrolling to reach its end: a wheel turn downwards there asks.
    if (watched == m_scroll->viewport() && event->type() == QEvent::Wheel) {
        const QScrollBar* bar = m_scroll->verticalScrollBar();
        // Here a maximum of 0 does count as the end. The event is not consumed, so the scroll area
        // still handles the wheel.
        if (static_cast<QWheelEvent*>(event)->angleDelta().y() < 0 && bar->value() == bar->maximum()) askMoreAtEnd();
    }
    return QWidget::eventFilter(watched, event);
}
