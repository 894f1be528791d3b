#pragma once

#include "common/Row.h"
#include "component/QVPlaceholderPage.h"

class CardRowList;
class QListWidget;

// The page "同标签卡片" until the card editor brings its own: the cards of one tag as simple cells; a
// tap opens the review browser on the list at that cell. The page owns the list the browser shares.
class QVTagCardsWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVTagCardsWidget(const RowList& rows, QWidget* parent = nullptr);

    CardRowList& rows() const { return *m_rows; }
    QListWidget* list() const { return m_list; }
    void openAt(int index);

private:
    void fill();

    CardRowList* m_rows;
    QListWidget* m_list;
};
