#pragma once

#include <QObject>
#include <QPoint>

#include <functional>

class QAbstractScrollArea;

// The pull at the top of a scrolling list on the desktop: a drag of the list downwards while it is at
// its top, or a wheel turned upwards there, asks for a refresh. (F5 is the page's own key.)
class PullToRefresh : public QObject
{
    Q_OBJECT
public:
    // The drag distance that counts as a pull, as the deck page uses for its swipes.
    static constexpr int kPullDistance = 80;

    PullToRefresh(QAbstractScrollArea* list, std::function<void()> onPull);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool atTop() const;

    QAbstractScrollArea* m_list;
    QWidget* m_viewport;
    std::function<void()> m_onPull;
    QPoint m_pressAt;
    bool m_pressed = false;
};
