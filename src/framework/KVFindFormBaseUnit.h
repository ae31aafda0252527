#pragma once
// What the find window and the single-condition find window share: the field and relation lists,
// the value editors set up by the field's find kind, the value edit's popup and date buttons, the
// keys, and the settings their dialog components hand over at each opening.

#include "ExtCtrlsUnit.h"
#include "FieldsDataUnit.h"
#include "KVEditUnit.h"
#include "KVFindConditionUnit.h"
#include "OpenDirDialogUnit.h"

// Raised by the value edit's button for the popup kinds: Value is the text typed so far, ID comes
// back empty when nothing was picked.
using TPopupWindowEvent = std::function<void(QString& Value, QString& ID, QString& FieldName)>;
// Raised when a field of kind S is chosen: Value is the field name, the handler fills ComboBox.
using TNoSElectSQLEvent = std::function<void(QString& Value, TComboBox* ComboBox)>;

// The published settings of the find dialog components, in their order.
struct TFindDialogSettings {
    TPopupWindowEvent PopupWindow;
    TNoSElectSQLEvent SelectSQL;
    TSqlType SqlType = urStandard;
    TColor ColorNotOnFocus = clWindow;
    TColor ColorOnFocus = clAqua;
    TColor Color = clWindow;
    TLanguage Language = TLanguage::GB;
    QString Caption;
    QString ImeName;
    int FieldIndex = -1;
    int ConnectionIndex = -1;
    // The calling window's statement for all rows; "全部数据" is offered only when it is set.
    QString AllDataSQL;
    // The calling window's dataset: a typed text longer than its field's column holds is refused.
    TDataSet* DataSet = nullptr;
};

class TKVFindFormBase : public TForm {
public:
    TLabel* FieldLabel;    // "查找字段"
    TKVComboBox* ComboBox1;  // field list
    TLabel* ConnectLabel;  // "查找关系"
    TKVComboBox* ComboBox2;  // relation list
    TLabel* ValueLabel;    // "查找值"
    TKVEdit* TextEdit;
    TKVComboBox* ComboBox3;  // value list
    TKVComboEdit* DateEdit;  // value edit with the picker button
    TLabel* YearLabel;     // "查找年份"
    TKVEdit* YearEdit;
    TLabel* MonthLabel;    // "查找月份"
    TKVEdit* MonthEdit;
    TButton* SureButton;     // "确认[F3]"
    TButton* AllDataButton;  // "全部数据"
    TButton* CloseButton;    // "关闭[F12]"

    // The field descriptions, shared with the calling window.
    TFieldsDataArrayRef FieldsData;
    TFindConnectNamearray ConnectNames;
    QString FindKind;
    QString FindFieldName;
    QString PopupValue;
    QString PopupCode;
    int FindResult = 0;  // 0 conditions, 1 all rows
    bool ListsChanged = true;

    // The events of the dialog, the calendar's colour and the date dialog's font.
    TPopupWindowEvent PopupWindow;
    TNoSElectSQLEvent SelectSQL;
    TSqlType SqlType = urStandard;
    TColor DateColor = clWindow;
    QFont DateFont;
    TDataSet* FindDataSet = nullptr;

    void FormShow(TObject* Sender);
    void FormKeyDown(TObject* Sender, WORD& Key, TShiftState Shift);
    void ComboBox1Change(TObject* Sender);
    void DateEditButtonClick(TObject* Sender);
    void CloseButtonClick(TObject* Sender);

    // Fills the field and relation lists afresh when they are marked changed.
    void BuildLists();
    // Empties the value editors and gives them the clean state of no kind.
    void ClearEditors();
    // The entry of the chosen field, or nullptr.
    const TFieldsData* ChosenEntry() const;
    // Checks field, relation and value and builds the condition; a failed check shows its message,
    // focuses the editor concerned and returns False.
    bool BuildCondition(TFindCondition& Result);
    // The text of the visible value editor.
    QString ValueText() const;

    // The steps of an opening that both windows share: events, colours, input method, title and
    // "全部数据"; then the preselections when ApplyIndexes, and the modal run. True on OK.
    bool Run(const TFindDialogSettings& Settings, bool ApplyIndexes);

protected:
    TKVFindFormBase(TComponent* AOwner, const char* Name, int ClientHeight);
    // Enter and the arrows of the editors: Enter moves on in the lists and editors (the value edit
    // opens its picker); Left and Right move in the value list, and in every list and editor when
    // ArrowsMove.
    bool FArrowsMove = false;

private:
    void ApplySetup(const TFieldsData& Entry);
    void ShowEditor(TFindEditor Editor);
    void OfferLike(bool Offer);
    void PickValueDate();
    void RaisePopup();
    bool MovesOnEnter(QWidget* Control) const;
    // The longest text the entry's column holds in FindDataSet (GBK bytes), 0 when unknown.
    int ColumnBytes(const TFieldsData& Entry) const;

    std::vector<int> FFieldEntries;  // array index of each field-list item
    TFindEditorSetup FSetup;
};
