#include <array>

#include "DataSourceUnit.h"
#include "DbFixture.h"
#include "MemDataSetUnit.h"
#include "SysUtilsUnit.h"

namespace {
// A control's link that records what reached it.
class TLoggingLink : public TDataLink {
public:
    explicit TLoggingLink(QStringList& log) : FLog(log) {}

protected:
    void ActiveChanged() override { FLog << QStringLiteral("active:%1").arg(Active()); }
    void EditingChanged() override { FLog << QStringLiteral("editing:%1").arg(Editing()); }
    void DataSetChanged() override { FLog << QStringLiteral("changed"); }
    void DataSetScrolled(int) override { FLog << QStringLiteral("scrolled"); }
    void RecordChanged(TField* field) override { FLog << QStringLiteral("record:%1").arg(field ? field->FieldName() : "-"); }

private:
    QStringList& FLog;
};

// How a case sets its dataset up.
struct TSetUp {
    const char* Name;
    bool Source = false;         // a data source and a control's link attached
    bool Disabled = false;       // controls disabled around the appends
    bool Events = false;         // every dataset event logged
    bool Cached = false;
    bool Calculated = false;     // a calculated field filled by OnCalcFields
    bool IntegerQty = false;     // QTY an integer field (text converted)
    bool RequiredNote = false;   // NOTE required
    bool ReadOnlyName = false;
    bool FromMiddle = false;     // the cursor on the first of two records first
    bool NameTwice = false;      // NAME among the fields twice, the last text standing
};

// A dataset of ID, NAME, NOTE, QTY with what the case asks for, and the log of what it raised.
struct TCase {
    TMemDataSet Data;
    TDataSource Source;
    QStringList Log;
    TLoggingLink Link{Log};
    QString Error;

    explicit TCase(const TSetUp& s) {
        Data.AddField("ID", ftString, 10);
        Data.AddField("NAME", ftString, 20)->SetReadOnly(s.ReadOnlyName);
        Data.AddField("NOTE", ftString, 20)->SetRequired(s.RequiredNote);
        Data.AddField("QTY", s.IntegerQty ? ftInteger : ftString, 10);
        if (s.Calculated) {
            Data.AddField("BOTH", ftString, 40, fkCalculated);
            Data.OnCalcFields = [](TDataSet* d) {
                d->FieldByName("BOTH")->SetAsString(d->FieldByName("ID")->AsString() + d->FieldByName("NAME")->AsString());
            };
        }
        if (s.Events) {
            const auto add = [this](const char* name) { return [this, name](TDataSet*) { Log << QString::fromLatin1(name); }; };
            Data.BeforeInsert = add("BeforeInsert");
            Data.AfterInsert = add("AfterInsert");
            Data.OnNewRecord = add("OnNewRecord");
            Data.BeforePost = add("BeforePost");
            Data.AfterPost = add("AfterPost");
            Data.BeforeScroll = add("BeforeScroll");
            Data.AfterScroll = add("AfterScroll");
        }
        if (s.Source) {
            Source.SetDataSet(&Data);
            Link.SetDataSource(&Source);
            Source.OnStateChange = [this](TDataSource* d) { Log << QStringLiteral("state:%1").arg(d->State()); };
            Source.OnDataChange = [this](TDataSource*, TField* f) { Log << QStringLiteral("data:%1").arg(f ? f->FieldName() : "-"); };
        }
        Data.SetCachedUpdates(s.Cached);
        Data.CreateDataSet();
    }
};

// Four rows as UTF-8: the id, name, note and quantity of each, some left out.
const std::array<std::array<QByteArray, 4>, 5> Rows = {{
    {"001", "东区", "备注", "12"},
    {"002", "", "", ""},
    {"003", "\xEF\xBB\xBF" "bom", QByteArray("a\0b", 3), "7"},
    {"004", "bad\xFF\xFE" "utf8", "\xE4\xB8", "x"},  // not UTF-8
    {"005", "  1. name", "no\xEF\xBB\xBF" "te", "-3"},
}};

// Writes the rows as the old steps do (Append, SetAsString of each field, Post) or in one call.
void AppendRows(TCase& c, const TSetUp& s, bool whole) {
    if (s.FromMiddle) {
        for (const char* id : {"A", "B"}) {
            c.Data.Append();
            c.Data.FieldByName("ID")->SetAsString(id);
            c.Data.FieldByName("NOTE")->SetAsString("n");
            c.Data.Post();
        }
        c.Data.First();
    }
    if (s.Disabled)
        c.Data.DisableControls();
    c.Log.clear();
    std::vector<TField*> fields = {c.Data.FieldByName("ID"), c.Data.FieldByName("NAME"), c.Data.FieldByName("NOTE")};
    if (s.NameTwice)
        fields.push_back(c.Data.FieldByName("NAME"));
    else
        fields.push_back(c.Data.FieldByName("QTY"));
    try {
        for (const auto& row : Rows) {
            std::vector<QByteArrayView> texts(row.begin(), row.end());
            if (whole) {
                c.Data.AppendTexts(fields, texts);
            } else {
                c.Data.Append();
                for (size_t i = 0; i < fields.size(); ++i)
                    fields[i]->SetAsString(QString::fromUtf8(texts[i]));
                c.Data.Post();
            }
        }
    } catch (const Exception& e) {
        c.Error = e.Message();
    }
    if (s.Disabled)
        c.Data.EnableControls();
}

QString CellText(const TCellView& cell) {
    switch (cell.Type) {
    case TCellType::Null:
        return QStringLiteral("null");
    case TCellType::Int:
        return QStringLiteral("int:%1").arg(cell.Int);
    case TCellType::Float:
        return QStringLiteral("float:%1").arg(cell.Float);
    default:
        return QStringLiteral("%1:%2").arg(int(cell.Type)).arg(QString::fromLatin1(cell.Bytes().toHex()));
    }
}

// Everything a reader of the dataset can tell apart: state, cursor, change log, rows as stored.
QString Snapshot(TCase& c) {
    TDataSet& d = c.Data;
    QStringList out;
    out << QStringLiteral("error=%1 state=%2 modified=%3 recno=%4 bof=%5 eof=%6 count=%7 buffer=%8 status=%9 pending=%10")
               .arg(c.Error)
               .arg(d.State())
               .arg(d.Modified())
               .arg(d.RecNo())
               .arg(d.Bof())
               .arg(d.Eof())
               .arg(d.RecordCount())
               .arg(d.RecordBufferCount())
               .arg(d.UpdateStatus())
               .arg(d.UpdatesPending());
    out << QStringLiteral("current=%1").arg(d.FieldByName("ID")->AsString());
    for (int r = 0; r < d.RecordBufferCount(); ++r) {
        const int was = d.SetActiveRecord(r);
        QStringList cells;
        for (int f = 0; f < d.FieldCount(); ++f)
            cells << CellText(d.Fields(f)->Cell());
        out << cells.join(QLatin1Char(','));
        d.SetActiveRecord(was);
    }
    out << QStringLiteral("log: ") + c.Log.join(QLatin1Char(' '));
    return out.join(QLatin1Char('\n'));
}
}  // namespace

