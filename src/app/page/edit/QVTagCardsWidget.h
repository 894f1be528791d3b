#pragma once

#include "common/Row.h"

#include <QWidget>

class CardGridArea;
class CardRowList;

// The page "同标签卡片": the cards of one tag as a grid of card cells; a tap opens the review browser
// on the whole list at that cell. The page owns the list the browser shares and never reloads it.
class QVTagCardsWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVTagCardsWidget(const RowList& rows, QWidget* parent = nullptr);

    CardRowList& rows() const { return *m_rows; }
    CardGridArea* grid() const { return m_grid; }
    void openAt(int index);

private:
    CardRowList* m_rows;
    CardGridArea* m_grid = nullptr;
};
