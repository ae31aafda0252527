#pragma once
// Drives an attachment list window as a user does: 新增[F5] opens the editor, the title's button
// chooses a file, 保存[F8] stores the row and 关闭[F12] closes the editor; 删除[F7] deletes the
// current row after its confirmation. Any owner type's list window takes the same road.

#include <gtest/gtest.h>

#include "AttachmentListFormUnit.h"
#include "DialogAnswers.h"
#include "ModalDriver.h"
#include "RecordingPresenter.h"

// The list's buttons as a user finds them: "+" enabled, "-" disabled.
inline QString AttachmentListButtons(TSelectAttachmentForm* List) {
    QStringList states;
    for (TBitBtn* b : {List->button_add, List->button_edit, List->button_delete, List->button_save,
                        List->button_cancel, List->button_find, List->button_close})
        states << (b->Enabled() ? QStringLiteral("+") : QStringLiteral("-")) + b->Caption();
    return states.join(QLatin1Char(' '));
}

// The buttons of a browsing list whose user has the Add right.
inline QString BrowsingAttachmentListButtons(TSelectAttachmentForm* List) {
    return QStringLiteral("+新增[F5] +编辑[F6] +删除[F7] -保存[F8] -取消[F9] +%1 +关闭[F12]")
        .arg(List->Side().Texts().ViewButton);
}

// Adds one row through the editor, choosing Path; returns the running number the row got.
inline QString AddAttachmentAsUser(TSelectAttachmentForm* List, TDialogAnswers& Dialogs, const QString& Path) {
    if (!List->button_add->Enabled()) {
        ADD_FAILURE() << "新增 is disabled: " << AttachmentListButtons(List).toStdString();
        return {};
    }
    QString order;
    OnNextModal<TEditAttachmentForm>([&](TEditAttachmentForm* editor) {
        Dialogs.Next<TOpenDialog>([Path](TOpenDialog& d) {
            d.SetFileName(Path);
            return true;
        });
        editor->KVDBComboEdit1->ButtonClick();
        order = editor->EditDataSet->FieldByName(editor->Side().OrderColumn)->AsString();
        editor->button_save->Click();
        editor->button_close->Click();
    });
    List->button_add->Click();
    return order;
}

// Rows 1 to 3 added, 3 deleted, one more added: the numbers given, the list's buttons checked
// after each step.
inline QStringList RunningNumbersAsUser(TSelectAttachmentForm* List, TDialogAnswers& Dialogs,
                                        RecordingPresenter& Boxes, const QString& Path) {
    QStringList given;
    for (int i = 0; i < 3; ++i) {
        given << AddAttachmentAsUser(List, Dialogs, Path);
        EXPECT_EQ(AttachmentListButtons(List), BrowsingAttachmentListButtons(List)) << "after add " << i + 1;
    }
    List->Query->Locate(List->Side().OrderColumn, Variant(3));
    Boxes.Answers.push_back(true);
    if (List->button_delete->Enabled())
        List->button_delete->Click();
    EXPECT_EQ(List->Query->RecordCount(), 2);
    EXPECT_EQ(AttachmentListButtons(List), BrowsingAttachmentListButtons(List)) << "after the delete";
    given << AddAttachmentAsUser(List, Dialogs, Path);
    EXPECT_EQ(AttachmentListButtons(List), BrowsingAttachmentListButtons(List)) << "after the last add";
    return given;
}
