#pragma once

#include <QWidget>

// The colour-filter button of the home list: the current filter's mark, "颜色标签" and an arrow. A tap
// opens the colour menu in a pop-over below it; a choice fires "refreshDecks" and closes the pop-over.
class QVDeckColorsPopWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMenuWidth = 66;
    static constexpr int kMenuHeight = 236;

    explicit QVDeckColorsPopWidget(QWidget* parent = nullptr);

    void openMenu();
    // The filter whose mark the button shows (read at each paint).
    int shownFilter() const;

    QSize sizeHint() const override { return size(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseReleaseEvent(class QMouseEvent* event) override;

private:
    QFont labelFont() const;
    // The mark, the gap, the label, the gap and the arrow, side by side.
    int contentWidth() const;
};
