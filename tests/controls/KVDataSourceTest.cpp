/*
 * Checks how a data source switches the controls of its form between browsing and editing, by
 * control class, Tag and mode. CheckRules builds one control per table row, activates the source,
 * then appends and cancels on an in-memory dataset, comparing Describe()'s short text at each
 * stage. Further tests cover buttons with rights, colours and controls nested in panels.
 * ControlsDatabaseTest repeats the cycle on a real table through the query component, up to the
 * stored value. Tags and mode flags are set before Activate(), which applies the first state.
 */
#include <gtest/gtest.h>

#include "KVDataSourceUnit.h"
#include "KVEditUnit.h"
#include "KVFunUnit.h"
#include "KVLEditUnit.h"
#include "ExtCtrlsUnit.h"
#include "KVQueryUnit.h"
#include "MainDatabaseFixture.h"
#include "MemDataSetUnit.h"
#include "RecordingPresenter.h"
#include "UpdateSqlUnit.h"
#include "VclTestSupport.h"

namespace {
// A grid as the data source sees it.
class TFakeGrid : public TComponent, public IKVQueryGrid {
public:
    using TComponent::TComponent;
    // The Tag lets a grid opt out of switching: the button test gives one grid Tag 1 and expects
    // it to stay enabled while editing.
    int GridTag() const override { return Tag(); }
    void SetGridEnabled(bool enabled) override { Enabled = enabled; }
    bool Enabled = true;
};

// What the user can do with a control: "ro"/"rw" for the text, "btn" when its button works,
// "off" when disabled, "notab" without tab stop.
std::string Describe(TComponent* c) {
    // The parts are always added in the same order, so the results can be compared as plain text.
    // A control may match several casts: a combo edit gives both its text and its button, such as
    // "rw,btn".
    QStringList parts;
    if (auto* e = dynamic_cast<TCustomEdit*>(c))
        parts << (e->isReadOnly() ? "ro" : "rw");
    if (auto* lookup = dynamic_cast<TDBLookupControl*>(c))
        parts << (lookup->ReadOnly() ? "ro" : "rw");
    if (auto* combo = dynamic_cast<TKVCustomComboEdit*>(c))
        parts << (combo->ButtonEnabled() ? "btn" : "nobtn");
    // The result is used without a null test, so the component passed in must be a TControl. An
    // enabled list box with its tab stop matches no other cast and yields an empty string.
    auto* control = dynamic_cast<TControl*>(c);
    if (!control->Enabled())
        parts << "off";
    if (!control->TabStop())
        parts << "notab";
    return parts.join(',').toStdString();
}

// A window with an in-memory dataset and its data source.
struct TStateWindow {
    // Members are initialised in the order of their declaration, so the form has to stand first:
    // the dataset and the source take it as owner.
    TForm* Form = new TForm(nullptr);
    TMemDataSet* Data = new TMemDataSet(Form);
    TKVDataSource* Source = new TKVDataSource(Form);
    TStateWindow() {
        // Fields are defined before CreateDataSet, which builds the dataset from them.
        Data->AddField("NAME", ftString, 20);
        Data->CreateDataSet();
        Source->SetDataSet(Data);
    }
    // The dataset and the source are owned by the form and go with it.
    ~TStateWindow() { Form->Free(); }
};

// One table row: the kind of control, its Tag and the texts expected from Describe(). Browse is
// checked twice, before editing and after cancelling.
struct TRule {
    const char* Class;
    int Tag;
    const char* Browse;
    const char* Editing;
};

// Creates a control by its kind and binds the data-aware edits to NAME. Whatever matches no kind,
// "ListBox" included, becomes a list box, so the names in the tables must be spelt exactly as
// here.
TComponent* MakeControl(const QString& kind, TForm* form, TDataSource* source) {
    auto bind = [source](auto* c) {
        c->SetDataSource(source);
        c->SetDataField("NAME");
        return c;
    };
    if (kind == "Edit") return new TKVEdit(form);
    if (kind == "DBEdit") return bind(new TKVDBEdit(form));
    if (kind == "ComboEdit") return new TKVComboEdit(form);
    if (kind == "DBComboEdit") return bind(new TKVDBComboEdit(form));
    if (kind == "LDBComboEdit") return bind(new TKVLDBComboEdit(form));
    if (kind == "LookupList") return new TKVDBLookupListBox(form);
    if (kind == "ComboBox") return new TKVComboBox(form);
    return new TKVListBox(form);
}

// A window over an in-memory dataset with one control per rule, switched by an activated data source.
void CheckRules(bool master, bool detail, const std::vector<TRule>& rules) {
    TStateWindow window;
    TForm* form = window.Form;
    TMemDataSet* data = window.Data;
    TKVDataSource* source = window.Source;
    // The mode is set before Activate(), since it decides which Tags the source acts on.
    source->IS_MASTER_CHANGE = master;
    source->IS_DETAIL_CHANGE = detail;
    std::vector<TComponent*> controls;
    for (const TRule& r : rules) {
        controls.push_back(MakeControl(r.Class, form, source));
        // Each control gets its Tag before activation, so the very first pass already sees it.
        // Controls and rules share one index.
        controls.back()->SetTag(r.Tag);
    }
    source->SetActiveColor(true);
    source->Activate();
    for (size_t i = 0; i < rules.size(); ++i)
        EXPECT_EQ(Describe(controls[i]), std::string(rules[i].Browse)) << rules[i].Class << " " << rules[i].Tag << " browsing";
    // Append puts the dataset into an editing state, and the source passes this on to the controls
    // without a further call.
    data->Append();
    for (size_t i = 0; i < rules.size(); ++i)
        EXPECT_EQ(Describe(controls[i]), std::string(rules[i].Editing)) << rules[i].Class << " " << rules[i].Tag << " editing";
    // Cancelling must bring back the exact browse text, so anything switched for editing has to be
    // undone, the disabled state included.
    data->Cancel();
    for (size_t i = 0; i < rules.size(); ++i)
        EXPECT_EQ(Describe(controls[i]), std::string(rules[i].Browse)) << rules[i].Class << " " << rules[i].Tag << " again";
}
}  // namespace

