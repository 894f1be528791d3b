#pragma once

#include <QList>
#include <QVariant>
#include <QWidget>

class Route;

// The navigator of the window: the root screen with the routes pushed over it, topmost last. Pages
// cover what lies below them; sheets, dialogs and notices show it dimmed.
class RouteStack : public QWidget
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

Q_SIGNALS:
    void changed();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    friend class Route;
    void removed(Route* route);
    // Hides what a page that has finished entering covers, so that hidden pages cost nothing to draw.
    void updateVisibility();

    QWidget* m_root = nullptr;
    QList<Route*> m_routes;
};
