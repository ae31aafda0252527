/*
 * Builds the SQL statements, column entries, checks, insert defaults and messages for a list whose
 * column names share a prefix. Most functions put the caller's Prefix before a fixed ending, so
 * "CLIENT_" leads to CLIENT_RECORD_ID. MarkArchiveColumns changes entries that already exist, so
 * it has to run after the columns it marks were added. ReadArchiveTreeState takes a snapshot of
 * the region tree, and ArchiveEditorRefusal turns that snapshot into advice without touching the
 * tree again. A new row starts in the same status text that ArchiveMoveRefusal later demands.
 */
#include "ArchiveListRulesUnit.h"

#include "FieldsUnit.h"
#include "KVFindFormUnit.h"
#include "KVQueryUnit.h"
#include "KVTreeViewUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"

namespace {
// Stored in new rows and compared by exact text before a move. Rows saved with another spelling
// would no longer count as movable if this text changed.
const QString Unverified = QStringLiteral("未审核");

// Kind goes through Latin-1, so it must stay a plain ASCII code. Value and Length may be left out:
// the "T" entry below passes a length and no value, the "A" entries a value and length 0.
TInsertData InsertItem(const QString& Field, const char* Kind, const QString& Value = {}, int Length = 0) {
    TInsertData d;
    d.FieldName = Field;
    d.Kind = QString::fromLatin1(Kind);
    d.Value = Value;
    d.Length = Length;
    return d;
}
}  // namespace

void SetArchiveStatements(TUpdateSQL* Update, const QString& Table, const QString& Prefix, const QStringList& Names) {
    // Both lists follow the order of Names, which keeps the INSERT columns and their parameters
    // paired. CLIENT_ID and CLIENT_NAME give "CLIENT_ID = :CLIENT_ID, CLIENT_NAME = :CLIENT_NAME"
    // and ":CLIENT_ID, :CLIENT_NAME". Names must hold at least one column, or UPDATE and INSERT
    // are not valid SQL.
    QStringList sets, params;
    for (const QString& n : Names) {
        sets << n + QStringLiteral(" = :") + n;
        params << QLatin1Char(':') + n;
    }
    // The OLD_ parameter stands for the value before the edit, so the row is still found when the
    // record id is itself among the changed columns. The single arg() fills both %1 places.
    const QString key = QStringLiteral(" WHERE %1RECORD_ID = :OLD_%1RECORD_ID").arg(Prefix);
    Update->ModifySQL().SetText(QStringLiteral("UPDATE ") + Table + QStringLiteral(" SET ") +
                                sets.join(QStringLiteral(", ")) + key);
    Update->InsertSQL().SetText(QStringLiteral("INSERT INTO ") + Table + QStringLiteral(" (") +
                                Names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                                params.join(QStringLiteral(", ")) + QLatin1Char(')'));
    Update->DeleteSQL().SetText(QStringLiteral("DELETE FROM ") + Table + key);
}

TField* AddRegionLookup(TKVQuery* Query, const QString& Prefix, TDataSet* Regions) {
    // A lookup field is not stored with the row: its text comes from the Regions row with the same
    // region id. The key and result columns carry the same names on both sides, so Regions must
    // use the same Prefix.
    TField* regionName = Query->AddField(Prefix + QStringLiteral("REGION_NAME"), ftString, 40, fkLookup);
    regionName->SetKeyFields(Prefix + QStringLiteral("REGION_ID"));
    regionName->SetLookupDataSet(Regions);
    regionName->SetLookupKeyFields(Prefix + QStringLiteral("REGION_ID"));
    regionName->SetLookupResultField(Prefix + QStringLiteral("REGION_NAME"));
    return regionName;
}

void AddStatusAndRegionColumns(TListFieldArrays& Arrays, const QString& Prefix, const QString& RegionCaption) {
    AddStatusColumn(Arrays);
    Arrays.AddColumn(Prefix + QStringLiteral("REGION_NAME"), RegionCaption, QStringLiteral("C"), true, false, true)
        .DisplayWidth = 8;
}