// With neither mode set, Tag 0 opens for editing, Tag 2 keeps an edit read-only, and Tag 5 on an
// edit or 30 on a combo edit disables the control while editing. Tag 100 leaves the edit alone.
// Tags 6 and 7 keep the combo's button for browsing; they differ in whether the text opens, so 6
// ends as "rw,nobtn" and 7 as "ro,nobtn". Tag 500 has no meaning of its own here and acts like 0.
TEST(KVDataSource, TagRulesWithoutMode) {
    CheckRules(false, false,
               {
                   {"Edit", 0, "ro", "rw"},
                   {"Edit", 2, "ro", "ro"},
                   {"DBEdit", 0, "ro", "rw"},
                   {"DBEdit", 2, "ro", "ro"},
                   {"DBEdit", 3, "ro,notab", "ro,notab"},
                   {"DBEdit", 4, "ro,notab", "ro,notab"},
                   {"Edit", 3, "rw", "rw"},  // only data-aware edits take Tags 3 and 4
                   {"Edit", 5, "rw", "rw,off"},
                   {"ComboEdit", 30, "rw,btn", "rw,nobtn,off"},
                   {"Edit", 100, "rw", "rw"},
                   {"ComboEdit", 0, "ro,nobtn", "rw,btn"},
                   {"DBComboEdit", 6, "ro,btn", "rw,nobtn"},
                   {"DBComboEdit", 7, "ro,btn", "ro,nobtn"},
                   {"LDBComboEdit", 7, "ro", "ro"},
                   {"LookupList", 0, "ro", "rw"},
                   {"LookupList", 2, "rw", "rw"},
                   {"LookupList", 200, "rw", "rw"},
                   {"ComboBox", 0, "", "off"},
                   {"ListBox", 2, "", ""},
                   {"Edit", 500, "ro", "rw"},
               });
}

