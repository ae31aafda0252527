/*
 * Checks the data-aware controls against an in-memory dataset of two rows. Values flow from the
 * current record through the data source into the bound controls. Typed text goes back when the
 * control loses the focus or the dataset posts, while list choices reach the field at once. The
 * tests step through browsing, editing, inserting, posting and cancelling, because the dataset's
 * state decides whether a control accepts input. Further tests cover conversion errors and lists
 * filled from the very dataset being edited.
 */
#include <gtest/gtest.h>

#include "DBCtrlsUnit.h"
#include "MemDataSetUnit.h"
#include "VclTestSupport.h"

namespace {
// A form over a dataset of two bills, with a data source that does not start editing by itself.
struct DBCtrlsTest : ::testing::Test {
    // The form is initialised first because the members below take it as their owner; freeing it
    // in TearDown frees them too.
    TForm* Form = new TForm(nullptr);
    TMemDataSet* Data = new TMemDataSet(Form);
    TDataSource* Source = new TDataSource(Form);
    TEdit* Other = new TEdit(Form);

    void SetUp() override {
        // The fields have to be defined before CreateDataSet, and rows can be added only after it.
        Data->AddField("NAME", ftString, 20);
        Data->AddField("QTY", ftInteger);
        Data->AddField("DAY", ftDate);
        Data->AddField("PAID", ftBoolean);
        Data->AddField("NOTE", ftMemo);
        Data->AddField("KIND", ftString, 10);
        Data->CreateDataSet();
        AddRow("张三", 3, "2024-05-01", false, "桶装");
        AddRow("李四", 5, "2024-05-02", true, "瓶装");
        // Adding rows leaves the cursor on the last one; the tests start from 张三.
        Data->First();
        // Without automatic editing a test must call Edit itself, so refusal while browsing can be
        // observed.
        Source->SetAutoEdit(false);
        Source->SetDataSet(Data);
        // Other sits below the bound controls; moving the focus to it makes an edit write its
        // text.
        Other->SetTop(200);
    }
    void TearDown() override { Form->Free(); }
    // Adds and posts one complete row, except that NOTE stays unset.
    void AddRow(const QString& name, int qty, const QString& day, bool paid, const QString& kind) {
        Data->Append();
        Data->FieldByName("NAME")->SetAsString(name);
        Data->FieldByName("QTY")->SetAsInteger(qty);
        Data->FieldByName("DAY")->SetAsString(day);
        Data->FieldByName("PAID")->SetAsBoolean(paid);
        Data->FieldByName("KIND")->SetAsString(kind);
        Data->Post();
    }
    // Creates a control owned by the form and ties it to one field. The data source is already
    // connected to an open dataset, so the control shows the current value on return.
    template <class T>
    T* Bound(const QString& field, int top) {
        auto* c = new T(Form);
        c->SetTop(top);
        c->SetDataSource(Source);
        c->SetDataField(field);
        return c;
    }
    // Reads the field of the current record, including a value written during an edit but not yet
    // posted.
    QString Value(const QString& field) { return Data->FieldByName(field)->AsString(); }
};
}  // namespace

TEST_F(DBCtrlsTest, EditIsReadOnlyWhileBrowsingAndWritesOnExit) {
    auto* name = Bound<TDBEdit>("NAME", 0);
    EXPECT_EQ(name->Text(), QStringLiteral("张三"));
    // The limit comes from the size of the field, not from a call on the control.
    EXPECT_EQ(name->MaxLength(), 20);
    ASSERT_TRUE(ShowActive(Form));
    name->SetFocus();
    Type("X");
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(name->Text(), QStringLiteral("张三"));
    EXPECT_EQ(Data->State(), dsBrowse);

    Data->Edit();
    EXPECT_FALSE(name->isReadOnly());
    name->selectAll();
    Type("王五");
    // The typed text is still in the control alone; the field takes it when the focus moves below.
    EXPECT_EQ(Value("NAME"), QStringLiteral("张三"));
    Other->SetFocus();
    EXPECT_EQ(Value("NAME"), QStringLiteral("王五"));
    Data->Post();
    EXPECT_TRUE(name->isReadOnly());
    Data->Next();
    EXPECT_EQ(name->Text(), QStringLiteral("李四"));
}

TEST_F(DBCtrlsTest, EscRestoresTheFieldAndPostTakesThePendingText) {
    auto* name = Bound<TDBEdit>("NAME", 0);
    ASSERT_TRUE(ShowActive(Form));
    Data->Edit();
    name->SetFocus();
    name->selectAll();
    Type("赵六");
    Press(Qt::Key_Escape);
    EXPECT_EQ(name->Text(), QStringLiteral("张三"));
    // Esc restores the text and selects both characters, so the next typing replaces them. The
    // dataset stays in edit state, or the later typing would be refused.
    EXPECT_EQ(name->SelLength(), 2);
    Type("钱七");
    Data->Post();  // the edit still has the focus: the post fetches its text
    EXPECT_EQ(Value("NAME"), QStringLiteral("钱七"));
}

