#pragma once
// TSetClientRegionForm: "客户区域编辑窗口", the order number and name of one client region, filled
// by its caller and read back after OK.

#include "SetRegionFormUnit.h"

class TSetClientRegionForm : public TSetRegionForm {
public:
    explicit TSetClientRegionForm(TComponent* AOwner);
};
