#include "SingleInstanceUnit.h"

#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "AppPathsUnit.h"

namespace {

QString InstanceKey(const QString& Title) {
    const QByteArray seed = (AppPaths::ConfigDirectory() + QLatin1Char('\n') + QStringLiteral("KV") + Title).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex().left(16));
}

QString ServerName(const QString& Title) { return QStringLiteral("zezodered-instance-") + InstanceKey(Title); }

}  // namespace

TSingleInstance::TSingleInstance() = default;
TSingleInstance::~TSingleInstance() { Release(); }

bool TSingleInstance::Acquire(const QString& Title, std::function<void()> OnComeForward) {
    Release();
    auto lock = std::make_unique<QLockFile>(AppPaths::ConfigDirectory() + QStringLiteral("/KV-") + InstanceKey(Title) +
                                            QStringLiteral(".lock"));
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0))
        return false;
    FLock = std::move(lock);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName(Title);
    QLocalServer::removeServer(name);
    if (!FServer->listen(name))
        return true;  // the lock alone still keeps a second copy out
    QLocalServer* server = FServer.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [server, OnComeForward] {
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            if (OnComeForward)
                OnComeForward();
        }
    });
    return true;
}

void TSingleInstance::Release() {
    FServer.reset();
    if (FLock)
        FLock->unlock();
    FLock.reset();
}

bool TSingleInstance::AskRunningCopyForward(const QString& Title, int TimeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ServerName(Title));
    if (!socket.waitForConnected(TimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}
