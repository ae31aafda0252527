#include <gtest/gtest.h>

#include "ClientAttachmentFormsUnit.h"
#include "FindValuePickerUnit.h"
#include "SelecShowClientFormUnit.h"
#include "SelectClientFormFixture.h"

namespace {

class CallerClients : public ClientPickersTest {
protected:
    // Opens the caller's list of Number through the registry, runs Action in it.
    void ShowFor(const QString& Number, const std::function<void(TSelecShowClientForm*)>& Action) {
        std::unique_ptr<ICallerClientList> list = CreatePickService<ICallerClientList>(Main.get());
        ASSERT_TRUE(list);
        const TCallerPhoneCondition match = CallerPhoneCondition(Number);
        list->SetFindCondition(match.Condition, match.Params);
        list->SetFindCaption("联系电话 等于 " + Number);
        OnNextModal<TSelecShowClientForm>([&](TSelecShowClientForm* f) {
            Action(f);
            if (f->Modal() && f->ModalResult() == mrNone)
                f->button_close->Click();
        });
        list->Execute();
    }
};

TEST_F(CallerClients, ListsTheClientsOfTheCallersNumberByNameAndNumber) {
    const struct {
        const char* Number;
        const char* Listed;
    } cases[] = {
        {"6612", "R1,R3"},  // last of several numbers, and a phone of its own: both clients
        {"13800", "R1"},    // first of several
        {"1380", ""},       // part of a number
        {"380", ""},        // a number's tail
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Number);
        QStringList listed;
        QString label;
        ShowFor(c.Number, [&](TSelecShowClientForm* f) {
            listed = Listed(f);
            label = f->Label1->Caption();
        });
        EXPECT_EQ(listed.join(","), QString::fromUtf8(c.Listed));
        EXPECT_EQ(label, "联系电话 等于 " + QString::fromUtf8(c.Number));
    }
}

TEST_F(CallerClients, AttachmentsOpenOnlyForViewing) {
    Exec("INSERT INTO KV_CLIENT_MASTER_FILE_TABLE (CLIENT_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) VALUES "
         "('R3', 'A1', 'a.txt')");
    struct TSeen {
        QString Owner;
        bool Add = true, Edit = true, Delete = true;
        int Rows = 0;
    };
    TSeen document, picture;
    const auto seen = [](TSeen& s) {
        return [&s](TSelectAttachmentForm* list) {
            s.Owner = list->OwnerRecordID + "/" + list->OwnerName;
            s.Add = list->button_add->Enabled();
            s.Edit = list->button_edit->Enabled();
            s.Delete = list->button_delete->Enabled();
            s.Rows = list->Query->GetActive() ? list->Query->RecordCount() : -1;
            list->button_close->Click();
        };
    };
    bool enabledAgain = false;
    ShowFor("6612", [&](TSelecShowClientForm* f) {
        ASSERT_TRUE(Locate(f, "R3"));
        OnNextModal<TSelectClientFileForm>(seen(document));
        f->button_File->Click();
        OnNextModal<TSelectClientPictureForm>(seen(picture));
        f->button_Picture->Click();
        enabledAgain = f->button_File->Enabled() && f->button_Picture->Enabled();
    });
    EXPECT_EQ(document.Owner, "R3/百分100%店");
    EXPECT_EQ(document.Rows, 1);
    EXPECT_EQ(picture.Owner, "R3/百分100%店");
    for (const TSeen* s : {&document, &picture}) {
        EXPECT_FALSE(s->Add);
        EXPECT_FALSE(s->Edit);
        EXPECT_FALSE(s->Delete);
    }
    EXPECT_TRUE(enabledAgain);
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(CallerClients, AnEmptyListOpensNothingAndADoubleClickIsRefused) {
    ShowFor("999", [](TSelecShowClientForm* f) {
        f->button_File->Click();
        f->button_Picture->Click();
        f->DBGridDblClick(f->DBGrid);
        EXPECT_EQ(f->ModalResult(), mrNone);
    });
    EXPECT_EQ(Boxes.Texts(), (std::vector<QString>{"没有客户记录,不能有客户电子文档", "没有客户记录,不能客户图片资料",
                                                   "必须选择一个记录"}));
    ShowFor("13911", [](TSelecShowClientForm* f) {
        f->DBGridDblClick(f->DBGrid);
        EXPECT_EQ(f->ModalResult(), mrOk);
    });
}

TEST_F(CallerClients, ColumnWidthsAreSharedWithThePickerButNotItsOrder) {
    TSelectClientForm* picker = Make();
    Picker->LoadCondition("CLIENT_RECORD_ID = 'R1'", {});
    ASSERT_NE(picker->Grid, nullptr);
    const auto order = [](TKVNDBGrid* grid) {
        QStringList names;
        for (int i = 0; i < grid->ColumnCount(); ++i)
            if (grid->Columns(i)->Visible())
                names << grid->Columns(i)->FieldName();
        return names;
    };
    picker->Grid->ColumnOfField("CLIENT_NAME")->SetWidth(211);
    picker->Grid->MoveColumn(picker->Grid->ColumnOfField("CLIENT_NAME")->Index(), 0);
    ASSERT_EQ(order(picker->Grid).first(), "CLIENT_NAME");
    picker->Grid->SaveLayout();

    int width = 0;
    QStringList shown;
    ShowFor("13800", [&](TSelecShowClientForm* f) {
        width = f->Grid->ColumnOfField("CLIENT_NAME")->Width();
        shown = order(f->Grid);
    });
    EXPECT_EQ(width, 211);
    EXPECT_EQ(shown.first(), "STATUS");
    EXPECT_EQ(shown.indexOf("CLIENT_NAME"), shown.indexOf("CLIENT_ID") + 1) << "the layout's order";
}

TEST_F(CallerClients, ShowsTheVerifierBetweenTheLayoutAndTheStamps) {
    QStringList shown;
    ShowFor("13800", [&](TSelecShowClientForm* f) {
        for (int i = 0; i < f->Grid->ColumnCount(); ++i)
            if (f->Grid->Columns(i)->Visible())
                shown << f->Grid->Columns(i)->FieldName();
    });
    EXPECT_EQ(shown.mid(shown.indexOf("CLIENT_TEXT_NOTE")).join(","),
              "CLIENT_TEXT_NOTE,CLIENT_REGION_NAME,VERIFY_NAME,VERIFY_DATE,EDIT_NAME,EDIT_DATE,CREATE_NAME,CREATE_DATE");
}

TEST_F(CallerClients, TheWindowCarriesItsNamesSizeAndColours) {
    auto list = CreatePickService<ICallerClientList>(Main.get());
    auto* f = dynamic_cast<TSelecShowClientForm*>(list.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), "SelecShowClientForm");
    EXPECT_EQ(f->Caption(), "客户资料显示窗口");
    EXPECT_EQ(f->Width(), 790);
    EXPECT_EQ(f->Height(), 450);
    EXPECT_EQ(f->button_File->Caption(), "电子文档");
    EXPECT_EQ(f->button_Picture->Caption(), "图片资料");
    EXPECT_FALSE(f->button_add->Visible());
    EXPECT_FALSE(f->button_Ok->Visible());
    ASSERT_NE(f->Grid, nullptr);
    EXPECT_FALSE(f->Grid->LayoutWithOrder());
    EXPECT_EQ(f->Grid->FooterRowCount(), 0);
    EXPECT_EQ(f->Grid->LayoutFormName, "SelectClientForm");
}

}  // namespace
