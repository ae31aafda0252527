#include "TreeListFrameUnit.h"

#include "ButtonsUnit.h"
#include "KVDFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

namespace {
constexpr int ButtonWidth = 137;
}  // namespace

TTreeListFrame AddTreeListFrame(TKVDForm* Form, std::initializer_list<TSpeedButtonSpec> Buttons, bool Flat) {
    TTreeListFrame f;
    f.Tree = Add<TKVTreeView>(Form, "KVTreeView", Form->Panel1);  f.Tree->SetAlign(alLeft); f.Tree->SetWidth(220);
    f.Tree->SetReadOnly(true);
    f.Panel2 = Add<TPanel>(Form, "Panel2", Form->Panel1);         f.Panel2->SetAlign(alClient);
    f.Label = Add<TLabel>(Form, "KV3DLabel1", f.Panel2);          f.Label->SetAlign(alTop); f.Label->SetHeight(20);
    f.Label->SetCaption(QStringLiteral("查找条件："));
    f.Panel6 = Add<TPanel>(Form, "Panel6", f.Panel2);             f.Panel6->SetAlign(alBottom); f.Panel6->SetHeight(30);
    f.Panel7 = Add<TPanel>(Form, "Panel7", f.Panel6);
    f.Panel7->SetBounds(0, 2, static_cast<int>(Buttons.size()) * ButtonWidth, 26);
    int left = 0;
    for (const TSpeedButtonSpec& spec : Buttons) {
        auto* button = Add<TSpeedButton>(Form, QString::fromLatin1(spec.Name), f.Panel7);
        button->SetBounds(left, 1, ButtonWidth, 24);
        button->SetCaption(QString::fromUtf8(spec.Caption));
        if (Flat)
            button->SetFlat(true);
        f.Buttons.push_back(button);
        left += ButtonWidth;
    }
    f.Grid = Add<TKVNDBGrid>(Form, "DBGrid1", f.Panel2);          f.Grid->SetAlign(alClient);
    f.Grid->SetDataSource(Form->DS);
    f.Grid->SetFooterRowCount(1);
    f.Grid->SetSumListActive(true);
    f.Grid->SetFillEmptyRows(true);
    return f;
}
