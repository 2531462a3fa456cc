#include "app/singleinstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>

namespace {
const QByteArray RestoreRequest = QByteArrayLiteral("restore\n");
const QByteArray RestoreAnswer = QByteArrayLiteral("ok\n");
}

SingleInstance::SingleInstance(const QString& timeLogPath, QObject* parent)
    : QObject(parent)
    , m_name(serverNameFor(QDir::homePath(), timeLogPath))
{
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::acceptConnection);
}

QString SingleInstance::serverNameFor(const QString& home, const QString& timeLogPath)
{
    const QByteArray key = (home + QLatin1Char('\n') + QDir::cleanPath(timeLogPath)).toUtf8();
    const QByteArray hash = QCryptographicHash::hash(key, QCryptographicHash::Sha256).toHex();
    return QStringLiteral("hourvane-") + QString::fromLatin1(hash.left(24));
}

bool SingleInstance::askRunningToRestore(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(RestoreRequest);
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    // The answer says the running program is alive and took the request.
    while (socket.bytesAvailable() < RestoreAnswer.size()) {
        if (!socket.waitForReadyRead(timeoutMs))
            return false;
    }
    return socket.readAll().startsWith(RestoreAnswer);
}

bool SingleInstance::listen()
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    if (m_server.listen(m_name))
        return true;
    // A socket left behind by a program that crashed: nobody answers on it.
    if (m_server.serverError() == QAbstractSocket::AddressInUseError) {
        QLocalSocket probe;
        probe.connectToServer(m_name);
        if (probe.waitForConnected(500))
            return false;
        QLocalServer::removeServer(m_name);
        return m_server.listen(m_name);
    }
    return false;
}

void SingleInstance::acceptConnection()
{
    while (QLocalSocket* socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine())
                return;
            const QByteArray request = socket->readLine();
            if (request == RestoreRequest) {
                socket->write(RestoreAnswer);
                socket->flush();
                if (onRestore)
                    onRestore();
            }
            socket->disconnectFromServer();
        });
    }
}
