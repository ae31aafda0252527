#pragma once
// The two caller-ID box libraries, over a simulated telephone line: the box library of device kinds
// 0 and 1 (QNV_*) and the USB box library of kind 2 (ubox_*). A caller number reaches the line from a
// test (SimulatedPhoneLine().Ring), from the command-line tool, or from any program that writes a
// number and a line feed to the line's local socket (PhoneLineSocketName). Events reach the opener on
// the GUI thread through queued calls.

#include <QString>
#include <QStringList>
#include <functional>

// The box library's event: EventType 4 carries the caller number in Text.
constexpr int QNV_EVENT_MESSAGE = 0xBD0;
constexpr int QNV_EVENT_RING = 1;
constexpr int QNV_EVENT_CALLERID = 4;
constexpr int QNV_EVENT_HANGUP = 5;
constexpr int QNV_EVENT_ERROR = 199;
// The event record the handler of QNV_EVENT_MESSAGE reads: channel, type, value (the error code of
// type 199) and text (the number of type 4, padded with NULs as the library pads it).
struct TQnvEvent {
    int DeviceKind = 0;
    int EventType = 0;
    QString Text;
    int Channel = 0;
    int Value = 0;
};
// Where a box's events go: the opener's handling of window message QNV_EVENT_MESSAGE.
using TQnvEventTarget = std::function<void(const TQnvEvent& Event)>;

// Opens the box of that kind (0 or 1) and directs its events to target; False when no such box is
// attached.
bool QNV_OpenDevice(int deviceKind, TQnvEventTarget target);
// Closes the box of that kind, or every box for 255; flags are the library's and unused here.
void QNV_CloseDevice(int deviceKind, int flags);
bool QNV_DeviceOpen(int deviceKind);
// Device information of the open box; what 7: its number of channels.
int QNV_DevInfo(int channel, int what);
// The control, event, general and speech calls of the library; the stand-in records each as
// "Name(a,b,...)" and answers General and GetDevCtrl with the values set by the line.
int QNV_SetDevCtrl(int channel, int code, int value);
int QNV_GetDevCtrl(int channel, int code);
int QNV_Event(int channel, int code, qintptr target, int a, void* buffer, int size);
int QNV_General(int channel, int code, int a, int b);
int QNV_Speech(int channel, int code, int a, int b);

// The USB box library: the callback gets the box handle, the event type (1 box found, 21 caller
// number, 2 box removed ...), its data word (22: the key) and its text.
constexpr int UBOX_EVENT_DEVICE_FOUND = 1;
constexpr int UBOX_EVENT_DEVICE_REMOVED = 2;
constexpr int UBOX_EVENT_CALLERID = 21;
using TUboxCallback = std::function<void(int Handle, int EventType, int Data, const QString& Text)>;
// Starts the library; an attached box is reported (type 1) before it returns. 0 on success.
int ubox_open(TUboxCallback callback, int mode);
void ubox_close();
// The product id of the box with that handle, -2 when there is none.
int ubox_get_product_ID(int handle);

// The simulated line behind both libraries.
class TSimulatedPhoneLine {
public:
    // Which kinds of box are attached (all three unless told otherwise; ZEZODERED_PHONE_BOXES, a
    // list of kinds such as "0,2" or "none", sets them at start).
    bool Attached(int deviceKind) const;
    void SetAttached(int deviceKind, bool attached);
    // A call comes in: every open box reports the number.
    void Ring(const QString& number);
    // The name of the local socket that takes numbers, one a line, while a box is open.
    QString SocketName() const;
    // Channels a box of that kind reports (1 unless told otherwise).
    int Channels(int deviceKind) const;
    void SetChannels(int deviceKind, int channels);
    // The answers of QNV_General and QNV_GetDevCtrl (0 unless told otherwise).
    int GeneralAnswer = 0;
    int DevCtrlAnswer = 0;
    // The library calls recorded since the last TakeCalls.
    QStringList TakeCalls();
    void Record(const QString& call);
    // Delivers one event of the open box of that kind, or of the USB box, as the libraries do.
    void SendQnv(int deviceKind, const TQnvEvent& event);
    void SendUbox(int eventType, int data, const QString& text);

private:
    friend TSimulatedPhoneLine& SimulatedPhoneLine();
    TSimulatedPhoneLine();
    unsigned FAttached = 0;
    int FChannels[2] = {1, 1};
    QStringList FCalls;
};
TSimulatedPhoneLine& SimulatedPhoneLine();

// Sends a caller number to a running program's line; False when no box is open there.
bool SendCallerNumber(const QString& number, int timeoutMs = 2000);
