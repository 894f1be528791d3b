#pragma once

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QAbstractButton;

// The body of a bottom sheet of mutually exclusive options, each a title over a one-line description.
// It marks the option in force and hands the tapped index to its caller, which owns the meaning of the
// options. A tap marks the row at once; 300 ms later `onSelect` runs, then the sheet closes.
class QVChoiceMenuWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSelectDelayMs = 300;
    // The height the body asks for; taller lists scroll.
    static constexpr int kPanelHeight = 460;

    // `descriptions[i]` goes under `titles[i]`; a `selectedIndex` outside the list marks nothing.
    // `onSelect` may run after the sheet was dismissed during the delay, so it guards its own receiver.
    QVChoiceMenuWidget(QStringList titles, QStringList descriptions, std::optional<QString> noticeText,
                       int selectedIndex, std::function<void(int)> onSelect, QWidget* parent = nullptr);

    int markedIndex() const { return m_marked; }
    QAbstractButton* row(int index) const { return m_rows.value(index); }
    // A tap on row `index`. Only the first tap is delivered: the sheet closes once.
    void choose(int index);

    QSize sizeHint() const override;

private:
    QStringList m_titles;
    QStringList m_descriptions;
    std::function<void(int)> m_onSelect;
    int m_marked;
    bool m_chosen = false;
    QList<QAbstractButton*> m_rows;
};
