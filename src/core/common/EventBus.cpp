#include "EventBus.h"

#include <QCoreApplication>
#include <QMetaObject>

QString EventFn::name() const
{
    if (const auto* text = std::get_if<QString>(&payload)) return *text;
    return std::get<Map>(payload).value(QStringLiteral("name"));
}

QString EventFn::value(const QString& key) const
{
    if (const auto* map = std::get_if<Map>(&payload)) return map->value(key);
    return QString();
}

EventBusUtils::EventBusUtils(QObject* parent) : QObject(parent) {}

EventBusUtils& EventBusUtils::getInstance()
{
    // Parented to nothing and never deleted: listeners may unsubscribe during application teardown.
    static EventBusUtils* bus = new EventBusUtils();
    return *bus;
}

void EventBusUtils::fire(const EventFn& event)
{
    // Ids only grow, so "subscribed before the fire" is "id below the next id at the fire".
    const quint64 lastId = m_nextId - 1;
    QMetaObject::invokeMethod(
        this, [this, event, lastId] { deliver(event, lastId); }, Qt::QueuedConnection);
}

quint64 EventBusUtils::listen(QObject* context, Listener listener)
{
    const quint64 id = m_nextId++;
    m_subscriptions.append({id, QPointer<QObject>(context), std::move(listener)});
    return id;
}

void EventBusUtils::unlisten(quint64 id)
{
    m_subscriptions.removeIf([id](const Subscription& s) { return s.id == id; });
}

void EventBusUtils::deliver(const EventFn& event, quint64 lastIdAtFire)
{
    m_subscriptions.removeIf([](const Subscription& s) { return s.context.isNull(); });
    // A listener may subscribe or unsubscribe while being called: walk a copy.
    const QList<Subscription> current = m_subscriptions;
    for (const Subscription& s : current) {
        if (s.id > lastIdAtFire) continue;
        if (s.context.isNull()) continue;
        const bool stillSubscribed = std::any_of(m_subscriptions.cbegin(), m_subscriptions.cend(),
                                                 [&](const Subscription& x) { return x.id == s.id; });
        if (stillSubscribed) s.listener(event);
    }
}