// Names are compared whole, and entries other than these three keep their settings. With First at
// or past the end nothing happens.
void MarkArchiveColumns(TFieldsDataArray& Columns, const QString& Prefix, size_t First) {
    const QString region = Prefix + QStringLiteral("REGION_NAME");
    const QString id = Prefix + QStringLiteral("ID");
    const QString phone = Prefix + QStringLiteral("PHONE");
    for (size_t i = First; i < Columns.size(); ++i) {
        TFieldsData& entry = Columns[i];
        if (entry.FieldName == region)
            entry.FindType.clear();
        else if (entry.FieldName == id)
            entry.Footer = QStringLiteral("@Count");
        else if (entry.FieldName == phone)
            entry.FindType = QStringLiteral("BS");
    }
}

void AddArchiveTrailingColumns(TListFieldArrays& Arrays, const QString& Prefix) {
    AppendStampColumns(Arrays, true, QStringLiteral("M"));
    Arrays.AddColumn(Prefix + QStringLiteral("RECORD_ID"), QStringLiteral("纪录编号"), QStringLiteral("C"), false, true,
                     false);
    // The column name doubles as the caption here and for the phone search column.
    Arrays.AddColumn(Prefix + QStringLiteral("REGION_ID"), Prefix + QStringLiteral("REGION_ID"), QStringLiteral("C"),
                     false, true, false);
    Arrays.AddColumn(Prefix + QStringLiteral("PHONE_NEW"), Prefix + QStringLiteral("PHONE_NEW"), QStringLiteral("C"),
                     false, false, false);
}

TCheckDataArray MakeArchiveChecks(const QString& Prefix, const QString& Table) {
    TCheckDataArray checks(3);
    // The order matters: the lines after the loop reach the name check as index 1 and the record
    // id check as index 2.
    const char* fields[] = {"ID", "NAME", "RECORD_ID"};
    for (int i = 0; i < 3; ++i) {
        const QString field = Prefix + QLatin1String(fields[i]);
        TCheckData& c = checks[i];
        c.Pairs[0] = {field, field, QString(), QString(), QStringLiteral("C")};
        c.TriggerField = field;
        // Ends after WHERE, leaving the condition open. For "CLIENT_" the first check starts
        // "SELECT CLIENT_ID FROM <Table> WHERE ".
        c.SqlPrefix = QStringLiteral("SELECT %1 FROM %2 WHERE ").arg(field, Table);
        c.IsDuplicateCheck = true;
    }
    checks[1].AskToContinue = true;
    checks[2].Message = QStringLiteral("纪录编号重复");
    return checks;
}

void SetUpArchiveQuery(TKVQuery* Query, const QString& Table, TCheckDataArray Made, TCheckDataArrayRef& Checks,
                       TInsertDataArrayRef& Inserts, TEditDataArrayRef& Edits) {
    // Query receives the same array objects that the caller's references now hold. The insert and
    // edit arrays are still empty at this point; ArchiveInsertDefaults and ArchiveEditStamps
    // produce their contents separately.
    Checks = std::make_shared<TCheckDataArray>(std::move(Made));
    Inserts = std::make_shared<TInsertDataArray>();
    Edits = std::make_shared<TEditDataArray>();
    Query->SetTableName(Table);
    Query->ActiveStatus = true;
    Query->SetCheckData(Checks);
    Query->SetInsertData(Inserts);
    Query->SetEditData(Edits);
}

void SetUpArchiveFindDialog(TFindFormDialog* Dialog, TKVQuery* Query, const QString& Caption, const QString& Table) {
    Dialog->Caption = Caption;
    Dialog->ColorOnFocus = DefaultFocusColor;
    Dialog->Color = DefaultEditColor;
    Dialog->ColorNotOnFocus = DefaultEditColor;
    // Receives the bare table name, not a whole statement.
    Dialog->AllDataSQL = Table;
    Dialog->DataSet = Query;
}