TEST_F(DBCtrlsTest, ABadNumberOrDateIsTheFieldsConversionErrorAndKeepsTheFocus) {
    auto* qty = Bound<TDBEdit>("QTY", 0);
    auto* day = Bound<TDBEdit>("DAY", 30);
    ASSERT_TRUE(ShowActive(Form));
    Data->Edit();
    qty->SetFocus();
    qty->selectAll();
    Type("1x2");  // letters are refused in a number field
    EXPECT_EQ(qty->Text(), QStringLiteral("12"));
    qty->selectAll();
    // Digits and a minus sign pass the character filter, so this bad number is found only by the
    // conversion on exit.
    Type("1-2");
    TExceptionRecorder rec;
    Other->SetFocus();
    ASSERT_EQ(rec.classes, QStringList({"EConvertError"}));
    // The failed exit brings the focus back with the bad text selected, and the field keeps its
    // old 3.
    EXPECT_EQ(Focused(), qty);
    EXPECT_EQ(qty->SelText(), QStringLiteral("1-2"));
    EXPECT_EQ(Value("QTY"), QStringLiteral("3"));

    qty->selectAll();
    Type("7");
    // With a valid number the exit succeeds: QTY takes 7 and the focus moves on.
    day->SetFocus();
    EXPECT_EQ(Value("QTY"), QStringLiteral("7"));
    day->selectAll();
    // Month 13 fails in the same way for a date, which makes the second recorded error.
    Type("2024-13-40");
    Other->SetFocus();
    EXPECT_EQ(rec.classes.size(), 2);
    EXPECT_EQ(Focused(), day);
    EXPECT_EQ(Value("DAY"), QStringLiteral("2024-05-01"));
}

TEST_F(DBCtrlsTest, AutoEditStartsEditingFromTheFirstTypedCharacter) {
    Source->SetAutoEdit(true);
    auto* name = Bound<TDBEdit>("NAME", 0);
    ASSERT_TRUE(ShowActive(Form));
    name->SetFocus();
    // The cursor goes behind the two characters. Starting the edit must neither lose the typed
    // letter nor reset the text or the cursor.
    name->setCursorPosition(2);
    Type("A");
    EXPECT_EQ(Data->State(), dsEdit);
    EXPECT_EQ(name->Text(), QStringLiteral("张三A"));
}

TEST_F(DBCtrlsTest, MemoCheckBoxAndComboFollowTheEditState) {
    auto* note = Bound<TDBMemo>("NOTE", 0);
    auto* paid = Bound<TDBCheckBox>("PAID", 70);
    auto* kind = Bound<TDBComboBox>("KIND", 100);
    auto* text = Bound<TDBText>("NAME", 130);
    kind->Items().SetCommaText("桶装,瓶装");
    kind->SetStyle(TComboBoxStyle::csDropDownList);
    // Moving to the second row, which is paid and of the kind 瓶装, must reach all bound controls at
    // once.
    Data->Next();
    EXPECT_TRUE(paid->Checked());
    EXPECT_EQ(kind->ItemIndex(), 1);
    EXPECT_EQ(text->Caption(), QStringLiteral("李四"));
    ASSERT_TRUE(ShowActive(Form));

    paid->click();  // browsing: refused
    EXPECT_TRUE(paid->Checked());
    kind->SetFocus();
    Press(Qt::Key_Up);
    // The key was refused while browsing, so the list still shows the field's kind.
    EXPECT_EQ(kind->ItemIndex(), 1);

    Data->Edit();
    paid->click();
    // The combo has kept the focus since the refused key; now the same key is accepted.
    Press(Qt::Key_Up);
    note->SetFocus();
    Type("送到门口");
    // The memo still has the focus, so the post must collect its text first.
    Data->Post();
    EXPECT_EQ(Value("PAID"), QStringLiteral("False"));
    EXPECT_EQ(Value("KIND"), QStringLiteral("桶装"));
    EXPECT_EQ(Value("NOTE"), QStringLiteral("送到门口"));
    EXPECT_TRUE(note->isReadOnly());
}

