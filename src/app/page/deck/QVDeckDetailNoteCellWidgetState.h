#pragma once

#include "common/Row.h"

#include <QObject>

#include <optional>

// One own note of the notes tab: the `remarks` row and the note it belongs to, read once.
class QVDeckDetailNoteCellWidgetState : public QObject
{
    Q_OBJECT
public:
    explicit QVDeckDetailNoteCellWidgetState(Row remarkMap, QObject* parent = nullptr);

    const Row& remark() const { return m_remark; }
    // None until loaded, and when the note is gone.
    const std::optional<Row>& note() const { return m_note; }

    QString marksText() const;
    // The remark's `mod` (milliseconds) as "yyyy-MM-dd HH:mm:ss".
    QString timeText() const;
    // The note's sort field as stored, markup included; empty without a note.
    QString sortFieldText() const;

    void loadNote();
    // The remark's card, read fresh; none when it is gone.
    std::optional<Row> card() const;

Q_SIGNALS:
    void changed();

private:
    Row m_remark;
    std::optional<Row> m_note;
};
