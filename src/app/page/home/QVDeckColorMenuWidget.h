#pragma once

#include <QWidget>

#include <functional>

class QAbstractButton;

// The colour menu of the home list's filter: all colours, then the seven labels. A choice sets the
// run's colour filter, redraws and calls `onChanged`.
class QVDeckColorMenuWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kEntryWidth = 66;
    static constexpr int kEntryHeight = 26;

    explicit QVDeckColorMenuWidget(std::function<void()> onChanged, QWidget* parent = nullptr);

    // Entry 0 is all colours, 1 to 7 the labels.
    QAbstractButton* entry(int index) const;
    void choose(int index);

private:
    std::function<void()> m_onChanged;
    QList<QAbstractButton*> m_entries;
};
