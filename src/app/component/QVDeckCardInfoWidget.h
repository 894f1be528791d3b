#pragma once

#include "common/Row.h"

#include <QWidget>

class QLabel;
class QVDeckCardInfoWidgetState;

// The bottom sheet of the card menu's "卡片信息": the card's dates and its study record as text.
// Callers open it with App::modalPage at a height of 320 (plus the bottom inset, none on the desktop).
class QVDeckCardInfoWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kSheetHeight = 320;

    explicit QVDeckCardInfoWidget(const Row& cardMap, QWidget* parent = nullptr);

    QVDeckCardInfoWidgetState& state() const { return *m_state; }
    QString shownText() const;

private:
    QVDeckCardInfoWidgetState* m_state;
    QLabel* m_text;
};
