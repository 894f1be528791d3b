#pragma once

#include "common/Row.h"

#include <QWidget>

#include <functional>

class QVDeckCardWidgetState;
namespace CardCellParts {
class IconButton;
}

// The host's choices for a card cell, named so that no caller depends on an argument order.
struct QVDeckCardWidgetOptions
{
    // The host's batch-selection mode and whether it has this card selected (read only in that mode).
    bool selectMode = false;
    bool selected = false;
    // Run when the flag icon or the favourite star is tapped; a tap on them never reaches the host.
    std::function<void()> flagCallback;
    std::function<void()> collectionCallback;
};

// The tile that stands for one card in every card grid: its note's title, text or first picture, tags,
// flag, favourite star, status, counters and due text. It answers only taps on the flag and the star;
// every other press belongs to the host.
class QVDeckCardWidget : public QWidget
{
    Q_OBJECT
public:
    QVDeckCardWidget(const Row& cardMap, double width, QVDeckCardWidgetOptions options = {}, QWidget* parent = nullptr);

    // A new row for the same place; the note is read again only for a new `mod` or `id`.
    void setCard(const Row& cardMap);
    void setSelection(bool selectMode, bool selected);
    void setCellWidth(double width);
    const Row& card() const;
    QVDeckCardWidgetState& state() const { return *m_state; }
    CardCellParts::IconButton* flagButton() const { return m_flag; }
    CardCellParts::IconButton* starButton() const { return m_star; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void refresh();

    QVDeckCardWidgetState* m_state;
    QVDeckCardWidgetOptions m_options;
    CardCellParts::IconButton* m_flag;
    CardCellParts::IconButton* m_star;
};