// A control placed on a panel belongs to the form all the same: the form finds it and the data
// source switches it.
TEST(KVDataSource, ControlsOnPanelsFollowTheRules) {
    TStateWindow window;
    auto* panel = Add<TPanel>(window.Form, "Panel1", window.Form);
    auto* inner = Add<TPanel>(window.Form, "Panel2", panel);
    // The form stays the first argument while the last one nests this edit two panels deep.
    auto* edit = Add<TKVEdit>(window.Form, "KVEdit1", inner);
    auto* fixed = Add<TKVEdit>(window.Form, "KVEdit2", panel);
    // Tag 2 holds on a panel too: this edit stays read-only while its neighbour opens.
    fixed->SetTag(2);
    EXPECT_EQ(window.Form->FindComponent("KVEdit1"), edit);
    window.Source->SetActiveColor(true);
    window.Source->Activate();
    EXPECT_EQ(Describe(edit), "ro");
    window.Data->Append();
    EXPECT_EQ(Describe(edit), "rw");
    EXPECT_EQ(Describe(fixed), "ro");
    window.Data->Cancel();
    EXPECT_EQ(Describe(edit), "ro");
}

// In this mode the low Tags are switched and the 500 range belongs to the other group. A plain
// edit with Tag 500 therefore stays "rw" throughout, while the data-bound one with Tag 502 still
// goes from "ro" to "rw".
TEST(KVDataSource, TagRulesOfTheHeaderControls) {
    CheckRules(true, false,
               {
                   {"Edit", 0, "ro", "rw"},
                   {"Edit", 2, "ro", "ro"},
                   {"DBEdit", 3, "ro,notab", "ro,notab"},
                   {"Edit", 5, "ro", "rw"},    // no browse-only Tag in this mode
                   {"Edit", 100, "ro", "rw"},  // nor an untouched one
                   {"ComboEdit", 5, "rw,btn", "rw,btn"},  // untouched here
                   {"DBComboEdit", 6, "ro,btn", "rw,nobtn"},
                   {"DBComboEdit", 7, "ro,btn", "rw,nobtn"},  // the second pass leaves it editable
                   {"ComboEdit", 7, "ro,btn", "ro,nobtn"},
                   {"LookupList", 200, "rw", "rw"},
                   {"Edit", 500, "rw", "rw"},
                   {"DBEdit", 502, "ro", "rw"},
               });
}

// The rules move up by 500: 502 stays read-only like 2, 503 loses its tab stop like 3, and 506
// keeps its button for browsing like 6. A plain edit with Tag 0 is now left alone, and 505 simply
// opens for editing.
TEST(KVDataSource, TagRulesOfTheLineControls) {
    CheckRules(false, true,
               {
                   {"Edit", 0, "rw", "rw"},
                   {"DBEdit", 2, "ro", "rw"},
                   {"Edit", 500, "ro", "rw"},
                   {"Edit", 502, "ro", "ro"},
                   {"DBEdit", 503, "ro,notab", "ro,notab"},
                   {"Edit", 505, "ro", "rw"},
                   {"DBComboEdit", 506, "ro,btn", "rw,nobtn"},
                   {"DBComboEdit", 507, "ro,btn", "rw,nobtn"},
                   {"LookupList", 200, "rw", "rw"},
                   {"LookupList", 500, "ro", "rw"},
                   {"LookupList", 502, "ro", "ro"},
                   {"ComboBox", 500, "", "off"},
               });
}

