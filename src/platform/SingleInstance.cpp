#include "SingleInstance.h"

#include "common/CryptoUtil.h"
#include "common/Log.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QtEndian>

namespace {

constexpr int kConnectMs = 500;
// A handful of paths; anything larger is not a second start of ours.
constexpr quint32 kMaxMessageBytes = 64 * 1024;
constexpr int kLengthBytes = 4;
constexpr char kShown = '1';
constexpr char kNotShown = '0';

} // namespace

SingleInstance::SingleInstance(QObject* parent) : QObject(parent) {}

QString SingleInstance::serverName(const QString& userFolder)
{
    return QStringLiteral("morvane-") + CryptoUtil::generateMd5(QDir(userFolder).absolutePath()).left(16);
}

SingleInstance::Handover SingleInstance::handToRunningInstance(const QString& name, const QStringList& arguments,
                                                               int answerMs)
{
    QLocalSocket socket;
    socket.connectToServer(name);
    if (!socket.waitForConnected(kConnectMs)) return Handover::NoneRunning;
    // A NUL ends each argument: it is the one character no argument can hold. The length ahead of
    // them tells the running instance when the message is whole, so it can answer on this socket.
    QByteArray message;
    for (const QString& argument : arguments)
        message += argument.toUtf8() + '\0';
    QByteArray length(kLengthBytes, '\0');
    qToBigEndian(quint32(message.size()), length.data());
    socket.write(length + message);
    socket.flush();
    if (!socket.waitForBytesWritten(answerMs) && socket.bytesToWrite() > 0) return Handover::NoAnswer;
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(answerMs)) return Handover::NoAnswer;
    const QByteArray answer = socket.read(1);
    socket.disconnectFromServer();
    if (answer.isEmpty()) return Handover::NoAnswer;
    return answer.at(0) == kShown ? Handover::Shown : Handover::NotShown;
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
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket, buffer] {
            buffer->append(socket->readAll());
            if (buffer->size() < kLengthBytes) return;
            const quint32 length = qFromBigEndian<quint32>(buffer->constData());
            if (length > kMaxMessageBytes) {
                qCWarning(lcApp) << "a later start sent too much; ignored";
                socket->disconnect(this);
                socket->abort();
                return;
            }
            if (buffer->size() < kLengthBytes + qsizetype(length)) return;
            socket->disconnect(this);
            QStringList arguments;
            QList<QByteArray> parts = buffer->mid(kLengthBytes, length).split('\0');
            // The last NUL ends the last argument; what follows it is not one.
            parts.removeLast();
            for (const QByteArray& part : std::as_const(parts))
                arguments.append(QString::fromUtf8(part));
            const bool shown = m_onArguments && m_onArguments(arguments);
            socket->write(QByteArray(1, shown ? kShown : kNotShown));
            socket->flush();
        });
    }
}
