/*
 * Plays the part of two caller-ID box libraries in one process. Opening a box stores its callback
 * in the state behind Boxes(), and UpdateServer keeps a local socket listening as long as at least
 * one callback is stored. A number read from the socket goes to Ring, which queues events for each
 * open box; each event looks the callback up again when it runs. SendCallerNumber is the client
 * end of that socket. The remaining QNV calls mostly record their arguments and return preset
 * answers, which TakeCalls and the line's fields expose.
 */
#include "PhoneBoxUnit.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocalServer>
#include <QLocalSocket>
#include <array>
#include <memory>

#include "AppPathsUnit.h"

namespace {

// An empty function means that the box is closed; AnyOpen and the delivery code rely on that.
struct TOpenBoxes {
    std::array<TQnvEventTarget, 2> Qnv;
    TUboxCallback Ubox;
    int UboxHandle = 0;
    // Kept when the box closes, so its reader must also check that the box is open.
    int LastQnvKind = -1;
    std::unique_ptr<QLocalServer> Server;
};

TOpenBoxes& Boxes() {
    static TOpenBoxes boxes;
    return boxes;
}

bool AnyOpen() {
    const TOpenBoxes& b = Boxes();
    return b.Qnv[0] || b.Qnv[1] || b.Ubox;
}

// Runs f on the GUI thread after the current event, as the libraries' window messages arrive.
void Deliver(std::function<void()> f) {
    QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(f), Qt::QueuedConnection);
}

void ReadNumbers(QLocalSocket* socket) {
    // Only complete lines are taken. A number that arrives in two pieces stays in the socket's
    // buffer until its line feed comes and readyRead fires again.
    while (socket->canReadLine()) {
        const QString number = QString::fromUtf8(socket->readLine()).trimmed();
        if (!number.isEmpty())
            SimulatedPhoneLine().Ring(number);
    }
}

// The socket listens while a box is open.
void UpdateServer() {
    TOpenBoxes& b = Boxes();
    if (!AnyOpen()) {
        b.Server.reset();
        return;
    }
    if (b.Server)
        return;
    auto server = std::make_unique<QLocalServer>();
    server->setSocketOptions(QLocalServer::UserAccessOption);
    const QString name = SimulatedPhoneLine().SocketName();
    // On Unix a socket file left by a crashed process makes listen fail, so the name is removed
    // and tried once more. If that fails too, the box stays open without a socket, and the next
    // UpdateServer tries again.
    if (!server->listen(name)) {
        QLocalServer::removeServer(name);
        if (!server->listen(name))
            return;
    }
    // The lambda needs a plain pointer because the unique_ptr is moved into Boxes() below. The
    // server is also the connection's context, so the lambda cannot run after it is gone.
    QLocalServer* raw = server.get();
    QObject::connect(raw, &QLocalServer::newConnection, raw, [raw] {
        while (QLocalSocket* socket = raw->nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket] { ReadNumbers(socket); });
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        }
    });
    b.Server = std::move(server);
}

}  // namespace

TSimulatedPhoneLine::TSimulatedPhoneLine() {
    FAttached = 0b111;
    // An unset or blank variable leaves all three kinds attached. "0,2" sets bits 0 and 2, giving
    // 0b101, while a word such as "none" is not a number and leaves 0.
    const QString boxes = qEnvironmentVariable("ZEZODERED_PHONE_BOXES").trimmed();
    if (!boxes.isEmpty()) {
        FAttached = 0;
        for (const QString& kind : boxes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            bool ok = false;
            const int k = kind.trimmed().toInt(&ok);
            if (ok && k >= 0 && k <= 2)
                FAttached |= 1u << k;
        }
    }
}

TSimulatedPhoneLine& SimulatedPhoneLine() {
    static TSimulatedPhoneLine line;
    return line;
}

bool TSimulatedPhoneLine::Attached(int deviceKind) const {
    return deviceKind >= 0 && deviceKind <= 2 && (FAttached & (1u << deviceKind)) != 0;
}

