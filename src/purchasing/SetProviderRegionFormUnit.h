#pragma once
// TSetProviderRegionForm: "厂商区域编辑窗口", the order number (KVEdit1) and name (KVEdit2) of one
// provider region, filled by the provider list and read back after OK.

#include "SetRegionFormUnit.h"

class TSetProviderRegionForm : public TSetRegionForm {
public:
    explicit TSetProviderRegionForm(TComponent* AOwner);

    TKVEdit*& KVEdit1 = Edit1;
    TKVEdit*& KVEdit2 = Edit2;
};
