#pragma once

#include "QVDeckCardWidget.h"
#include "QVDeckCardWidgetState.h"

// One card as a row of a card list: the grid cell's content laid out in 150 high (the last 12 a gap),
// with the first picture as a 76 × 76 thumbnail beside the text and the theme's colours.
class QVDeckListCardWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 150;

    explicit QVDeckListCardWidget(const Row& cardMap, QVDeckCardWidgetOptions options = {}, QWidget* parent = nullptr);

    void setCard(const Row& cardMap);
    void setSelection(bool selectMode, bool selected);
    const Row& card() const;
    QVDeckListCardWidgetState& state() const { return *m_state; }
    CardCellParts::IconButton* flagButton() const { return m_flag; }
    CardCellParts::IconButton* starButton() const { return m_star; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void placeIcons();
    void refresh();

    QVDeckListCardWidgetState* m_state;
    QVDeckCardWidgetOptions m_options;
    CardCellParts::IconButton* m_flag;
    CardCellParts::IconButton* m_star;
};
