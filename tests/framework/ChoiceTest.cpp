/*
 * Drives the radio-button choice dialogs, both as real modal windows and through a queue of
 * prepared answers. A handler given to OnNextModal has to be registered before the call that opens
 * the window, because that call returns only after the window has closed; what the handler copies
 * into captured locals is checked afterwards. The numbered choices answer from 1 upwards and 0 for
 * no choice, while ChooseSortOrder answers with an ORDER BY clause or an empty string. The last
 * test opens no window and inspects the requests TQueuedChoices recorded.
 */
#include <gtest/gtest.h>

#include <QTest>

#include "ModalDriver.h"
#include "QueuedChoices.h"
#include "RecordingPresenter.h"
#include "ChoiceFunUnit.h"
#include "SelectItemFormUnit.h"
#include "SelectItemQueryFormUnit.h"

TEST(ChooseOneOfTwo, ReturnsTheChosenNumberOrZero) {
    int height = 0;
    bool onTop = false;
    OnNextModal<TSelectItemQueryForm>([&](TSelectItemQueryForm* f) {
        EXPECT_EQ(f->Caption(), "导出选择");
        EXPECT_EQ(f->RadioGroup->ItemIndex(), 0);
        height = f->RadioGroup->Height();
        onTop = f->windowFlags() & Qt::WindowStaysOnTopHint;
        // Buttons counts from 0 and the answer from 1, so Buttons(1) gives 2.
        f->RadioGroup->Buttons(1)->click();
        f->Button_ok->Click();
    });
    EXPECT_EQ(ChooseOneOfTwo("导出到Excel", "直接查看", "导出选择"), 2);
    // 89 for two items against 129 for four in the next test: 20 more for each added row.
    EXPECT_EQ(height, 89);
    EXPECT_TRUE(onTop);

    // Both ways of leaving give 0, although the first item is already selected.
    OnNextModal<TSelectItemQueryForm>([](TSelectItemQueryForm* f) { f->Button_Close->Click(); });
    EXPECT_EQ(ChooseOneOfTwo("a", "b", "c"), 0);
    OnNextModal<TSelectItemQueryForm>([](TSelectItemQueryForm* f) { QTest::keyClick(f, Qt::Key_Escape); });
    EXPECT_EQ(ChooseOneOfTwo("a", "b", "c"), 0);
}

TEST(ChooseOneOfFour, FirstItemIsPreselected) {
    int height = 0;
    OnNextModal<TSelectItemQueryForm>([&](TSelectItemQueryForm* f) {
        height = f->RadioGroup->Height();
        QTest::keyClick(f, Qt::Key_Return);
    });
    EXPECT_EQ(ChooseOneOfFour("批量审核", "批量移动", "批量删除", "批量导入", "操作选择"), 1);
    EXPECT_EQ(height, 129);
}

TEST(ChooseOneOfTwoDefault, PreselectsTheDefaultAndEscPressesOk) {
    // Escape confirms in this window, so the default 2 comes back; the query form above answers 0
    // to the same key.
    OnNextModal<TSelectItemForm>([](TSelectItemForm* f) { QTest::keyClick(f, Qt::Key_Escape); });
    EXPECT_EQ(ChooseOneOfTwoDefault(2, "增加采购入库单", "增加采购退货单", "新增"), 2);
    OnNextModal<TSelectItemForm>([](TSelectItemForm* f) { f->Close(); });
    EXPECT_EQ(ChooseOneOfTwoDefault(1, "a", "b", "c"), 0);
}

TEST(RadioDialogs, RefuseOkWithoutAChoiceAndKeepACallersHeight) {
    RecordingPresenter presenter;
    auto* form = CreateForm<TSelectItemQueryForm>(nullptr);
    int height = 0;
    OnNextModal<TSelectItemQueryForm>([&](TSelectItemQueryForm* f) {
        height = f->RadioGroup->Height();
        // With no item selected, OK must leave the window open and show a message. The handler
        // then has to cancel, or ShowModal would not return.
        f->RadioGroup->SetItemIndex(-1);
        f->Button_ok->Click();
        EXPECT_TRUE(f->isVisible());
        f->Button_Close->Click();
    });
    for (const char* item : {"1", "2", "3", "4", "5"})
        form->RadioGroup->Items().Add(item);
    // A height set before ShowModal wins over the one that otherwise follows the number of items.
    form->RadioGroup->SetHeight(150);
    EXPECT_EQ(form->ShowModal(), mrCancel);
    EXPECT_EQ(height, 150);
    EXPECT_EQ(form->ChosenItem, 0);
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"必须选择一个选项"});
    form->Free();
}

