// The payment editor opened from the list as a user does: the region default of a new payment, the
// save warnings, the provider pick, the title and status strip, verification, print, the placed
// editors and the pickers' button and Enter by state.
#include <gtest/gtest.h>

#include <QFile>

#include "DateFormUnit.h"
#include "EditStockPayMoneyFormUnit.h"
#include "PaymentListFixture.h"
#include "SelectPrintTableFormUnit.h"
#include "SelectProviderFormUnit.h"
#include "SetStatusFormUnit.h"

namespace {

// Each test works through InEditor: the checks passed as Body run while the editor is open, and
// what must hold in the database or the list is checked after InEditor returns.
class PaymentEditor : public PaymentList {
protected:
    // The captions are set after the base SetUp so that nothing it does can replace them. The
    // title checks need these exact words, for example "厂商编号:P01  厂商名称:甲厂".
    void SetUp() override {
        PaymentList::SetUp();
        ProviderIDCaption = QStringLiteral("厂商编号");
        ProviderNameCaption = QStringLiteral("厂商名称");
    }
    // Opens the editor from Button and runs Body in it.
    void InEditor(TToolButton* Button, std::function<void(TEditStockPayMoneyForm*)> Body, bool FakePicker = true) {
        // The callback has to be registered before the click, because the editor is modal and the
        // click returns only once it has closed. The final check on shown makes a test fail when
        // no editor opened; without it the checks in Body would be skipped unnoticed.
        bool shown = false;
        OnNextModal<TEditStockPayMoneyForm>([&](TEditStockPayMoneyForm* e) {
            shown = true;
            // By default the editor's own picker function is replaced with one that returns a
            // fixed provider, R2 in region 002, so pressing the provider button opens no window.
            // Passing false keeps the real picker.
            if (FakePicker)
                e->PickProvider = [](TPickedPaymentProvider& p) {
                    p = {"R2", "P02", "乙厂", "钱八", "555", "北路", "002", "华北"};
                    return true;
                };
            Body(e);
            // A Body may leave its row in insert or edit. Cancelling first drops the unsaved row,
            // so the editor closes in browse and the next step of the test starts from stored
            // data.
            if (e->EditDataSet->State() != dsBrowse)
                e->button_cancel->Click();
            e->SetModalResult(mrCancel);
        });
        Button->Click();
        EXPECT_TRUE(shown);
    }
    // A button whose handler refuses ends in EAbort after its message. Only that exception is
    // swallowed, so the test can go on to read the message, while other exceptions still fail it.
    static void Press(TBitBtn* Button) {
        try {
            Button->Click();
        } catch (const EAbort&) {
        }
    }
    // Gives a control's left, top and width as one text, such as "465,10,336". A name that is
    // missing or is no control gives "none", so a failed comparison shows the cause instead of
    // crashing.
    static QString Place(TEditStockPayMoneyForm* e, const char* name) {
        auto* c = dynamic_cast<TControl*>(e->FindComponent(QLatin1String(name)));
        return c ? QStringLiteral("%1,%2,%3").arg(c->Left()).arg(c->Top()).arg(c->Width()) : QStringLiteral("none");
    }
};

// Two sources of the default region are covered: with 002 selected in the list the new payment
// starts in 002, and with the root selected it takes the region of the current row, 001001.
TEST_F(PaymentEditor, ANewPaymentTakesTheSelectedRegionElseTheCurrentRowsAndSavesAfterItsWarnings) {
    Open();
    Select("002");
    InEditor(Form->button_add, [this](TEditStockPayMoneyForm* e) {
        EXPECT_EQ(e->Caption(), "产品采购付款资料录入编辑窗口");
        EXPECT_EQ(e->objectName(), "EditStockPayMoneyForm");
        EXPECT_EQ(e->ClientWidth(), 807);
        EXPECT_EQ(e->ClientHeight(), 291);
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);
        EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_REGION_ID")->AsString(), "002");
        EXPECT_EQ(e->Button_Provider->Caption(), "厂商选择");
        EXPECT_TRUE(e->Button_Type->Enabled());
        EXPECT_EQ(Place(e, "KVDBComboEdit_STOCK_PAY_TEXT_FIELD1"), "465,10,336");
        EXPECT_EQ(Place(e, "KVDBEdit_STOCK_PAY_TEXT_NOTE"), "63,50,738");
        // isVisibleTo asks whether the label itself is hidden, whatever the state of the windows
        // above it.
        EXPECT_FALSE(e->Labels[3]->isVisibleTo(e)) << "an empty slot's label is hidden";

        // The four warnings, in order, each leaving the row in insert.
        e->ChoiceEditor("STOCK_PAY_DATE")->SetText("");
        // Both the box and the field are emptied, so neither can still supply a date when the save
        // runs its first check.
        e->EditDataSet->FieldByName("STOCK_PAY_DATE")->Clear();
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "付款日期字段必须输入");
        e->EditDataSet->FieldByName("STOCK_PAY_DATE")->SetAsString("2024-04-02");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "付款金额字段必须输入");
        e->EditDataSet->FieldByName("STOCK_PAY_MONEY")->SetAsString("60");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须选择一个厂商");
        e->EditDataSet->FieldByName("PROVIDER_RECORD_ID")->SetAsString("R2");
        // G001 is the root of the region tree. It fills the field, yet the save must still refuse
        // it, because a provider belongs to a region below the root.
        e->EditDataSet->FieldByName("PROVIDER_REGION_ID")->SetAsString("G001");
        Press(e->button_save);
        EXPECT_EQ(Boxes.LastText(), "必须选择厂商区域");
        EXPECT_EQ(e->EditDataSet->State(), dsInsert);

