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
    // whenever a later copy asks this one to come forward. False when another copy holds the lock,
    // or when the lock cannot be made at all (LockUnusable).
    bool Acquire(const QString& Title, std::function<void()> OnComeForward);
    bool Held() const { return FLock != nullptr; }
    // Held for Title in the current configuration folder.
    bool HeldFor(const QString& Title) const;
    // After a refused Acquire: the lock file could not be made (its folder cannot be written);
    // no other copy was found.
    bool LockUnusable() const { return FUnusable; }
    void SetOnComeForward(std::function<void()> OnComeForward) { FOnComeForward = std::move(OnComeForward); }
    void Release();

    // Asks the running copy of Title to come forward; False when none answers in time.
    static bool AskRunningCopyForward(const QString& Title, int TimeoutMs = 1000);
    // The folder that holds the lock files.
    static QString LockFolder();

private:
    std::unique_ptr<QLockFile> FLock;
    std::unique_ptr<QLocalServer> FServer;
    std::function<void()> FOnComeForward;
    QString FLockPath;
    bool FUnusable = false;
};

// This process's copy of the program: taken at the start before the database is opened and kept
// to the end of the run.
TSingleInstance& ProgramInstance();

// Tells why Instance refused Title: "程序已经运行" with the running copy asked to come forward, or
// what is wrong with the lock's folder.
void ShowInstanceRefusal(const TSingleInstance& Instance, const QString& Title);
