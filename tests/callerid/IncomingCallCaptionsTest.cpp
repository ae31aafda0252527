// The incoming-call window's captions after a ring: each caption ends two pixels left of its slot's
// editor (the address and note lines' captions left of their boxes), whole, over no other control,
// while the call is shown and while it is edited.
#include <gtest/gtest.h>

#include "CallLogFixture.h"
#include "ShowClientPhoneFormUnit.h"
#include "SlotCaptions.h"
#include "VclTestSupport.h"

namespace {

// Label 1 .. 20 ends left of its slot's column; the address and note lines start at Left 63.
int CaptionRight(int Label) { return (Label > 20 ? 63 : 63 + 201 * ((Label - 1) % 4)) - 2; }

class IncomingCallCaptionsTest : public CallLogTest {
protected:
    void TearDown() override {
        delete Window;
        CallLogTest::TearDown();
    }
    TShowClientPhoneForm* Window = nullptr;
};

TEST_F(IncomingCallCaptionsTest, EachCaptionEndsLeftOfItsEditorWhileTheCallIsShownAndEdited) {
    // As the call timer hands a ring over: the window on no call, the number logged, then shown.
    Window = CreateForm<TShowClientPhoneForm>(nullptr);
    Window->Query->SQL().SetText("SELECT * FROM KV_CLIENT_PHONE_TABLE WHERE PHONE_ID= '0'");
    Window->Query->OpenQuery();
    Window->Query->AppendRecord();
    Window->Query->FieldByName(QStringLiteral("PHONE_NUMBER"))->SetAsString(QStringLiteral("13800001111"));
    Window->Query->SaveRecord();
    Window->Show();
    for (const char* state : {"shown", "edited"}) {
        SCOPED_TRACE(state);
        if (QLatin1String(state) == QLatin1String("edited")) {
            Guarded(Window, [this] { Window->button_edit->Click(); });
            EXPECT_EQ(Window->Query->State(), dsEdit);
        }
        QStringList shown;
        EXPECT_EQ(SlotCaptionFaults(Window, 1, 22, CaptionRight, &shown).join(QStringLiteral("; ")).toStdString(), "");
        EXPECT_EQ(shown.join(QLatin1Char(' ')).toStdString(), "客户名称 联系人员 联系电话 来电内容 客户地址 来电备注");
    }
}

}  // namespace