        // The provider pick fills the provider and its region; the title follows.
        e->Button_Provider->Click();
        EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_REGION_ID")->AsString(), "002");
        EXPECT_EQ(e->KV3DLabel1->Caption(), "厂商编号:P02  厂商名称:乙厂");
        Press(e->button_save);
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse) << Boxes.LastText().toStdString();
        EXPECT_EQ(e->Panel3->Caption(), "未审核");
        EXPECT_EQ(e->Panel3->Color(), clRed);
        EXPECT_EQ(e->Button_Provider->Caption(), "厂商资料");
    });
    // The table is read directly, so this proves what was stored and not merely what the editor
    // displayed. The region must be the picked 002, not the G001 that was refused.
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_PAY_MONEY_TABLE WHERE PROVIDER_RECORD_ID = 'R2' AND "
                    "STOCK_PAY_MONEY = 60 AND PROVIDER_REGION_ID = '002' AND STATUS = '未审核'"),
              1);
    EXPECT_EQ(Listed().size(), 2) << "the list shows the saved row";
    EXPECT_EQ(Form->Query->CheckData(), Form->QueryArrays.Checks.get()) << "the list's checks are given back";

    // Under the root, a new payment takes the region of the row current in the list.
    Select("G001");
    // With the root selected there is no region to take from the tree, so the current row decides.
    // That row has to be located before the add button is pressed.
    ASSERT_TRUE(Locate("240301000001"));
    InEditor(Form->button_add, [](TEditStockPayMoneyForm* e) {
        EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_REGION_ID")->AsString(), "001001");
    });
}

// The order matters: browse is checked first, then editing, and the edit is cancelled before
// verifying and printing so that both work on the stored row.
TEST_F(PaymentEditor, VerifiesAndPrintsTheCurrentPaymentAndItsPickersActOnlyWhileEditing) {
    Open();
    ASSERT_TRUE(Locate("240301000001"));
    InEditor(Form->button_edit, [this](TEditStockPayMoneyForm* e) {
        EXPECT_EQ(e->EditDataSet->State(), dsBrowse);
        EXPECT_EQ(e->KV3DLabel1->Caption(), "厂商编号:P01  厂商名称:甲厂");
        EXPECT_FALSE(e->Button_Type->Enabled());

        // In browse the date button and Enter do nothing.
        bool calendar = false;
        // This one callback waits through all the steps below. The calendar flag therefore stays
        // false until a step really opens the window, which only Enter on the empty date does.
        OnNextModal<TDateForm>([&calendar](TDateForm* f) {
            calendar = true;
            f->SetModalResult(mrCancel);
        });
        e->ChoiceEditor("STOCK_PAY_DATE")->ButtonClick();
        // Starting from true shows that OnSelect itself writes false; a variable that began as
        // false would prove nothing.
        bool handled = true;
        e->ChoiceEditor("STOCK_PAY_DATE")->OnSelect(handled);
        EXPECT_FALSE(handled) << "Enter moves on";
        EXPECT_FALSE(calendar);
        // Editing: Enter on a filled date moves on, on an empty one opens the calendar.
        Press(e->button_edit);
        ASSERT_EQ(e->EditDataSet->State(), dsEdit);
        e->ChoiceEditor("STOCK_PAY_DATE")->OnSelect(handled);
        EXPECT_FALSE(handled);
        EXPECT_FALSE(calendar);
        e->EditDataSet->FieldByName("STOCK_PAY_DATE")->Clear();
        e->ChoiceEditor("STOCK_PAY_DATE")->SetText("");
        e->ChoiceEditor("STOCK_PAY_DATE")->OnSelect(handled);
        EXPECT_TRUE(calendar);
        EXPECT_TRUE(handled) << "a cancelled calendar keeps the focus";
        // Drops the emptied date, so the payment that is verified next still has the one it was
        // stored with.
        e->button_cancel->Click();

        OnNextModal<TSetStatusForm>([](TSetStatusForm* s) {
            s->KVComboBox1->SetText("已审核");
            s->Button_ok->Click();
        });
        e->button_Ok->Click();
        EXPECT_EQ(e->Panel3->Caption(), "已审核");
        EXPECT_EQ(e->Panel3->Color(), clBtnFace);

        OnNextModal<TSelectPrintTableForm>([](TSelectPrintTableForm* chooser) {
            EXPECT_EQ(chooser->PrintIndex, "EditStockPayMoneyForm");
            EXPECT_EQ(chooser->SingleTitle, "设置采购付款单据打印(报表模版)");
            EXPECT_EQ(chooser->TemplateKind, 1);
            // Checked before the loop, which would pass without testing anything if the list were
            // empty.
            EXPECT_FALSE(chooser->MasterFields.empty());
            for (const TPrintFields& f : chooser->MasterFields)
                EXPECT_FALSE(f.DetailField) << f.FieldName.toStdString();
            chooser->SetModalResult(mrCancel);
        });
        e->Button_Print->Click();
    });
    // Read after the editor has closed. The status alone would not show that verifying also
    // reached the money, so the provider's paid and owed totals and the ledger's outgoing amount
    // are compared too.
    EXPECT_EQ(Stored("STATUS"), "已审核");
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_PAY_MONEY"), 300);
    EXPECT_DOUBLE_EQ(Provider("PROVIDER_OWE_MONEY"), 200);
    EXPECT_DOUBLE_EQ(LedgerOut(), 100);
}

