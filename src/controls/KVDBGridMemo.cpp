#include "KVDBGridMemo.h"

#include <QVBoxLayout>

TFormMemo* FormMemo = nullptr;

TFormMemo::TFormMemo(TComponent* AOwner) : TForm(AOwner) {
    SetName(QStringLiteral("FormMemo"));
    SetCaption(QStringLiteral("Memofield"));
    SetBorderStyle(TFormBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    SetClientSize(461, 161);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    DBMemo1 = new TDBMemo(this);
    DBMemo1->SetName(QStringLiteral("DBMemo1"));
    DBImage1 = new TDBImage(this);
    DBImage1->SetName(QStringLiteral("DBImage1"));
    layout->addWidget(DBMemo1);
    layout->addWidget(DBImage1);
    DBImage1->Hide();
}
