#pragma once

#include "component/QVPlaceholderPage.h"
#include "service/DecksModel.h"

// The read-only card lists of a deck tree by kind until card search arrives: 0 by answer ease, 1 by
// flag colour, 2 by learning state.
class QVDeckAnswerTypeWidget : public QVPlaceholderPage
{
    Q_OBJECT
public:
    QVDeckAnswerTypeWidget(DecksModel model, int kind, QWidget* parent = nullptr);

    int kind() const { return m_kind; }
    const DecksModel& decksModel() const { return m_model; }

private:
    DecksModel m_model;
    int m_kind;
};