// The payment is given one document, made of a table row and a file named after the row's
// FILE_RECORD_ID. Deleting the payment has to remove all three.
TEST_F(PaymentEditor, DeletingFromTheEditorTakesThePaymentsDocumentsWithIt) {
    Exec("INSERT INTO KV_STOCK_MONEY_MASTER_FILE_TABLE (FILE_RECORD_ID, STOCK_PAY_RECORD_ID, FILE_TITLE_NAME, FILE_ORDER) "
         "VALUES ('SMF240301000001', '240301000001', 'a.txt', 1)");
    {
        // The inner block ends the life of the QFile and so closes it. A handle still open could
        // keep the file from being deleted on Windows.
        QFile copy(Home.filePath("DataFile/SMF240301000001"));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    }
    Open();
    ASSERT_TRUE(Locate("240301000001"));
    InEditor(Form->button_edit, [this](TEditStockPayMoneyForm* e) {
        // Queues a yes for the confirmation that the delete button asks for.
        Boxes.Answers = {true};
        Press(e->button_delete);
    });
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_PAY_MONEY_TABLE WHERE STOCK_PAY_RECORD_ID = '240301000001'"), 0);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_STOCK_MONEY_MASTER_FILE_TABLE"), 0);
    EXPECT_FALSE(QFile::exists(Home.filePath("DataFile/SMF240301000001")));
}

TEST_F(PaymentEditor, TheProviderButtonRunsTheProviderPickerOnTheListsQueries) {
    // R2 gets a contact name and a phone here so that the checks below can tell copied values from
    // fields left empty.
    Exec("UPDATE KV_PROVIDER_TABLE SET PROVIDER_RELATION_NAME = '钱八', PROVIDER_PHONE = '555' WHERE PROVIDER_RECORD_ID = 'R2'");
    Open();
    InEditor(
        Form->button_add,
        [this](TEditStockPayMoneyForm* e) {
            // The hook of the later window first: the find dialog's comes before it.
            OnNextModal<TSelectProviderForm>([](TSelectProviderForm* picker) {
                EXPECT_EQ(picker->Caption(), "厂商选择编辑窗口");
                EXPECT_TRUE(picker->Query->Locate(QStringLiteral("PROVIDER_RECORD_ID"), QStringLiteral("R2")));
                picker->button_Ok->Click();
                // If the OK button refused, the picker would stay open and the test would hang.
                // Closing it lets the field checks below report the failure.
                if (picker->ModalResult() == mrNone)
                    picker->SetModalResult(mrCancel);
            });
            OnNextModal<TKVFindForm>(AllData);
            Choices.Answers.push_back(1);
            e->Button_Provider->Click();
            EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_ID")->AsString(), "P02");
            EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_RELATION_NAME")->AsString(), "钱八");
            EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_PHONE")->AsString(), "555");
            EXPECT_EQ(e->EditDataSet->FieldByName("PROVIDER_REGION_ID")->AsString(), "002");
            EXPECT_TRUE(e->Button_Provider->Enabled());
        },
        false);
}

}  // namespace
