// The delivery bill window's captions as the delivery list opens it: each slot caption ends just
// left of its editor where the window is designed, whole, in browse and while a new bill is entered.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>

#include "ChoiceAnswers.h"
#include "ClientFieldLayoutUnit.h"
#include "DeliveryBillFixture.h"
#include "DeliveryWindowsUnit.h"
#include "ModalDriver.h"
#include "QueryPayMoneyFormUnit.h"
#include "RightsSchemaUnit.h"
#include "SelectPayDetailFormUnit.h"
#include "SendDududFormUnit.h"
#include "SettledYearsFixture.h"
#include "ShowPayDetailFormUnit.h"
#include "SlotCaptions.h"
#include "VclTestSupport.h"
#include "WindowFactoryUnit.h"

namespace {

// Where the captions of slots 1 .. 21 end, in the header and the line panel alike.
constexpr int SlotRight[22] = {0,   61,  262, 463, 664, 61,  262, 463, 664, 61, 262,
                               463, 664, 60,  262, 462, 663, 60,  262, 462, 663, 60};
// Slots run four to a row, so slot 6 is second in the second row and ends at 262. Entry 0 only
// pads the table so that labels count from 1.
int HeaderRight(int Label) { return SlotRight[Label]; }
// LineLabelBase + 13 reads entry 13, which is 60. A label more than 21 above the base would read
// past the table.
int LineRight(int Label) { return SlotRight[Label - LineLabelBase]; }

// The faults of both panels' captions; the shown captions go to Header and Lines.
QStringList BillCaptionFaults(TForm* Window, QStringList* Header = nullptr, QStringList* Lines = nullptr) {
    return SlotCaptionFaults(Window, 1, 21, HeaderRight, Header) +
           SlotCaptionFaults(Window, LineLabelBase + 1, LineLabelBase + 21, LineRight, Lines);
}

// Order counts, since the lists are compared as joined text. Eleven of the 21 header slots and ten
// of the 21 line slots show a caption; one more or one fewer fails the test.
const QStringList HeaderCaptions = {"单据编号", "单据日期", "客户名称", "客户区域", "联系人员", "联系电话",
                                    "客户地址", "单据金额", "应收水票", "送水人员", "备注"};
const QStringList LineCaptions = {"序号", "产品编号", "产品名称", "单位",       "数量",
                                  "单价", "金额",     "单价水票数", "合计水票数", "备注"};

class BillCaptionsTest : public DeliveryWindowFixture {
protected:
    void SetUp() override {
        // Both schemas are registered before the base SetUp, so it already finds them; the rights
        // are granted once it has run.
        RegisterRightsSchema();
        RegisterClientFieldLayoutSchema();
        DeliveryWindowFixture::SetUp();
        Grant(QStringLiteral("送水管理"), QStringLiteral("送水单据录入编辑"),
              {"ADD_RIGHT", "EDIT_RIGHT", "BROWSE_RIGHT", "PRINT_RIGHT", "VERIFY_RIGHT", "CURRENCY_RIGHT"});
    }
    void TearDown() override {
        // List is a QPointer, so it is null when the window was never made or has already gone,
        // and the delete then does nothing. Posted events are delivered before Errors is read, so
        // that an error raised while handling them counts too.
        delete List.data();
        QCoreApplication::sendPostedEvents();
        EXPECT_TRUE(Errors.messages.isEmpty()) << Errors.messages.join("; ").toStdString();
        DeliveryWindowFixture::TearDown();
    }
    // Checks both panels of Window, labelled State.
    static void ExpectCaptionsInPlace(TForm* Window, const char* State) {
        SCOPED_TRACE(State);
        QStringList header, lines;
        // Comparing the joined faults with an empty text makes a failure print the faults
        // themselves.
        EXPECT_EQ(BillCaptionFaults(Window, &header, &lines).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(header.join(QLatin1Char(' ')).toStdString(), HeaderCaptions.join(QLatin1Char(' ')).toStdString());
        EXPECT_EQ(lines.join(QLatin1Char(' ')).toStdString(), LineCaptions.join(QLatin1Char(' ')).toStdString());
    }

    QPointer<TSendDududForm> List;
    TChoiceAnswers Choices;
    TExceptionRecorder Errors;
};

TEST_F(BillCaptionsTest, EachCaptionEndsLeftOfItsEditorInBrowseAndInANewBill) {
    RegisterDeliveryWindows();
    List = dynamic_cast<TSendDududForm*>(CreateRegisteredWindow("SendDududForm", nullptr));
    ASSERT_TRUE(List);
    List->KVChild->NotTopShow = true;
    List->Show();
    ASSERT_TRUE(List->Query->Locate("BILL_RECORD_ID", QStringLiteral("B1")));
    // Set by the handler: without the check at the end, a click that opened no dialog would pass
    // with none of the expectations run.
    bool shown = false;
    // Installed before the click because the dialog is modal: the click returns only after the
    // handler has closed it, so the locals captured by reference outlive their use.
    OnNextModal<TSelectPayDetailForm>([&](TSelectPayDetailForm* entry) {
        shown = true;
        ExpectCaptionsInPlace(entry, "browse");
        Guarded(entry, [entry] { entry->Button_New->Click(); });
        EXPECT_EQ(entry->Query->State(), dsInsert);
        ExpectCaptionsInPlace(entry, "a new bill with its first line");
        Guarded(entry, [entry] { entry->button_cancel->Click(); });
        entry->SetModalResult(mrCancel);
    });
    Guarded(List, [this] { List->button_edit->Click(); });
    EXPECT_TRUE(shown);
}

// The settled-bill window shows the same panels.
class SettledBillCaptionsTest : public SettledYearsTest {};

TEST_F(SettledBillCaptionsTest, TheSettledBillWindowsCaptionsEndLeftOfTheirEditors) {
    Grant(5);  // 已日结送水单据统计查询
    auto* query = Open<TQueryPayMoneyForm>("QueryPayMoneyForm", AllData);
    ASSERT_TRUE(query);
    bool shown = false;
    OnNextModal<TShowPayDetailForm>([&](TShowPayDetailForm* bill) {
        shown = true;
        // Only the header captions are collected here; the line panel is checked for faults alone.
        // Finding one known caption shows that the header had something to check.
        QStringList header;
        EXPECT_EQ(BillCaptionFaults(bill, &header).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_TRUE(header.contains(QStringLiteral("单据日期"))) << header.join(' ').toStdString();
        bill->button_close->Click();
    });
    query->Button_Detail->Click();
    EXPECT_TRUE(shown);
}

}  // namespace
