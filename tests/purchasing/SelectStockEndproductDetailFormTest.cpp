/*
 * Drives the window in which purchase bills and return bills are entered. The header lives in
 * List->Query, which the window shares with the bill list, and the lines live in Form->Query, so a
 * new bill has both open until it is saved or cancelled. Returns are stored with negative amounts
 * but shown and edited as positive ones, and several tests compare the two. Choices and Boxes hold
 * the answers a test gives in advance, so they are set before the click that asks.
 */
#include "StockBillWindowFixture.h"

TEST_F(StockBillWindowTest, AnEmptyListShowsTheStockInCaptionsAndRefusesALine) {
    Open();
    EXPECT_EQ(Form->Caption(), "产品采购单据录入编辑窗口");
    EXPECT_EQ(Form->Name(), "SelectStockEndproductDetailForm");
    EXPECT_EQ(Form->Width(), 818);
    EXPECT_EQ(Banner(), "采购入库单");
    EXPECT_EQ(Form->BillCaption, "产品采购单");
    EXPECT_EQ(Form->Panel5->Height(), 74);
    EXPECT_EQ(Form->Panel3->Height(), 94);
    EXPECT_EQ(Form->HeaderLabels[3]->Caption(), "厂商名称");
    Boxes.Clear();
    Form->button_add->Click();
    EXPECT_EQ(Boxes.LastText(), "请按[新单F3]按钮增加一个新产品采购单");
    EXPECT_TRUE(Form->Query->GetActive());
    EXPECT_TRUE(Form->Query->IsEmpty());
}

// Choice 1 makes a purchase and choice 2 a return. In this opening the provider is given: the new
// header already carries P1 and its region, and the provider button stays hidden before and after
// the cancel.
TEST_F(StockBillWindowTest, NewBillsOfBothTypesAndAFixedProvider) {
    Open(false, true);
    const struct {
        int Choice;
        const char* Type;
        const char* Banner;
        const char* Bill;
    } cases[] = {{1, "采购入库", "采购入库单", "产品采购单"}, {2, "采购退货", "采购退货单", "产品采购退货单"}};
    auto* provider = Control<TKVDBComboEdit>("KVDBComboEdit_PROVIDER_NAME");
    for (const auto& c : cases) {
        Choices.Answers = {c.Choice};
        Form->Button_New->Click();
        ASSERT_TRUE(Form->NewBillPending) << c.Type << Boxes.LastText().toStdString() << Errors.messages.join(";").toStdString();
        EXPECT_EQ(Choices.Asked.back().Caption, "操作选择");
        EXPECT_EQ(List->Query->FieldByName("BILL_TYPE")->AsString(), QString::fromUtf8(c.Type));
        EXPECT_EQ(List->Query->FieldByName("BILL_ID")->AsString(), "  ");
        EXPECT_EQ(List->Query->FieldByName("PROVIDER_REGION_ID")->AsString(), "G001");
        EXPECT_EQ(List->Query->FieldByName("PROVIDER_RECORD_ID")->AsString(), "P1");
        EXPECT_EQ(List->Query->FieldByName("PROVIDER_NAME")->AsString(), "甲厂");
        EXPECT_EQ(Banner(), QString::fromUtf8(c.Banner));
        EXPECT_EQ(Form->BillCaption, QString::fromUtf8(c.Bill));
        EXPECT_FALSE(provider->ButtonVisible());
        // Starting a bill also starts its first line, so both queries hold unsaved rows and the
        // single cancel below has to drop both.
        EXPECT_TRUE(Form->Query->State() == dsInsert);
        EXPECT_EQ(Form->Query->FieldByName("DETAIL_STOCK_TAX_RATE")->AsString(), "17");
        // The unbound editors take the typing while the line is entered.
        EXPECT_TRUE(Control<TControl>("KVEdit_DETAIL_STOCK_NUMBER")->Visible());
        EXPECT_FALSE(Control<TControl>("KVDBEdit_DETAIL_STOCK_NUMBER")->Visible());
        Form->button_cancel->Click();
        EXPECT_FALSE(Form->NewBillPending);
        EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE"), 0);
        EXPECT_TRUE(List->Query->IsEmpty());
        EXPECT_FALSE(provider->ButtonVisible());
        EXPECT_TRUE(Control<TControl>("KVDBEdit_DETAIL_STOCK_NUMBER")->Visible());
    }
    // The starting colours differ from the expected ones, so the checks pass only if the function
    // sets all three.
    TColor background = clWindow, font = clWindowText, footer = clBlack;
    StockLineCellColours("未审核", "采购退货", background, font, footer);
    EXPECT_EQ(background, RGBColor(208, 255, 220));
    EXPECT_EQ(font, clRed);
    EXPECT_EQ(footer, clRed);
}

