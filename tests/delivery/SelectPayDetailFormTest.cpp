// The bill entry window opened by a small list on two fixture bills: frame, layouts, columns and
// footers, navigation, printing and the cost-price button.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "DataSchemaUnit.h"
#include "DeliverySchemaUnit.h"
#include "GridFooterValueUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVGridLayoutSchemaUnit.h"
#include "SelectPayDetailFixture.h"
#include "ModalDriver.h"
#include "PickServiceUnit.h"
#include "RecordingPresenter.h"
#include "SelectPayDetailFormUnit.h"
#include "SelectPrintTableFormUnit.h"
#include "SellFieldLayoutUnit.h"
#include "SharedState.h"
#include "UpdateSqlUnit.h"
#include "VclTestSupport.h"

namespace {

// A window whose template chooser is already shown when the print button runs it, so that showing
// it modally raises before its modal loop starts.
class TFailingChooserForm : public TSelectPayDetailForm {
public:
    using TSelectPayDetailForm::TSelectPayDetailForm;
    // Becomes null by itself when the chooser is destroyed, which lets the test see that the
    // window has let go of it.
    QPointer<TSelectPrintTableForm> Chooser;

protected:
    // The base class still builds the chooser, so it differs from the usual one only in being
    // visible already.
    TSelectPrintTableForm* NewPrintChooser() override {
        TSelectPrintTableForm* chooser = TSelectPayDetailForm::NewPrintChooser();
        chooser->Show();
        Chooser = chooser;
        return chooser;
    }
};

// Plays the cost-price popup: it notes what the window passes in and answers with a fixed text and
// result. The notes go to a TSeen owned by the test, because the registered factory makes a new
// popup on each call and the record has to outlive it.
class TFakeCostPrice : public ICostPricePopup {
public:
    struct TSeen {
        QString Text;
        bool Editable = false;
        // Counts Execute calls over all popups that share this record.
        int Shown = 0;
    };
    TFakeCostPrice(TSeen* seen, QString answer, bool ok) : FSeen(seen), FAnswer(std::move(answer)), FOk(ok) {}
    void SetCostPriceText(const QString& Text) override { FSeen->Text = Text; }
    QString CostPriceText() const override { return FAnswer; }
    void SetCostPriceEditable(bool Editable) override { FSeen->Editable = Editable; }
    bool Execute() override {
        ++FSeen->Shown;
        return FOk;
    }

private:
    TSeen* FSeen;
    QString FAnswer;
    bool FOk;
};

class SelectPayDetailFormTest : public SelectPayDetailFixture {
protected:
    // The registered factory refers to local variables of the test body, which are gone by now.
    // Taking it out here keeps later code from calling it.
    void TearDown() override {
        UnregisterPickService<ICostPricePopup>();
        SelectPayDetailFixture::TearDown();
    }
};

// Checks the freshly opened window against the first bill, B1: its two lines, its type and status
// in the caption, then the columns with their footers, and last the default positions and
// captions.
TEST_F(SelectPayDetailFormTest, OpensOnTheBillWithItsLinesColumnsAndLayouts) {
    Open();
    EXPECT_EQ(Form->Caption(), "送水单据录入编辑窗口");
    EXPECT_EQ(Form->windowTitle(), "送水单据录入编辑窗口");
    EXPECT_EQ(Form->Width(), 818);
    EXPECT_EQ(Form->Height(), 460);
    EXPECT_EQ(Form->Query->RecordCount(), 2);
    EXPECT_EQ(Line("DETAIL_RECORD_ID"), "1");
    EXPECT_EQ(Form->Label240->Caption(), "送水单(未派送)");

    const TFieldsDataArray& columns = *Form->LineColumnInfo;
    ASSERT_FALSE(columns.empty());
    // Gives null for a column that is missing.
    const auto entry = [&](const char* name) -> const TFieldsData* {
        for (const TFieldsData& e : columns)
            if (e.FieldName == QLatin1String(name)) return &e;
        return nullptr;
    };
    ASSERT_TRUE(entry("DETAIL_RECORD_ID"));
    EXPECT_EQ(entry("DETAIL_RECORD_ID")->Footer, "合计");
    EXPECT_EQ(entry("ENDPRODUCT_ID")->Footer, "@Count");
    EXPECT_EQ(columns.back().FieldName, "EDIT_DATE");
    // The footer has to total both lines of B1, 20 + 5.5, and not just the current one.
    QString sum;
    GetGridFooterValue(Form->LineGrid(), QStringLiteral("NDETAIL_SELL_MONEY"), sum);
    EXPECT_EQ(sum, "25.5");
    EXPECT_EQ(Form->LineGrid()->DataSource()->DataSet(), Form->Query);
    EXPECT_EQ(Form->LineGrid()->FixedColor(), RGBColor(70, 194, 255));

    // The default layouts.
    EXPECT_EQ(Form->Panel5->Height(), 94);
    EXPECT_EQ(Form->Panel3->Height(), 94);
    auto* address = Control<TControl>("KVDBEdit_CLIENT_ADD");
    EXPECT_EQ(address->Left(), 465);
    EXPECT_EQ(address->Top(), 27);
    EXPECT_FALSE(address->TabStop());
    EXPECT_EQ(Control<TLabel>("Label3")->Caption(), "客户名称");
    EXPECT_FALSE(Control<TLabel>("Label11")->Visible());
    EXPECT_EQ(Control<TKVDBEdit>("KVDBEdit_BILL_ID")->DataField(), "BILL_ID");
    EXPECT_EQ(Control<TControl>("KVEdit_DETAIL_SELL_MONEY")->Left(), 465);
    EXPECT_EQ(Control<TLabel>("Label102")->Caption(), "产品编号");
    EXPECT_EQ(Control<TLabel>("Label102")->FontColor(), clRed);
    for (const char* name : {"Button_New", "button_add", "Button_Copy", "Button_Print", "button1_next", "CheckBox1",
                             "Panel5", "KVPanel1", "Panel3", "QySellID", "KVDBComboEdit_DETAIL_SELL_PRICE"})
        EXPECT_TRUE(Form->FindComponent(QString::fromLatin1(name))) << name;
}

// The buttons move the header query that the window shares with the list, and the lines have to
// follow: two for B1, one for B2, two again after going back to the first.
TEST_F(SelectPayDetailFormTest, NavigationReadsTheLinesOfEachBillAndKeepsThemAtTheEnd) {
    Open();
    Form->button1_nextClick(Form);
    EXPECT_EQ(Form->Query->RecordCount(), 1);
    EXPECT_EQ(Line("BILL_RECORD_ID"), "B2");
    EXPECT_EQ(Form->Label240->Caption(), "退货单(现金结账)");
    EXPECT_EQ(Form->LineCaption, "退货单明细");
    // Emptied so that the text checked below can only come from the step past the last bill.
    Boxes.Clear();
    // The step past the end may leave by EAbort or return normally. Both are accepted; what counts
    // is the message and that B2's line is still there.
    try {
        Form->button1_nextClick(Form);
    } catch (const EAbort&) {
    }
    EXPECT_EQ(Boxes.LastText(), "已到最后一个纪录");
    EXPECT_EQ(Line("BILL_RECORD_ID"), "B2");
    Form->button1_firstClick(Form);
    EXPECT_EQ(Form->Query->RecordCount(), 2);
}

TEST_F(SelectPayDetailFormTest, PrintHandsTheChooserItsInputsTwiceAlikeAndEnablesTheLinesAfter) {
    Open();
    std::vector<TPrintFieldsArray> offered;
    for (int i = 0; i < 2; ++i) {
        // Has to be armed before the click, which runs the chooser modally and returns only once
        // the handler has closed it.
        OnNextModal<TSelectPrintTableForm>([&](TSelectPrintTableForm* chooser) {
            EXPECT_EQ(chooser->PrintIndex, "SelectPayDetailForm");
            EXPECT_EQ(chooser->TemplateKind, 2);
            EXPECT_EQ(chooser->MasterDetailTitle, "设置送水单报表(主从表报表模版)");
            EXPECT_EQ(chooser->DataSetBinding1, "M,SendDududForm.Query");
            EXPECT_EQ(static_cast<TDataSet*>(chooser->PrintDataSet), static_cast<TDataSet*>(Form->Query));
            // The line query is cut off from its controls while the chooser is open; the check
            // after the loop expects them connected again.
            EXPECT_TRUE(Form->Query->ControlsDisabled());
            offered.push_back(chooser->DetailFields);
            chooser->SetModalResult(mrCancel);
        });
        Form->Button_PrintClick(Form);
    }
    // ASSERT on both sizes, because the checks below index into the lists.
    ASSERT_EQ(offered.size(), 2u);
    ASSERT_EQ(offered[0].size(), 96u);
    // Positions 38 and 39 carry the names of the two PrintFields given in Open, in the same order,
    // behind 38 entries numbered 0 to 37.
    EXPECT_EQ(offered[0][38].FieldName, "BILL_ID");
    EXPECT_EQ(offered[0][39].FieldName, "CLIENT_NAME");
    EXPECT_EQ(offered[0][0].DataSetName, "D");
    for (size_t i = 0; i < offered[0].size(); ++i) EXPECT_EQ(offered[0][i].FieldName, offered[1][i].FieldName) << i;
    EXPECT_FALSE(Form->Query->ControlsDisabled());
}

TEST_F(SelectPayDetailFormTest, PrintEnablesTheLinesAndFreesTheChooserWhenTheChooserFails) {
    Open<TFailingChooserForm>();
    // The cast holds because Open was just told to build this very type.
    auto* window = static_cast<TFailingChooserForm*>(Form);
    EXPECT_THROW(window->Button_PrintClick(window), EInvalidOperation);
    EXPECT_FALSE(Form->Query->ControlsDisabled());
    // Carries out deletions that were put off until the event loop; no loop runs here, so the
    // chooser would otherwise still exist at the next check.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->Chooser.isNull());

    // The lines follow the grid again: moving the cursor reaches the grid's current row.
    Form->Query->Last();
    // Rows count from 0, so with two lines the last one is row 1.
    EXPECT_EQ(Form->LineGrid()->View()->currentIndex().row(), Form->Query->RecordCount() - 1);
}

TEST_F(SelectPayDetailFormTest, CostPriceButton) {
    TFakeCostPrice::TSeen seen;
    QString answer;
    // The factory holds answer by reference and reads it when a popup is made, so each case below
    // only has to assign it before the click.
    RegisterPickService<ICostPricePopup>([&](TComponent*) { return std::make_unique<TFakeCostPrice>(&seen, answer, true); });
    Open();
    auto* price = Control<TKVDBComboEdit>("KVDBComboEdit_DETAIL_SELL_PRICE");
    EXPECT_TRUE(price->ButtonVisible());

    struct Case {
        bool Edit;
        const char* Answer;
        const char* Stored;
    };
    // When the line is only browsed, the popup is read-only and its answer 9 is ignored. In edit
    // mode 7.5 is stored, abc is no number and leaves 6, and an empty answer clears the price.
    // Stored is compared in the edit cases only.
    const Case cases[] = {{false, "9", "6.0"}, {true, "7.5", "7.5"}, {true, "abc", "6"}, {true, "", ""}};
    for (const Case& c : cases) {
        answer = QString::fromUtf8(c.Answer);
        if (c.Edit) Form->Query->Edit();
        Form->KVDBComboEdit_DETAIL_SELL_PRICEButtonClick(price);
        EXPECT_EQ(seen.Editable, c.Edit) << c.Answer;
        if (c.Edit) {
            EXPECT_EQ(Line("DETAIL_SELL_COST_PRICE"), QString::fromUtf8(c.Stored).remove(".0")) << c.Answer;
            // Drops the change, so each case starts from the cost price 6 again. This is also why
            // the last text handed to the popup is 6.
            Form->Query->Cancel();
        } else {
            EXPECT_EQ(Line("DETAIL_SELL_COST_PRICE"), "6") << c.Answer;
        }
    }
    EXPECT_EQ(seen.Text, "6");

    // With the lines deleted and read again there is no current line: the click has to show the
    // message and leave the count of shown popups as it was.
    Exec("DELETE FROM KV_SELL_DETAIL_TABLE");
    Form->OpenBillLines();
    const int shown = seen.Shown;
    Form->KVDBComboEdit_DETAIL_SELL_PRICEButtonClick(price);
    EXPECT_EQ(Boxes.LastText(), "没有送水纪录，不能显示成本价格");
    EXPECT_EQ(seen.Shown, shown);
}

// Opens without the Manage right and with automatic numbering. The first hides and disables the
// price button; the second marks the bill number with Tag 2, turns its label blue and makes the
// bill date the active control.
TEST_F(SelectPayDetailFormTest, WithoutManageNoPriceButtonAndAutomaticNumbersLockTheBillNumber) {
    Open(false, true);
    auto* price = Control<TKVDBComboEdit>("KVDBComboEdit_DETAIL_SELL_PRICE");
    EXPECT_FALSE(price->ButtonVisible());
    EXPECT_FALSE(price->ButtonEnabled());
    EXPECT_EQ(Control<TControl>("KVDBEdit_BILL_ID")->Tag(), 2);
    EXPECT_EQ(Control<TLabel>("Label1")->FontColor(), RGBColor(0, 0, 255));
    EXPECT_EQ(List->Query->ActiveControl, "KVDBComboEdit_BILL_DATE");
    // The entry window's bill-number check spans both bill types.
    EXPECT_TRUE(List->Query->CheckData()->at(0).Pairs[1].FieldName.isEmpty());
}

}  // namespace
