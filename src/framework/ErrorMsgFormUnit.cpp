/*
 * Shows messages in a read-only memo and saves them as UTF-8 text. The opener fills Memo1 and
 * DefaultFileName; Button_SaveClick asks for the file name and SaveLines does the writing.
 */
#include "ErrorMsgFormUnit.h"

#include <QSaveFile>

TErrorMsgForm::TErrorMsgForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("ErrorMsgForm"));
    SetCaption(QStringLiteral("信息显示窗口"));
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(480, 320);
    Memo1 = Add<TMemo>(this, "Memo1", this);
    Memo1->SetReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->SetBounds(8, 8, 464, 264);
    Button_Save = Add<TButton>(this, "Button_Save", this);
    Button_Save->SetCaption(QStringLiteral("保存"));
    Button_Save->SetBounds(150, 284, 75, 25);
    Button_Close = Add<TButton>(this, "Button_Close", this);
    Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetBounds(255, 284, 75, 25);
    Button_Close->SetModalResult(mrCancel);
    SaveDialog = Add<TSaveDialog>(this, "SaveDialog");
    SaveDialog->SetFilter(QStringLiteral("txt|*.txt"));
    Button_Save->OnClick = Bind(&TErrorMsgForm::Button_SaveClick);
    Button_Close->OnClick = [this](TObject*) { Close(); };
}

void TErrorMsgForm::Button_SaveClick(TObject*) {
    // Each save proposes DefaultFileName again, not the name chosen last time.
    SaveDialog->SetFileName(DefaultFileName);
    // A cancelled dialog ends the test at its first half, so only a failed write raises.
    if (SaveDialog->Execute() && !SaveLines(SaveDialog->FileName()))
        throw Exception(QStringLiteral("Cannot create file \"%1\"").arg(SaveDialog->FileName()));
}

bool TErrorMsgForm::SaveLines(const QString& FileName) {
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Memo1->Lines().Text().toUtf8());
    // QSaveFile replaces the target only on commit, which also reports an earlier failed write;
    // until then the old file stays intact.
    return file.commit();
}
