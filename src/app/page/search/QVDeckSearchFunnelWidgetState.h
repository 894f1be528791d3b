#pragma once

#include "service/CardFilter.h"

#include <QObject>
#include <QString>

#include <optional>

class Clock;

// The funnel panel's choices, one per group, and the condition they build. A new panel starts with
// nothing chosen.
class QVDeckSearchFunnelWidgetState : public QObject
{
    Q_OBJECT
public:
    enum Group { CreateTime, Forget, Grasp, StudyTime, Flag, Answer, Collect };
    static constexpr int kGroupCount = 7;

    explicit QVDeckSearchFunnelWidgetState(QObject* parent = nullptr) : QObject(parent) {}

    const CardFilter& filter() const { return m_filter; }
    int valueOf(Group group) const;
    // A tap on the option `value` of `group`: a second tap on the chosen one clears the group.
    void tap(Group group, int value);
    void reset();
    // The condition, read at `clock`'s now; none (and "请选择筛选条件" shown) when nothing is chosen.
    std::optional<QString> apply(const Clock& clock);

Q_SIGNALS:
    void changed();

private:
    int& field(Group group);

    CardFilter m_filter;
};
