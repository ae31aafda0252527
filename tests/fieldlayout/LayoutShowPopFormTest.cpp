/*
 * Drives a modal popup grid whose first two columns are fixed and whose others come from a layout
 * table, read again at each showing. The fixture fills both tables, keeps one layout query open
 * and lends it to the popups that Show creates. Show arms a callback and runs the dialog, so the
 * test inspects the live form before the close button ends it. The layout query has to be open by
 * then, because building the columns walks it.
 */
#include <gtest/gtest.h>

#include "FieldLayoutFixture.h"
#include "KVLayoutShowPopFormUnit.h"
#include "ModalDialogUnit.h"
#include "ModalDriver.h"
#include "SharedState.h"

namespace {

// A popup of the shape over a small table: two head columns, then one a layout row.
class TFixturePopForm : public TKVLayoutShowPopForm {
public:
    explicit TFixturePopForm(TComponent* Owner)
        : TKVLayoutShowPopForm(Owner, QStringLiteral("SelectShowEndproductForm"),
                               QStringLiteral("SYS_SHOW_INTO_OUT_TABLE")) {
        SetCaption(QStringLiteral("样板窗口"));
    }
    // Borrowed from the fixture; set it before the form is shown, since BuildColumns reads it.
    TDataSet* Layout = nullptr;
    int Shows = 0;
    void BuildColumns() override {
        ++Shows;
        AddColumn("A_NAME", QStringLiteral("名称"), 10, "C", QStringLiteral("合计"));
        AddColumn("B_MONEY", QStringLiteral("金额"), 10, "N", QStringLiteral("@Sum"));
        // Rewinding comes first because an earlier showing leaves the shared query at its end.
        for (Layout->First(); !Layout->Eof(); Layout->Next())
            AddColumn(Layout->FieldByName("FIELD_NAME")->AsString(), Layout->FieldByName("FIELD_DISPLAY_NAME")->AsString(),
                      10, "N", QStringLiteral("@Sum"));
    }
    void LoadRows() override { OpenStatement(QStringLiteral("SELECT * FROM T_POP WHERE A_NAME <> :SKIP"), SqlParams); }
};

class LayoutShowPop : public FieldLayoutFixture {
protected:
    void SetUp() override {
        FieldLayoutFixture::SetUp();
        CurrentUserID = QStringLiteral("U01");
        Run("CREATE TABLE T_POP (A_NAME VARCHAR(10), B_MONEY REAL, C_NUMBER REAL, D_NOTE VARCHAR(10))");
        // The third row holds 100 in both numeric columns, so a footer that counted it would show
        // 107 instead of 7. The doubled quote stores the name 乙's.
        Run("INSERT INTO T_POP VALUES ('甲', 2, 3, 'x'), ('乙''s', 5, 4, 'y'), ('丙', 100, 100, 'z')");
        Run("CREATE TABLE T_LAYOUT (FIELD_NAME VARCHAR(30), FIELD_DISPLAY_NAME VARCHAR(30), FIELD_ORDER INTEGER)");
        Run("INSERT INTO T_LAYOUT VALUES ('C_NUMBER', '数量', 1)");
        Layout = OpenSqlQuery(MainDatabaseName, QStringLiteral("SELECT * FROM T_LAYOUT ORDER BY FIELD_ORDER"));
    }
    // Shows a popup modally and runs Look on it while it is open.
    void Show(const std::function<void(TFixturePopForm*)>& Look) {
        auto* form = CreateForm<TFixturePopForm>(nullptr);
        form->Layout = Layout.get();
        form->Rights.Print = true;
        form->SqlParams = {{QStringLiteral("SKIP"), QStringLiteral("丙")}};
        form->KV3DLabel1->SetCaption(QStringLiteral("日期范围:甲"));
        // Armed before ExecuteDialog, which does not return until the dialog closes. Look is
        // captured by reference and runs inside that call, so it is still alive.
        OnNextModal<TFixturePopForm>([&](TFixturePopForm* f) {
            Look(f);
            f->button_close->Click();
        });
        ExecuteDialog(form);
    }
    std::unique_ptr<TQuery> Layout;
};

TEST_F(LayoutShowPop, FixedSizeTitleAndOnlyPrintAndCloseAnswerTheirKeys) {
    Show([](TFixturePopForm* f) {
        EXPECT_EQ(f->windowTitle(), "样板窗口");
        EXPECT_EQ(f->objectName(), "SelectShowEndproductForm");
        EXPECT_EQ(f->Grid->LayoutFormName, "SelectShowEndproductForm");
        EXPECT_TRUE(f->Grid->LayoutWithOrder());
        EXPECT_TRUE(f->Grid->FillEmptyRows());
        EXPECT_EQ(f->Width(), 790);
        EXPECT_EQ(f->Height(), 450);
        EXPECT_EQ(f->KV3DLabel1->Caption(), "日期范围:甲");
        EXPECT_EQ(f->KV3DLabel1->Width(), f->Panel3->Width() - 10);
        EXPECT_TRUE(f->Button_Print->Enabled());
        ASSERT_EQ(f->Query->RecordCount(), 2) << "the bound value holds the apostrophe's row";
        // None of these keys may put the query into an edit state, change its two rows or end the
        // dialog with mrOk. The handler gets the copy k, so key still names the tested key in a
        // failure.
        for (WORD key : {VK::F3, VK::F5, VK::F6, VK::F7, VK::F8, VK::F9, VK::F10}) {
            WORD k = key;
            f->FormKeyDown(f, k, {});
            EXPECT_EQ(f->Query->State(), dsBrowse) << key;
            EXPECT_EQ(f->Query->RecordCount(), 2) << key;
            EXPECT_FALSE(f->ModalResult() == mrOk) << key;
        }
    });
}

TEST_F(LayoutShowPop, ColumnsFollowTheLayoutAtEveryShowAndFeedThePrintChooser) {
    Show([](TFixturePopForm* f) {
        EXPECT_EQ(f->ColumnList.size(), 3u);
        const TExcelFieldArray fields = f->ExcelFields();
        ASSERT_EQ(fields.size(), 3u);
        EXPECT_EQ(fields[2].Name, "C_NUMBER");
        EXPECT_EQ(fields[2].Caption, "数量");
        const TExcelFieldArray footer = f->ExcelFooter(fields);
        ASSERT_EQ(footer.size(), 3u);
        EXPECT_EQ(footer[0].Caption, "") << "not a money or number field";
        // Only the rows the query returned are summed: 2 + 5 here and 3 + 4 for the next column.
        EXPECT_EQ(footer[1].Caption, "7");
        EXPECT_EQ(footer[2].Caption, "7");
    });
    Run("INSERT INTO T_LAYOUT VALUES ('D_NOTE', '备注', 2)");
    // The query was opened in SetUp, so it is reopened to fetch the new row; the next popup then
    // has 2 + 2 columns.
    Layout->Close();
    Layout->Open();
    Show([](TFixturePopForm* f) {
        EXPECT_EQ(f->ColumnList.size(), 4u) << "rebuilt from the grown layout";
        EXPECT_EQ(f->PrintFieldList.size(), 4u);
    });
}

TEST_F(LayoutShowPop, AColumnMissingFromTheSavedLayoutIsShown) {
    Run("INSERT INTO SYS_SHOW_INTO_OUT_TABLE (USE_ID, FORM_NAME, DBGRID_NAME, FIELD_NAME, FIELD_WIDTH, FIELD_ORDER) "
        "VALUES ('U01', 'SelectShowEndproductForm', 'DBGrid', 'B_MONEY', 90, 0), "
        "('U01', 'SelectShowEndproductForm', 'DBGrid', 'A_NAME', 80, 1)");
    Show([](TFixturePopForm* f) {
        // The saved rows name only B_MONEY and A_NAME, so C_NUMBER comes from BuildColumns alone
        // and must still get a visible column with a width.
        TColumnEh* number = f->Grid->ColumnOfField("C_NUMBER");
        ASSERT_NE(number, nullptr);
        EXPECT_TRUE(number->Visible());
        EXPECT_GT(number->Width(), 0);
        EXPECT_EQ(f->Grid->ColumnOfField("B_MONEY")->Index(), 0) << "the saved order holds";
    });
}

}  // namespace
