/*
 * Checks where ApplyFieldLayout puts labels and editors for given layout rows, using placement
 * data alone and no windows. Each case starts from StartPlacement and applies the layout with the
 * same parameters. A table of sparse layouts covers the incoming call panel and the call editor, a
 * full layout covers all 22 slots, and a last case covers a row that gets no box.
 */
#include <gtest/gtest.h>

#include "CallPlacementSetsUnit.h"

namespace {

// A layout of text fields in the given slots, the address and the note.
std::vector<TPlacedRow> Rows(std::initializer_list<int> used, const char* firstFind = "T",
                             const char* firstField = nullptr) {
    std::vector<TPlacedRow> rows;
    int n = 0;
    for (int slot : used) {
        ++n;
        // Rows one to six get PHONE_TEXT_FIELD1 to 6. The seventh would wrap round to 1 and is
        // replaced below, as are later ones, so fields stay distinct for up to eight slots.
        QString field = QStringLiteral("PHONE_TEXT_FIELD%1").arg((n - 1) % 6 + 1);
        if (n > 6)
            field = n == 7 ? QStringLiteral("CLIENT_RELATION_NAME") : QStringLiteral("CLIENT_PHONE");
        QString find = QStringLiteral("T");
        // The find kind and field passed in apply to the first row only; the others stay text
        // fields.
        if (n == 1) {
            find = QString::fromLatin1(firstFind);
            if (firstField)
                field = QString::fromLatin1(firstField);
        }
        rows.push_back({field, find, QString::number(slot), QStringLiteral("字段%1").arg(slot)});
    }
    // Added for every layout in the fixed slots 21 and 22, so the tests can watch how far these
    // two move up when the slots above are empty.
    rows.push_back({"CLIENT_ADD", "DT", "21", "客户地址"});
    rows.push_back({"PHONE_TEXT_NOTE", "T", "22", "来电备注"});
    return rows;
}

struct TCase {
    const char* Name;
    bool Incoming;
    std::vector<TPlacedRow> Layout;
    QString Editor;  // the editor checked
    int Top, Width;
    // A negative AddressTop skips the checks of address, note and note label together.
    int AddressTop, NoteTop, NoteLabelTop;
    // A negative height is not checked, and the 0 of the editor cases is never compared.
    int PanelHeight;  // incoming only
};

TEST(CallPlacementTest, TheRecordPanelsFollowTheLayout) {
    const QString third = CallPlainEditorName("PHONE_TEXT_FIELD3");
    const QString first = CallPlainEditorName("PHONE_TEXT_FIELD1");
    // In these cases the note label sits 4 below the note's top, and the incoming panel ends 28
    // below it: for slots 1-3 the note at 50 gives 54 and 78. Slot 17 alone shows how the two
    // parameter sets differ: the incoming panel pulls the field up to 30 and widens it to 738,
    // while the editor leaves it at 90 with width 135 and puts the address above it, at 30.
    const std::vector<TCase> cases = {
        {"slots 1-3", true, Rows({1, 2, 3}), third, 10, 336, 30, 50, 54, 78},
        {"slots 1-3 editor", false, Rows({1, 2, 3}), third, 10, 336, 30, 50, 54, 0},
        {"slot 17 alone", true, Rows({17}), first, 30, 738, 50, 70, 74, 98},
        {"slot 17 alone editor", false, Rows({17}), first, 90, 135, 30, 110, 114, 0},
        {"slot 18 alone", true, Rows({18}), first, 90, 537, -1, -1, -1, -1},
        {"slot 18 alone editor", false, Rows({18}), first, 90, 135, -1, -1, -1, -1},
        {"date in slot 1", true, Rows({1}, "D", "PHONE_DATE_FIELD1"), CallButtonEditorName("PHONE_DATE_FIELD1"), 10,
         135, -1, -1, -1, -1},
    };
    for (const TCase& c : cases) {
        const TPlacementParams& params = c.Incoming ? IncomingCallPlacement() : CallEditorPlacement();
        TFieldPlacement p = StartPlacement(params);
        ApplyFieldLayout(p, params, c.Layout);
        const TEditorPlace& e = p.Editors[c.Editor];
        EXPECT_EQ(e.Top, c.Top) << c.Name;
        EXPECT_EQ(e.Width, c.Width) << c.Name;
        if (c.AddressTop >= 0) {
            EXPECT_EQ(p.Editors[CallPlainEditorName("CLIENT_ADD")].Top, c.AddressTop) << c.Name;
            EXPECT_EQ(p.Editors[CallPlainEditorName("PHONE_TEXT_NOTE")].Top, c.NoteTop) << c.Name;
            EXPECT_EQ(p.Labels[22].Top, c.NoteLabelTop) << c.Name;
        }
        if (c.Incoming && c.PanelHeight >= 0) {
            EXPECT_EQ(p.PanelHeight, c.PanelHeight) << c.Name;
        }
    }
}

TEST(CallPlacementTest, AFullLayoutHidesNothingAndKeepsTheLines) {
    std::vector<TPlacedRow> rows;
    for (int slot = 1; slot <= 20; ++slot) {
        // Zero leaves the field empty for slots 7 to 20, each of which is filled by one of the
        // conditions below.
        const int n = slot <= 6 ? slot : 0;
        QString field = n ? QStringLiteral("PHONE_TEXT_FIELD%1").arg(n) : QString();
        QString find = QStringLiteral("T");
        if (slot == 7) field = "CLIENT_RELATION_NAME";
        if (slot == 8) field = "CLIENT_PHONE";
        if (slot == 9) { field = "CLIENT_NAME"; find = "DT"; }
        if (slot >= 10 && slot <= 12) { field = QStringLiteral("PHONE_DATE_FIELD%1").arg(slot - 9); find = "D"; }
        if (slot >= 13 && slot <= 15) field = QStringLiteral("PHONE_NUMBER_FIELD%1").arg(slot - 12);
        // Slots 16 to 20 name PHONE_TEXT_FIELD1 to 5 a second time, now with the find kind "DT"
        // instead of "T".
        if (slot >= 16) { field = QStringLiteral("PHONE_TEXT_FIELD%1").arg(slot - 15); find = "DT"; }
        rows.push_back({field, find, QString::number(slot), QStringLiteral("字段%1").arg(slot)});
    }
    rows.push_back({"CLIENT_ADD", "DT", "21", "客户地址"});
    rows.push_back({"PHONE_TEXT_NOTE", "T", "22", "来电备注"});
    TFieldPlacement p = StartPlacement(IncomingCallPlacement());
    ApplyFieldLayout(p, IncomingCallPlacement(), rows);
    for (int label = 1; label <= 22; ++label)
        EXPECT_TRUE(p.Labels[label].Visible) << label;
    EXPECT_EQ(p.Editors[CallPlainEditorName("CLIENT_ADD")].Top, 110);
    EXPECT_EQ(p.Editors[CallPlainEditorName("PHONE_TEXT_NOTE")].Top, 130);
    EXPECT_EQ(p.PanelHeight, 158);
}

TEST(CallPlacementTest, AClientNameTypedDirectlyPlacesNoBox) {
    TFieldPlacement p = StartPlacement(IncomingCallPlacement());
    // The full layout above gives CLIENT_NAME the kind "DT". With "T" the row is passed over: its
    // label stays hidden and the button editor unbound.
    ApplyFieldLayout(p, IncomingCallPlacement(), {{"CLIENT_NAME", "T", "1", "客户名称"}});
    EXPECT_FALSE(p.Labels[1].Visible);
    EXPECT_FALSE(p.Editors[CallButtonEditorName("CLIENT_NAME")].Bound);
}

}  // namespace
