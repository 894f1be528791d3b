#pragma once

#include "common/Row.h"
#include "service/DecksModel.h"

#include <QObject>

// The notes tab's data: the user's own notes (`remarks` rows) on the cards of the deck and its
// sub-decks, read once.
class QVDeckDetailNoteWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVDeckDetailNoteWidgetState(DecksModel model, QObject* parent = nullptr);

    const DecksModel& decksModel() const { return m_model; }
    const RowList& remarks() const { return m_remarks; }
    bool loaded() const { return m_loaded; }

    void loadData();

Q_SIGNALS:
    void changed();

private:
    DecksModel m_model;
    RowList m_remarks;
    bool m_loaded = false;
};
