#include "ErrorMsgFormUnit.h"

#include <QFileDialog>
#include <QSaveFile>

bool TSaveDialog::Execute() {
    QStringList filters;
    const QStringList parts = Filter.split(QLatin1Char('|'));
    for (int i = 0; i + 1 < parts.size(); i += 2)
        filters << parts[i] + QStringLiteral(" (") + parts[i + 1] + QLatin1Char(')');
    QFileDialog dialog(nullptr);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(filters);
    if (!FileName.isEmpty())
        dialog.selectFile(FileName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    FileName = dialog.selectedFiles().first();
    return true;
}

TErrorMsgForm::TErrorMsgForm(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("ErrorMsgForm"));
    SetCaption(QStringLiteral("信息显示窗口"));
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(480, 320);
    Memo1 = new TMemo(this);
    Memo1->SetName(QStringLiteral("Memo1"));
    Memo1->SetReadOnly(true);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->SetBounds(8, 8, 464, 264);
    Button_Save = new TButton(this);
    Button_Save->SetName(QStringLiteral("Button_Save"));
    Button_Save->SetCaption(QStringLiteral("保存"));
    Button_Save->SetBounds(150, 284, 75, 25);
    Button_Close = new TButton(this);
    Button_Close->SetName(QStringLiteral("Button_Close"));
    Button_Close->SetCaption(QStringLiteral("关闭"));
    Button_Close->SetBounds(255, 284, 75, 25);
    Button_Close->SetModalResult(mrCancel);
    SaveDialog = new TSaveDialog(this);
    SaveDialog->SetName(QStringLiteral("SaveDialog"));
    SaveDialog->Filter = QStringLiteral("txt|*.txt");
    Button_Save->OnClick = MakeHandler(this, &TErrorMsgForm::Button_SaveClick);
    Button_Close->OnClick = [this](TObject*) { Close(); };
}

void TErrorMsgForm::Button_SaveClick(TObject*) {
    SaveDialog->FileName = DefaultFileName;
    if (SaveDialog->Execute() && !SaveLines(SaveDialog->FileName))
        throw Exception(QStringLiteral("Cannot create file \"%1\"").arg(SaveDialog->FileName));
}

bool TErrorMsgForm::SaveLines(const QString& FileName) {
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(Memo1->Lines().Text().toUtf8());
    return file.commit();
}
