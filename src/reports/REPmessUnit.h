#pragma once
// TREPmessform: "提示", the report runtime's progress window while it builds the pages.

#include "FormsUnit.h"
#include "StdCtrlsUnit.h"

class TREPmessform : public TForm {
public:
    explicit TREPmessform(TComponent* AOwner);

    TLabel* Label2;  // "正在处理："
    TLabel* Label3;  // "第"
    TLabel* Label1;
    TLabel* Label4;  // "页"
};
