/*
 * Prints a region tree through one scratch table and two reports built over it, which differ in
 * the running number. The constructor defines the fields and the reports, and FormCreate creates
 * the data set. The print button hands PrintNodeList both reports and a callback that fills
 * PrintList from the current region. Each report's preview event ends in ShowPreview, which adds
 * the Excel columns.
 */
#include "RegionListFormUnit.h"

#include "SysOptionsUnit.h"
#include "SharedState.h"

TRegionListForm::TRegionListForm(TComponent* AOwner, TTreeRecordKind Kind, TRegionListKind ListKind)
    : TKVTreeRecordForm(AOwner, std::move(Kind)), FListKind(std::move(ListKind)) {
    PrintList = Add<TMemDataSet>(this, "PrintList");
    // Kind has been moved into the base class by now, so the column names are read through
    // Table(). The fields must be in place before FormCreate calls CreateDataSet.
    for (const QString& name : {Table().IdColumn, QStringLiteral("PRIOR_ID"), Table().NameColumn, QStringLiteral("NOTE"),
                                QStringLiteral("EDIT_NAME"), QStringLiteral("EDIT_DATE"), QStringLiteral("CREATE_NAME"),
                                QStringLiteral("CREATE_DATE")})
        PrintList->AddField(name, ftString, 160);
    PrintList->AddField(QStringLiteral("ORDER_ID"), ftInteger);
    // BuildReport reads PrintList, FListKind and Table(), so the reports come after all three are
    // set.
    FRegion = BuildReport("RepRegion", false);
    FRegionOrder = BuildReport("RepRegionOrder", true);
    RepRegion = FRegion.Report;
    RepRegionOrder = FRegionOrder.Report;

    button_print->OnClick = Bind(&TRegionListForm::button_printClick);
    RepRegion->OnPreview = [this](TQuickRep* Sender) { RepRegionPreview(Sender); };
    RepRegionOrder->OnPreview = [this](TQuickRep* Sender) { RepRegionOrderPreview(Sender); };
    RepRegion->OnStartPage = [this](TQuickRep* Sender) { RepRegionStartPage(Sender); };
    RepRegionOrder->OnStartPage = [this](TQuickRep* Sender) { RepRegionOrderStartPage(Sender); };
}

TNodeListReport TRegionListForm::BuildReport(const char* Name, bool Numbered) {
    const TNodeListColumns columns{FListKind.Title,
                                   {QStringLiteral("区域名称"), Table().NameColumn, QStringLiteral("NameCaption"),
                                    QStringLiteral("RegionName")},
                                   {QStringLiteral("备注"), QStringLiteral("NOTE"), QStringLiteral("NoteCaption"),
                                    QStringLiteral("RegionNote")},
                                   380};
    return BuildNodeListReport(this, QString::fromLatin1(Name), PrintList, Numbered, columns);
}

void TRegionListForm::FormCreate(TObject* Sender) {
    TKVTreeRecordForm::FormCreate(Sender);
    PrintList->CreateDataSet();
}

void TRegionListForm::button_printClick(TObject*) {
    if (!CurrentRegionNode)
        return;
    // The rows are built inside the callback because they depend on OutlineNumbers, which is
    // passed to it. Without a current node nothing is printed.
    PrintNodeList(PrintList, FRegion, FRegionOrder, CurrentCompanyName, [this](bool OutlineNumbers) {
        BuildTreePrintList(Table(), CurrentRegionCode, OutlineNumbers, *PrintList);
    });
}

void TRegionListForm::ShowPreview(TQuickRep* Report, bool Numbered) {
    PreviewNodeList(this, Report, Numbered, PrintList, FListKind.Title,
                    {{Table().NameColumn, FListKind.ExcelCaption}, {QStringLiteral("NOTE"), QStringLiteral("备注")}});
}

void TRegionListForm::RepRegionPreview(TQuickRep* Sender) { ShowPreview(Sender, false); }
void TRegionListForm::RepRegionOrderPreview(TQuickRep* Sender) { ShowPreview(Sender, true); }
// Set at the start of each page. With 35 rows a page, a list of 36 rows needs a second page.
void TRegionListForm::RepRegionStartPage(TQuickRep* Sender) { Sender->DetailRowsPerPage = RegionRowsPerPage; }
void TRegionListForm::RepRegionOrderStartPage(TQuickRep* Sender) { Sender->DetailRowsPerPage = RegionRowsPerPage; }
