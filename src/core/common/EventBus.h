#pragma once

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <variant>

// One event of the application bus: a text such as "refreshDecks", or a map such as
// {"name": "openUrl", "urlString": path}.
struct EventFn
{
    using Map = QMap<QString, QString>;

    EventFn() = default;
    EventFn(QString text) : payload(std::move(text)) {}
    EventFn(const char* text) : payload(QString::fromUtf8(text)) {}
    EventFn(Map map) : payload(std::move(map)) {}

    bool isText() const { return std::holds_alternative<QString>(payload); }
    // The text payload, or the map's "name" entry, so that listeners can switch on one value.
    QString name() const;
    QString value(const QString& key) const;

    std::variant<QString, Map> payload;
};

// The application-wide broadcast bus. Delivery is asynchronous (after the firing code has
// returned), in firing order, to the listeners that were subscribed when the event was fired and
// whose context object is still alive.
class EventBusUtils : public QObject
{
    Q_OBJECT
public:
    using Listener = std::function<void(const EventFn&)>;

    static EventBusUtils& getInstance();

    void fire(const EventFn& event);
    // The listener lives as long as `context`; returns an id for `unlisten`.
    quint64 listen(QObject* context, Listener listener);
    void unlisten(quint64 id);

private:
    explicit EventBusUtils(QObject* parent = nullptr);

    struct Subscription
    {
        quint64 id;
        QPointer<QObject> context;
        Listener listener;
    };

    void deliver(const EventFn& event, quint64 lastIdAtFire);

    QList<Subscription> m_subscriptions;
    quint64 m_nextId = 1;
};
