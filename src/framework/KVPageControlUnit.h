#pragma once
// TKVPageControl: a page control that refuses to change page while one of its data sources edits,
// and refuses to leave the first page while its master query is empty.

#include "ComCtrlsUnit.h"
#include "DataSourceUnit.h"
#include "QueryUnit.h"

class TKVPageControl : public TPageControl {
public:
    explicit TKVPageControl(TComponent* AOwner) : TPageControl(AOwner) {}

    TQuery* QyMaster = nullptr;
    TDataSource* DataSource1 = nullptr;
    TDataSource* DataSource2 = nullptr;
    TDataSource* DataSource3 = nullptr;
    TDataSource* DataSource4 = nullptr;
    TDataSource* DataSource5 = nullptr;
    TDataSource* DataSource6 = nullptr;
    TDataSource* DataSource7 = nullptr;

    // Called once by the owning window's create handler: installs CheckPageChange in front of
    // the control's OnChanging.
    void HookChanging();
    void CheckPageChange(TObject* Sender, bool& AllowChange);

private:
    TTabChangingEvent FChanging;
};
