/*
 * Checks how changes in a dataset travel through a data source to its links and to its own event
 * handlers. In the fixture the link and the handlers write to one log, so the text returned by
 * Take shows both what arrived and in which order. Take also empties the log, so each expectation
 * covers only the steps since the previous call. The remaining tests cover counted disabling,
 * editing started from a link and detaching when an object is freed.
 */
#include <gtest/gtest.h>

#include "DbFixture.h"

#include "DataSourceUnit.h"
#include "MemDataSetUnit.h"

namespace {
// A control's link (notified before the data source's own events) that records what reached it and writes a pending text before posts.
class TRecordingLink : public TDataLink {
public:
    QStringList OwnEvents;
    // Refers to the link's own list by default, or to a caller's list so that several sources can
    // share one ordered log.
    QStringList& Events = OwnEvents;
    QString PendingText;
    TRecordingLink() = default;
    explicit TRecordingLink(QStringList& log) : Events(log) {}

protected:
    void ActiveChanged() override { Events << QStringLiteral("active:%1").arg(Active()); }
    void EditingChanged() override { Events << QStringLiteral("editing:%1").arg(Editing()); }
    void DataSetChanged() override { Events << QStringLiteral("changed"); }
    void DataSetScrolled(int) override { Events << QStringLiteral("scrolled"); }
    void RecordChanged(TField* field) override {
        // A null field stands for the whole record and is logged as '-'.
        Events << QStringLiteral("record:%1").arg(field ? field->FieldName() : QStringLiteral("-"));
    }
    void UpdateData() override {
        if (!PendingText.isEmpty())
            DataSet()->FieldByName("NAME")->SetAsString(PendingText);
        // Cleared after use, so a later post does not write the same text again.
        PendingText.clear();
    }
};

class DataSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Data.AddField("NAME", ftString, 10);
        Source.SetDataSet(&Data);
        Link.SetDataSource(&Source);
        Source.OnStateChange = [this](TDataSource* s) { Log << QStringLiteral("state:%1").arg(s->State()); };
        Source.OnDataChange = [this](TDataSource*, TField* f) { Log << QStringLiteral("data:%1").arg(f ? f->FieldName() : "-"); };
    }
    QString Take() {
        const QString s = Log.join(QLatin1Char(' '));
        Log.clear();
        return s;
    }

    // Members are destroyed in reverse, Link first and Log last, so a notification sent during
    // teardown still has a list to write to.
    QStringList Log;
    TMemDataSet Data;
    TDataSource Source;
    TRecordingLink Link{Log};
};
}  // namespace

TEST_F(DataSourceTest, FollowsTheDataSetsState) {
    EXPECT_EQ(Source.State(), dsInactive);
    Data.Open();
    EXPECT_EQ(Take(), QStringLiteral("active:1 state:1 data:-"));
    Data.Append();
    EXPECT_EQ(Source.State(), dsInsert);
    EXPECT_TRUE(Link.Editing());
    Take();
    Data.FieldByName("NAME")->SetAsString("a");
    EXPECT_EQ(Take(), QStringLiteral("record:NAME data:NAME"));
    Link.PendingText = "typed";
    Data.Post();  // the control's pending text is written before the post
    EXPECT_EQ(Data.FieldByName("NAME")->AsString(), QStringLiteral("typed"));
    // The pending text is written first (record:NAME data:NAME), then the insert ends (editing:0
    // state:1), then the posted record is announced (changed data:-).
    EXPECT_EQ(Take(), QStringLiteral("record:NAME data:NAME editing:0 state:1 changed data:-"));
    Source.SetEnabled(false);
    EXPECT_EQ(Source.State(), dsInactive);
    EXPECT_FALSE(Link.Active());
    // The disabled source passes none of this on; the log below holds only what SetEnabled(false)
    // itself caused.
    Data.Append();
    Data.Cancel();
    EXPECT_EQ(Take(), QStringLiteral("active:0 state:0"));
    Source.SetEnabled(true);
    EXPECT_TRUE(Link.Active());
}

TEST_F(DataSourceTest, AutoEditStartsEditingFromAControl) {
    Data.Open();
    Data.Append();
    Data.Post();
    Source.SetAutoEdit(false);
    // With AutoEdit off the link cannot start an edit: Edit returns false and the dataset stays in
    // browse.
    EXPECT_FALSE(Link.Edit());
    EXPECT_EQ(Data.State(), dsBrowse);
    Source.SetAutoEdit(true);
    EXPECT_TRUE(Link.Edit());
    EXPECT_EQ(Data.State(), dsEdit);
}

TEST_F(DataSourceTest, DisableControlsIsCountedAndEndsWithOneChange) {
    Data.Open();
    for (const char* name : {"a", "b", "c"}) {
        Data.Append();
        Data.FieldByName("NAME")->SetAsString(name);
        Data.Post();
    }
    Take();
    Data.DisableControls();
    Data.DisableControls();
    Data.First();
    Data.Edit();
    Data.FieldByName("NAME")->SetAsString("x");
    Data.Post();
    // The count goes from 2 to 1, so controls stay disabled and nothing is sent. The second call
    // reaches 0 and reports the move, edit and post as a single change.
    Data.EnableControls();
    EXPECT_TRUE(Data.ControlsDisabled());
    EXPECT_EQ(Take(), QString());
    Data.EnableControls();
    EXPECT_FALSE(Data.ControlsDisabled());
    EXPECT_EQ(Take(), QStringLiteral("changed data:-"));
    Data.DisableControls();
    // Closing while disabled is also held back, but it surfaces as a change of active state, not
    // as a data change.
    Data.Close();
    Data.EnableControls();
    EXPECT_EQ(Take(), QStringLiteral("active:0 state:0"));
}

TEST_F(DataSourceTest, ScrollsReachTheLinks) {
    Data.Open();
    Data.Append();
    Data.Post();
    Data.Append();
    Data.Post();
    Take();
    // Moves from the second record to the first. A plain move is reported as a scroll, not as a
    // changed dataset.
    Data.Prior();
    EXPECT_EQ(Take(), QStringLiteral("scrolled data:-"));
}

TEST(DataSource, LinksAndDataSetsDetachWhenFreed) {
    auto* data = new TMemDataSet;
    data->AddField("A", ftInteger);
    data->Open();
    TDataSource source;
    source.SetDataSet(data);
    {
        // The inner scope ends the link's life while the source is still alive, so its destructor
        // has to take it off the source's list.
        TRecordingLink link;
        link.SetDataSource(&source);
        EXPECT_EQ(source.LinkCount(), 1);
        EXPECT_TRUE(link.Active());
    }
    EXPECT_EQ(source.LinkCount(), 0);
    TRecordingLink link;
    link.SetDataSource(&source);
    // Freed while open and still attached: the source must drop its pointer, and the link becomes
    // inactive with it.
    delete data;
    EXPECT_EQ(source.DataSet(), nullptr);
    EXPECT_EQ(source.State(), dsInactive);
    EXPECT_FALSE(link.Active());
}
