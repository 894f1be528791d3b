#include "CardScreenInput.h"

#include "QVVirtualJoystick.h"
#include "component/CardView.h"

#include <QApplication>
#include <QChildEvent>
#include <QKeyEvent>
#include <QWebEngineView>
#include <QWidget>

CardScreenInput::CardScreenInput(QWidget* page, CardScreenState& state) : QObject(page), m_page(page), m_state(state)
{
    page->installEventFilter(this);
    const AppState& app = AppState::instance();
    if (app.virtualStickEnabled.value_or(false)) {
        const auto stick = [this](const char* name) {
            return [this, name] { m_state.joystick(QString::fromUtf8(name)); };
        };
        m_joystick = new QVVirtualJoystick(
            {stick("单击"), stick("双击"), stick("左移动"), stick("上移动"), stick("右移动"), stick("下移动")}, page);
        // Its top-left corner starts at the page's; drags on its pad move it from there.
        m_joystick->move(24, 300);
        m_joystick->raise();
    }
    if (app.gestureControlEnabled.value_or(false)) {
        for (const auto zone :
             {CardScreenState::Zone::Left, CardScreenState::Zone::Right, CardScreenState::Zone::Bottom}) {
            auto* area = new QWidget(page);
            area->setProperty("zone", int(zone));
            area->installEventFilter(this);
            m_zones.append(area);
        }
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
    for (QWidget* area : std::as_const(m_zones)) {
        switch (CardScreenState::Zone(area->property("zone").toInt())) {
        case CardScreenState::Zone::Left:
            area->setGeometry(0, 56, 66, h - 56 - 121);
            break;
        case CardScreenState::Zone::Right:
            area->setGeometry(w - 66, 56, 66, h - 56 - 121);
            break;
        case CardScreenState::Zone::Bottom:
            area->setGeometry(0, h - 135 - 66, w, 66);
            break;
        }
        area->raise();
    }
    if (m_joystick) m_joystick->raise();
}

void CardScreenInput::refocus()
{
    // The page's focus proxy appears with its first page: keys reach the screen through it.
    for (const QPointer<CardView>& view : std::as_const(m_views))
        if (view)
            if (QWidget* proxy = view->webView()->focusProxy()) watchObject(proxy);
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != m_page && !m_page->isAncestorOf(focused))) m_page->setFocus();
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
    case QEvent::KeyRelease: {
        auto* key = static_cast<QKeyEvent*>(event);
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
        if (watched != m_page && !m_zones.contains(qobject_cast<QWidget*>(watched)) && m_mouseHook)
            m_mouseHook(watched, event);
        break;
    case QEvent::MouseButtonDblClick:
        if (auto* area = qobject_cast<QWidget*>(watched); area && m_zones.contains(area))
            m_state.doubleTapZone(CardScreenState::Zone(watched->property("zone").toInt()));
        else if (watched != m_page && !m_noDoubleTap.contains(viewOf(watched)))
            m_state.doubleTapCard();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
