#pragma once
// The machine registry as the system uses it: string values under keys of a root key, kept in one
// INI file ("registry.ini" in the configuration folder) through QSettings. A key is a path with
// backslashes ("SOFTWARE\\ZEDUDEDEVO"); value names may hold any character.

#include <QString>
#include <memory>

#include "SysUtilsUnit.h"

class QSettings;

enum class TRootKey { HKEY_CURRENT_USER, HKEY_LOCAL_MACHINE };

// A value that could not be written (the registry file is not writable).
ZZ_EXCEPTION_CLASS(ERegistryException, Exception)

class TRegistry {
public:
    TRegistry();
    ~TRegistry();
    TRegistry(const TRegistry&) = delete;
    TRegistry& operator=(const TRegistry&) = delete;

    TRootKey RootKey = TRootKey::HKEY_CURRENT_USER;

    // Opens Key below the root key; CanCreate creates a missing key. False when the registry file
    // cannot be read and written, or when the key is missing and may not be created.
    bool OpenKey(const QString& Key, bool CanCreate);
    void CloseKey();
    bool KeyIsOpen() const { return FSettings != nullptr; }

    // '' when the value does not exist. Raises ERegistryException without an open key.
    QString ReadString(const QString& Name) const;
    // Writes and saves the value; raises ERegistryException when no key is open or the file
    // cannot be written.
    void WriteString(const QString& Name, const QString& Value);
    bool ValueExists(const QString& Name) const;

    // Full path of the registry file.
    static QString FileName();

private:
    QString ValueKey(const QString& Name) const;
    void RequireOpenKey() const;

    std::unique_ptr<QSettings> FSettings;
    QString FGroup;
};
