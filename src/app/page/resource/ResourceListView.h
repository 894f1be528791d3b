#pragma once

#include "common/Json.h"
#include "store/ResourcePager.h"

#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QScrollArea;
class QVBoxLayout;

// A paged store list: one row per entry, pull-down to refresh, and a footer that loads the next page
// when the list is scrolled (or wheeled) to its end, or clicked.
class ResourceListView : public QWidget
{
    Q_OBJECT
public:
    using MakeRow = std::function<QWidget*(const Json& entry, QWidget* parent)>;

    explicit ResourceListView(MakeRow makeRow, QWidget* parent = nullptr);

    // Shows the pager's entries and footer; rows already shown stay when the list only grew.
    void showPager(const ResourcePager& pager);

    QScrollArea* scrollArea() const { return m_scroll; }
    QLabel* footer() const { return m_footer; }
    const QList<QWidget*>& rows() const { return m_rows; }

Q_SIGNALS:
    void refreshRequested();
    void moreRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void askMoreAtEnd();

    MakeRow m_makeRow;
    QScrollArea* m_scroll;
    QVBoxLayout* m_column;
    QLabel* m_footer;
    QList<QWidget*> m_rows;
    Json m_shown = Json::array();
    ResourcePager::Footer m_state = ResourcePager::Footer::Idle;
};
