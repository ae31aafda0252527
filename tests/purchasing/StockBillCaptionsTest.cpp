// The purchase bill windows' captions as a user opens them: each slot caption ends two pixels left
// of its editor, whole, in the entry window in browse and while a new bill is entered, and in the
// bill view of the purchase lines.
#include <gtest/gtest.h>

#include <memory>

#include "SelectStockEndproductDetailFormUnit.h"
#include "ShowStockEndproductDetailFormUnit.h"
#include "SlotCaptions.h"
#include "StockBillListFixture.h"
#include "StockLineQueryFormUnit.h"

namespace {

// Where the caption of slot N (1 .. 21) ends: two pixels left of the slot's editor.
int SlotRight(int N) { return (N == 21 ? 63 : 63 + 201 * ((N - 1) % 4)) - 2; }
// Header labels carry the slot number itself, 1 to 21.
int HeaderRight(int Label) { return SlotRight(Label); }
// Line labels are numbered 101 to 121. Label 106 is slot 6, in the second column, so its caption
// must end at 63 + 201 - 2 = 262.
int LineRight(int Label) { return SlotRight(Label - 100); }

// Returns the faults of the header labels followed by those of the line labels; an empty list
// means that both are right. Header and Lines receive the captions found and may be left null when
// only the positions matter.
QStringList StockCaptionFaults(TForm* Window, QStringList* Header = nullptr, QStringList* Lines = nullptr) {
    return SlotCaptionFaults(Window, 1, 21, HeaderRight, Header) + SlotCaptionFaults(Window, 101, 121, LineRight, Lines);
}

// Captions in slot order, joined by single blanks. The tests compare the whole text, so a missing,
// extra or moved caption fails too.
const char* const HeaderCaptions = "单据编号 单据日期 厂商名称 经办人员 备注";
const char* const LineCaptions =
    "序号 产品编号 产品名称 单位 产品数量 产品单价 产品金额 优惠金额 实售金额 税率 纳税金额 应付金额 备注";

class StockBillCaptionsTest : public StockBillListTest {
protected:
    void SetUp() override {
        StockBillListTest::SetUp();
        Grant();
        // The second test reaches the bill view through this report window, which has rights of
        // its own beside those of the bill list.
        BusinessWindowFixture::Grant(QStringLiteral("产品采购管理"), QStringLiteral("产品采购分类查询报表"),
                                     {"BROWSE_RIGHT", "PRINT_RIGHT"});
        Open();
    }
};

TEST_F(StockBillCaptionsTest, EachCaptionEndsLeftOfItsEditorInBrowseAndInANewBill) {
    ASSERT_TRUE(At("B1"));
    // The checks sit in a callback that runs only if the window opens. Without this flag a window
    // that never appeared would pass unnoticed.
    bool shown = false;
    OnNextModal<TSelectStockEndproductDetailForm>([&](TSelectStockEndproductDetailForm* entry) {
        shown = true;
        // Browse has to come first, because the second round puts the window into insert state and
        // it stays there until the cancel below.
        for (const char* state : {"browse", "a new bill with its first line"}) {
            SCOPED_TRACE(state);
            if (QLatin1String(state) != QLatin1String("browse")) {
                // Queued before the press, since Button_New asks for a choice while it is being
                // handled.
                Choices.Answers = {1};
                Press(entry->Button_New);
                EXPECT_EQ(entry->Query->State(), dsInsert);
            }
            QStringList header, lines;
            EXPECT_EQ(StockCaptionFaults(entry, &header, &lines).join(QStringLiteral("; ")).toStdString(), "");
            EXPECT_EQ(header.join(QLatin1Char(' ')).toStdString(), HeaderCaptions);
            EXPECT_EQ(lines.join(QLatin1Char(' ')).toStdString(), LineCaptions);
        }
        Press(entry->button_cancel);
        entry->SetModalResult(mrCancel);
    });
    Press(Form->button_edit);
    EXPECT_TRUE(shown);
}

TEST_F(StockBillCaptionsTest, TheBillViewsCaptionsEndLeftOfTheirEditors) {
    OnNextModal<TKVFindForm>(AllData);
    // A window of another class gives null here and stops the test at the next check. The pointer
    // deletes the window when the test ends, before TearDown.
    std::unique_ptr<TStockLineQueryForm> lines(dynamic_cast<TStockLineQueryForm*>(
        CreateRegisteredWindow(QStringLiteral("StockEndproductTypeQueryForm"), Main.get())));
    ASSERT_TRUE(lines);
    lines->KVChild->NotTopShow = true;
    lines->KVChild->ShowChild(ChildShowMode);
    // SpeedButton2 shows the bill of the current line, so the row has to be chosen before the
    // click.
    ASSERT_TRUE(lines->Query->Locate(QStringLiteral("BILL_RECORD_ID"), QStringLiteral("B1")));
    bool shown = false;
    OnNextModal<TShowStockEndproductDetailForm>([&](TShowStockEndproductDetailForm* view) {
        shown = true;
        QStringList header;
        // The line captions are checked for position only; their texts are not collected here.
        EXPECT_EQ(StockCaptionFaults(view, &header).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(header.join(QLatin1Char(' ')).toStdString(), HeaderCaptions);
        view->button_close->Click();
    });
    lines->SpeedButton2->Click();
    EXPECT_TRUE(shown);
}

}  // namespace
