// A copy of the program in a process of its own, for the start-up tests.
//   start_worker HOME hold       starts the program up to its main window (shown minimised), prints
//                                "ready", prints "forward" each time the window is brought forward,
//                                and ends when its standard input closes.
//   start_worker HOME start [N]  starts the program up to its main window and ends. With N it kills
//                                itself just before the Nth write, truncation, sync or deletion
//                                the database makes on disk; without N it prints "ops COUNT".
// Every box is printed; in "start" any box ends the worker with code 3.
#include <sqlite3.h>

#include <QApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

#include "ApplicationUnit.h"
#include "DataModuleUnit.h"
#include "KVFunUnit.h"
#include "MainFormUnit.h"
#include "ProgramUnit.h"

namespace {

// ---- a VFS over the default one that counts the steps that change files ------------------------

sqlite3_vfs* Base = nullptr;
sqlite3_vfs Counting;
sqlite3_io_methods Methods;
long Steps = 0;
long KillAt = 0;

struct TCountedFile {
    sqlite3_file Base;
    sqlite3_file* Real;
};

sqlite3_file* RealOf(sqlite3_file* f) { return reinterpret_cast<TCountedFile*>(f)->Real; }

void Step() {
    if (++Steps == KillAt)
        raise(SIGKILL);
}

int Close(sqlite3_file* f) {
    sqlite3_file* real = RealOf(f);
    const int rc = real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
    sqlite3_free(real);
    return rc;
}
int Read(sqlite3_file* f, void* data, int amount, sqlite3_int64 offset) {
    return RealOf(f)->pMethods->xRead(RealOf(f), data, amount, offset);
}
int Write(sqlite3_file* f, const void* data, int amount, sqlite3_int64 offset) {
    Step();
    return RealOf(f)->pMethods->xWrite(RealOf(f), data, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    Step();
    return RealOf(f)->pMethods->xTruncate(RealOf(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    Step();
    return RealOf(f)->pMethods->xSync(RealOf(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) { return RealOf(f)->pMethods->xFileSize(RealOf(f), size); }
int Lock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xLock(RealOf(f), level); }
int Unlock(sqlite3_file* f, int level) { return RealOf(f)->pMethods->xUnlock(RealOf(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) { return RealOf(f)->pMethods->xCheckReservedLock(RealOf(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return RealOf(f)->pMethods->xFileControl(RealOf(f), op, arg); }
int SectorSize(sqlite3_file* f) { return RealOf(f)->pMethods->xSectorSize(RealOf(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return RealOf(f)->pMethods->xDeviceCharacteristics(RealOf(f)); }

int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* counted = reinterpret_cast<TCountedFile*>(file);
    counted->Base.pMethods = nullptr;
    counted->Real = static_cast<sqlite3_file*>(sqlite3_malloc(Base->szOsFile));
    std::memset(counted->Real, 0, static_cast<size_t>(Base->szOsFile));
    const int rc = Base->xOpen(Base, name, counted->Real, flags, outFlags);
    if (rc != SQLITE_OK || !counted->Real->pMethods) {
        sqlite3_free(counted->Real);
        return rc == SQLITE_OK ? SQLITE_CANTOPEN : rc;
    }
    counted->Base.pMethods = &Methods;
    return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
    Step();
    return Base->xDelete(Base, name, syncDir);
}

void InstallCountingVfs() {
    sqlite3_initialize();
    Base = sqlite3_vfs_find(nullptr);
    Counting = *Base;
    Counting.zName = "counting";
    Counting.szOsFile = sizeof(TCountedFile);
    Counting.pNext = nullptr;
    Counting.xOpen = Open;
    Counting.xDelete = Delete;
    // Version 1 methods: no shared memory or memory mapping, which the rollback journal needs not.
    Methods = {};
    Methods.iVersion = 1;
    Methods.xClose = Close;
    Methods.xRead = Read;
    Methods.xWrite = Write;
    Methods.xTruncate = Truncate;
    Methods.xSync = Sync;
    Methods.xFileSize = FileSize;
    Methods.xLock = Lock;
    Methods.xUnlock = Unlock;
    Methods.xCheckReservedLock = CheckReservedLock;
    Methods.xFileControl = FileControl;
    Methods.xSectorSize = SectorSize;
    Methods.xDeviceCharacteristics = DeviceCharacteristics;
    sqlite3_vfs_register(&Counting, 1);
}

// ---- the program ----------------------------------------------------------------------------

class PrintingPresenter : public IMessagePresenter {
public:
    explicit PrintingPresenter(bool endOnBox) : FEndOnBox(endOnBox) {}
    bool Present(const TMessageRequest& r) override {
        std::printf("box: %s\n", r.Text.toUtf8().constData());
        std::fflush(stdout);
        if (FEndOnBox)
            std::_Exit(3);
        return false;
    }

private:
    bool FEndOnBox;
};

// Prints "forward" whenever the minimised window is restored.
class ForwardWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::WindowStateChange && !static_cast<QWidget*>(watched)->isMinimized()) {
            std::printf("forward\n");
            std::fflush(stdout);
        }
        return false;
    }
};

int Hold() {
    std::unique_ptr<TForm> window = StartMainWindow();
    if (!window)
        return 3;
    window->Show();
    window->showMinimized();
    ForwardWatch watch;
    window->installEventFilter(&watch);
    QSocketNotifier input(STDIN_FILENO, QSocketNotifier::Read);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char buffer[64];
        if (read(STDIN_FILENO, buffer, sizeof buffer) <= 0)
            QCoreApplication::quit();
    });
    std::printf("ready\n");
    std::fflush(stdout);
    QApplication::exec();
    window->removeEventFilter(&watch);
    window.reset();
    delete DM;
    DM = nullptr;
    return 0;
}

int Start() {
    std::unique_ptr<TForm> window = StartMainWindow();
    if (!window)
        return 3;
    window.reset();
    delete DM;
    DM = nullptr;
    std::printf("ops %ld\n", Steps);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: start_worker HOME hold|start [N]\n");
        return 2;
    }
    qputenv("ZEZODERED_HOME", argv[1]);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    const QByteArray mode = argv[2];
    KillAt = argc > 3 ? std::atol(argv[3]) : 0;
    InstallCountingVfs();
    TVclApplication app(argc, argv);
    PrintingPresenter presenter(mode != "hold");
    SetMessagePresenter(&presenter);
    InstallExceptionHandler();
    const int code = mode == "hold" ? Hold() : Start();
    SetMessagePresenter(nullptr);
    return code;
}
