#include <gtest/gtest.h>

#include <QAbstractItemModelTester>

#include "FormsUnit.h"
#include "KVFunUnit.h"
#include "KVTreeViewUnit.h"
#include "MainDatabaseFixture.h"
#include "RecordingPresenter.h"

namespace {
const char* ListHead = "SELECT PROVIDER_REGION_ID,PROVIDER_REGION_NAME,ORDER_ID FROM KV_PROVIDER_REGION_TABLE WHERE PRIOR_ID = ";
const char* CountHead = "SELECT Count(PROVIDER_REGION_ID) FROM KV_PROVIDER_REGION_TABLE WHERE PRIOR_ID = ";

class TreeTest : public MainDatabaseFixture {
protected:
    void SetUp() override {
        MainDatabaseFixture::SetUp();
        ASSERT_TRUE(ExecSql(MainDatabaseName,
                            "CREATE TABLE KV_PROVIDER_REGION_TABLE (PROVIDER_REGION_ID VARCHAR(20), "
                            "PROVIDER_REGION_NAME VARCHAR(40), PRIOR_ID VARCHAR(20), ORDER_ID INTEGER)"));
        // G001 ─ 001 华东 ─ 001001 上海, 001002 杭州 ─ 001002001 西湖
        //      └ 002 华北
        for (const char* row : {"'001','华东','G001',1", "'002','华北','G001',2", "'001001','上海','001',1",
                                "'001002','杭州','001',2", "'001002001','西湖','001002',1"})
            ASSERT_TRUE(ExecSql(MainDatabaseName,
                                QString("INSERT INTO KV_PROVIDER_REGION_TABLE VALUES (%1)").arg(row)));
        form = new TForm(nullptr);
        tree = new TKVTreeView(form);
        tester = std::make_unique<QAbstractItemModelTester>(tree->model());
    }
    void TearDown() override {
        tester.reset();
        form->Free();
        MainDatabaseFixture::TearDown();
    }

    // The calling order of the list windows.
    void Build() {
        tree->DataBaseName = MainDatabaseName;
        tree->RootID = "G001";
        tree->RootName = "供应商地区";
        tree->OnExpanding = [this](TObject*, TTreeNode* node, bool&) {
            ++windowExpanding;
            tree->SetLevelSQL(0, "", "", "", "", 0);
            tree->SetLevelSQL(1, "", "", "", "", 0);
            if (node->Level() == 0)
                tree->SetLevelSQL(0, QString(ListHead) + "'G001'", " ORDER BY ORDER_ID", "", "", 0);
            else
                tree->SetLevelSQL(0, ListHead, " ORDER BY ORDER_ID", "C", "", 0);
            tree->SetLevelSQL(1, CountHead, "", "C", "", 0);
        };
        tree->OnChange = [this](TObject*, TTreeNode* node) {
            tree->GetNodeID(node, changedID);
            ++changes;
        };
        tree->HookEvents();
        tree->SetLevelSQL(1, "", "", "A", "", 0);
        tree->CreateRootNode();
    }
    TTreeNode* Child(TTreeNode* node, int i) { return node->Item(i); }
    int Records() const {
        int n = 0;
        for (TTreeData* r = tree->NewestRecord(); r; r = r->Older)
            ++n;
        return n;
    }

    TForm* form = nullptr;
    TKVTreeView* tree = nullptr;
    std::unique_ptr<QAbstractItemModelTester> tester;
    RecordingPresenter presenter;
    int windowExpanding = 0, changes = 0;
    QString changedID;
};
}  // namespace

