/*
 * Drives the print preview window of a list report: paging, zoom and keys, the choice of print
 * settings, the margin dialog and the Excel export. The fixture prepares a report over a dataset
 * in memory and creates the window; each test sets the window's public fields first, then calls
 * ShowReport and clicks buttons or sends keys. Button_Set opens the list of choices when
 * PrintChoiceMode is set and the margin dialog otherwise. Two further tests check the plain
 * functions behind these dialogs, which parse the choices and judge the margins, without any
 * window.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QScrollBar>

#include "KVExcelUnit.h"
#include "KVFunUnit.h"
#include "ModalDriver.h"
#include "PrevFormUnit.h"
#include "PrintSettingsUnit.h"
#include "QRPreviewUnit.h"
#include "QuickRptUnit.h"
#include "RegistrySettingsUnit.h"
#include "ReportsFixture.h"
#include "SelectItemQueryFormUnit.h"
#include "SetPrintFormUnit.h"
#include "WorkbookReaderUnit.h"

namespace {
const QString ReopenText = QStringLiteral("请关闭打印预览窗口后，再重新打开");

QString Setting(const QString& name) {
    QString value;
    ReadSettingString(name, value);
    return value;
}
}  // namespace

class PrevFormTest : public ReportsTest {
protected:
    void SetUp() override {
        ReportsTest::SetUp();
        Data.AddField("USE_ID", ftString, 10);
        Data.AddField("USE_NAME", ftString, 20);
        Data.CreateDataSet();
        // 120 records give the three pages the paging test counts on. The ids are padded to three
        // digits, U001 to U120, while the names carry the bare number.
        for (int i = 1; i <= 120; ++i) {
            Data.Append();
            Data.FieldByName("USE_ID")->SetAsString(QStringLiteral("U%1").arg(i, 3, 10, QLatin1Char('0')));
            Data.FieldByName("USE_NAME")->SetAsString(QStringLiteral("用户%1").arg(i));
            Data.Post();
        }
        Rep.SetName("RepUser");
        Rep.DataSet = &Data;
        Rep.ReportTitle = QStringLiteral("用户列表");
        auto* detail = new TQRBand(&Rep, &Rep, TQRBandType::rbDetail);
        auto* text = new TQRDBText(&Rep, detail);
        text->DataField = "USE_ID";
        // The report is prepared after its dataset, title and bands are in place, and before any
        // test hands it to ShowReport.
        Rep.Prepare();
        Form = new TPrevForm(nullptr);
    }
    void TearDown() override {
        // A closed preview deletes itself, and the QPointer then reads null, so this delete does
        // nothing in that case and frees the window in the others.
        delete Form.data();
        ReportsTest::TearDown();
    }
    void Key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) { QTest::keyClick(Form, Qt::Key(key), modifiers); }

    // Rep holds a pointer to Data. Members are destroyed in reverse order, so Data must stay
    // declared before Rep to outlive it.
    TMemDataSet Data;
    TQuickRep Rep;
    QPointer<TPrevForm> Form;
};

TEST_F(PrevFormTest, PagesZoomsAndKeys) {
    EXPECT_EQ(Form->Caption(), "打印预览窗口");
    EXPECT_EQ(Form->objectName(), "PrevForm");
    EXPECT_EQ(Form->height(), 575);
    EXPECT_EQ(CurrentPrevForm, Form);
    Form->ShowReport(&Rep);
    ASSERT_EQ(Rep.PageCount(), 3);
    EXPECT_FALSE(Form->Button_Set->isVisibleTo(Form)) << "neither opener button shows unless asked for";
    EXPECT_FALSE(Form->Button_Excel->isVisibleTo(Form));
    EXPECT_EQ(Form->sbarPrint->SimpleText(), "总共3页,第1页");
    // The steps run in sequence, each starting from the page the one before it reached. The second
    // click on sbtnNext comes on the last page and must stay there: 2, 3, 3, 2, 1.
    const std::pair<TSpeedButton*, QString> paging[] = {
        {Form->sbtnNext, "总共3页, 第2页"}, {Form->sbtnEnd, "总共3页, 第3页"}, {Form->sbtnNext, "总共3页, 第3页"},
        {Form->sbtnPre, "总共3页, 第2页"},  {Form->sbtnFirst, "总共3页, 第1页"},
    };
    for (const auto& [button, text] : paging) {
        button->Click();
        EXPECT_EQ(Form->sbarPrint->SimpleText(), text) << button->Name().toStdString();
    }

    TQRPreview* view = Form->OwnQRPre;
    EXPECT_EQ(view->Zoom(), 100);
    Form->sbtnAll->Click();
    // The fitting zoom depends on the size of the view, so it is read here and the later steps are
    // checked against it. The menu item and the Ctrl+arrow keys move by one percent from there.
    const int fit = view->Zoom();
    EXPECT_TRUE(view->FitToPage());
    EXPECT_LT(fit, 100);
    EXPECT_LE(Rep.PaperSize().height() * fit / 100, view->viewport()->height());
    EXPECT_EQ(view->verticalScrollBar()->maximum(), 0) << "the whole page fits";
    EXPECT_EQ(Form->N2->Caption(), "放大");
    Form->N2->Click();
    EXPECT_EQ(view->Zoom(), fit + 1);
    Key(Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(view->Zoom(), fit);
    Form->sbtn100->Click();
    EXPECT_EQ(view->Zoom(), 100);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0) << "a page larger than the view scrolls";
    Key(Qt::Key_Up, Qt::ControlModifier);
    EXPECT_EQ(view->Zoom(), 101);
    EXPECT_EQ(Form->N1->Caption(), "打印机设定");
    EXPECT_EQ(Form->N1->ShortCut(), ShortCut('P', ssCtrl));

    Form->move(40, 50);
    // The event is sent by hand, so the check does not depend on the window system really
    // activating the window.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(Form, &activate);
    EXPECT_EQ(Form->pos(), QPoint(0, 0)) << "each activation moves the window to the top left corner";

    int printed = 0;
    // ReportPrinter is shared by all previews, so the real one is kept and put back right after
    // the key press. The replacement counts only calls that pass this very report, so 1 means F11
    // printed it exactly once.
    const auto printer = TPrevForm::ReportPrinter;
    TPrevForm::ReportPrinter = [&](TQuickRep& report) { printed += &report == &Rep; };
    Key(Qt::Key_F11);
    TPrevForm::ReportPrinter = printer;
    EXPECT_EQ(printed, 1);
    Key(Qt::Key_F4);
    EXPECT_FALSE(Form->isVisible()) << "F4 closes";
    // Qt holds back a deferred delete until an event loop handles it, and none runs here. Without
    // this call the QPointer would still be set at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Form) << "a closed preview frees itself";
}

TEST_F(PrevFormTest, EscCloses) {
    Form->ShowReport(&Rep);
    Key(Qt::Key_Escape);
    EXPECT_FALSE(Form->isVisible());
}

TEST(PrintChoices, ItemsAndWhereTheyAreStored) {
    // Five pieces give four choices, as the empty one is dropped. The last shows that the marker
    // also counts in the middle of a piece and that the cut is by bytes, two to each Chinese
    // character: in "ab设置:x" the sixth byte is the second half of 置, so that character goes and
    // ":x" remains. By the same measure 100 bytes hold 50 of the 60 characters below.
    const auto choices = ParsePrintChoices(QStringLiteral("A4;;A4横向打印;设置:纸张大小;ab设置:x"));
    ASSERT_EQ(choices.size(), 4u);
    EXPECT_EQ(choices[0].Caption, "A4");
    EXPECT_FALSE(choices[0].SettingsItem);
    EXPECT_EQ(choices[1].Caption, "A4横向打印");
    EXPECT_EQ(choices[2].Caption, "纸张大小");
    EXPECT_TRUE(choices[2].SettingsItem);
    EXPECT_EQ(choices[3].Caption, ":x") << "from the sixth byte on, a character cut by it left out";
    EXPECT_EQ(ParsePrintChoices("设置:" + QString(60, QChar(0x7EB8)))[0].Caption, QString(50, QChar(0x7EB8)))
        << "at most 100 bytes";
    EXPECT_EQ(PrintChoiceValueName("Key", choices[0]), "Key");
    EXPECT_EQ(PrintChoiceValueName("Key", choices[2]), "SetKey");
}

TEST_F(PrevFormTest, PrintChoicesAreStoredInTheRegistry) {
    Form->PrintChoiceMode = true;
    Form->PrintChoiceKey = "RepSumItemMoneyList";
    Form->PrintChoices = "A4;A4横向打印;设置:纸张";
    Form->PrintChoiceIndex = 0;
    Form->Button_Set->SetVisible(true);
    Form->ShowReport(&Rep);
    EXPECT_EQ(Form->Button_Set->Caption(), "打印设置");
    const auto choose = [&](int index) {
        // The answer is queued before the click, because the click returns only after the dialog
        // has closed.
        OnNextModal<TSelectItemQueryForm>([index](TSelectItemQueryForm* f) {
            EXPECT_EQ(f->Caption(), "打印设置");
            QStringList items;
            for (int i = 0; i < f->RadioGroup->Items().Count(); ++i)
                items << f->RadioGroup->Items()[i];
            EXPECT_EQ(items, QStringList({"A4", "A4横向打印", "纸张"}));
            f->RadioGroup->SetItemIndex(index);
            f->Button_ok->Click();
        });
        Boxes.Clear();
        Form->Button_Set->Click();
    };
    choose(1);
    EXPECT_EQ(Setting("RepSumItemMoneyList"), "1");
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{ReopenText});
    EXPECT_EQ(Form->PrintChoiceIndex, 1);
    choose(2);
    EXPECT_EQ(Setting("SetRepSumItemMoneyList"), "2") << "a settings item is stored under \"Set\" + key";
    EXPECT_EQ(Setting("RepSumItemMoneyList"), "1");
    // A marker value is put in place of the stored 2. If choosing the same item again wrote
    // anything, the marker would be gone.
    WriteSettingString("SetRepSumItemMoneyList", "x");
    choose(2);
    EXPECT_TRUE(Boxes.Shown.empty()) << "the current choice writes nothing";
    EXPECT_EQ(Setting("SetRepSumItemMoneyList"), "x");
}

TEST(MarginRules, RefusalsInOrderAndTheOppositeMargin) {
    // The boxes are judged in the order top, bottom, left, right, and the first fault wins: in the
    // third case the bottom of 0 is reported although the left is empty. A fault in the bottom or
    // right margin sends the focus to the top or left box, the one it is worked out from.
    const std::tuple<const char*, const char*, const char*, const char*, QString, TMarginBox> cases[] = {
        {"", "20", "10", "10", "必须输入上边距", TMarginBox::Top},
        {"0", "20", "10", "10", "上边距不能小于等于零", TMarginBox::Top},
        {"15", "0", "", "10", "下边距不能小于等于零", TMarginBox::Top},
        {"15", "20", " ", "10", "必须输入左边距", TMarginBox::Left},
        {"15", "20", "-3", "10", "左边距不能小于等于零", TMarginBox::Left},
        {"15", "20", "10", "0", "右边距不能小于等于零", TMarginBox::Left},
        {"15", "20", "10", "10", "", TMarginBox::None},
    };
    for (const auto& [top, bottom, left, right, message, box] : cases) {
        TMarginBox focus = TMarginBox::None;
        EXPECT_EQ(MarginRefusal(top, bottom, left, right, focus), message) << top << bottom << left << right;
        EXPECT_EQ(focus, box) << message.toStdString();
    }
    EXPECT_EQ(OppositeMargin(35, "15"), 20);
    EXPECT_EQ(OppositeMargin(35, ""), 35);
    // 35 - 2.5 is 32.5 and 35 - 3.5 is 31.5; both round to the even 32. An empty box counts as
    // zero, which leaves the whole total.
    EXPECT_EQ(OppositeMargin(35, "2.5"), 32) << "halves to even";
    EXPECT_EQ(OppositeMargin(35, "3.5"), 32);
}

TEST_F(PrevFormTest, MarginsFollowTheTotalsAndAreStored) {
    Form->Button_Set->SetVisible(true);
    Form->ShowReport(&Rep);
    // PreviewReport is not set yet, so the click gives only a message and opens no dialog.
    Form->Button_Set->Click();
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"没有报表对象"});

    Form->PreviewReport = &Rep;
    // The totals are fixed and the dialog takes only the top and left margins. The bottom and
    // right ones are what remains: with 15 and 20 entered, 35 - 15 = 20 and 76 - 20 = 56.
    Form->PreviewTotalHeight = 35;
    Form->PreviewTotalWidth = 76;
    const auto edit = [&](const QString& top, const QString& left) {
        OnNextModal<TSetPrintForm>([&](TSetPrintForm* f) {
            EXPECT_EQ(f->Caption(), "报表边距设置窗口");
            EXPECT_TRUE(f->KVEditTop->Focused());
            EXPECT_TRUE(f->KVEditBottom->ReadOnly());
            f->KVEditTop->SetText(QString());
            f->Button_ok->Click();
            EXPECT_EQ(Boxes.LastText(), "必须输入上边距") << "refused, the dialog stays";
            EXPECT_EQ(f->ModalResult(), mrNone);
            f->KVEditTop->SetText(top);
            f->KVEditLeft->SetText(left);
            // The refusal's message is removed here, so that the lists checked after edit hold
            // only what the accepted answer showed.
            Boxes.Clear();
            f->Button_ok->Click();
        });
        Form->Button_Set->Click();
    };
    edit("15", "20");
    EXPECT_EQ(Rep.Page.TopMargin, 15);
    EXPECT_EQ(Rep.Page.BottomMargin, 20) << "35 - 15";
    EXPECT_EQ(Rep.Page.LeftMargin, 20);
    EXPECT_EQ(Rep.Page.RightMargin, 56);
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{ReopenText});
    EXPECT_EQ(SqlValueText("SELECT TOP_MARGIN || ',' || BUTTOM_MARGIN || ',' || LEFT_MARGIN || ',' || RIGHT_MARGIN"
                           " FROM SYS_PRINT_TABLE WHERE PRINT_NAME = 'RepUser'"),
              "15.0,20.0,20.0,56.0");
    edit("10", "30");
    // The count in front tells an update from an insert: a second row for the same report would
    // give 2. The right margin is now 76 - 30 = 46.
    EXPECT_EQ(SqlValueText("SELECT COUNT(*) || ':' || TOP_MARGIN || ',' || RIGHT_MARGIN FROM SYS_PRINT_TABLE"),
              "1:10.0,46.0")
        << "the report's row is updated";

    // With its table gone the save must fail. The error comes first and the request to reopen
    // still follows, so a failed save does not stop the new margins from being used.
    ASSERT_TRUE(ExecSql(MainDatabaseName, "DROP TABLE SYS_PRINT_TABLE"));
    edit("12", "12");
    EXPECT_EQ(Rep.Page.TopMargin, 12) << "the page keeps the new margins for this preview";
    ASSERT_EQ(Boxes.Shown.size(), 2u);
    EXPECT_EQ(Boxes.Shown[0].Text, "设置参数保存错误");
    EXPECT_EQ(Boxes.Shown[0].Kind, TMessageKind::Error);
    EXPECT_EQ(Boxes.Shown[1].Text, ReopenText);
}

TEST_F(PrevFormTest, ExcelExportsTheReportsDataSet) {
    TRecordingOpener opener;
    Form->ExcelNumbered = true;
    Form->Button_Excel->SetVisible(true);
    Form->KVExcel->DataSet = &Data;
    Form->KVExcel->ReportName = Rep.ReportTitle;
    Form->ExcelFields = {{"USE_ID", "用户编号"}, {"USE_NAME", "用户姓名"}};
    Form->ShowReport(&Rep);
    Form->Button_Excel->Click();
    EXPECT_TRUE(Boxes.Shown.empty()) << Boxes.LastText().toStdString();
    ASSERT_EQ(opener.Opened.size(), 1);
    const auto sheet = ReadWorkbook(opener.Opened[0]);
    EXPECT_EQ(sheet->RecordCount(), 120);
    // ExcelNumbered puts a running number in front of the listed fields, so USE_ID moves to column
    // 1 and USE_NAME to column 2.
    EXPECT_EQ(sheet->Fields(0)->FieldName(), "序号");
    EXPECT_EQ(sheet->Fields(2)->AsString(), "用户1");
}
