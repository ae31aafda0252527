/*
 * The constructor takes the bookmark before it disables the controls; the destructor goes back and
 * frees it before enabling them.
 */
#include "KeptPositionUnit.h"

TKeptPosition::TKeptPosition(TDataSet& DataSet) : FDataSet(DataSet), FBookmark(DataSet.GetBookmark()) {
    FDataSet.DisableControls();
}

TKeptPosition::~TKeptPosition() {
    if (FDataSet.BookmarkValid(FBookmark))
        FDataSet.GotoBookmark(FBookmark);
    FDataSet.FreeBookmark(FBookmark);
    FDataSet.EnableControls();
}