TEST_F(DBCtrlsTest, LookupListsShowTheListFieldAndChooseTheKey) {
    auto* kinds = new TMemDataSet(Form);
    kinds->AddField("KIND_ID", ftString, 10);
    kinds->AddField("KIND_NAME", ftString, 20);
    kinds->CreateDataSet();
    for (const auto& [id, label] : {std::pair{"桶装", "桶装水"}, std::pair{"瓶装", "瓶装水"}}) {
        kinds->Append();
        kinds->FieldByName("KIND_ID")->SetAsString(id);
        kinds->FieldByName("KIND_NAME")->SetAsString(label);
        kinds->Post();
    }
    auto* kindSource = new TDataSource(Form);
    kindSource->SetDataSet(kinds);

    // KIND holds the key. The control looks it up in KIND_ID and shows KIND_NAME: 桶装 appears as
    // 桶装水.
    auto* bound = Bound<TDBLookupComboBox>("KIND", 0);
    bound->SetListSource(kindSource);
    bound->SetKeyField("KIND_ID");
    bound->SetListField("KIND_NAME");
    EXPECT_EQ(bound->Text(), QStringLiteral("桶装水"));
    Data->Next();
    EXPECT_EQ(bound->Text(), QStringLiteral("瓶装水"));

    auto* picker = new TDBLookupListBox(Form);  // not bound to a field: always usable
    picker->SetListSource(kindSource);
    picker->SetKeyField("KIND_ID");
    picker->SetListField("KIND_NAME");
    EXPECT_EQ(picker->count(), 2);
    picker->setCurrentRow(1);
    // The list shows the label but answers the key.
    EXPECT_EQ(picker->KeyValue().AsString(), QStringLiteral("瓶装"));

    auto* boundList = Bound<TDBLookupListBox>("KIND", 200);
    boundList->SetListSource(kindSource);
    boundList->SetKeyField("KIND_ID");
    boundList->SetListField("KIND_NAME");
    boundList->setCurrentRow(0);  // browsing: refused, the list shows the field again
    EXPECT_EQ(boundList->currentRow(), 1);
    Data->Edit();
    boundList->setCurrentRow(0);
    // A choice in the list writes the key without waiting for the focus to leave, and the combo on
    // the same field follows.
    EXPECT_EQ(Value("KIND"), QStringLiteral("桶装"));
    EXPECT_EQ(bound->Text(), QStringLiteral("桶装水"));
}

// The users' list shows the dataset its edits change: filling it moves no cursor, ends no edit
// and keeps what is typed; posted, cancelled and added rows show at once.
TEST_F(DBCtrlsTest, LookupListsOverTheEditedDataSetLeaveTheEditAlone) {
    auto* name = Bound<TDBEdit>("NAME", 0);
    auto* users = new TDBLookupListBox(Form);
    auto* combo = new TDBLookupComboBox(Form);
    users->SetTop(40);
    combo->SetTop(120);
    // The fields are named before the list source is set, so the lists fill later, in the middle
    // of an edit.
    for (TDBLookupControl* c : std::initializer_list<TDBLookupControl*>{users, combo}) {
        c->SetKeyField("NAME");
        c->SetListField("NAME");
    }
    auto texts = [](TDBLookupControl* c) {
        QStringList t;
        for (int i = 0; i < c->ListCount(); ++i)
            t << c->ListText(i);
        return t;
    };
    ASSERT_TRUE(ShowActive(Form));
    Data->Next();
    int scrolls = 0;
    // Set after Next, so the count covers only what the lists cause.
    Data->BeforeScroll = [&](TDataSet*) { ++scrolls; };
    Data->Edit();
    name->SetFocus();
    name->selectAll();
    Type("王五");

    users->SetListSource(Source);
    combo->SetListSource(Source);
    EXPECT_EQ(Data->State(), dsEdit);
    EXPECT_EQ(Data->RecNo(), 2);
    EXPECT_EQ(scrolls, 0);
    EXPECT_EQ(name->Text(), QStringLiteral("王五"));
    // 王五 is typed but not yet written to the field, so the lists still show 李四.
    EXPECT_EQ(texts(users), (QStringList{"张三", "李四"}));
    // A list without a field of its own just changes its KeyValue: the edited dataset keeps its
    // record and state.
    users->setCurrentRow(0);
    EXPECT_EQ(users->KeyValue().AsString(), QStringLiteral("张三"));
    EXPECT_EQ(Data->State(), dsEdit);

    Other->SetFocus();  // the edit writes its text: both lists follow the edited row
    EXPECT_EQ(texts(users), (QStringList{"张三", "王五"}));
    EXPECT_EQ(combo->itemText(1), QStringLiteral("王五"));
    // The refill after the write keeps the user's choice.
    EXPECT_EQ(users->currentRow(), 0);
    Data->Cancel();
    // Cancelling gives the row its old name, and the lists must drop 王五.
    EXPECT_EQ(texts(combo), (QStringList{"张三", "李四"}));
    EXPECT_EQ(scrolls, 0);

    Data->Append();
    Data->FieldByName("NAME")->SetAsString("赵六");
    users->SetKeyField("NAME");  // a refill while inserting keeps the new record
    EXPECT_EQ(Data->State(), dsInsert);
    // The record being inserted is already listed, although it has not been posted.
    EXPECT_EQ(texts(users), (QStringList{"张三", "李四", "赵六"}));
    Data->Post();
    EXPECT_EQ(Data->RecordCount(), 3);
    EXPECT_EQ(texts(combo), (QStringList{"张三", "李四", "赵六"}));
}

TEST_F(DBCtrlsTest, EditTakesItsFieldsEditMask) {
    // The mask is set before the control is bound and is taken over from the field. Its second
    // part, 1, keeps the dashes, which suits the date's text form.
    Data->FieldByName("DAY")->SetEditMask("!9999-99-99;1;_");
    auto* day = Bound<TDBEdit>("DAY", 0);
    EXPECT_EQ(day->EditMask(), QStringLiteral("!9999-99-99;1;_"));
    EXPECT_EQ(day->Text(), QStringLiteral("2024-05-01"));
    auto* name = Bound<TDBEdit>("NAME", 30);
    // A field without a mask leaves the edit without one.
    EXPECT_EQ(name->EditMask(), QString());
}
