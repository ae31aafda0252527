/*
 * Lays out one report over zero, three and four records with three detail rows to a page, and
 * compares each page's texts and lines. Report and dataset are shared by the cases: only the
 * records are replaced before Prepare() runs again.
 */
#include <gtest/gtest.h>

#include "FieldsUnit.h"
#include "MemDataSetUnit.h"
#include "QuickRptUnit.h"

// A page holds at most DetailRowsPerPage detail bands; empty ones, without data or record number,
// fill the last page up to it.
TEST(DetailRowsPerPage, PagesBreakAtTheCountAndTheLastPageIsFilled) {
    TMemDataSet data;
    data.AddField("NAME", ftString, 10);
    data.CreateDataSet();
    TQuickRep rep;
    rep.DataSet = &data;
    auto* detail = new TQRBand(&rep, &rep, TQRBandType::rbDetail);
    auto* number = new TQRSysData(&rep, detail);
    number->Data = TQRSysDataType::qrsDetailNo;
    auto* name = new TQRDBText(&rep, detail);
    name->DataField = "NAME";
    name->Left = 100;
    auto* line = new TQRShape(&rep, detail);
    line->Shape = TQRShapeType::qrsHorLine;
    int starts = 0;
    // The limit is set only when a page starts, so the layout has to read it after this call. The
    // counter shows that the call comes once for each page.
    rep.OnStartPage = [&starts](TQuickRep* r) {
        ++starts;
        r->DetailRowsPerPage = 3;
    };
    // Each band gives two texts, number and name, so a full page has six. Four records leave one
    // filled pair and two empty ones on page two, and no records still give one page.
    const struct {
        int Rows;
        std::vector<QStringList> Pages;  // the texts of each page
    } cases[] = {
        {0, {{"", "", "", "", "", ""}}},
        {3, {{"1", "a1", "2", "a2", "3", "a3"}}},
        {4, {{"1", "a1", "2", "a2", "3", "a3"}, {"4", "a4", "", "", "", ""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Rows);
        data.EmptyDataSet();
        for (int i = 1; i <= c.Rows; ++i) {
            data.Append();
            data.FieldByName("NAME")->SetAsString(QStringLiteral("a%1").arg(i));
            data.Post();
        }
        starts = 0;
        ASSERT_TRUE(rep.Prepare());
        ASSERT_EQ(rep.PageCount(), static_cast<int>(c.Pages.size()));
        EXPECT_EQ(starts, rep.PageCount());
        for (int page = 0; page < rep.PageCount(); ++page) {
            EXPECT_EQ(rep.PageTexts(page), c.Pages[static_cast<size_t>(page)]) << "page " << page + 1;
            int lines = 0;
            for (const TQRPageItem& item : rep.PageItems(page))
                lines += item.kind == TQRPageItem::Line ? 1 : 0;
            // Filler bands lose their texts but keep their line, so each page has three.
            EXPECT_EQ(lines, 3);
        }
    }
    EXPECT_FALSE(rep.BlankDetail());
}
