// The toolbars of the list windows as their users find them: the captions of the buttons shown,
// from left to right. The layout designer's button, shown to administrators only when the window
// is shown, is left out.

#include <gtest/gtest.h>

#include <QPointer>

#include "ComCtrlsUnit.h"
#include "QueuedChoices.h"
#include "SharedState.h"
#include "ShellDatabaseFixture.h"
#include "WindowFactoryUnit.h"

namespace {

// Uses isVisibleTo because the windows are created but not shown here: isVisible would be false
// for every button, while this asks whether a button would appear if its bar did. Captions are
// joined in button order, so a wrong order fails just as a missing button does. An empty bar gives
// an empty string.
QString ShownCaptions(TToolBar* bar) {
    QStringList captions;
    for (int i = 0; i < bar->ButtonCount(); ++i) {
        TToolButton* b = bar->Buttons(i);
        // The designer's button is recognised by its caption alone, which is spelled with or
        // without a space between the two characters. A button captioned in any other way would be
        // listed.
        if (b->isVisibleTo(bar) && b->Caption() != QStringLiteral("设 置") && b->Caption() != QStringLiteral("设置"))
            captions << b->Caption();
    }
    return captions.join(QLatin1Char('|'));
}

}  // namespace

class ListToolbars : public ShellDatabaseTest {
protected:
    // The windows must be registered and a user set before the test creates any window by its key.
    void SetUp() override {
        ShellDatabaseTest::SetUp();
        RegisterAllWindows();
        CurrentUserID = "U1";
    }
    TQueuedChoices Choices;  // the sort order a list asks for as it opens
};

// Creates each window by its registered key and compares the whole row of captions at once. A new,
// removed, renamed or moved button therefore needs its row in the table changed too.
TEST_F(ListToolbars, EachListWindowShowsItsOwnCaptions) {
    // The trailing space in the second caption belongs to it, as the comparison is exact. A query
    // window, for example, has one search button, these four and two more, seven captions in all.
    const QStringList navigation = {"头一条", "前一条 ", "下一条", "末一条"};
    const struct {
        const char* Key;
        QStringList Captions;
    } cases[] = {
        {"ClientForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "批处理", "移动", "查找F10"} + navigation +
             QStringList{"审核", "打印F11", "关闭F12"}},
        {"EndProductForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "查找F10"} + navigation +
             QStringList{"移动", "打印F11", "关闭F12"}},
        {"ClientPhoneForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "移动", "查找F10"} + navigation +
             QStringList{"审核", "打印F11", "关闭F12"}},
        {"SendDududForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "查找F10"} + navigation +
             QStringList{"结帐", "打印F11", "关闭F12", "日结"}},
        {"SumPayMoneyQueryForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"QueryPayMoneyForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"QuerySellMoneyItemForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"EndproductUnitForm", {"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "关闭F12"}},
        {"EndproductTypeForm", {"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "关闭F12"}},
        {"DecimalForm", {"编辑F6", "保存F8", "取消F9", "关闭F12"}},
        {"UserForm", {"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "查找F10", "打印F11", "关闭F12"}},
        // purchasing
        {"ProviderForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "移动", "查找F10"} + navigation +
             QStringList{"审核", "打印F11", "关闭F12"}},
        {"ProviderRegionForm", {"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "打印F11", "关闭F12"}},
        {"ProviderChangeForm", QStringList{"删除F7", "查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"StockEndproductForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "查找F10"} + navigation +
             QStringList{"移动", "审核", "打印F11", "关闭F12"}},
        {"StockPayMoneyForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "查找F10"} + navigation +
             QStringList{"移动", "审核", "打印F11", "关闭F12"}},
        {"ProviderMoneyMonthForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "查找F10"} + navigation +
             QStringList{"审核", "打印F11", "关闭F12"}},
        {"StockEndproductTypeQueryForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"StockProviderRegionQueryForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"StockEndproductTypeSumForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"StockProviderRegionSumForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"StockProviderSumForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        {"StockPayMoneySumForm", QStringList{"查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        // stock
        {"EndproductMonthForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "查找F10"} + navigation +
             QStringList{"审核", "打印F11", "关闭F12"}},
        {"EndproductCheckForm", QStringList{"删除F7", "查找F10"} + navigation + QStringList{"打印F11", "关闭F12"}},
        // staff
        {"DeptForm", {"增加F5", "编辑F6", "删除F7", "保存F8", "取消F9", "打印F11", "关闭F12"}},
        {"EmployeeForm",
         QStringList{"增加F5", "编辑F6", "删除F7", "查找F10"} + navigation +
             QStringList{"移动", "打印F11", "关闭F12"}},
    };
    // A caption mismatch is recorded and the loop goes on, but a missing window or toolbar ends
    // the test, leaving the later rows unchecked. The trace adds the window's key to each failure.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Key);
        // QPointer turns null if the window is destroyed elsewhere, so the delete at the end of
        // the round cannot free it twice.
        QPointer<TForm> window = CreateRegisteredWindow(QLatin1String(c.Key), nullptr);
        ASSERT_TRUE(window);
        // The result is null both when no component has this name and when the one found is not a
        // toolbar.
        auto* bar = dynamic_cast<TToolBar*>(window->FindComponent(QStringLiteral("ToolBar1")));
        ASSERT_NE(bar, nullptr);
        // Compared as UTF-8 standard strings, which Google Test prints as text when they differ.
        EXPECT_EQ(ShownCaptions(bar).toStdString(), c.Captions.join(QLatin1Char('|')).toStdString());
        // The window has no owner, so it is deleted here before the next one is created.
        delete window.data();
    }
}
