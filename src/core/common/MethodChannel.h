#pragma once

#include <QList>
#include <QString>
#include <QVariant>

#include <functional>
#include <utility>

// A named channel between the application and its native host. Calls from the host wait until the
// application has installed its handler (a file handed over on the command line arrives before the
// start screen exists); calls to the host go to whatever host is attached, by default none.
class MethodChannel
{
public:
    // An argument is a text or nothing (a null QVariant).
    using Handler = std::function<void(const QString& method, const QVariant& argument)>;

    explicit MethodChannel(QString name) : m_name(std::move(name)) {}

    const QString& name() const { return m_name; }

    // Installs the application's handler and hands it the calls that arrived before it.
    void setMethodCallHandler(Handler handler);
    // A call from the host.
    void receive(const QString& method, const QVariant& argument = QVariant());

    // Where calls to the host go; an empty host drops them.
    void setHost(Handler host) { m_host = std::move(host); }
    // Whether anything answers calls to the host (on this desktop nothing does unless a test attaches one).
    bool hasHost() const { return static_cast<bool>(m_host); }
    void invokeMethod(const QString& method, const QVariant& argument = QVariant());

private:
    // Calls that arrive before the handler: a bounded queue, the host is outside the program.
    static constexpr int kMaxPending = 64;

    QString m_name;
    Handler m_handler;
    Handler m_host;
    QList<std::pair<QString, QVariant>> m_pending;
};
