#include "DeptReportUnit.h"

#include "DataSetUnit.h"

namespace {

template <class T>
T* NewPrintable(const QString& name, TQRBand* band, double left, double top, double width) {
    auto* item = new T(band->Owner(), band);
    item->SetName(name);
    item->SetBounds(left, top, width, 17);
    return item;
}

}  // namespace

TDeptReport BuildDeptReport(TComponent* Owner, const QString& Name, TDataSet* List, bool Numbered) {
    auto* report = new TQuickRep(Owner);
    report->SetName(Name);
    report->ReportTitle = DeptListTitle;
    report->DataSet = List;
    report->Page.Orientation = TPrinterOrientation::poPortrait;
    const auto band = [&](const char* name, TQRBandType type, double height) {
        auto* b = new TQRBand(Owner, report, type);
        b->SetName(Name + QString::fromLatin1(name));
        b->Height = height;
        return b;
    };
    const double nameLeft = Numbered ? 60 : 0;
    auto* header = band("PageHeaderBand", TQRBandType::rbPageHeader, 24);
    auto* company = header->AddLabel(Name + QStringLiteral("Company"), QString(), 0, 4);
    auto* title = band("TitleBand", TQRBandType::rbTitle, 44);
    title->AddLabel(Name + QStringLiteral("Title"), DeptListTitle, 300, 8)->Font.setPointSize(16);
    auto* columns = band("ColumnHeaderBand", TQRBandType::rbColumnHeader, 24);
    if (Numbered)
        columns->AddLabel(Name + QStringLiteral("OrderCaption"), QStringLiteral("序号"), 0, 4);
    columns->AddLabel(Name + QStringLiteral("NameCaption"), QStringLiteral("名称"), nameLeft, 4);
    columns->AddLabel(Name + QStringLiteral("PhoneCaption"), QStringLiteral("联系电话"), 440, 4);
    NewPrintable<TQRShape>(Name + QStringLiteral("HeaderLine"), columns, 0, 22, 718)->Shape = TQRShapeType::qrsHorLine;
    auto* detail = band("DetailBand", TQRBandType::rbDetail, 24);
    if (Numbered)
        NewPrintable<TQRSysData>(Name + QStringLiteral("DetailNo"), detail, 0, 4, 50)->Data = TQRSysDataType::qrsDetailNo;
    NewPrintable<TQRDBText>(Name + QStringLiteral("DeptName"), detail, nameLeft, 4, 430 - nameLeft)->DataField =
        QStringLiteral("COMPANY_NAME");
    NewPrintable<TQRDBText>(Name + QStringLiteral("DeptPhone"), detail, 440, 4, 278)->DataField =
        QStringLiteral("COMPANY_PHONE");
    NewPrintable<TQRShape>(Name + QStringLiteral("DetailLine"), detail, 0, 22, 718)->Shape = TQRShapeType::qrsHorLine;
    auto* footer = band("PageFooterBand", TQRBandType::rbPageFooter, 26);
    TDeptReport result{report, footer->AddLabel(Name + QStringLiteral("Total"), QStringLiteral("共页"), 0, 4), company};
    auto* page = NewPrintable<TQRSysData>(Name + QStringLiteral("PageNumber"), footer, 240, 4, 60);
    page->Data = TQRSysDataType::qrsPageNumber;
    page->Text = QStringLiteral("第");
    footer->AddLabel(Name + QStringLiteral("PageTail"), QStringLiteral("页"), 300, 4);
    auto* date = NewPrintable<TQRSysData>(Name + QStringLiteral("PrintDate"), footer, 520, 4, 190);
    date->Data = TQRSysDataType::qrsDate;
    date->Text = QStringLiteral("打印日期:");
    return result;
}

void PrepareDeptReport(const TDeptReport& Report, const QString& CompanyName) {
    Report.Company->Caption = CompanyName;
    Report.Report->Prepare();
    Report.Total->Caption = QStringLiteral("共%1页").arg(Report.Report->PageCount());
}
