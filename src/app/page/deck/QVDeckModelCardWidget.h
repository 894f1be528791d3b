#pragma once

#include "QVDeckModelCardWidgetState.h"

#include <QWidget>

class CardGridArea;
class QLabel;
class QPushButton;
class QScrollArea;
class QVCardBatchBarWidget;
struct QVDeckCardWidgetOptions;

// The sub-deck card sheet the mind map opens: every card of a deck and the decks below it as a grid or
// a list, with the directory tab's card menu (without the ordering entry) and batch bar. Both cells
// offer their flag and favourite icons. It gives nothing back.
class QVDeckModelCardWidget : public QWidget
{
    Q_OBJECT
public:
    explicit QVDeckModelCardWidget(const Json& deckMap, QWidget* parent = nullptr);

    QVDeckModelCardWidgetState& state() const { return *m_state; }
    CardRowList& rows() const { return m_state->rows(); }
    CardGridArea* grid() const { return m_grid; }
    QPushButton* layoutToggle() const { return m_layout; }
    QVCardBatchBarWidget* batchBar() const { return m_batchBar; }
    QWidget* emptyView() const { return m_empty; }

    void tapCard(int index);
    void openCardMenu(int index, QPoint global);

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();
    QVDeckCardWidgetOptions cellOptions(int index, bool listMode) const;

    QVDeckModelCardWidgetState* m_state;
    CardGridArea* m_grid = nullptr;
    QScrollArea* m_scroll = nullptr;
    QWidget* m_empty = nullptr;
    QPushButton* m_layout = nullptr;
    QVCardBatchBarWidget* m_batchBar = nullptr;
};