TEST(KVDataSource, ButtonsFollowStateAndRights) {
    TStateWindow window;
    TForm* form = window.Form;
    TMemDataSet* data = window.Data;
    TKVDataSource* source = window.Source;
    auto* bar = new TToolBar(form);
    // The slots are QPointers, so a slot turns null by itself when its button is deleted; the end
    // of this test relies on that.
    auto tool = [&](QPointer<TToolButton>& slot) { slot = new TToolButton(bar); };
    tool(source->ButtonAdd);
    tool(source->ButtonDelete);
    tool(source->ButtonSave);
    tool(source->ButtonCancel);
    source->Button_Print = new TBitBtn(form);
    source->SpeedButton2 = new TSpeedButton(form);
    auto* grid = new TFakeGrid(form);
    auto* fixedGrid = new TFakeGrid(form);
    fixedGrid->SetTag(1);
    // Without these two rights, delete and print stay off in every state checked below, whatever
    // the dataset does.
    source->RightDelete = false;
    source->RightPrint = false;
    int windowCalls = 0;
    source->OnStateChange = [&](TDataSource*) { ++windowCalls; };
    source->SetActiveColor(true);
    source->Activate();
    source->Activate();
    // The second Activate() changes nothing, so the handler has run just once.
    EXPECT_EQ(windowCalls, 1);
    auto states = [&] {
        // Each flag prints as 0 or 1, in the order add, delete, save, cancel, print, SpeedButton2,
        // grid. Browsing without the two rights thus reads "1000011".
        return QString("%1%2%3%4%5%6%7")
            .arg(source->ButtonAdd->Enabled())
            .arg(source->ButtonDelete->Enabled())
            .arg(source->ButtonSave->Enabled())
            .arg(source->ButtonCancel->Enabled())
            .arg(source->Button_Print->Enabled())
            .arg(source->SpeedButton2->Enabled())
            .arg(grid->Enabled);
    };
    EXPECT_EQ(states(), "1000011");
    data->Append();
    // While a record is being edited only save and cancel work; the untagged grid is locked along
    // with the rest.
    EXPECT_EQ(states(), "0011000");
    EXPECT_TRUE(fixedGrid->Enabled);
    data->FieldByName("NAME")->SetAsString("x");
    data->Post();  // saved: delete stays off without the right
    EXPECT_EQ(states(), "1000011");
    data->Edit();
    data->Cancel();
    EXPECT_EQ(states(), "1000011");
    source->EnableButtonsByRights();
    // Save is switched on by hand to get a pattern that neither browsing nor editing produces. Had
    // the source still switched the buttons after SetActiveColor(false), the next Edit would turn
    // it into "0011000".
    source->ButtonSave->SetEnabled(true);
    EXPECT_EQ(states(), "1010011");

    source->SetActiveColor(false);  // the window's handler still runs; nothing else changes
    data->Edit();
    EXPECT_EQ(states(), "1010011");
    // One call from activation, then one each for Append, Post, Edit, Cancel and the last Edit,
    // which makes 6.
    EXPECT_EQ(windowCalls, 6);
    delete source->ButtonAdd.data();  // a freed button is left out
    source->SetActiveColor(true);
    // This state change runs over the buttons once more with one slot empty, so the source has to
    // pass over a null button.
    data->Cancel();
    EXPECT_EQ(source->ButtonAdd, nullptr);
}

TEST(KVDataSource, ColoursByState) {
    TStateWindow window;
    TForm* form = window.Form;
    TMemDataSet* data = window.Data;
    TKVDataSource* source = window.Source;
    // Only the editing and focus colours are chosen here; the browse colour checked below is the
    // source's default.
    source->SetEditColor(clWhite);
    source->SetColorOnFocus(clYellow);
    auto* edit = new TKVEdit(form);
    auto* untouched = new TKVEdit(form);
    untouched->SetTag(100);
    source->SetActiveColor(true);
    source->Activate();
    EXPECT_EQ(edit->Color(), 0xE2FCF8);
    EXPECT_EQ(edit->SavedColor(), 0xE2FCF8);
    // While browsing, the focus colour equals the browse colour, so entering a read-only edit
    // doesn't change its look.
    EXPECT_EQ(edit->ColorOnFocus(), 0xE2FCF8);
    data->Append();
    EXPECT_EQ(edit->Color(), clWhite);
    EXPECT_EQ(edit->ColorOnFocus(), clYellow);
    // Tag 100 keeps a control out of the colouring as well as out of the read-only switching.
    EXPECT_EQ(untouched->Color(), clWindow);
}

