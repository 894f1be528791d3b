#pragma once

#include "common/Json.h"
#include "component/QVPlaceholderPage.h"

class CardGridArea;
class CardRowList;

// The card sheet of one deck until the directory brings its own: the deck's cards as grid cells, in id
// order. It gives nothing back.
class QVDeckModelCardWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    explicit QVDeckModelCardWidget(const Json& deckMap, QWidget* parent = nullptr);

    CardRowList& rows() const { return *m_rows; }
    QSize sizeHint() const override { return QSize(375, 520); }

private:
    CardRowList* m_rows;
    CardGridArea* m_grid;
};
