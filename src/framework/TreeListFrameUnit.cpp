#include "TreeListFrameUnit.h"

#include "ButtonsUnit.h"
#include "KVDFormUnit.h"
#include "KVNDBGridUnit.h"
#include "KVTreeViewUnit.h"
#include "StdCtrlsUnit.h"

namespace {
constexpr int ButtonWidth = 137;
}  // namespace

void AddTreeListFrame(TKVDForm* Form, const TTreeListFrame& Frame, std::initializer_list<TSpeedButtonItem> Buttons,
                      bool Flat) {
    auto* tree = Frame.Tree = Add<TKVTreeView>(Form, "KVTreeView", Form->Panel1);
    tree->SetAlign(alLeft);
    tree->SetWidth(220);
    tree->SetReadOnly(true);
    auto* panel2 = Frame.Panel2 = Add<TPanel>(Form, "Panel2", Form->Panel1);
    panel2->SetAlign(alClient);
    auto* label = Frame.Label = Add<TLabel>(Form, "KV3DLabel1", panel2);
    label->SetAlign(alTop);
    label->SetHeight(20);
    label->SetCaption(QStringLiteral("查找条件："));
    auto* panel6 = Frame.Panel6 = Add<TPanel>(Form, "Panel6", panel2);
    panel6->SetAlign(alBottom);
    panel6->SetHeight(30);
    auto* panel7 = Frame.Panel7 = Add<TPanel>(Form, "Panel7", panel6);
    panel7->SetBounds(0, 2, static_cast<int>(Buttons.size()) * ButtonWidth, 26);
    int left = 0;
    for (const TSpeedButtonItem& item : Buttons) {
        item.Button = Add<TSpeedButton>(Form, QString::fromLatin1(item.Name), panel7);
        item.Button->SetBounds(left, 1, ButtonWidth, 24);
        item.Button->SetCaption(QString::fromUtf8(item.Caption));
        if (Flat)
            item.Button->SetFlat(true);
        left += ButtonWidth;
    }
    auto* grid = Frame.Grid = Add<TKVNDBGrid>(Form, "DBGrid1", panel2);
    grid->SetAlign(alClient);
    grid->SetDataSource(Form->DS);
    grid->SetFooterRowCount(1);
    grid->SetSumListActive(true);
    grid->SetFillEmptyRows(true);
}
