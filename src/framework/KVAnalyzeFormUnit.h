#pragma once
// TKVAnalyzeForm: the analysis window: a tool bar with 统计F5, 查找F10, the four move buttons,
// 打印F11 and 关闭F12 over a query the descendant gives its statement.

#include "KVAppUnit.h"
#include "KVDataSourceUnit.h"
#include "KVQueryUnit.h"

class TKVAnalyzeForm : public TKVBaseForm {
public:
    explicit TKVAnalyzeForm(TComponent* AOwner);

    TPanel* CoolBar1;
    TToolBar* ToolBar1;
    TImageList* ImageList1;
    TToolButton* Button_New;
    TToolButton* button_analyze;
    TToolButton* button_find;
    TToolButton* button_First;
    TToolButton* button_Prior;
    TToolButton* button_next;
    TToolButton* button_Last;
    TToolButton* button_print;
    TToolButton* button_close;
    TToolButton* button_Other;
    TPanel* Spacer;
    TKVQuery* Query;
    TKVDataSource* DS;
    TDataSet* NavDataSet;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void FormClose(TObject* Sender, TCloseAction& Action) override;
    virtual void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    virtual void button_closeClick(TObject* Sender);
    virtual void button_FirstClick(TObject* Sender);
    virtual void button_PriorClick(TObject* Sender);
    virtual void button_nextClick(TObject* Sender);
    virtual void button_LastClick(TObject* Sender);
};
