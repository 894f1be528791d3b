#pragma once

#include <QIcon>
#include <QList>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class Timers;

// The five card flags as a list; a choice moves the tick at once and reaches the caller 300 ms
// later with the value chosen by then. The menu never closes itself.
class QVStudyFlagMenuWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSelectDelayMs = 300;

    QVStudyFlagMenuWidget(int selected, std::function<void(int)> onSelect, Timers& timers, QWidget* parent = nullptr);

    int selected() const { return m_selected; }
    // Taps the row of `value` (0 to 4).
    void choose(int value);
    // Moves the tick to `value` without reporting it (the card behind the menu changed).
    void setSelected(int value);
    const QList<QPushButton*>& rows() const { return m_rows; }
    // The row of `value` shows the tick.
    bool isTicked(int value) const;
    // The colour of a flag value (blue for an unknown one).
    static QString colorOf(int flag);
    static QString nameOf(int flag);
    static QIcon iconOf(int flag);

private:
    void redraw();

    int m_selected;
    std::function<void(int)> m_onSelect;
    Timers& m_timers;
    QList<QPushButton*> m_rows;
    QList<class QLabel*> m_ticks;
};