TEST_F(TreeTest, LoadsALevelOnlyWhenExpanded) {
    Build();
    TTreeNode* root = tree->RootNode();
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->Text(), "供应商地区");
    ASSERT_EQ(root->Count(), 2);
    TTreeNode* east = Child(root, 0);
    TTreeNode* north = Child(root, 1);
    EXPECT_EQ(east->Text(), "华东");
    EXPECT_EQ(root->ImageIndex(), 1);
    // 华东 has children: a placeholder and image 0; 华北 none: image 2, no expand button.
    ASSERT_EQ(east->Count(), 1);
    EXPECT_TRUE(TKVTreeView::IsPlaceholder(east->GetFirstChild()));
    EXPECT_EQ(east->ImageIndex(), 0);
    EXPECT_EQ(north->Count(), 0);
    EXPECT_EQ(north->ImageIndex(), 2);
    EXPECT_EQ(windowExpanding, 1);
    for (const QString& sql : tree->ExecutedSql)
        EXPECT_FALSE(sql.startsWith(QString(ListHead) + "'001'")) << sql.toStdString();

    tree->ExecutedSql.clear();
    east->Expand(false);
    EXPECT_EQ(windowExpanding, 2);
    ASSERT_EQ(east->Count(), 2);
    EXPECT_EQ(Child(east, 0)->Text(), "上海");
    EXPECT_EQ(Child(east, 1)->Text(), "杭州");
    EXPECT_TRUE(TKVTreeView::IsPlaceholder(Child(east, 1)->GetFirstChild()));
    EXPECT_EQ(east->ImageIndex(), 1);
    EXPECT_EQ(tree->ExecutedSql.first(), QString(ListHead) + "'001'  ORDER BY ORDER_ID");

    // A second expansion reads nothing.
    east->Collapse(false);
    tree->ExecutedSql.clear();
    east->Expand(false);
    EXPECT_TRUE(tree->ExecutedSql.isEmpty());
    EXPECT_EQ(windowExpanding, 2);
    EXPECT_EQ(Records(), 5);  // root, two regions, two cities

    QString id, name;
    tree->GetNodeID(Child(east, 1), id);
    tree->GetNodeName(Child(east, 1), name);
    EXPECT_EQ(id, "001002");
    EXPECT_EQ(name, "杭州");
    tree->GetNodeID(Child(Child(east, 1), 0), id);
    EXPECT_EQ(id, "");  // the placeholder has no record
    EXPECT_TRUE(presenter.Shown.empty());
}

TEST_F(TreeTest, AddRenameAndDelete) {
    Build();
    TTreeNode* root = tree->RootNode();
    TTreeNode* east = Child(root, 0);
    TTreeNode* north = Child(root, 1);

    EXPECT_EQ(tree->AddNode(east, "南京", "001003"), nullptr);  // not loaded yet
    EXPECT_EQ(east->Count(), 1);
    TTreeNode* city = tree->AddNode(north, "北京", "002001");  // under a leaf
    ASSERT_NE(city, nullptr);
    EXPECT_TRUE(north->Expanded());
    EXPECT_EQ(north->ImageIndex(), 0);
    EXPECT_EQ(city->ImageIndex(), 2);

    tree->AddNode(root, "华北", "002");  // a second node of the same code
    tree->SetNodeCaption("002", "华北地区");
    EXPECT_EQ(north->Text(), "华北地区");
    EXPECT_EQ(Child(root, 2)->Text(), "华北地区");
    QString name;
    tree->GetNodeName(north, name);
    EXPECT_EQ(name, "华北");
    tree->SetNodeName(north, "华北地区");
    tree->GetNodeName(north, name);
    EXPECT_EQ(name, "华北地区");

    const int before = Records();
    EXPECT_FALSE(tree->DeleteNode(north, false));
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"请先删除该节点的子节点"});
    EXPECT_EQ(north->Count(), 1);
    EXPECT_TRUE(tree->DeleteNode(north, true));
    EXPECT_EQ(root->Count(), 2);
    EXPECT_EQ(Records(), before - 2);
    EXPECT_FALSE(tree->DeleteNode(nullptr, true));
}

TEST_F(TreeTest, RootNeedsIdAndName) {
    Build();
    const int nodes = tree->Items().Count();
    tree->RootName = "";
    tree->CreateRootNode();
    EXPECT_EQ(presenter.Texts(), std::vector<QString>{"没有节点ID或没有节点名称，不能建立节点"});
    EXPECT_EQ(tree->Items().Count(), nodes);

    EXPECT_TRUE(tree->ClearNodes());
    EXPECT_EQ(tree->Items().Count(), 0);
    EXPECT_EQ(tree->NewestRecord(), nullptr);
}

