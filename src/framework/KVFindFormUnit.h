#pragma once
// The find window "查找窗口" and its dialog component: a list of conditions, each a field, a
// relation and a value, joined by "并且" or "或者", handed back as SQL fragments with a readable
// text; or "全部数据" for all rows.

#include "KVFindFormBaseUnit.h"

class TKVFindForm : public TKVFindFormBase {
public:
    explicit TKVFindForm(TComponent* AOwner);

    TGroupBox* GroupBox1;  // "查找逻辑"
    TRadioButton* AndButton;
    TRadioButton* OrButton;
    TButton* DownButton;   // "增加"
    TButton* ClearButton;  // "清除"
    TKVListBox* ListBox1;  // the condition lines
    // One fragment per line of ListBox1, in the same order: the first plain, the others behind
    // " and " or " or "; each condition in its own parentheses.
    QStringList ConditionSQL;

    void DownButtonClick(TObject* Sender);
    void ListBox1Click(TObject* Sender);
    void ClearButtonClick(TObject* Sender);
    void SureButtonClick(TObject* Sender);
    void AllDataButtonClick(TObject* Sender);

    // True when a line of the condition list is selected.
    bool SelectItem() const;
    // Empties the lists, the editors and the conditions; the lists are rebuilt at the next showing.
    void ClearAll();
};

class TFindFormDialog : public TComponent, public TFindDialogSettings {
public:
    explicit TFindFormDialog(TComponent* AOwner = nullptr);
    ~TFindFormDialog() override;

    TKVFindForm* Form() const { return FForm; }

    void SetFieldsData(TFieldsDataArrayRef Data);
    void SetConnectNames(const TFindConnectNamearray& Names);
    void Clear();
    // Shows the window modally; True when it was closed by "确认" or "全部数据".
    bool Execute();
    // 0: use the conditions; 1: all rows.
    int GetFindResult() const;
    const QStringList& GetConditions() const;
    // All lines of the condition list, without separator.
    void GetConditionText(QString& Text) const;

private:
    TKVFindForm* FForm;
};
