#include "SingleInstance.h"

#include "common/CryptoUtil.h"
#include "common/Log.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

namespace {

constexpr int kConnectMs = 500;
// A handful of paths; anything larger is not a second start of ours.
constexpr qint64 kMaxMessageBytes = 64 * 1024;

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

QString SingleInstance::serverName(const QString& userFolder)
{
    return QStringLiteral("morvane-") + CryptoUtil::generateMd5(QDir(userFolder).absolutePath()).left(16);
}

bool SingleInstance::sendToRunningInstance(const QString& name, const QStringList& arguments)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs)) return false;
    // A NUL ends each argument: it is the one character no argument can hold.
    QByteArray message;
    for (const QString& argument : arguments)
        message += argument.toUtf8() + '\0';
    socket.write(message);
    socket.flush();
    socket.waitForBytesWritten(kConnectMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen(const QString& name, OnArguments onArguments)
{
    m_onArguments = std::move(onArguments);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // A socket left behind by a run that crashed would block the name.
    QLocalServer::removeServer(name);
    if (!m_server->listen(name)) {
        qCWarning(lcApp) << "cannot receive files from later starts:" << m_server->errorString();
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, &SingleInstance::accept);
    return true;
}

void SingleInstance::accept()
{
    while (QLocalSocket* socket = m_server->nextPendingConnection()) {
        struct Message
        {
            QByteArray bytes;
            bool tooLong = false;
        };
        auto message = std::make_shared<Message>();
        const auto take = [socket, message] {
            message->bytes.append(socket->readAll());
            if (message->bytes.size() > kMaxMessageBytes) message->tooLong = true;
            if (message->tooLong) message->bytes.clear();
        };
        connect(socket, &QLocalSocket::readyRead, this, take);
        connect(socket, &QLocalSocket::disconnected, this, [this, socket, message, take] {
            take();
            socket->deleteLater();
            if (message->tooLong) {
                qCWarning(lcApp) << "a later start sent too much; ignored";
                return;
            }
            QStringList arguments;
            QList<QByteArray> parts = message->bytes.split('\0');
            // The last NUL ends the last argument; what follows it is not one.
            parts.removeLast();
            for (const QByteArray& part : std::as_const(parts))
                arguments.append(QString::fromUtf8(part));
            if (m_onArguments) m_onArguments(arguments);
        });
    }
}