TEST_F(StockBillWindowTest, NavigationKeepsTheLinesOfEachBillAndShowsItsSign) {
    Bills();
    Open();
    EXPECT_EQ(Form->Query->RecordCount(), 1);
    EXPECT_EQ(Form->Query->FieldByName("NDETAIL_STOCK_NUMBER")->AsString(), "2");
    Boxes.Clear();
    Form->button1_prior->Click();
    EXPECT_EQ(Boxes.LastText(), "已到第一个纪录");
    EXPECT_EQ(Form->Query->FieldByName("DETAIL_RECORD_ID")->AsString(), "1");
    // The second bill is a return: its line is stored as -3, while the copy with the leading N
    // shows 3 and the amount shows 30.
    Form->button1_next->Click();
    EXPECT_EQ(Banner(), "采购退货单");
    EXPECT_EQ(Form->Query->FieldByName("DETAIL_STOCK_NUMBER")->AsString(), "-3");
    EXPECT_EQ(Form->Query->FieldByName("NDETAIL_STOCK_NUMBER")->AsString(), "3");
    EXPECT_EQ(Form->Query->FieldByName("NDETAIL_STOCK_MONEY")->AsString(), "30");
    // 编辑 fills the unbound editors with the positive values first.
    Form->button_edit->Click();
    EXPECT_EQ(Control<TCustomEdit>("KVEdit_DETAIL_STOCK_NUMBER")->Text(), "3");
    EXPECT_EQ(Control<TCustomEdit>("KVEdit_DETAIL_STOCK_MONEY")->Text(), "30");
    // The earlier total keeps its stored sign, -3, although the editor shows 3.
    EXPECT_EQ(Form->PriorLineTotals[0], -3);
    Form->button_cancel->Click();
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_DETAIL_TABLE"), 2);
}

TEST_F(StockBillWindowTest, TheHeaderCheckRefusesANumberTakenWithinItsTypeAndTheSameProductAsks) {
    Bills();
    Open();
    Exec("DELETE FROM KV_STOCK_DETAIL_TABLE WHERE BILL_RECORD_ID = 'B2'");
    // A number has to be unique only within its type: 0001 is taken by a purchase, so a second
    // purchase is refused while a return may use it.
    const struct {
        int Choice;
        bool Refused;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        Choices.Answers = {c.Choice};
        Form->Button_New->Click();
        ASSERT_TRUE(Form->NewBillPending);
        List->Query->FieldByName("BILL_ID")->SetAsString("0001");
        SetProvider();
        SetProduct();
        Boxes.Clear();
        Save();
        if (c.Refused) {
            EXPECT_EQ(Boxes.LastText(), "单据编号重复");
            Form->button_cancel->Click();
            Form->button_cancel->Click();
        } else {
            EXPECT_NE(Boxes.LastText(), "单据编号重复");
        }
    }
    // The existing purchase and the new return make two; the refused purchase left no row behind.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE WHERE BILL_ID = '0001'"), 2);
    // The same product again on that bill asks; No keeps the line open.
    Form->button_add->Click();
    ASSERT_TRUE(Form->Query->State() == dsInsert);
    SetProduct();
    Boxes.Answers = {false};
    Save();
    EXPECT_TRUE(Boxes.LastText().startsWith("已有此产品编号的产品记录，记录重复是否保存"));
    EXPECT_TRUE(Form->Query->State() == dsInsert);
    Form->button_cancel->Click();
}

TEST_F(StockBillWindowTest, FirstFocusFollowsAutomaticNumbersAndTheStockCardNeedsItsRight) {
    Bills();
    Open(true);
    // With automatic numbering the first field to fill is the date, not the bill number.
    EXPECT_EQ(List->Query->ActiveControl, "KVDBComboEdit_BILL_DATE");
    Boxes.Clear();
    Form->SpeedButton5->Click();
    EXPECT_EQ(Boxes.LastText(), "您没有在程序\"产品库存资料管理\"中的权限");
    // Still empty, so the refusal came before the stock card could fill its layout table; the
    // button must also be usable again afterwards.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM SYS_ENDPRODUCT_FIELD_TABLE"), 0);
    EXPECT_TRUE(Form->SpeedButton5->Enabled());
}

TEST_F(StockBillWindowTest, TheProviderButtonCopiesThePickedProviderOnlyWhileTheHeaderIsEdited) {
    Bills();
    Open();
    int runs = 0;
    // Replaces the picker dialog with a function that counts its calls and returns true, as if P9
    // had been chosen.
    Form->PickProvider = [&runs](const TProviderPickInputs&, std::map<QString, QString>& picked) {
        ++runs;
        picked = {{"PROVIDER_RECORD_ID", "P9"}, {"PROVIDER_ID", "C09"}, {"PROVIDER_NAME", "乙厂"},
                  {"PROVIDER_PHONE", "999"}, {"PROVIDER_REGION_ID", "G00101"}};
        return true;
    };
    // Neither header nor line is being edited yet, so the handler must return without asking for a
    // provider.
    Form->KVDBComboEdit_PROVIDER_NAMEButtonClick(Form);
    EXPECT_EQ(runs, 0);
    Form->button_edit->Click();
    Form->KVDBComboEdit_PROVIDER_NAMEButtonClick(Form);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(List->Query->FieldByName("PROVIDER_RECORD_ID")->AsString(), "P9");
    EXPECT_EQ(List->Query->FieldByName("PROVIDER_NAME")->AsString(), "乙厂");
    EXPECT_EQ(List->Query->FieldByName("PROVIDER_REGION_ID")->AsString(), "G00101");
    Form->button_cancel->Click();
    // The picked provider was only in the header's edit buffer, so the cancel must leave no stored
    // bill with P9.
    EXPECT_EQ(SqlNumber("SELECT COUNT(*) FROM KV_STOCK_MASTER_TABLE WHERE PROVIDER_RECORD_ID = 'P9'"), 0);
}
