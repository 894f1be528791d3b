#pragma once

#include "ResourceListView.h"

#include <QWidget>

class QVMineResourceListState;

// The page of a user's store history: a back bar with the title, and the paged list.
class QVMineResourceListPage : public QWidget
{
    Q_OBJECT
public:
    QVMineResourceListPage(const QString& title, const QString& path, ResourceListView::MakeRow makeRow,
                           QWidget* parent = nullptr);

    QVMineResourceListState* state() const { return m_state; }
    ResourceListView* list() const { return m_list; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QVMineResourceListState* m_state;
    ResourceListView* m_list;
};

// The user's favourite resources; a row opens its detail page.
class QVMineResourceCollectionWidget : public QVMineResourceListPage
{
    Q_OBJECT
public:
    explicit QVMineResourceCollectionWidget(QWidget* parent = nullptr);
};

// The user's paid orders; a row has no action.
class QVMineResourceOrderListWidget : public QVMineResourceListPage
{
    Q_OBJECT
public:
    explicit QVMineResourceOrderListWidget(QWidget* parent = nullptr);
};
