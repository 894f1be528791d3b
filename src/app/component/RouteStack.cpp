#include "RouteStack.h"

#include "Route.h"

RouteStack::RouteStack(QWidget* parent) : QWidget(parent) {}

void RouteStack::setRoot(QWidget* root)
{
    delete m_root;
    m_root = root;
    if (!m_root) return;
    m_root->setParent(this);
    m_root->setGeometry(rect());
    m_root->lower();
    m_root->show();
}

void RouteStack::push(Route* route)
{
    route->m_stack = this;
    route->setParent(this);
    route->setGeometry(rect());
    m_routes.append(route);
    route->show();
    route->raise();
    route->setFocus(Qt::OtherFocusReason);
    updateVisibility();
    Q_EMIT changed();
}

bool RouteStack::pop(const QVariant& result)
{
    Route* route = top();
    return route && route->close(result, Route::CloseCause::Pop);
}

void RouteStack::popToRoot()
{
    while (pop()) {
    }
}

bool RouteStack::back()
{
    Route* route = top();
    return route && route->back();
}

void RouteStack::removed(Route* route)
{
    m_routes.removeOne(route);
    updateVisibility();
    if (Route* next = top())
        next->setFocus(Qt::OtherFocusReason);
    else if (m_root)
        m_root->setFocus(Qt::OtherFocusReason);
    Q_EMIT changed();
}

void RouteStack::updateVisibility()
{
    // Everything below the topmost page that has entered fully is covered.
    qsizetype cover = -1;
    for (qsizetype i = m_routes.size() - 1; i >= 0; --i) {
        const Route* r = m_routes.at(i);
        if (r->kind() == Route::Kind::Page && r->progress() >= 1.0) {
            cover = i;
            break;
        }
    }
    if (m_root) m_root->setVisible(cover < 0);
    for (qsizetype i = 0; i < m_routes.size(); ++i)
        m_routes.at(i)->setVisible(i >= cover);
}

void RouteStack::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (m_root) m_root->setGeometry(rect());
    for (Route* route : m_routes)
        route->setGeometry(rect());
}