namespace {
// Every button of the group lies inside it, below the one before, and the OK button below the group.
void ExpectRowsApart(TSelectItemForm* f) {
    TRadioGroup* group = f->RadioGroup;
    for (int i = 0; i < group->Items().Count(); ++i) {
        const QRect r = group->Buttons(i)->geometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), group->size()).contains(r)) << i;
        // A row lower than its size hint would cut its caption.
        EXPECT_GE(r.height(), group->Buttons(i)->sizeHint().height()) << i;
        if (i > 0) {
            // QRect::bottom() is top + height - 1, so rows that touch without a gap pass.
            EXPECT_GE(r.top(), group->Buttons(i - 1)->geometry().bottom()) << i;
        }
    }
    EXPECT_GE(f->Button_ok->Top(), group->Top() + group->Height());
    EXPECT_LE(f->Button_ok->Top() + f->Button_ok->Height(), f->ClientHeight());
}
}  // namespace

TEST(ChooseSortOrder, OffersTwelveCaptionsAndBuildsTheOrder) {
    QStringList captions, fields;
    // Fifteen fields are three more than the dialog offers, which makes the cut at twelve visible.
    for (int i = 1; i <= 15; ++i) {
        captions << QString("字段%1").arg(i);
        fields << QString("FIELD_%1").arg(i);
    }
    int offered = 0, height = 0, groupHeight = 0;
    QString third;
    OnNextModal<TSelectItemForm>([&](TSelectItemForm* f) {
        offered = f->RadioGroup->Items().Count();
        height = f->ClientHeight();
        groupHeight = f->RadioGroup->Height();
        third = f->RadioGroup->Items()[2];
        ExpectRowsApart(f);
        f->RadioGroup->SetItemIndex(2);
        f->Button_ok->Click();
    });
    // Index 2 is the third field, and the alias A is put before it with a dot.
    EXPECT_EQ(ChooseSortOrder(captions, fields, "A", "排序选择"), " ORDER BY A.FIELD_3");
    EXPECT_EQ(offered, 12);
    // The tall window, grown further where twelve rows need more than its 166 pixels.
    EXPECT_GE(height, 252);
    EXPECT_GE(groupHeight, 166);
    EXPECT_EQ(third, "按字段3排序");

    OnNextModal<TSelectItemForm>([&](TSelectItemForm* f) {
        height = f->ClientHeight();
        groupHeight = f->RadioGroup->Height();
        ExpectRowsApart(f);
        f->Button_ok->Click();
    });
    // An empty alias leaves out the dot too; OK on the untouched group takes the first field.
    EXPECT_EQ(ChooseSortOrder(captions.mid(0, 8), fields.mid(0, 8), "", "排序选择"), " ORDER BY FIELD_1");
    EXPECT_LT(height, 252);
    EXPECT_GE(groupHeight, 113);

    OnNextModal<TSelectItemForm>([](TSelectItemForm* f) { f->Close(); });
    EXPECT_EQ(ChooseSortOrder(captions, fields, "A", "排序选择"), "");
}

TEST(ChoicePresenter, AnswersTheChoicesWithoutAWindow) {
    TQueuedChoices choices;
    // Three answers for four calls: the fourth call gets 0, not its default of 2.
    choices.Answers = {2, 4, 3};
    EXPECT_EQ(ChooseOneOfTwo("打印编号", "不打印编号", "打印选择"), 2);
    EXPECT_EQ(ChooseOneOfFour("批量审核", "批量移动", "批量删除", "批量导入", "操作选择"), 4);
    EXPECT_EQ(ChooseSortOrder(QStringList{"编号", "名称", "电话"}, QStringList{"ID", "NAME", "PHONE"}, "", "排序"),
              " ORDER BY PHONE");
    EXPECT_EQ(ChooseOneOfTwoDefault(2, "入库", "退货", "新增"), 0);
    ASSERT_EQ(choices.Asked.size(), 4u);
    EXPECT_EQ(choices.Asked[0].Dialog, TChoiceRequest::SelectItemQuery);
    EXPECT_EQ(choices.Asked[0].Caption, "打印选择");
    EXPECT_EQ(choices.Asked[2].Items, (QStringList{"按编号排序", "按名称排序", "按电话排序"}));
    EXPECT_EQ(choices.Asked[2].Dialog, TChoiceRequest::SelectItem);
    EXPECT_FALSE(choices.Asked[2].Tall);
    EXPECT_EQ(choices.Asked[3].Default, 2);
}