void TSimulatedPhoneLine::SetAttached(int deviceKind, bool attached) {
    if (deviceKind < 0 || deviceKind > 2)
        return;
    if (attached)
        FAttached |= 1u << deviceKind;
    else
        FAttached &= ~(1u << deviceKind);
}

// Hashes the configuration directory, so two processes that use the same directory arrive at the
// same name and those with different ones do not meet. The 16 hex digits keep the name short and
// free of path separators.
QString TSimulatedPhoneLine::SocketName() const {
    const QByteArray home = AppPaths::ConfigDirectory().toUtf8();
    return QStringLiteral("zezodered-phone-") +
           QString::fromLatin1(QCryptographicHash::hash(home, QCryptographicHash::Sha1).toHex().left(16));
}

void TSimulatedPhoneLine::Ring(const QString& number) {
    TOpenBoxes& b = Boxes();
    for (int kind = 0; kind < 2; ++kind) {
        if (!b.Qnv[kind])
            continue;
        // Captures the kind and not the target: a box closed before the event runs gets nothing,
        // and one reopened gets it at its new target.
        Deliver([kind, number] {
            // Calls a copy, because the handler may close the box and so empty the stored function
            // while it is still running. Both events go to this copy, the ring before the number.
            const TQnvEventTarget target = Boxes().Qnv[kind];
            if (!target)
                return;
            target(TQnvEvent{kind, QNV_EVENT_RING, QString(), 0, 0});
            target(TQnvEvent{kind, QNV_EVENT_CALLERID, number, 0, 0});
        });
    }
    if (b.Ubox) {
        Deliver([number] {
            const TUboxCallback callback = Boxes().Ubox;
            if (callback)
                callback(Boxes().UboxHandle, UBOX_EVENT_CALLERID, 0, number);
        });
    }
}

// Opening a kind that is already open replaces its target. A refused call changes nothing, neither
// the target nor the kind opened last.
bool QNV_OpenDevice(int deviceKind, TQnvEventTarget target) {
    if (deviceKind < 0 || deviceKind > 1 || !target || !SimulatedPhoneLine().Attached(deviceKind))
        return false;
    Boxes().Qnv[static_cast<size_t>(deviceKind)] = std::move(target);
    Boxes().LastQnvKind = deviceKind;
    UpdateServer();
    return true;
}

void QNV_CloseDevice(int deviceKind, int /*flags*/) {
    for (int kind = 0; kind < 2; ++kind)
        if (deviceKind == 255 || deviceKind == kind)
            Boxes().Qnv[static_cast<size_t>(kind)] = nullptr;
    UpdateServer();
}

bool QNV_DeviceOpen(int deviceKind) {
    return deviceKind >= 0 && deviceKind <= 1 && Boxes().Qnv[static_cast<size_t>(deviceKind)] != nullptr;
}

int ubox_open(TUboxCallback callback, int /*mode*/) {
    if (!callback)
        return -1;
    TOpenBoxes& b = Boxes();
    b.Ubox = std::move(callback);
    // Without an attached box of kind 2 the library still opens and returns 0, but the handle is
    // 0, no box is reported and ubox_get_product_ID answers -2.
    b.UboxHandle = SimulatedPhoneLine().Attached(2) ? 1 : 0;
    UpdateServer();
    // The box is reported while the library starts, so its handle is known when ubox_open returns.
    if (b.UboxHandle)
        b.Ubox(b.UboxHandle, UBOX_EVENT_DEVICE_FOUND, 0, QString());
    return 0;
}

void ubox_close() {
    Boxes().Ubox = nullptr;
    Boxes().UboxHandle = 0;
    UpdateServer();
}

int ubox_get_product_ID(int handle) {
    const TOpenBoxes& b = Boxes();
    return b.Ubox && handle != 0 && handle == b.UboxHandle ? 0x5542 : -2;
}

