#include "RouteStack.h"

#include "Route.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace {

bool isTextField(const QWidget* widget)
{
    if (const auto* line = qobject_cast<const QLineEdit*>(widget)) return !line->isReadOnly();
    if (const auto* text = qobject_cast<const QTextEdit*>(widget)) return !text->isReadOnly();
    if (const auto* plain = qobject_cast<const QPlainTextEdit*>(widget)) return !plain->isReadOnly();
    if (const auto* combo = qobject_cast<const QComboBox*>(widget)) return combo->isEditable();
    return qobject_cast<const QAbstractSpinBox*>(widget) != nullptr;
}

// Buttons, chips, switches and sliders act on a click; holding the keys after it would turn the next
// Space into a second click instead of the screen's own key.
bool isClickControl(const QWidget* widget)
{
    return qobject_cast<const QAbstractButton*>(widget) || qobject_cast<const QAbstractSlider*>(widget) ||
           qobject_cast<const QTabBar*>(widget) || (qobject_cast<const QComboBox*>(widget) && !isTextField(widget));
}

QWidget* firstTextField(QWidget* container)
{
    for (QWidget* child : container->findChildren<QWidget*>())
        if (isTextField(child) && child->isVisibleTo(container) && child->isEnabled()) return child;
    return nullptr;
}

} // namespace

RouteStack::RouteStack(QWidget* parent) : QWidget(parent)
{
    // Focus changes anywhere in the window pass here, so that one place decides where the keys go.
    qApp->installEventFilter(this);
}

void RouteStack::setRoot(QWidget* root)
{
    m_lastFocus.remove(m_root);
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
    updateVisibility();
    refocusTop();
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

void RouteStack::routeRemoved(Route* route)
{
    m_routes.removeOne(route);
    m_lastFocus.remove(route);
    updateVisibility();
    refocusTop();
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

QWidget* RouteStack::layerOf(const QWidget* widget) const
{
    for (qsizetype i = m_routes.size() - 1; i >= 0; --i) {
        Route* route = m_routes.at(i);
        if (widget == route || route->isAncestorOf(widget)) return route;
    }
    if (m_root && (widget == m_root || m_root->isAncestorOf(widget))) return m_root;
    return nullptr;
}

QWidget* RouteStack::keyHolder() const
{
    if (Route* route = top()) {
        QWidget* content = route->content();
        if (!content) return route;
        if (content->focusPolicy() != Qt::NoFocus) return content;
        // A sheet or dialog that asks for text opens with its field ready.
        if (QWidget* field = firstTextField(content)) return field;
        return route;
    }
    return m_root;
}

void RouteStack::refocusTop()
{
    QWidget* layer = top() ? static_cast<QWidget*>(top()) : m_root;
    if (!layer) return;
    QWidget* target = m_lastFocus.value(layer);
    if (!target || !target->isVisibleTo(layer) || !target->isEnabled()) target = keyHolder();
    if (target) target->setFocus(Qt::OtherFocusReason);
}

bool RouteStack::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::WindowActivate && watched == window() && watched != this) {
        // Back from another window: the keys go to the top layer unless a widget there still has them.
        // The window's own focus widget: while the window was inactive the application has none, though
        // a click that activated it may just have chosen one.
        QWidget* focused = window()->focusWidget();
        QWidget* layer = top() ? static_cast<QWidget*>(top()) : m_root;
        if (layer && (!focused || layerOf(focused) != layer)) refocusTop();
        return false;
    }
    if (event->type() == QEvent::MouseButtonRelease && m_clickedControl) {
        // Queued, so that the release reaches the control first: a button that loses the keys while it
        // is held cancels its click.
        QMetaObject::invokeMethod(
            this,
            [this, layer = m_clickedLayer, widget = m_clickedControl] {
                if (layer && widget && widget->hasFocus() && layer == (top() ? top() : m_root)) refocusTop();
            },
            Qt::QueuedConnection);
        m_clickedControl.clear();
        m_clickedLayer.clear();
        return false;
    }
    if (event->type() != QEvent::FocusIn || !watched->isWidgetType()) return false;
    auto* widget = static_cast<QWidget*>(watched);
    QWidget* layer = layerOf(widget);
    if (!layer) return false;
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    if (reason == Qt::MouseFocusReason && isClickControl(widget)) {
        // The click itself still lands; the keys return to where they were once it has.
        m_clickedControl = widget;
        m_clickedLayer = layer;
        return false;
    }
    // The route's own frame holds no keys of its own; its content does.
    if (widget != layer || layer == m_root) m_lastFocus.insert(layer, widget);
    return false;
}
