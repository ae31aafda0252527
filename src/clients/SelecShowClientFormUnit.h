#pragma once
// TSelecShowClientForm: "客户资料显示窗口", the read-only list of the clients of one caller's number,
// reached through ICallerClientList. From it the user views a listed client's documents and
// pictures; it changes nothing.

#include "AttachmentStoreUnit.h"
#include "KVAppPopFormUnit.h"
#include "KVNDBGridUnit.h"
#include "ListFieldArraysUnit.h"
#include "PickServiceUnit.h"
#include "StdCtrlsUnit.h"

class TCanvas;

class TSelecShowClientForm : public TKVAppPopForm, public ICallerClientList {
public:
    explicit TSelecShowClientForm(TComponent* AOwner);

    TLabel* Label1;      // FindCaption, centred above the grid
    TPanel* Panel_Wait;  // "正在处理数据......" behind the grid
    TBitBtn* button_Picture;  // "图片资料"
    TBitBtn* button_File;     // "电子文档"
    TKVNDBGrid* Grid = nullptr;
    // Stand-ins for a caller that gives no layout or region query of its own.
    TKVQuery* QyFieldName;
    TKVQuery* QyClientRegion;

    QString FindCondition;
    TSqlParams FindParams;
    QString FindCaption;
    QString SelectHead;
    TKVQuery* LayoutQuery = nullptr;
    TListFieldArrays Arrays;

    void FormCreate(TObject* Sender) override;
    void FormShow(TObject* Sender) override;
    void button_FileClick(TObject* Sender);
    void button_PictureClick(TObject* Sender);
    void DBGridDblClick(TObject* Sender) override;
    void DBGridApplyCellAttr(TObject* Sender, TField* Field, TCanvas* Canvas, TGridDrawState State);
    void DSStateChange(TObject* Sender);

    // ICallerClientList
    void SetLayoutQuery(TKVQuery* Query) override { LayoutQuery = Query; }
    void SetRegionQuery(TKVQuery* Query) override;
    void SetRegionPicker(TSelectClientRegionForm*) override {}
    void SetEmployeePicker(TSelectEmployeeForm*) override {}
    void SetFindCondition(const QString& Condition, const TSqlParams& Params) override;
    void SetFindCaption(const QString& Caption) override { FindCaption = Caption; }
    void Execute() override;

private:
    void OpenAttachments(TAttachmentKind Kind, TBitBtn* Button);
    TKVQuery* Layout();
};

// The colours of unverified clients in the caller's list: $FFF7FF behind, $FFD2FF on the
// highlighted cell's text.
constexpr TColor CallerClientUnverifiedColor = 0xFFF7FF;
constexpr TColor CallerClientHighlightText = 0xFFD2FF;