// The user name and date are copied as they stand at the call, so an array kept across a change of
// user or day still holds the earlier values.
TInsertDataArray ArchiveInsertDefaults(const QString& Prefix) {
    return {InsertItem(Prefix + QStringLiteral("RECORD_ID"), "T", {}, 12),
            InsertItem(QStringLiteral("CREATE_NAME"), "A", CurrentUserName),
            InsertItem(QStringLiteral("CREATE_DATE"), "A", CurrentDateText),
            InsertItem(QStringLiteral("STATUS"), "A", Unverified)};
}

TEditDataArray ArchiveEditStamps() {
    return {{QStringLiteral("EDIT_NAME"), {}, CurrentUserName}, {QStringLiteral("EDIT_DATE"), {}, CurrentDateText}};
}

TArchiveTreeState ReadArchiveTreeState(const TKVTreeView* Tree, const TDataSet* Regions, bool EmptyList) {
    TArchiveTreeState s;
    const TTreeNode* node = Tree->Selected();
    // Judged from the region rows, not from the nodes in the tree. Active() is tested first, so a
    // closed dataset is not asked whether it is empty.
    s.OnlyRoot = !Regions->Active() || Regions->IsEmpty();
    s.HasNode = node != nullptr;
    // Level 0 is the root. The null test comes first, so RootSelected is true only together with
    // HasNode.
    s.RootSelected = node && node->Level() == 0;
    s.EmptyList = EmptyList;
    return s;
}

// Missing regions are reported before a missing selection, since no region node could be chosen
// then. For Kind "客户", Add with regions present and the root selected returns "必须选择一个客户区域节点".
QString ArchiveEditorRefusal(const QString& Kind, TArchiveEditorButton Button, const TArchiveTreeState& State) {
    const QString noNode = QStringLiteral("必须选择一个%1区域节点").arg(Kind);
    switch (Button) {
    case TArchiveEditorButton::Add:
        if (State.OnlyRoot)
            return QStringLiteral("必须先关闭这个窗口，然后打开“%1区域录入编辑”窗口输入%1区域资料").arg(Kind);
        // Add does not accept the root, while Edit and DoubleClick do.
        return !State.HasNode || State.RootSelected ? noNode : QString();
    case TArchiveEditorButton::Edit:
        if (State.OnlyRoot)
            return QStringLiteral("必须先在“%1区域录入编辑”按钮下打开“%1区域录入编辑”窗口输入%1区域资料").arg(Kind);
        if (!State.HasNode)
            return noNode;
        // EmptyList counts for Edit alone; Add and DoubleClick ignore it.
        return State.EmptyList ? QStringLiteral("没有%1资料").arg(Kind) : QString();
    case TArchiveEditorButton::DoubleClick:
        if (State.OnlyRoot)
            return QStringLiteral("必须先在“基本数据录入编辑”菜单下打开“%1区域录入编辑”窗口输入%1区域资料").arg(Kind);
        return State.HasNode ? QString() : noNode;
    }
    return {};
}

// An empty region code is taken as "no record" and is tested first, so the status of a missing
// record is never judged. Any status other than the exact unverified text, an empty one included,
// refuses the move.
QString ArchiveMoveRefusal(const QString& Kind, const QString& RegionCode, const QString& Status) {
    if (RegionCode.isEmpty())
        return QStringLiteral("没有%1记录").arg(Kind);
    if (Status != Unverified)
        return QStringLiteral("只有%1状态是“未审核”%1记录才能被移动").arg(Kind);
    return {};
}

// The outer spaces let a search match whole numbers. "5551234 5559876" is stored with a space at
// each end, so " 5559876 " is found although it stands last, while " 9876 " is not. Numbers within
// one phone text must therefore be separated by spaces.
QString ArchivePhoneSearchText(const QString& Phone) { return QLatin1Char(' ') + Phone + QLatin1Char(' '); }

// PHONE_NEW is derived from PHONE, so it goes stale if the phone changes after this call. Both
// fields must exist in DataSet, and the row must be open for writing.
void StorePhoneSearchText(TDataSet* DataSet, const QString& Prefix) {
    DataSet->FieldByName(Prefix + QStringLiteral("PHONE_NEW"))
        ->SetAsString(ArchivePhoneSearchText(DataSet->FieldByName(Prefix + QStringLiteral("PHONE"))->AsString()));
}
