#include "OpenQueryCountUnit.h"

#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"

void OpenQueryWithCount(TKVQuery* Query, const QString& Sql) {
    SetScreenCursor(TCursor::crSQLWait);
    TKVThread progress;
    struct Restore {
        TKVThread& progress;
        ~Restore() {
            progress.Finish();
            SetScreenCursor(TCursor::crDefault);
        }
    } restore{progress};
    progress.Caption = QStringLiteral("正在读取数据，请稍候.....");
    progress.Kind = crFind;
    progress.Start();
    Query->CloseQuery();
    Query->SQL().SetText(Sql);
    Query->OpenQuery();
    progress.Finish();
    if (!Query->IsEmpty()) {
        Query->Next();
        Query->Prior();
        ShowWarningOwned(nullptr, QStringLiteral("共找到 ") + QString::number(Query->RecordCount()) +
                                      QStringLiteral(" 个符合条件的纪录"));
    } else {
        ShowWarningOwned(nullptr, QStringLiteral("没有找到符合条件的纪录"));
    }
}
