/*
 * One page class carries both store histories: the subclasses differ in the title, the API path
 * and the function that makes a row. The list's refresh and load-more signals go to the state's
 * getDecksList(), and the state's changed() hands its pager back to the list to draw. The page
 * keeps no entries itself.
 */
#include "QVMineResourceListPage.h"

#include "App.h"
#include "QVMineOrderListCellWidget.h"
#include "QVMineResourceListState.h"
#include "QVResourceDeckCellWidget.h"
#include "ShownText.h"
#include "component/NavBackButton.h"
#include "route/Routes.h"

#include <QKeyEvent>
#include <QVBoxLayout>

QVMineResourceListPage::QVMineResourceListPage(const QString& title, const QString& path,
                                               ResourceListView::MakeRow makeRow, QWidget* parent)
    : QWidget(parent), m_state(new QVMineResourceListState(path, this)),
      m_list(new ResourceListView(std::move(makeRow), this))
{
    setObjectName(QStringLiteral("mineResourceList"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#mineResourceList { background: #F3F6FB; }"));
    // Lets the page take the keyboard focus by click or Tab, so that F5 can reach keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->addLayout(NavBackButton::titledBar(this, title));
    column->addWidget(m_list, 1);
    connect(m_list, &ResourceListView::refreshRequested, m_state, [this] { m_state->getDecksList(false); });
    connect(m_list, &ResourceListView::moreRequested, m_state, [this] { m_state->getDecksList(true); });
    connect(m_state, &QVMineResourceListState::changed, this, [this] { m_list->showPager(m_state->pager()); });
    // Comes after the connects because getDecksList() emits changed() before its request goes out;
    // connected later, the list would miss the start of the first load.
    m_state->getDecksList(false);
}

void QVMineResourceListPage::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F5) {
        m_state->getDecksList(false);
        return;
    }
    QWidget::keyPressEvent(event);
}

QVMineResourceCollectionWidget::QVMineResourceCollectionWidget(QWidget* parent)
    : QVMineResourceListPage(
          t(nullptr, "我的收藏"), QStringLiteral("api/resource/CollectContent"),
          [](const Json& entry, QWidget* parent) -> QWidget* {
              auto* cell = new QVResourceDeckCellWidget(entry, parent);
              // The cell is both sender and context, so the connection ends with the row and the
              // captured pointer cannot outlive it.
              connect(cell, &QVResourceDeckCellWidget::tapped, cell,
                      [cell](int resourceId) { App::app().routerPush(cell, routes::resourceDetail.open(resourceId)); });
              return cell;
          },
          parent)
{
}

QVMineResourceOrderListWidget::QVMineResourceOrderListWidget(QWidget* parent)
    : QVMineResourceListPage(
          t(nullptr, "我的订单"), QStringLiteral("api/order/myOrdersContent"),
          [](const Json& entry, QWidget* parent) -> QWidget* { return new QVMineOrderListCellWidget(entry, parent); },
          parent)
{
}
