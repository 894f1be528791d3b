#pragma once

#include "Route.h"

#include <QHash>
#include <QList>
#include <QPointer>
#include <QVariant>
#include <QWidget>

// The navigator of the window: the root screen with the routes pushed over it, topmost last. Pages
// cover what lies below them; sheets, dialogs and notices show it dimmed.
class RouteStack : public QWidget, private RouteHolder
{
    Q_OBJECT
public:
    explicit RouteStack(QWidget* parent = nullptr);

    // The screen below every route (the start screen); owned.
    void setRoot(QWidget* root);
    QWidget* root() const { return m_root; }

    // Takes ownership and shows the route on top.
    void push(Route* route);
    // Closes the top route of any kind with `result`; false when only the root is left.
    bool pop(const QVariant& result = QVariant());
    // Closes every route, topmost first.
    void popToRoot();
    // The back key: the top route decides whether it closes.
    bool back();

    Route* top() const { return m_routes.isEmpty() ? nullptr : m_routes.last(); }
    const QList<Route*>& routes() const { return m_routes; }

    // Gives the keyboard back to the topmost layer (top route, else the root): the widget that last
    // held the keys there, else its content.
    void refocusTop();
    // The widget of the topmost layer that keys go to when nothing there was focused by the user.
    QWidget* keyHolder() const;

Q_SIGNALS:
    void changed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void routeRemoved(Route* route) override;
    void routeEntered(Route*) override { updateVisibility(); }
    // Hides what a page that has finished entering covers, so that hidden pages cost nothing to draw.
    void updateVisibility();
    // The layer (a route, or the root) that shows `widget`, or nullptr when it lies outside the stack.
    QWidget* layerOf(const QWidget* widget) const;

    QWidget* m_root = nullptr;
    QList<Route*> m_routes;
    // Per layer, the widget that last took the keys by the user's choice (a text field, the screen).
    QHash<const QWidget*, QPointer<QWidget>> m_lastFocus;
    // A button or slider that took the keys with a mouse press; they go back once the press is released.
    QPointer<QWidget> m_clickedControl;
    QPointer<QWidget> m_clickedLayer;
};