namespace {
// A client table in a fresh main database, edited through the query component as a list window does.
class ControlsDatabaseTest : public MainDatabaseFixture {
protected:
    // The base SetUp comes first because it provides the database that the statements below run
    // on.
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        DM->MainDatabase->Execute("CREATE TABLE KV_CLIENT_TABLE (CLIENT_ID VARCHAR(10) PRIMARY KEY, "
                                  "CLIENT_NAME VARCHAR(20), DAY DATE)");
        DM->MainDatabase->Execute("INSERT INTO KV_CLIENT_TABLE VALUES ('C1', '张三', '2024-05-01')");
        DM->MainDatabase->Execute("INSERT INTO KV_CLIENT_TABLE VALUES ('C2', '李四', NULL)");
        Form = new TForm(nullptr);
        Query = new TKVQuery(Form);
        auto* update = new TUpdateSQL(Form);
        // The OLD_ parameter carries the key as it was read, so the row is found even if the key
        // was edited. This is the only statement set, so the update object covers changed rows but
        // not inserted or deleted ones.
        update->ModifySQL().SetText(
            "update KV_CLIENT_TABLE set CLIENT_NAME = :CLIENT_NAME, DAY = :DAY where CLIENT_ID = :OLD_CLIENT_ID");
        Query->SetDatabaseName(MainDatabaseName);
        Query->SetCachedUpdates(true);
        Query->SetRequestLive(true);
        Query->SetUpdateObject(update);
        Query->SetTableName("KV_CLIENT_TABLE");
        Source = new TKVDataSource(Form);
        Source->SetDataSet(Query);
        Query->KVDS = Source;
    }
    // The form goes first and takes the query with it, before the base class tears down the
    // database it uses.
    void TearDown() override {
        Form->Free();
        MainDatabaseFixture::TearDown();
    }
    // Reads client C1 back with a statement of its own, so it sees what reached the table and not
    // what the query still holds in its cache.
    QString Stored(const QString& column) {
        Variant v;
        GetSqlValue(MainDatabaseName, "SELECT " + column + " FROM KV_CLIENT_TABLE WHERE CLIENT_ID = 'C1'", v);
        return v.AsString();
    }
    TExceptionRecorder Errors;
    RecordingPresenter Boxes;
    TForm* Form = nullptr;
    TKVQuery* Query = nullptr;
    TKVDataSource* Source = nullptr;
};
}  // namespace

TEST_F(ControlsDatabaseTest, DataEditIsReadOnlyUntilEditRecordAndWritesItsFieldOnExit) {
    auto* name = new TKVDBEdit(Form);
    name->SetDataSource(Source);
    name->SetDataField("CLIENT_NAME");
    auto* other = new TKVEdit(Form);
    // Moves the second edit clear of the first; it is there to take the focus away later.
    other->SetTop(30);
    Source->SetActiveColor(true);
    Source->Activate();
    Query->OpenQuery();
    ASSERT_TRUE(ShowActive(Form));
    name->SetFocus();
    EXPECT_TRUE(name->isReadOnly());
    EXPECT_EQ(name->Color(), Source->BrowseColor());

    // Goes to C1 because Stored() reads that row back.
    ASSERT_TRUE(Query->Locate("CLIENT_ID", Variant("C1")));
    Query->EditRecord();
    EXPECT_FALSE(name->isReadOnly());
    // The edit has the focus here, so the resting colour is read from SavedColor and not from
    // Color, which may show the focus colour.
    EXPECT_EQ(name->SavedColor(), Source->EditColor());
    name->selectAll();
    Type("李四");
    // Escape brings back the field's text but doesn't end the edit: the typing that follows is
    // still accepted and replaces the restored name.
    Press(Qt::Key_Escape);
    EXPECT_EQ(name->Text(), QStringLiteral("张三"));
    Type("王五");
    // Moving the focus away is what writes the typed text into the field; nothing else does so
    // before the check.
    other->SetFocus();
    EXPECT_EQ(Query->FieldByName("CLIENT_NAME")->AsString(), QStringLiteral("王五"));
    Query->SaveRecord();
    EXPECT_EQ(Stored("CLIENT_NAME"), QStringLiteral("王五"));
    EXPECT_TRUE(name->isReadOnly());
    // Errors recorded along the way would not stop the test by themselves, so the list is checked
    // at the end.
    EXPECT_TRUE(Errors.messages.isEmpty());
}

TEST_F(ControlsDatabaseTest, FillComboFromQueryTakesEveryRowsText) {
    auto* combo = new TKVComboBox(Form);
    // An entry from before the call must be gone afterwards: filling replaces the list instead of
    // adding to it.
    combo->Items().Add("旧的");
    auto query = OpenSqlQuery(MainDatabaseName, "SELECT CLIENT_NAME FROM KV_CLIENT_TABLE ORDER BY CLIENT_ID");
    // Starting on the last row shows that filling goes back to the first one; otherwise at most
    // one name would be found.
    query->Last();
    FillComboFromQuery(combo, query.get(), "CLIENT_NAME");
    EXPECT_EQ(combo->Items().List(), QStringList({"张三", "李四"}));
    // Items() and the widget's own count() are both checked, since the two have to agree.
    EXPECT_EQ(combo->count(), 2);
}