// AppendTexts leaves the same rows, values, cursor, state, change log and events as Append, SetAsString
// of each field and Post, whether it writes the row whole or takes the steps.
TEST(AppendTexts, TheSameAsAppendSetAsStringAndPost) {
    const TSetUp cases[] = {
        {"plain"},
        {"controls disabled", true, true},
        {"control attached", true},
        {"events", false, false, true},
        {"cached updates", false, false, false, true},
        {"cached, controls disabled, events", true, true, true, true},
        {"calculated field", false, false, false, false, true},
        {"integer field", false, false, false, false, false, true},
        {"required note left empty", false, false, false, false, false, false, true},
        {"read-only name", false, false, false, false, false, false, false, true},
        {"from the middle", true, true, false, false, false, false, false, false, true},
        {"a field twice", false, false, false, false, false, false, false, false, false, true},
    };
    for (const TSetUp& s : cases) {
        TCase steps(s), whole(s);
        AppendRows(steps, s, false);
        AppendRows(whole, s, true);
        EXPECT_EQ(Snapshot(whole), Snapshot(steps)) << s.Name;
        if (s.RequiredNote || s.ReadOnlyName) {
            EXPECT_FALSE(whole.Error.isEmpty()) << s.Name;
        }
    }
}

TEST(AppendTexts, ControlsDisabledSeeTheRowsOnceEnabled) {
    TCase c(TSetUp{"controls disabled", true, true});
    AppendRows(c, TSetUp{"controls disabled", true, true}, true);
    EXPECT_EQ(c.Log.join(QLatin1Char(' ')), QStringLiteral("changed data:-"));
    EXPECT_EQ(c.Data.RecordCount(), int(Rows.size()));
    EXPECT_EQ(c.Data.FieldByName("NAME")->AsString(), QStringLiteral("  1. name"));
    c.Data.First();
    EXPECT_EQ(c.Data.FieldByName("NAME")->AsString(), QStringLiteral("东区"));
}

TEST(AppendTexts, NeedsATextForEachField) {
    TCase c(TSetUp{"plain"});
    const std::vector<QByteArrayView> one = {"x"};
    EXPECT_THROW(c.Data.AppendTexts({c.Data.FieldByName("ID"), c.Data.FieldByName("NAME")}, one), EDatabaseError);
    EXPECT_EQ(c.Data.RecordCount(), 0);
}

// A query writes what is appended to its table, and cached updates keep it until applied.
TEST_F(DbTest, AppendTextsOnAQueryWritesItsRows) {
    Exec("CREATE TABLE T (ID VARCHAR(10) PRIMARY KEY, NAME VARCHAR(20))");
    for (const bool cached : {false, true}) {
        Exec("DELETE FROM T");
        auto q = Query("SELECT ID, NAME FROM T");
        q->SetRequestLive(true);
        q->SetCachedUpdates(cached);
        q->Open();
        q->DisableControls();
        const std::vector<QByteArrayView> texts = {"1", "甲"};
        q->AppendTexts({q->Fields(0), q->Fields(1)}, texts);
        q->EnableControls();
        EXPECT_EQ(Value("SELECT COUNT(*) FROM T"), cached ? QStringLiteral("0") : QStringLiteral("1")) << cached;
        if (cached)
            q->ApplyUpdates();
        EXPECT_EQ(Value("SELECT NAME FROM T WHERE ID = '1'"), QStringLiteral("甲")) << cached;
    }
}
