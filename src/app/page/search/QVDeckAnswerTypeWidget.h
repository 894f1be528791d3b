#pragma once

#include "QVDeckAnswerTypeWidgetState.h"
#include "service/DecksModel.h"

#include <QWidget>

class CardGridArea;
class QLineEdit;
class QPushButton;

// The read-only card lists of a deck tree in four tabs of one kind: 0 by answer ease, 1 by flag
// colour, 2 by learning state. A keyword narrows the selected tab; a card opens the review browser;
// "筛选练习" studies the cards shown.
class QVDeckAnswerTypeWidget : public QWidget
{
    Q_OBJECT
public:
    QVDeckAnswerTypeWidget(DecksModel model, int kind, QWidget* parent = nullptr);

    int kind() const { return m_state->listType(); }
    QVDeckAnswerTypeWidgetState& state() const { return *m_state; }
    QLineEdit* keywordField() const { return m_keyword; }
    QList<QPushButton*> tabs() const { return m_tabs; }
    CardGridArea* grid() const { return m_grid; }
    QPushButton* practiceButton() const { return m_practice; }

    void tapCard(int index);
    void practise();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();

    QVDeckAnswerTypeWidgetState* m_state;
    QLineEdit* m_keyword = nullptr;
    QList<QPushButton*> m_tabs;
    CardGridArea* m_grid = nullptr;
    QPushButton* m_practice = nullptr;
};
