/*
 * Tests opening a query with a message that tells how many rows were found. A small user table is
 * created in the main database for each test, and the recording presenter captures the message.
 * The tests also check that the wait cursor and the progress window are gone afterwards, whether
 * the open succeeded or failed.
 */
#include <gtest/gtest.h>

#include "KVFunUnit.h"
#include "KVQueryUnit.h"
#include "KVThreadUnit.h"
#include "MainDatabaseFixture.h"
#include "OpenQueryCountUnit.h"
#include "RecordingPresenter.h"

namespace {
class OpenQueryCount : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        ASSERT_TRUE(ExecSql(MainDatabaseName, "CREATE TABLE T_USERS (USE_ID VARCHAR(10), USE_NAME VARCHAR(20))"));
        for (const char* v : {"'G001','甲'", "'G002','乙'", "'G003','丙'"})
            ASSERT_TRUE(ExecSql(MainDatabaseName, QString("INSERT INTO T_USERS VALUES (%1)").arg(v)));
        query = new TKVQuery(nullptr);
        query->SetDatabaseName(MainDatabaseName);
    }
    void TearDown() override {
        // The query goes first, while the database it uses is still set up.
        delete query;
        MainDatabaseFixture::TearDown();
    }
    TKVQuery* query = nullptr;
    RecordingPresenter presenter;
};
}  // namespace

TEST_F(OpenQueryCount, TellsTheRowsFound) {
    // Of the three rows, G002 and G003 pass the condition, so the message says 2; the query stays
    // open for the caller.
    OpenQueryWithCount(query, "SELECT * FROM T_USERS WHERE USE_ID > 'G001'");
    EXPECT_TRUE(query->Active());
    EXPECT_EQ(query->RecordCount(), 2);
    ASSERT_EQ(presenter.Shown.size(), 1u);
    EXPECT_EQ(presenter.Shown[0].Text, "共找到 2 个符合条件的纪录");
    EXPECT_EQ(presenter.Shown[0].Kind, TMessageKind::Warning);
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);

    // The first message is dropped so that the comparison sees just the text for an empty result.
    presenter.Clear();
    OpenQueryWithCount(query, "SELECT * FROM T_USERS WHERE USE_ID = 'none'");
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"没有找到符合条件的纪录"});
}

TEST_F(OpenQueryCount, AFailedOpenCleansUpAndPropagates) {
    // The error reaches the caller. Other messages may be shown on the way, but none that speaks
    // of matching rows.
    EXPECT_ANY_THROW(OpenQueryWithCount(query, "SELECT * FROM NO_SUCH_TABLE"));
    for (const QString& t : presenter.Texts())
        EXPECT_FALSE(t.contains("符合条件")) << t.toStdString();
    EXPECT_EQ(ScreenCursor(), TCursor::crDefault);
    // A null override cursor shows that each cursor pushed during the open was popped again.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(dynamic_cast<TThreadForm*>(w) && w->isVisible());
}
