#include "RegionListFormUnit.h"

#include "ChoiceFunUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "PrevFormUnit.h"
#include "SysOptionsUnit.h"
#include "SharedState.h"

namespace {

template <class T>
T* NewPrintable(const QString& name, TQRBand* band, double left, double top, double width) {
    auto* item = new T(band->Owner(), band);
    item->SetName(name);
    item->SetBounds(left, top, width, 17);
    return item;
}

}  // namespace

TRegionListForm::TRegionListForm(TComponent* AOwner, TTreeRecordKind Kind, TRegionListKind ListKind)
    : TKVTreeRecordForm(AOwner, std::move(Kind)), FListKind(std::move(ListKind)) {
    PrintList = Add<TMemDataSet>(this, "PrintList");
    for (const QString& name : {Table().IdColumn, QStringLiteral("PRIOR_ID"), Table().NameColumn, QStringLiteral("NOTE"),
                                QStringLiteral("EDIT_NAME"), QStringLiteral("EDIT_DATE"), QStringLiteral("CREATE_NAME"),
                                QStringLiteral("CREATE_DATE")})
        PrintList->AddField(name, ftString, 160);
    PrintList->AddField(QStringLiteral("ORDER_ID"), ftInteger);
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

TRegionReport TRegionListForm::BuildReport(const char* Name, bool Numbered) {
    auto* report = Add<TQuickRep>(this, Name);
    report->ReportTitle = FListKind.Title;
    report->DataSet = PrintList;
    report->Page.Orientation = TPrinterOrientation::poPortrait;
    const QString prefix = QString::fromLatin1(Name);
    const auto band = [&](const char* name, TQRBandType type, double height) {
        auto* b = new TQRBand(this, report, type);
        b->SetName(prefix + QString::fromLatin1(name));
        b->Height = height;
        return b;
    };
    const double nameLeft = Numbered ? 60 : 0;
    auto* header = band("PageHeaderBand", TQRBandType::rbPageHeader, 24);
    auto* company = header->AddLabel(prefix + QStringLiteral("Company"), QString(), 0, 4);
    auto* title = band("TitleBand", TQRBandType::rbTitle, 44);
    title->AddLabel(prefix + QStringLiteral("Title"), FListKind.Title, 300, 8)->Font.setPointSize(16);
    auto* columns = band("ColumnHeaderBand", TQRBandType::rbColumnHeader, 24);
    if (Numbered)
        columns->AddLabel(prefix + QStringLiteral("OrderCaption"), QStringLiteral("序号"), 0, 4);
    columns->AddLabel(prefix + QStringLiteral("NameCaption"), QStringLiteral("区域名称"), nameLeft, 4);
    columns->AddLabel(prefix + QStringLiteral("NoteCaption"), QStringLiteral("备注"), 380, 4);
    NewPrintable<TQRShape>(prefix + QStringLiteral("HeaderLine"), columns, 0, 22, 718)->Shape =
        TQRShapeType::qrsHorLine;
    auto* detail = band("DetailBand", TQRBandType::rbDetail, 24);
    if (Numbered)
        NewPrintable<TQRSysData>(prefix + QStringLiteral("DetailNo"), detail, 0, 4, 50)->Data =
            TQRSysDataType::qrsDetailNo;
    NewPrintable<TQRDBText>(prefix + QStringLiteral("RegionName"), detail, nameLeft, 4, 370 - nameLeft)->DataField =
        Table().NameColumn;
    NewPrintable<TQRDBText>(prefix + QStringLiteral("RegionNote"), detail, 380, 4, 338)->DataField =
        QStringLiteral("NOTE");
    NewPrintable<TQRShape>(prefix + QStringLiteral("DetailLine"), detail, 0, 22, 718)->Shape =
        TQRShapeType::qrsHorLine;
    auto* footer = band("PageFooterBand", TQRBandType::rbPageFooter, 26);
    TRegionReport result{report, footer->AddLabel(prefix + QStringLiteral("Total"), QStringLiteral("共页"), 0, 4),
                         company};
    auto* page = NewPrintable<TQRSysData>(prefix + QStringLiteral("PageNumber"), footer, 240, 4, 60);
    page->Data = TQRSysDataType::qrsPageNumber;
    page->Text = QStringLiteral("第");
    footer->AddLabel(prefix + QStringLiteral("PageTail"), QStringLiteral("页"), 300, 4);
    auto* date = NewPrintable<TQRSysData>(prefix + QStringLiteral("PrintDate"), footer, 520, 4, 190);
    date->Data = TQRSysDataType::qrsDate;
    date->Text = QStringLiteral("打印日期:");
    return result;
}

void TRegionListForm::FormCreate(TObject* Sender) {
    TKVTreeRecordForm::FormCreate(Sender);
    PrintList->CreateDataSet();
}

void TRegionListForm::button_printClick(TObject*) {
    if (!CurrentRegionNode)
        return;
    const int choice = ChooseOneOfTwo(QStringLiteral("不打印序号"), QStringLiteral("打印序号"),
                                      QStringLiteral("打印选择窗口"));
    if (choice == 0)
        return;
    PrintList->EmptyDataSet();
    BuildTreePrintList(Table(), CurrentRegionCode, choice == 1, *PrintList);
    if (choice == 2 && PrintList->IsEmpty()) {
        ShowWarning(QStringLiteral("没有数据，不能打印"));
        return;
    }
    const TRegionReport& rep = choice == 1 ? FRegion : FRegionOrder;
    rep.Company->Caption = CurrentCompanyName;
    rep.Report->Prepare();
    rep.Total->Caption = QStringLiteral("共%1页").arg(rep.Report->PageCount());
    rep.Report->Preview();
}

void TRegionListForm::ShowPreview(TQuickRep* Report, bool Numbered) {
    auto* form = new TPrevForm(this);
    form->ExcelNumbered = Numbered;
    form->Button_Excel->SetVisible(true);
    form->KVExcel->DataSet = PrintList;
    form->KVExcel->ReportName = FListKind.Title;
    form->ExcelFields = {{Table().NameColumn, FListKind.ExcelCaption},
                         {QStringLiteral("NOTE"), QStringLiteral("备注")}};
    form->ShowReport(Report);
}

void TRegionListForm::RepRegionPreview(TQuickRep* Sender) { ShowPreview(Sender, false); }
void TRegionListForm::RepRegionOrderPreview(TQuickRep* Sender) { ShowPreview(Sender, true); }
void TRegionListForm::RepRegionStartPage(TQuickRep* Sender) { Sender->DetailRowsPerPage = RegionRowsPerPage; }
void TRegionListForm::RepRegionOrderStartPage(TQuickRep* Sender) { Sender->DetailRowsPerPage = RegionRowsPerPage; }
