#pragma once
// One running copy per installation and title: a lock file in the configuration folder, and a local
// socket on which the running copy is asked to come forward.

#include <QString>
#include <functional>
#include <memory>

class QLocalServer;
class QLockFile;

class TSingleInstance {
public:
    TSingleInstance();
    ~TSingleInstance();
    TSingleInstance(const TSingleInstance&) = delete;
    TSingleInstance& operator=(const TSingleInstance&) = delete;

    // True when no other copy of Title runs: the lock is taken and kept, and OnComeForward runs
    // whenever a later copy asks this one to come forward.
    bool Acquire(const QString& Title, std::function<void()> OnComeForward);
    bool Held() const { return FLock != nullptr; }
    void Release();

    // Asks the running copy of Title to come forward; False when none answers in time.
    static bool AskRunningCopyForward(const QString& Title, int TimeoutMs = 1000);

private:
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QLocalServer> FServer;
};
