/*
 * Lets one copy of the program run per title and configuration folder, and lets a second copy ask
 * the first to come forward. Acquire takes a lock file, which alone decides who is first, and then
 * listens on a local socket; both names come from the same InstanceKey. A refused copy goes
 * through ShowInstanceRefusal, which connects to that socket.
 */
#include "SingleInstanceUnit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>

#include "AppPathsUnit.h"
#include "KVFunUnit.h"

namespace {

QString InstanceKey(const QString& Title) {
    // Hashing gives 16 hex digits whatever characters the title holds, fit for both a file and a
    // socket name. Changing the seed would keep copies with the old and new seed from seeing each
    // other.
    const QByteArray seed = (AppPaths::ConfigDirectory() + QLatin1Char('\n') + QStringLiteral("KV") + Title).toUtf8();
    return QString::fromLatin1(QCryptographicHash::hash(seed, QCryptographicHash::Sha1).toHex().left(16));
}

QString ServerName(const QString& Title) { return QStringLiteral("zezodered-instance-") + InstanceKey(Title); }

QString LockPath(const QString& Title) {
    return TSingleInstance::LockFolder() + QStringLiteral("/KV-") + InstanceKey(Title) + QStringLiteral(".lock");
}

std::unique_ptr<TSingleInstance>& ProgramInstanceSlot() {
    static std::unique_ptr<TSingleInstance> instance;
    return instance;
}

// The lock and its server go with the application, not after it.
void FreeProgramInstance() { ProgramInstanceSlot().reset(); }

}  // namespace

TSingleInstance::TSingleInstance() = default;
TSingleInstance::~TSingleInstance() { Release(); }

QString TSingleInstance::LockFolder() { return AppPaths::ConfigDirectory(); }

bool TSingleInstance::Acquire(const QString& Title, std::function<void()> OnComeForward) {
    Release();
    FUnusable = false;
    const QString path = LockPath(Title);
    auto lock = std::make_unique<QLockFile>(path);
    // Zero turns off ageing, so the lock of a copy that runs for days is not taken for a leftover.
    lock->setStaleLockTime(0);
    if (!lock->tryLock(0)) {
        // LockFailedError means another copy holds the lock; any other error means the lock file
        // itself could not be used.
        FUnusable = lock->error() != QLockFile::LockFailedError;
        return false;
    }
    FLock = std::move(lock);
    FLockPath = path;
    FOnComeForward = std::move(OnComeForward);
    FServer = std::make_unique<QLocalServer>();
    FServer->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = ServerName(Title);
    // A crashed copy can leave its socket file behind, which would make listen fail. Removing it
    // has to wait for the lock, or a running copy would lose its socket.
    QLocalServer::removeServer(name);
    if (!FServer->listen(name))
        return true;  // the lock alone still keeps a second copy out
    QLocalServer* server = FServer.get();
    QObject::connect(server, &QLocalServer::newConnection, server, [this, server] {
        // One signal can stand for several waiting connections. The connection itself is the
        // request: no data is read.
        while (QLocalSocket* socket = server->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            socket->disconnectFromServer();
            if (const std::function<void()> comeForward = FOnComeForward)
                comeForward();
        }
    });
    return true;
}

bool TSingleInstance::HeldFor(const QString& Title) const { return Held() && FLockPath == LockPath(Title); }

void TSingleInstance::Release() {
    // The server closes while the lock is still held, so the next copy to get the lock does not
    // meet this one's socket.
    FServer.reset();
    if (FLock)
        FLock->unlock();
    FLock.reset();
    FLockPath.clear();
    FOnComeForward = nullptr;
}

bool TSingleInstance::AskRunningCopyForward(const QString& Title, int TimeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(ServerName(Title));
    if (!socket.waitForConnected(TimeoutMs))
        return false;
    socket.disconnectFromServer();
    return true;
}

TSingleInstance& ProgramInstance() {
    std::unique_ptr<TSingleInstance>& instance = ProgramInstanceSlot();
    if (!instance) {
        instance = std::make_unique<TSingleInstance>();
        // Qt runs the routine when the application object is destroyed; the static slot alone
        // would keep the server alive until after that.
        qAddPostRoutine(FreeProgramInstance);
    }
    return *instance;
}

void ShowInstanceRefusal(const TSingleInstance& Instance, const QString& Title) {
    if (Instance.LockUnusable()) {
        ShowError(QStringLiteral("软件设置文件夹“%1”不能写入（只能读取、没有写入的权限，或者磁盘已满），软件不能启动。"
                                 "请检查这个文件夹的权限（给当前用户写入的权限），然后重新打开软件。")
                      .arg(QDir::toNativeSeparators(TSingleInstance::LockFolder())));
        return;
    }
    ShowWarningOwned(nullptr, QStringLiteral("程序已经运行"));
    // Runs once the message has been dismissed, so the running copy comes forward after it; the
    // result is ignored, as this copy is refused either way.
    TSingleInstance::AskRunningCopyForward(Title);
}
