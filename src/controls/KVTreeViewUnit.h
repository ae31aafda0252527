#pragma once
// TKVTreeView: a tree of hierarchical codes loaded lazily. The window sets two statements level by
// level: the level-0 statement lists a node's children (code, name), read when the node is first
// expanded; the level-1 statement counts a new child's children, and a positive count gives the
// child a placeholder "temp" so that it shows an expand button without reading deeper.
// Every loaded node carries a TTreeData record with its code and name.

#include <QStyledItemDelegate>

#include "ComCtrlsUnit.h"

class TQuery;

// The record of a node; all records of a tree are chained, the newest first.
struct TTreeData {
    TTreeData* Newer = nullptr;  // the record created after this one (none for the newest)
    TTreeData* Older = nullptr;  // the record created before this one
    QString ID;
    QString Name;
};

// The colours a node is drawn in; the window's custom-draw handler may change them.
struct TTreeDrawCanvas {
    TColor BrushColor;
    TColor FontColor;
    QFont Font;
};
using TTVCustomDrawItemEvent =
    std::function<void(TObject* Sender, TTreeNode* Node, bool Selected, TTreeDrawCanvas& Canvas, bool& DefaultDraw)>;

class TKVTreeView : public TTreeView {
public:
    explicit TKVTreeView(TComponent* AOwner);
    ~TKVTreeView() override;

    QString DataBaseName;
    TColor SelectColor = 0xC08000;
    int RIGHT_LEVEL = -1;
    QString RIGHT_SQL1;
    QString RIGHT_SQL2;
    QString RootID;
    QString RootName;
    bool LevelImages = false;
    // While True the next selection change is not passed to the window's OnChange.
    bool SetColor() const { return FSetColor; }
    void SetSetColor(bool value) { FSetColor = value; }
    using TTreeView::SetColor;

    TTVCustomDrawItemEvent OnCustomDrawItem;

    // Level 0 lists a node's children, level 1 counts a new node's children; others are ignored.
    void SetLevelSQL(int Level, const QString& SQLHead, const QString& SQLTail, const QString& KeyKind,
                     const QString& CaptionTail, int PadWidth);
    // Keeps the window's OnExpanding, OnChange and OnCustomDrawItem and puts the tree's own in front.
    void HookEvents();
    void CreateRootNode();
    void ExpandNode(TTreeNode* Node);
    TTreeNode* AddNode(TTreeNode* Parent, const QString& Name, const QString& ID);
    void SetNodeCaption(const QString& ID, const QString& Caption);
    bool DeleteNode(TTreeNode* Node, bool WithChildren);
    void GetNodeID(TTreeNode* Node, QString& ID) const;
    void GetNodeName(TTreeNode* Node, QString& Name) const;
    void SetNodeName(TTreeNode* Node, const QString& Name);
    bool ClearNodes();

    TTreeNode* RootNode() const { return FRoot; }
    TTreeData* NewestRecord() const { return FHead; }
    static bool IsPlaceholder(const TTreeNode* Node);
    // The statements run so far, in order (tests read them).
    QStringList ExecutedSql;

    // Draws a node: the selected one in SelectColor with white text, then the window's handler.
    TTreeDrawCanvas DrawCanvas(TTreeNode* Node, bool Selected, const QPalette& Palette, const QFont& Font);

private:
    struct TLevelSql {
        QString Head, Tail, KeyKind, CaptionTail, PadWidth = QStringLiteral("0");
    };
    class TDrawDelegate;

    TTreeData* NewRecord(const QString& ID, const QString& Name);
    void ReleaseRecord(TTreeData* record);
    TTreeNode* AddChildNode(TTreeNode* Parent, TTreeData* Data, const QString& ID, const QString& Caption);
    bool FreeNodeData();
    void TreeExpanding(TObject* Sender, TTreeNode* Node, bool& AllowExpansion);
    void TreeChange(TObject* Sender, TTreeNode* Node);
    void SetImages(TTreeNode* Node, int Index);
    void SetLeafImages(TTreeNode* Node);
    QString KeyText(const QString& KeyKind, const QString& Code) const;
    QString FirstValue(TQuery* Query, const QString& Sql);

    bool FSetColor = false;
    TLevelSql FLevel[2];
    TTreeNode* FRoot = nullptr;
    TTreeData* FHead = nullptr;
    TQuery* FQuery1;
    TQuery* FQuery2;
    TTVExpandingEvent FWindowExpanding;
    TTVChangedEvent FWindowChange;
    TTVCustomDrawItemEvent FWindowCustomDraw;
    bool FHooked = false;
};
