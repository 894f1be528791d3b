#pragma once

#include <QWidget>

#include <functional>

// The card menu of the deck page: five rows (edit, flag, select mode, card information, delete), and
// the ordering row before delete where the list offers it, on a narrow white panel, held at a point of a
// transparent layer over the window. A tap beside the panel closes it with nothing chosen.
class DeckCardMenu : public QWidget
{
    Q_OBJECT
public:
    enum Row { EditRow = 1, FlagRow, SelectRow, InfoRow, DeleteRow, OrderRow };
    static constexpr int kPanelWidth = 150;
    // The list menu opens this much higher when the press lies in the lower half of the page.
    static constexpr int kLowerHalfLift = 264;

    // `windowSize` is the layer's size; `at` the panel's top left within it (moved back inside).
    DeckCardMenu(bool selecting, QSize windowSize, QPoint at, QWidget* parent = nullptr, bool orderRow = false);

    QWidget* panel() const { return m_panel; }
    // Chooses a row as a tap on it does: the menu closes with the row's number.
    void choose(Row row);

    // The panel's top for a list cell pressed at `pressY` on a page `pageHeight` high.
    static int listMenuTop(int pressY, int pageHeight);
    // The panel's top left within `window`: at the press for a grid cell; for a list cell centred on
    // `page` at the press height (lifted in its lower half).
    static QPoint placeFor(const QWidget* page, const QWidget* window, QPoint global, bool listLayout);

protected:
    void mousePressEvent(class QMouseEvent* event) override;

private:
    QWidget* m_panel;
};
