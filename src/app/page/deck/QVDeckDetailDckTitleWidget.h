#pragma once

#include "common/Json.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The header row of one deck's section in the directory: depth marks, the expand arrow, the name
// ("本目录卡片" on the page deck's own row) and the number of cards, counted once when the row is made
// (0 until then). The arrow, the name and the count answer their own taps; the rest of the row is the
// tab's.
class QVDeckDetailDckTitleWidget : public QWidget
{
    Q_OBJECT
public:
    QVDeckDetailDckTitleWidget(int level, bool isExpanded, QStringList nameParts, Json deckMap,
                               std::function<void()> onToggle, std::function<void()> onCountTap,
                               std::function<void()> onNameTap, QWidget* parent = nullptr);

    int level() const { return m_level; }
    const Json& deckMap() const { return m_deckMap; }
    qint64 cardCount() const { return m_cardCount; }
    int markCount() const { return m_marks; }
    QPushButton* arrowButton() const { return m_arrow; }
    QPushButton* nameButton() const { return m_name; }
    QPushButton* countButton() const { return m_count; }

    // Level 0: the deck's own cards; otherwise those of its whole subtree.
    void getTotalCount();

private:
    int m_level;
    Json m_deckMap;
    qint64 m_cardCount = 0;
    int m_marks = 0;
    QPushButton* m_arrow;
    QPushButton* m_name;
    QPushButton* m_count;
};
