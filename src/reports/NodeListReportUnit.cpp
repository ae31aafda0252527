/*
 * Lays out a two-column list report in code, then fills, prepares and previews it.
 * BuildNodeListReport returns the report with the two labels whose text is known only later.
 * PrintNodeList asks for the kind of list, refills the print list through the caller's Fill and
 * has the matching report prepared before its preview. PreviewNodeList opens the window that adds
 * the Excel button.
 */
#include "NodeListReportUnit.h"

#include "ChoiceFunUnit.h"
#include "ControlsUnit.h"
#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "MemDataSetUnit.h"
#include "PrevFormUnit.h"

namespace {

constexpr double LineWidth = 718;

template <class T>
T* NewPrintable(const QString& name, TQRBand* band, double left, double top, double width) {
    auto* item = new T(band->Owner(), band);
    item->SetName(name);
    item->SetBounds(left, top, width, 17);
    return item;
}

// The page footer: the page total, the page number and the print date.
TQRLabel* AddPageFooter(const QString& Name, TQRBand* Footer) {
    // Holds no number yet; PrepareNodeListReport replaces the caption once the pages are counted,
    // which is why the label is returned.
    TQRLabel* total = Footer->AddLabel(Name + QStringLiteral("Total"), QStringLiteral("共页"), 0, 4);
    auto* page = NewPrintable<TQRSysData>(Name + QStringLiteral("PageNumber"), Footer, 240, 4, 60);
    page->Data = TQRSysDataType::qrsPageNumber;
    page->Text = QStringLiteral("第");
    Footer->AddLabel(Name + QStringLiteral("PageTail"), QStringLiteral("页"), 300, 4);
    auto* date = NewPrintable<TQRSysData>(Name + QStringLiteral("PrintDate"), Footer, 520, 4, 190);
    date->Data = TQRSysDataType::qrsDate;
    date->Text = QStringLiteral("打印日期:");
    return total;
}

}  // namespace

TNodeListReport BuildNodeListReport(TComponent* Owner, const QString& Name, TDataSet* List, bool Numbered,
                                    const TNodeListColumns& Columns) {
    auto* report = Add<TQuickRep>(Owner, Name);
    report->ReportTitle = Columns.Title;
    report->DataSet = List;
    report->Page.Orientation = TPrinterOrientation::poPortrait;
    const auto band = [&](const char* name, TQRBandType type, double height) {
        auto* b = new TQRBand(Owner, report, type);
        // The report's name goes in front of each band's, so a plain and a numbered report can
        // share an owner without equal component names.
        b->SetName(Name + QString::fromLatin1(name));
        b->Height = height;
        return b;
    };
    const double nameLeft = Numbered ? 60 : 0;
    const TNodeListColumn& other = Columns.Other;
    auto* header = band("PageHeaderBand", TQRBandType::rbPageHeader, 24);
    auto* company = header->AddLabel(Name + QStringLiteral("Company"), QString(), 0, 4);
    auto* title = band("TitleBand", TQRBandType::rbTitle, 44);
    title->AddLabel(Name + QStringLiteral("Title"), Columns.Title, 300, 8)->Font.setPointSize(16);
    auto* columns = band("ColumnHeaderBand", TQRBandType::rbColumnHeader, 24);
    if (Numbered)
        columns->AddLabel(Name + QStringLiteral("OrderCaption"), QStringLiteral("序号"), 0, 4);
    columns->AddLabel(Name + Columns.Name.CaptionName, Columns.Name.Caption, nameLeft, 4);
    columns->AddLabel(Name + other.CaptionName, other.Caption, Columns.OtherLeft, 4);
    NewPrintable<TQRShape>(Name + QStringLiteral("HeaderLine"), columns, 0, 22, LineWidth)->Shape =
        TQRShapeType::qrsHorLine;
    auto* detail = band("DetailBand", TQRBandType::rbDetail, 24);
    if (Numbered)
        NewPrintable<TQRSysData>(Name + QStringLiteral("DetailNo"), detail, 0, 4, 50)->Data =
            TQRSysDataType::qrsDetailNo;
    // The name stops 10 units short of the second column: with OtherLeft 400 a numbered list gives
    // it 400 - 10 - 60 = 330, a plain one 390, and the second column gets 718 - 400 = 318.
    // OtherLeft must therefore stay above nameLeft + 10.
    NewPrintable<TQRDBText>(Name + Columns.Name.TextName, detail, nameLeft, 4, Columns.OtherLeft - 10 - nameLeft)
        ->DataField = Columns.Name.Field;
    NewPrintable<TQRDBText>(Name + other.TextName, detail, Columns.OtherLeft, 4, LineWidth - Columns.OtherLeft)
        ->DataField = other.Field;
    NewPrintable<TQRShape>(Name + QStringLiteral("DetailLine"), detail, 0, 22, LineWidth)->Shape =
        TQRShapeType::qrsHorLine;
    TQRLabel* total = AddPageFooter(Name, band("PageFooterBand", TQRBandType::rbPageFooter, 26));
    // Total comes before Company as in TNodeListReport; both are TQRLabel pointers, so a swap
    // would still compile.
    return {report, total, company};
}

void PrepareNodeListReport(const TNodeListReport& Report, const QString& CompanyName) {
    // The company is set before Prepare so that the prepared pages can carry it, while the page
    // count is read only afterwards; 3 pages give 共3页.
    Report.Company->Caption = CompanyName;
    Report.Report->Prepare();
    Report.Total->Caption = QStringLiteral("共%1页").arg(Report.Report->PageCount());
}

void PrintNodeList(TMemDataSet* List, const TNodeListReport& Plain, const TNodeListReport& Numbered,
                   const QString& CompanyName, const std::function<void(bool OutlineNumbers)>& Fill) {
    const int choice = ChooseOneOfTwo(QStringLiteral("不打印序号"), QStringLiteral("打印序号"),
                                      QStringLiteral("打印选择窗口"));
    // Leaving before EmptyDataSet keeps the previous rows when no choice is made.
    if (choice == 0)
        return;
    // Emptied first so that rows of an earlier print do not mix with those Fill adds.
    List->EmptyDataSet();
    Fill(choice == 1);
    if (choice == 2 && List->IsEmpty()) {
        ShowWarning(QStringLiteral("没有数据，不能打印"));
        return;
    }
    const TNodeListReport& report = choice == 1 ? Plain : Numbered;
    PrepareNodeListReport(report, CompanyName);
    report.Report->Preview();
}

void PreviewNodeList(TComponent* Owner, TQuickRep* Report, bool Numbered, TDataSet* List, const QString& Title,
                     const TExcelFieldArray& Fields) {
    // Not deleted here: ShowReport returns while the window is open, and the form frees itself on
    // closing. Report and List must therefore live as long as the window.
    auto* form = new TPrevForm(Owner);
    form->ExcelNumbered = Numbered;
    // Must come before ShowReport, which places only the visible buttons.
    form->Button_Excel->SetVisible(true);
    form->KVExcel->DataSet = List;
    form->KVExcel->ReportName = Title;
    form->ExcelFields = Fields;
    form->ShowReport(Report);
}
