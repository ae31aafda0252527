#pragma once
// The single-condition find window "查找窗口" and its dialog component: one field, one relation
// and one value give one SQL condition, or "全部数据" asks for all rows.

#include "KVFindFormBaseUnit.h"

class TKVFindSimpleForm : public TKVFindFormBase {
public:
    explicit TKVFindSimpleForm(TComponent* AOwner);

    // The condition built by the last "确认", in parentheses of its own.
    QString Condition;

    void SureButtonClick(TObject* Sender);
    void AllDataButtonClick(TObject* Sender);
};

class TFindSimpleFormDialog : public TComponent, public TFindDialogSettings {
public:
    explicit TFindSimpleFormDialog(TComponent* AOwner = nullptr);
    ~TFindSimpleFormDialog() override;

    TKVFindSimpleForm* Form() const { return FForm; }

    // Keeps the array; the lists are rebuilt at the next showing, the editors keep their texts.
    void SetFieldsData(TFieldsDataArrayRef Data);
    void SetConnectNames(const TFindConnectNamearray& Names);
    // Shows the window modally; True when it was closed by "确认" or "全部数据".
    bool Execute();
    void GetCondition(QString& Text) const;
    // 1 after "全部数据", 0 after "确认".
    int GetFindResult() const;

private:
    TKVFindSimpleForm* FForm;
};
