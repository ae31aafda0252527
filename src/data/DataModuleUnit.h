#pragma once
// The data module: holds the program's one database, "ZADevizDataBase" on the alias "ZADevizLink".

#include <QString>

#include "ClassesUnit.h"

class TDatabase;

// The missing-alias text shown when the database's alias is not configured.
extern const QString MissingAliasText;

class TDM : public TComponent {
public:
    explicit TDM(TComponent* AOwner = nullptr);
    ~TDM() override;

    TDatabase* MainDatabase = nullptr;

    // Checks the alias and prepares the database for exclusive use; a missing alias is shown and
    // recorded in DatabaseMissing, and the start must then end.
    void DataModuleCreate();
};

// The one data module of the run.
extern TDM* DM;

// The data folder of an alias; '' when the alias does not exist.
void GetAliasPath(const QString& AliasName, QString& Path);
