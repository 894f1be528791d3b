#pragma once

#include "common/Json.h"

#include <QWidget>

#include <functional>

class QVBoxLayout;

// The publish page's pickers (stage, label): one row per entry with its text; a tap on a row chooses
// it and closes the picker, a tap on a row's check mark closes it without choosing. The picker does not
// know the page's choice, so no row is marked unless an entry has the id 0.
class QVDeckPushSelectWidget : public QWidget
{
    Q_OBJECT
public:
    using OnSelect = std::function<void(const Json& entry)>;

    QVDeckPushSelectWidget(const QString& title, const char* textKey, const char* idKey, Json entries,
                           OnSelect onSelect, QWidget* parent = nullptr);

    qint64 chosenId() const { return m_chosenId; }
    int rowCount() const;
    // The row of entry `index` (its text is the button's), and its check mark (shown for the chosen id).
    QWidget* row(int index) const;
    QWidget* mark(int index) const;

private:
    void choose(int index);
    void rebuild();

    const char* m_textKey;
    const char* m_idKey;
    Json m_entries;
    OnSelect m_onSelect;
    qint64 m_chosenId = 0;
    QVBoxLayout* m_rows;
};
