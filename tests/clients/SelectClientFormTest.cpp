#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "EditClientFormUnit.h"
#include "FindValuePickerUnit.h"
#include "SelectClientRegionFormUnit.h"
#include "KVFindFormUnit.h"
#include "SelectClientFormFixture.h"
#include "SetStatusFormUnit.h"

namespace {

class ClientPicker : public ClientPickersTest {};

TEST_F(ClientPicker, TheCallersSearchListsItsClientsAndGivesTheConfirmedOne) {
    const struct {
        const char* Text;
        const char* Listed;
    } cases[] = {
        {"K003", "R3"},           // number
        {"清泉", "R1"},           // name
        {"王", "R4,R1"},          // contact, in name order: 北门店 before 清泉水站
        {"6612", "R1,R3"},        // a phone, first or last of the column: 清 before 百
        {"'布", "R2"},            // a quote
        {"0%", "R3"},             // a literal %
        {"1380", ""},             // a number's part is no phone
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        Make();
        const TBoundCondition cond = ClientSearchCondition(QString::fromUtf8(c.Text));
        Picker->SetFindCondition(cond.Condition, cond.Params);
        QStringList listed;
        TPickedClient client;
        const bool ok = Show(
            [&](TSelectClientForm* f) {
                listed = Listed(f);
                f->Query->Last();
                f->button_Ok->Click();
                if (f->ModalResult() != mrOk)
                    f->button_close->Click();
            },
            client);
        EXPECT_EQ(listed.join(","), QString::fromUtf8(c.Listed));
        EXPECT_EQ(ok, !listed.isEmpty());
        if (ok) {
            EXPECT_EQ(client.ClientAdd, client.ClientName + "路");
        }
    }
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"必须选择一个客户"}) << "only the empty list refused";
}

TEST_F(ClientPicker, AnEmptyListRefusesButAClientAddedThereIsChosen) {
    Make();
    const TBoundCondition cond = ClientSearchCondition("孙八");
    Picker->SetFindCondition(cond.Condition, cond.Params);
    QStringList before, after;
    TPickedClient client;
    const bool ok = Show(
        [&](TSelectClientForm* f) {
            before = Listed(f);
            f->button_Ok->Click();
            EXPECT_EQ(f->ModalResult(), mrNone);
            // Innermost first: the region picker opens while the editor shows.
            OnNextModal<TEditClientForm>([](TEditClientForm* e) {
                EXPECT_EQ(e->EditDataSet->State(), dsInsert);
                e->EditDataSet->FieldByName("CLIENT_ID")->SetAsString("K009");
                e->EditDataSet->FieldByName("CLIENT_NAME")->SetAsString("孙八");
                e->EditDataSet->FieldByName("CLIENT_PHONE")->SetAsString("555 777");
                e->button_save->Click();
                e->button_close->Click();
            });
            OnNextModal<TSelectClientRegionForm>([](TSelectClientRegionForm* r) {
                r->KVTreeView->SetSelected(NodeOf(r->KVTreeView, "002"));
                r->Button_ok->Click();
            });
            f->button_add->Click();
            after = Listed(f);
            f->button_Ok->Click();
        },
        client);
    EXPECT_TRUE(before.isEmpty());
    EXPECT_EQ(Boxes.Texts(), std::vector<QString>{"必须选择一个客户"});
    EXPECT_EQ(after.size(), 1);
    ASSERT_TRUE(ok);
    EXPECT_EQ(client.ClientName + "/" + client.ClientPhone + "/" + client.ClientRegionName, "孙八/555 777/西区");
    EXPECT_EQ(Value("SELECT CLIENT_PHONE_NEW || '/' || STATUS || '/' || CREATE_NAME FROM KV_CLIENT_TABLE WHERE "
                    "CLIENT_ID = 'K009'"),
              " 555 777 /未审核/张三");
    const TCallerPhoneCondition match = CallerPhoneCondition("777");
    Picker->LoadCondition(match.Condition, match.Params);
    EXPECT_EQ(Picker->ClientCount(), 1) << "the incoming-call match finds the added client";
}

TEST_F(ClientPicker, ConfirmedClientCarriesItsSixColumnsAndARegionName) {
    Make();
    const TBoundCondition cond = ClientSearchCondition("13911");
    Picker->SetFindCondition(cond.Condition, cond.Params);
    TPickedClient client;
    ASSERT_TRUE(Show([](TSelectClientForm* f) { f->DBGridDblClick(f->DBGrid); }, client));
    EXPECT_EQ(client.ClientName + "|" + client.ClientRelationName + "|" + client.ClientPhone + "|" + client.ClientAdd +
                  "|" + client.ClientRegionID + "|" + client.ClientRegionName,
              "奥'布赖恩|李|13911|奥'布赖恩路|002|西区");
}

