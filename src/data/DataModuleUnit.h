#pragma once
// The data module: holds the program's one database, "ZADevizDataBase" on the alias "ZADevizLink".

#include <QString>
#include <functional>

#include "ClassesUnit.h"
#include "SchemaUnit.h"

class TDatabase;
class EDatabaseFileError;

// The missing-alias text shown when the database's alias is not configured.
extern const QString MissingAliasText;

// The mark of this system's database files (application_id and user_version).
constexpr int MainDatabaseApplicationId = 0x5A5A4442;
constexpr int MainDatabaseUserVersion = kCurrentDatabaseVersion;

class TDM : public TComponent {
public:
    explicit TDM(TComponent* AOwner = nullptr);
    ~TDM() override;

    TDatabase* MainDatabase = nullptr;

    // Checks the alias and prepares the database for exclusive use, its connection and lock kept
    // while the program runs; a missing alias is shown and recorded in DatabaseMissing, and the
    // start must then end.
    void DataModuleCreate();
    // Connects the main database; the file is created only when CreateMissing (the first start,
    // its alias just made). A refused file shows one box saying what is wrong and what to do, and
    // gives False; the file is left as it was.
    bool ConnectMainDatabase(bool CreateMissing);
    // When set, a file refused as damaged is handed to it in place of the refusal's box; it answers
    // whether the database is connected after all.
    std::function<bool(const EDatabaseFileError&)> OnDamagedFile;
};

// The one data module of the run.
extern TDM* DM;

// The data folder of an alias; '' when the alias does not exist.
void GetAliasPath(const QString& AliasName, QString& Path);
