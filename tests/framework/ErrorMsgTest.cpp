/*
 * Saves the lines of the error list form through a prepared save dialog and compares the file's
 * whole content, including the CRLF after each line.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "DialogAnswers.h"
#include "ErrorMsgFormUnit.h"

TEST(TErrorMsgForm, SavesTheLinesUnderTheChosenName) {
    QTemporaryDir tmp;
    auto* form = CreateForm<TErrorMsgForm>(nullptr);
    EXPECT_TRUE(form->Memo1->ReadOnly());
    form->Memo1->Lines().Add("第1行: 客户编号重复");
    form->Memo1->Lines().Add("第2行: 电话为空");
    form->DefaultFileName = tmp.path() + "/导入错误.txt";

    QString proposed;
    TDialogAnswers answers;
    // Queued before the click, because the dialog is asked for during it; returning true stands
    // for confirming.
    answers.Next<TSaveDialog>([&](TSaveDialog& d) {
        proposed = d.FileName();
        d.SetFiles({tmp.path() + "/导入错误"});
        return true;
    });
    form->Show();
    form->Button_Save->Click();
    EXPECT_EQ(proposed, tmp.path() + "/导入错误.txt");

    // The name typed without an extension gets the filter's.
    QFile saved(tmp.path() + "/导入错误.txt");
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(saved.readAll()), "第1行: 客户编号重复\r\n第2行: 电话为空\r\n");
    // A missing folder is reported by the return value.
    EXPECT_FALSE(form->SaveLines(tmp.path() + "/no/such/folder/x.txt"));

    form->Button_Close->Click();
    EXPECT_FALSE(form->isVisible());
    form->Free();
}
