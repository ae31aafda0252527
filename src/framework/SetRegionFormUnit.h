#pragma once
// TSetRegionForm: the order number and name of one region (clients, providers), filled by its
// caller and read back after OK.

#include "FormsUnit.h"
#include "KVEditUnit.h"
#include "StdCtrlsUnit.h"

// What differs between the region dialogs.
struct TSetRegionKind {
    const char* Name;        // the window's name
    QString Caption;
    QString RegionCaption;   // "客户区域", "厂商区域": Label2 and the empty-name refusal
    const char* EditPrefix;  // object names of the two edits: prefix + "1", prefix + "2"
};

class TSetRegionForm : public TForm {
public:
    TSetRegionForm(TComponent* AOwner, const TSetRegionKind& Kind);

    TLabel* Label1;
    TLabel* Label2;
    TKVEdit* Edit1;         // "排列序号"
    TKVEdit* Edit2;         // the region's name
    TButton* Button_ok;     // "保存", also Esc
    TButton* Button_Close;  // "关闭"

    void FormShow(TObject* Sender);
    void Button_okClick(TObject* Sender);

private:
    QString FRegionCaption;
};