// Each of the three waits has the full timeout, so the call can block for up to three times
// timeoutMs, 6000 ms with the default. True means that the line was written, not that a box has
// reported it.
bool SendCallerNumber(const QString& number, int timeoutMs) {
    QLocalSocket socket;
    socket.connectToServer(SimulatedPhoneLine().SocketName());
    if (!socket.waitForConnected(timeoutMs))
        return false;
    // The line feed is what makes ReadNumbers take the number at the other end.
    socket.write(number.trimmed().toUtf8() + '\n');
    if (!socket.waitForBytesWritten(timeoutMs))
        return false;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState)
        socket.waitForDisconnected(timeoutMs);
    return true;
}

int TSimulatedPhoneLine::Channels(int deviceKind) const {
    return deviceKind >= 0 && deviceKind <= 1 ? FChannels[deviceKind] : 0;
}

void TSimulatedPhoneLine::SetChannels(int deviceKind, int channels) {
    if (deviceKind >= 0 && deviceKind <= 1)
        FChannels[deviceKind] = channels;
}

QStringList TSimulatedPhoneLine::TakeCalls() {
    QStringList calls;
    // Swapping hands over the list and leaves an empty one, so each call is returned once.
    calls.swap(FCalls);
    return calls;
}

void TSimulatedPhoneLine::Record(const QString& call) { FCalls.append(call); }

void TSimulatedPhoneLine::SendQnv(int deviceKind, const TQnvEvent& event) {
    if (deviceKind < 0 || deviceKind > 1)
        return;
    // Unlike Ring, this calls the target at once, before returning to the sender. The copy lets
    // the handler close its own box.
    const TQnvEventTarget target = Boxes().Qnv[static_cast<size_t>(deviceKind)];
    if (target)
        target(event);
}

void TSimulatedPhoneLine::SendUbox(int eventType, int data, const QString& text) {
    const TUboxCallback callback = Boxes().Ubox;
    if (callback)
        callback(Boxes().UboxHandle, eventType, data, text);
}

namespace {
// Writes the call as text, so QNV_Speech with 0, 1, 2, 3 becomes "QNV_Speech(0,1,2,3)". The 0 it
// returns serves as the answer of the calls that have no preset one.
int RecordCall(const char* name, std::initializer_list<long long> args) {
    QStringList parts;
    for (long long a : args)
        parts << QString::number(a);
    SimulatedPhoneLine().Record(QString::fromLatin1(name) + QLatin1Char('(') + parts.join(QLatin1Char(',')) +
                                QLatin1Char(')'));
    return 0;
}
}  // namespace

int QNV_DevInfo(int /*channel*/, int what) {
    // The call names no kind, so it answers for the one opened last, and with 0 once that one is
    // closed.
    const int kind = Boxes().LastQnvKind;
    if (what != 7 || !QNV_DeviceOpen(kind))
        return 0;
    return SimulatedPhoneLine().Channels(kind);
}

int QNV_SetDevCtrl(int channel, int code, int value) { return RecordCall("QNV_SetDevCtrl", {channel, code, value}); }

int QNV_GetDevCtrl(int channel, int code) {
    RecordCall("QNV_GetDevCtrl", {channel, code});
    return SimulatedPhoneLine().DevCtrlAnswer;
}

int QNV_Event(int channel, int code, qintptr target, int a, void* /*buffer*/, int size) {
    // The target is noted as 1 or 0 and the buffer is left out, which keeps handles and addresses
    // out of the record.
    return RecordCall("QNV_Event", {channel, code, target != 0 ? 1 : 0, a, size});
}

int QNV_General(int channel, int code, int a, int b) {
    RecordCall("QNV_General", {channel, code, a, b});
    return SimulatedPhoneLine().GeneralAnswer;
}

int QNV_Speech(int channel, int code, int a, int b) { return RecordCall("QNV_Speech", {channel, code, a, b}); }