TEST_F(ClientPicker, TheFirstShowAsksTheFindDialogWhenNoConditionCame) {
    const struct {
        bool All;
        const char* Listed;
    } cases[] = {{false, ""}, {true, "R4,R2,R1,R3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.All);
        Make();
        QStringList listed;
        QString sort;
        // The find dialog opens inside the picker's show: its hook stands in front.
        OnNextModal<TSelectClientForm>([&](TSelectClientForm* f) {
            listed = Listed(f);
            sort = f->SortClause;
            f->button_close->Click();
        });
        OnNextModal<TKVFindForm>([&](TKVFindForm* find) {
            if (c.All)
                find->AllDataButton->Click();
            else
                find->CloseButton->Click();
        });
        TPickedClient client;
        EXPECT_FALSE(Picker->Execute(client));
        EXPECT_EQ(listed.join(","), QString::fromUtf8(c.Listed));
        EXPECT_EQ(sort, c.All ? " ORDER BY CLIENT_NAME,CLIENT_ID" : " ORDER BY CLIENT_ID");
    }
}

TEST_F(ClientPicker, AKeptPickerShowsWhatItsCallerLastLoaded) {
    TSelectClientForm* form = Make();
    const TBoundCondition first = ClientSearchCondition("清泉");
    Picker->SetFindCondition(first.Condition, first.Params);
    TPickedClient client;
    ASSERT_TRUE(Show([](TSelectClientForm* f) { f->button_Ok->Click(); }, client));
    EXPECT_EQ(client.ClientName, "清泉水站");

    const TBoundCondition other = ClientSearchCondition("北门");
    Picker->SetFindCondition(other.Condition, other.Params);
    QStringList listed;
    Show(
        [&](TSelectClientForm* f) {
            listed = Listed(f);
            f->button_close->Click();
        },
        client);
    EXPECT_EQ(listed, QStringList{"R1"}) << "the show steps ran once";

    Picker->LoadCondition(other.Condition, other.Params);
    EXPECT_EQ(Listed(form), QStringList{"R4"});
}

TEST_F(ClientPicker, TheNumberMatchCountsAndReadsWithoutShowing) {
    Make();
    const struct {
        const char* Number;
        int Count;
        const char* Name;
    } cases[] = {{"1380", 0, ""}, {"13911", 1, "奥'布赖恩"}, {"6612", 2, "清泉水站"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Number);
        const TCallerPhoneCondition match = CallerPhoneCondition(c.Number);
        Picker->LoadCondition(match.Condition, match.Params);
        EXPECT_EQ(Picker->ClientCount(), c.Count);
        TPickedClient client;
        EXPECT_EQ(Picker->CurrentClient(client), c.Count > 0);
        EXPECT_EQ(client.ClientName, QString::fromUtf8(c.Name));
    }
    TPickedClient client;
    Picker->CurrentClient(client);
    EXPECT_EQ(client.ClientRegionName, "东区");
    QStringList listed;
    Show(
        [&](TSelectClientForm* f) {
            listed = Listed(f);
            f->button_close->Click();
        },
        client);
    EXPECT_EQ(listed, (QStringList{"R1", "R3"})) << "several: the loaded list is shown as it is";
    EXPECT_TRUE(Boxes.Texts().empty());
}

TEST_F(ClientPicker, VerifyChangesOnlyOnADifferentStatusAndKeepsTheRowStatement) {
    TSelectClientForm* form = Make();
    Picker->LoadCondition("CLIENT_RECORD_ID = 'R1'", {});
    form->Show();
    const auto verify = [&](const char* Status) {
        QString offered;
        OnNextModal<TSetStatusForm>([&](TSetStatusForm* f) {
            offered = f->KVComboBox1->Text();
            f->KVComboBox1->SetItemIndex(f->KVComboBox1->Items().IndexOf(QString::fromUtf8(Status)));
            f->Button_ok->Click();
        });
        form->button_check->Click();
        EXPECT_EQ(form->Query->UpdateObject(), form->UpdateSQL1);
        return offered;
    };
    EXPECT_EQ(verify("未审核"), "已审核") << "the other status preselected";
    EXPECT_EQ(Value("SELECT STATUS || '/' || COALESCE(VERIFY_NAME, '') FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'R1'"),
              "未审核/");
    verify("已审核");
    EXPECT_EQ(Value("SELECT STATUS || '/' || VERIFY_NAME || '/' || VERIFY_DATE FROM KV_CLIENT_TABLE WHERE "
                    "CLIENT_RECORD_ID = 'R1'"),
              "已审核/张三/" + CurrentDateText);
    EXPECT_EQ(Value("SELECT CLIENT_NAME || CLIENT_PHONE_NEW FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'R1'"),
              "清泉水站 13800 6612 ") << "the status statement writes nothing else";
    form->Hide();
}

TEST_F(ClientPicker, DeleteTakesTheAttachmentsAndRefusesVerifiedClients) {
    Exec("INSERT INTO KV_CLIENT_MASTER_FILE_TABLE (CLIENT_RECORD_ID, FILE_RECORD_ID, FILE_TITLE_NAME) VALUES "
         "('R1', 'A1', 'a.txt')");
    Exec("INSERT INTO KV_CLIENT_MASTER_PICTURE_TABLE (CLIENT_RECORD_ID, PICTURE_RECORD_ID, PICTURE_TITLE_NAME) "
         "VALUES ('R1', 'B1', 'p.jpg')");
    for (const char* f : {"A1", "B1"}) {
        QFile copy(Home.filePath(QStringLiteral("DataFile/") + f));
        ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
        copy.write("x");
    }
    const auto state = [&] {
        return Value("SELECT (SELECT group_concat(CLIENT_RECORD_ID) FROM KV_CLIENT_TABLE) || '/' || (SELECT COUNT(*) "
                     "FROM KV_CLIENT_MASTER_FILE_TABLE) || '/' || (SELECT COUNT(*) FROM "
                     "KV_CLIENT_MASTER_PICTURE_TABLE)") +
               "/" + QString::number(QDir(Home.filePath("DataFile")).entryList(QDir::Files).size());
    };
    TSelectClientForm* form = Make();
    Picker->LoadCondition("CLIENT_REGION_ID IN ('001', '002')", {});
    form->Show();
    for (const char* table : {"KV_CLIENT_TABLE", "KV_CLIENT_MASTER_FILE_TABLE", "KV_CLIENT_MASTER_PICTURE_TABLE"}) {
        SCOPED_TRACE(table);
        Exec(QStringLiteral("CREATE TRIGGER FAULT BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'fault'); END")
                 .arg(table));
        ASSERT_TRUE(Locate(form, "R1"));
        Boxes.Answers.push_back(true);
        Press(form->button_delete);
        Exec("DROP TRIGGER FAULT");
        EXPECT_EQ(state(), "R1,R2,R3,R4/1/1/2");
        Errors.messages.clear();
        Picker->LoadCondition("CLIENT_REGION_ID IN ('001', '002')", {});
    }
    ASSERT_TRUE(Locate(form, "R1"));
    Boxes.Answers.push_back(true);
    Press(form->button_delete);
    EXPECT_EQ(state(), "R2,R3,R4/0/0/0");
    EXPECT_EQ(Listed(form), (QStringList{"R4", "R2", "R3"})) << "by name and number";

    ASSERT_TRUE(Locate(form, "R2"));
    Boxes.Clear();
    Boxes.Answers.push_back(true);
    Press(form->button_delete);
    EXPECT_EQ(Count("SELECT COUNT(*) FROM KV_CLIENT_TABLE WHERE CLIENT_RECORD_ID = 'R2'"), 1);
    EXPECT_EQ(Boxes.Shown.size(), 1u) << "the status lock refuses before asking";
    form->Hide();
}

TEST_F(ClientPicker, UnverifiedRowsTakeTheirColour) {
    TSelectClientForm* form = Make();
    Picker->LoadCondition("CLIENT_RECORD_ID IN ('R1', 'R2')", {});
    QImage image(4, 4, QImage::Format_RGB32);
    QPainter painter(&image);
    TCanvas canvas(painter, QFont());
    const struct {
        const char* Id;
        TColor Brush;
        TColor BrushAfter;
        TColor FontAfter;
    } cases[] = {{"R1", clWindow, SelectClientUnverifiedColor, clWindowText},
                 {"R1", clHighlight, clHighlight, SelectClientUnverifiedColor},
                 {"R2", clWindow, clWindow, clBlack}};
    for (const auto& c : cases) {
        ASSERT_TRUE(Locate(form, c.Id));
        canvas.Brush->Color = c.Brush;
        canvas.Font->Color = clBlack;
        form->DBGridApplyCellAttr(form->DBGrid, form->Query->FieldByName("CLIENT_NAME"), &canvas, 0);
        EXPECT_EQ(canvas.Brush->Color, c.BrushAfter) << c.Id;
        EXPECT_EQ(canvas.Font->Color, c.FontAfter) << c.Id;
    }
}

TEST_F(ClientPicker, TheWindowCarriesItsNamesSizeAndGridKeys) {
    TSelectClientForm* form = Make();
    EXPECT_EQ(form->objectName(), "SelectClientForm");
    EXPECT_EQ(form->Caption(), "客户选择编辑窗口");
    EXPECT_EQ(form->Width(), 900);
    EXPECT_EQ(form->Height(), 520);
    ASSERT_NE(form->Grid, nullptr);
    EXPECT_EQ(form->Grid->LayoutFormName, "SelectClientForm");
    EXPECT_EQ(form->Grid->LayoutTableName, "SYS_SELECT_CLIENT_TABLE");
    EXPECT_TRUE(form->Grid->LayoutWithOrder());
    EXPECT_FALSE(form->Button_Print->Visible());
    EXPECT_EQ(form->button_check->Caption(), "审核");
    EXPECT_EQ(Count("SELECT COUNT(*) FROM SYS_CLIENT_FIELD_TABLE"), static_cast<int>(ClientFieldLayout().DefaultRows.size()))
        << "an empty layout is seeded";
    QStringList shown;
    for (const TFieldsData& d : *form->Arrays.Columns)
        if (d.Visible)
            shown << d.FieldName;
    EXPECT_EQ(shown.first(), "STATUS");
    EXPECT_FALSE(shown.contains("VERIFY_NAME"));
    EXPECT_EQ(shown.mid(shown.size() - 4).join(","), "CREATE_NAME,CREATE_DATE,EDIT_NAME,EDIT_DATE");
}

}  // namespace
