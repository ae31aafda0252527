#pragma once
// TErrorMsgForm: "信息显示窗口", a list of messages that the user may save as a text file.

#include "DialogsUnit.h"
#include "FormsUnit.h"
#include "StdCtrlsUnit.h"

class TErrorMsgForm : public TForm {
public:
    explicit TErrorMsgForm(TComponent* AOwner);

    TMemo* Memo1;
    TButton* Button_Save;
    TButton* Button_Close;
    TSaveDialog* SaveDialog;
    QString DefaultFileName;

    void Button_SaveClick(TObject* Sender);
    // Writes the memo's lines into FileName as text, replacing the file whole; False when it fails.
    bool SaveLines(const QString& FileName);
};
