/*
 * Puts the control's own checks in front of the window's OnChanging handler, which is called only
 * when they let the change through.
 */
#include "KVPageControlUnit.h"

#include "KVFunUnit.h"

void TKVPageControl::HookChanging() {
    // The window's handler must be assigned before this. A second call would store CheckPageChange
    // as its own successor and recurse without end.
    FChanging = OnChanging;
    OnChanging = Bind(&TKVPageControl::CheckPageChange);
    Widget()->setCursor(Qt::PointingHandCursor);
}

void TKVPageControl::CheckPageChange(TObject* Sender, bool& AllowChange) {
    for (TDataSource* source :
         {DataSource1, DataSource2, DataSource3, DataSource4, DataSource5, DataSource6, DataSource7}) {
        // Data source slots left null, and sources without a dataset, are skipped.
        TDataSet* ds = source ? source->DataSet() : nullptr;
        if (ds && (ds->State() == dsEdit || ds->State() == dsInsert)) {
            ShowWarning(QStringLiteral("必须先保存或取消新增的数据或修改后的数据"));
            AllowChange = false;
            return;
        }
    }
    // With an empty master only leaving page 0 is refused; from another page the change goes on,
    // without asking the window's handler.
    if (QyMaster && QyMaster->IsEmpty()) {
        if (ActivePageIndex() == 0) {
            ShowWarning(QStringLiteral("没有主档数据记录，不能改变页面"));
            AllowChange = false;
        }
        return;
    }
    if (FChanging) FChanging(Sender, AllowChange);
}
