#pragma once

#include "CardScreenState.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <optional>

#include <functional>

class CardView;
class QVVirtualJoystick;
class QWidget;

// How input reaches a card screen's state: released keys from the page and from the card pages'
// widgets, double taps on the card and on the three edge zones, and the joystick floating over the
// page. The screen calls layout() when it is resized and refocus() when it has redrawn.
class CardScreenInput : public QObject
{
    Q_OBJECT
public:
    // Mouse events on a watched card, for a screen that drags its card.
    using MouseHook = std::function<void(QObject* watched, QEvent* event)>;

    CardScreenInput(QWidget* page, CardScreenState& state);

    // Watches a card view and the widgets its page adds. `doubleTapFlips`: a double tap on the card
    // turns it over (the free study's card takes no gestures).
    void watch(CardView* view, bool doubleTapFlips = true);
    void setMouseHook(MouseHook hook) { m_mouseHook = std::move(hook); }
    void layout();
    // Keys must keep reaching the screen when the focused control went away with a card.
    void refocus();
    QVVirtualJoystick* joystick() const { return m_joystick; }
    // Shows or removes the joystick as its switch now stands, so a change in the settings acts on the
    // open screen.
    void syncJoystick();
    // The edge zone under a point of the page, while gestures are on.
    std::optional<CardScreenState::Zone> zoneAt(QPoint pagePos) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool textInputFocused() const;
    void watchObject(QObject* object);
    static CardView* viewOf(QObject* object);
    // A double click anywhere on the page that lands in an edge zone; other events pass on.
    bool zoneDoubleTap(QObject* watched, QEvent* event);

    QWidget* m_page;
    CardScreenState& m_state;
    QList<QPointer<CardView>> m_views;
    QList<QPointer<CardView>> m_noDoubleTap;
    // The zones take double taps only, so they are areas rather than widgets that would swallow the
    // clicks, drags and wheel turns meant for what lies under them.
    QList<std::pair<CardScreenState::Zone, QRect>> m_zones;
    QObject* m_zoneTaps = nullptr;
    QVVirtualJoystick* m_joystick = nullptr;
    MouseHook m_mouseHook;
};