TEST_F(TreeTest, FlatListAndSelectionChanges) {
    tree->DataBaseName = MainDatabaseName;
    tree->OnChange = [this](TObject*, TTreeNode* node) {
        tree->GetNodeID(node, changedID);
        ++changes;
    };
    tree->HookEvents();
    tree->SetSetColor(true);
    tree->SetLevelSQL(0, "SELECT PROVIDER_REGION_ID, PROVIDER_REGION_NAME || '年' FROM KV_PROVIDER_REGION_TABLE",
                      "ORDER BY PROVIDER_REGION_ID DESC", "", "", 0);
    tree->ExpandNode(nullptr);
    ASSERT_EQ(tree->Items().Count(), 5);
    EXPECT_EQ(tree->topLevelItemCount(), 5);
    EXPECT_EQ(static_cast<TTreeNode*>(tree->topLevelItem(0))->Text(), "华北年");
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(tree->topLevelItem(i)->childCount(), 0);

    tree->SetSelected(static_cast<TTreeNode*>(tree->topLevelItem(1)));
    EXPECT_EQ(changes, 0);
    EXPECT_FALSE(tree->SetColor());
    tree->SetSelected(static_cast<TTreeNode*>(tree->topLevelItem(2)));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(changedID, "001002");

    // A keyed statement needs a node.
    tree->SetLevelSQL(0, ListHead, "", "C", "", 0);
    tree->ExpandNode(nullptr);
    EXPECT_EQ(presenter.LastText(), "节点空");
}

TEST_F(TreeTest, RestrictedLevelAndQuotedCodes) {
    ASSERT_TRUE(ExecSql(MainDatabaseName, "CREATE TABLE RIGHTS (REGION_ID VARCHAR(20))"));
    ASSERT_TRUE(ExecSql(MainDatabaseName, "INSERT INTO RIGHTS VALUES ('002')"));
    ASSERT_TRUE(ExecSql(MainDatabaseName, "INSERT INTO KV_PROVIDER_REGION_TABLE VALUES ('0''3','O''Hare','G001',3)"));
    Build();
    tree->RIGHT_LEVEL = 1;
    tree->RIGHT_SQL1 = "SELECT REGION_ID FROM RIGHTS WHERE REGION_ID = ";
    tree->RIGHT_SQL2 = "ORDER_ID < 2";
    TTreeNode* root = tree->RootNode();
    ASSERT_EQ(root->Count(), 3);
    tree->ExecutedSql.clear();
    Child(root, 0)->Expand(false);  // 001 has no value: its children are restricted
    EXPECT_TRUE(tree->ExecutedSql.contains(QString(ListHead) + "'001' AND ORDER_ID < 2  ORDER BY ORDER_ID"));
    ASSERT_EQ(Child(root, 0)->Count(), 1);
    EXPECT_EQ(Child(Child(root, 0), 0)->Text(), "上海");

    // Codes enter the statements with their quotes doubled.
    tree->ExecutedSql.clear();
    tree->CreateRootNode();
    EXPECT_TRUE(tree->ExecutedSql.contains(QString(CountHead) + "'0''3' "));
    EXPECT_EQ(tree->RootNode()->Count(), 3);
    EXPECT_TRUE(presenter.Shown.empty());
}

TEST_F(TreeTest, SelectedNodeIsDrawnInSelectColor) {
    Build();
    tree->SetBounds(0, 0, 200, 200);
    form->resize(220, 220);
    form->show();
    tree->SetSelected(Child(tree->RootNode(), 1));
    QImage img = tree->viewport()->grab().toImage();
    bool found = false;
    for (int y = 0; y < img.height() && !found; ++y)
        for (int x = 0; x < img.width() && !found; ++x)
            found = QColorToColor(img.pixelColor(x, y)) == 0xC08000;
    EXPECT_TRUE(found);

    TTreeDrawCanvas canvas = tree->DrawCanvas(Child(tree->RootNode(), 1), true, tree->palette(), tree->font());
    EXPECT_EQ(canvas.BrushColor, 0xC08000);
    EXPECT_EQ(canvas.FontColor, clWhite);
}
