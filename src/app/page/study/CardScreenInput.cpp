#include "CardScreenInput.h"

#include "QVVirtualJoystick.h"

#include "App.h"
#include "component/CardView.h"
#include "component/Route.h"
#include "component/RouteStack.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWebEngineView>
#include <QWidget>

namespace {

// Sees the page's double clicks before the widget under them does, wherever they land.
class ZoneTaps : public QObject
{
public:
    ZoneTaps(QObject* parent, std::function<bool(QObject*, QEvent*)> onEvent)
        : QObject(parent), m_onEvent(std::move(onEvent))
    {
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::MouseButtonDblClick && m_onEvent(watched, event);
    }

private:
    std::function<bool(QObject*, QEvent*)> m_onEvent;
};

} // namespace

CardScreenInput::CardScreenInput(QWidget* page, CardScreenState& state) : QObject(page), m_page(page), m_state(state)
{
    page->installEventFilter(this);
    const AppState& app = AppState::instance();
    syncJoystick();
    if (app.gestureControlEnabled.value_or(false)) {
        for (const auto zone :
             {CardScreenState::Zone::Left, CardScreenState::Zone::Right, CardScreenState::Zone::Bottom})
            m_zones.append({zone, QRect()});
        m_zoneTaps =
            new ZoneTaps(this, [this](QObject* watched, QEvent* event) { return zoneDoubleTap(watched, event); });
        qApp->installEventFilter(m_zoneTaps);
    }
}

void CardScreenInput::watch(CardView* view, bool doubleTapFlips)
{
    m_views.removeAll(nullptr);
    m_noDoubleTap.removeAll(nullptr);
    m_views.append(view);
    if (!doubleTapFlips) m_noDoubleTap.append(view);
    watchObject(view);
    watchObject(view->webView());
    if (QWidget* proxy = view->webView()->focusProxy()) watchObject(proxy);
}

void CardScreenInput::watchObject(QObject* object)
{
    // Installing twice would filter every event twice.
    object->removeEventFilter(this);
    object->installEventFilter(this);
}

void CardScreenInput::layout()
{
    const int w = m_page->width();
    const int h = m_page->height();
    // Left and right: 66 px wide from 56 px below the top to 121 px above the bottom; bottom: 66 px
    // high, its lower edge 135 px above the bottom.
    for (auto& [zone, area] : m_zones) {
        switch (zone) {
        case CardScreenState::Zone::Left:
            area = QRect(0, 56, 66, h - 56 - 121);
            break;
        case CardScreenState::Zone::Right:
            area = QRect(w - 66, 56, 66, h - 56 - 121);
            break;
        case CardScreenState::Zone::Bottom:
            area = QRect(0, h - 135 - 66, w, 66);
            break;
        }
    }
    if (m_joystick) m_joystick->raise();
}

void CardScreenInput::syncJoystick()
{
    const bool on = AppState::instance().virtualStickEnabled.value_or(false);
    if (!on) {
        delete m_joystick;
        m_joystick = nullptr;
        return;
    }
    if (m_joystick) return;
    const auto stick = [this](const char* name) { return [this, name] { m_state.joystick(QString::fromUtf8(name)); }; };
    m_joystick = new QVVirtualJoystick(
        {stick("单击"), stick("双击"), stick("左移动"), stick("上移动"), stick("右移动"), stick("下移动")}, m_page);
    // Its top-left corner starts at the page's; drags on its pad move it from there.
    m_joystick->move(24, 300);
    m_joystick->show();
    m_joystick->raise();
}

void CardScreenInput::refocus()
{
    // A question or a sheet over the screen keeps the keys while it is open.
    if (App::exists())
        if (const RouteStack* routes = App::app().navigator())
            if (const Route* top = routes->top(); top && top != Route::of(m_page)) return;
    // The page's focus proxy appears with its first page: keys reach the screen through it.
    for (const QPointer<CardView>& view : std::as_const(m_views))
        if (view)
            if (QWidget* proxy = view->webView()->focusProxy()) watchObject(proxy);
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != m_page && !m_page->isAncestorOf(focused))) m_page->setFocus();
}

std::optional<CardScreenState::Zone> CardScreenInput::zoneAt(QPoint pagePos) const
{
    for (const auto& [zone, area] : m_zones)
        if (area.contains(pagePos)) return zone;
    return std::nullopt;
}

bool CardScreenInput::zoneDoubleTap(QObject* watched, QEvent* event)
{
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || !m_page->isVisible() || (widget != m_page && !m_page->isAncestorOf(widget))) return false;
    if (m_joystick && (widget == m_joystick || m_joystick->isAncestorOf(widget))) return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const std::optional<CardScreenState::Zone> zone = zoneAt(m_page->mapFromGlobal(mouse->globalPosition().toPoint()));
    if (!zone) return false;
    m_state.doubleTapZone(*zone);
    return true;
}

CardView* CardScreenInput::viewOf(QObject* object)
{
    for (; object; object = object->parent())
        if (auto* view = qobject_cast<CardView*>(object)) return view;
    return nullptr;
}

bool CardScreenInput::textInputFocused() const
{
    for (const QPointer<CardView>& view : m_views)
        if (view && view->textInputFocused()) return true;
    return false;
}

bool CardScreenInput::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        // The desktop's undo key does what the more sheet's undo does, unless a field of the card
        // takes the key for its own text.
        auto* key = static_cast<QKeyEvent*>(event);
        if (!key->matches(QKeySequence::Undo) || textInputFocused()) break;
        if (const auto undo = m_state.moreSheet().undo) undo();
        return true;
    }
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
        // The release of the undo key is no binding's key.
        if (key->key() == Qt::Key_Z && (key->modifiers() & Qt::ControlModifier) && !textInputFocused()) return true;
        m_state.setTextInputFocused(textInputFocused());
        // Taken here, so the key does not travel on to the page as well.
        if (m_state.keyReleased(key->key(), key->text(), key->isAutoRepeat())) return true;
        break;
    }
    case QEvent::ChildAdded:
        // The page's own widget (the focus proxy) arrives with the first page.
        if (watched != m_page)
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child())) watchObject(child);
        break;
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        if (watched != m_page && m_mouseHook) m_mouseHook(watched, event);
        break;
    case QEvent::MouseButtonDblClick:
        if (watched != m_page && !m_noDoubleTap.contains(viewOf(watched))) m_state.doubleTapCard();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
