#pragma once
// A home folder of the test's own while it lives: HOME and XDG_CONFIG_HOME point into a temporary
// folder that has neither a documents folder nor a user-dirs file until the test makes them.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <utility>

class TTestHome {
public:
    TTestHome() {
        QDir().mkpath(Home());
        QDir().mkpath(Config());
        for (auto& [name, value] : FSaved)
            value = qgetenv(name);
        qputenv("HOME", Home().toUtf8());
        qputenv("XDG_CONFIG_HOME", Config().toUtf8());
    }
    ~TTestHome() {
        if (!FReadOnly.isEmpty())
            QFile(FReadOnly).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        for (const auto& [name, value] : FSaved)
            value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    TTestHome(const TTestHome&) = delete;
    TTestHome& operator=(const TTestHome&) = delete;

    QString Home() const { return FRoot.filePath(QStringLiteral("home")); }
    // A path inside the home folder ('': the home folder itself).
    QString InHome(const QString& Relative) const {
        return Relative.isEmpty() ? Home() : QDir(Home()).filePath(Relative);
    }
    bool MakeFolder(const QString& Relative) const { return QDir().mkpath(InHome(Relative)); }
    // Names the folder the documents folder in the user-dirs file, as a localized desktop does.
    bool NameDocuments(const QString& Relative) const {
        QFile file(QDir(Config()).filePath(QStringLiteral("user-dirs.dirs")));
        return file.open(QIODevice::WriteOnly) &&
               file.write("XDG_DOCUMENTS_DIR=\"$HOME/" + Relative.toUtf8() + "\"\n") > 0;
    }
    // Takes the write permission from a folder inside the home; False when it can still be
    // written (as by the superuser).
    bool MakeReadOnly(const QString& Relative) {
        FReadOnly = InHome(Relative);
        QFile(FReadOnly).setPermissions(QFile::ReadOwner | QFile::ExeOwner);
        return !QFileInfo(FReadOnly).isWritable();
    }

private:
    QString Config() const { return FRoot.filePath(QStringLiteral("config")); }

    QTemporaryDir FRoot;
    QString FReadOnly;
    std::array<std::pair<const char*, QByteArray>, 2> FSaved{{{"HOME", {}}, {"XDG_CONFIG_HOME", {}}}};
};

// A home and the folder a PDF should be offered in (inside the home, '': the home itself).
struct TOfferedFolderCase {
    const char* Name;
    const char* Documents;  // folder made in the home; nullptr: none
    const char* UserDirs;   // the documents folder named in the user-dirs file; nullptr: no file
    bool ReadOnly;          // the documents folder cannot be written
    const char* Offered;
};

inline constexpr TOfferedFolderCase OfferedFolderCases[] = {
    {"NoDocumentsFolder", nullptr, nullptr, false, ""},
    {"ADocumentsFolder", "Documents", nullptr, false, "Documents"},
    {"ADocumentsFolderNamedByTheUserDirsFile", "文档", "文档", false, "文档"},
    {"TheUserDirsFileNamesAMissingFolder", "Documents", "文档", false, ""},
    {"ADocumentsFolderThatCannotBeWritten", "Documents", nullptr, true, ""},
};

inline void PrintTo(const TOfferedFolderCase& Case, std::ostream* Out) {
    *Out << Case.Name;
}

inline std::string OfferedFolderCaseName(const ::testing::TestParamInfo<TOfferedFolderCase>& Info) {
    return Info.param.Name;
}

// Makes the case's home; why it cannot be made here, '' when it is made.
inline std::string ArrangeHome(TTestHome& Home, const TOfferedFolderCase& Case) {
    if (Case.Documents && !Home.MakeFolder(QString::fromUtf8(Case.Documents)))
        return "the documents folder cannot be made";
    if (Case.UserDirs && !Home.NameDocuments(QString::fromUtf8(Case.UserDirs)))
        return "the user-dirs file cannot be written";
    if (Case.ReadOnly && !Home.MakeReadOnly(QString::fromUtf8(Case.Documents)))
        return "a folder without write permission can still be written by this user";
    return {};
}
