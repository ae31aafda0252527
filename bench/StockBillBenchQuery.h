#pragma once
// The purchase bill query as the bill list windows design it: their fields, the region-name lookup
// over Regions and the shown totals, on the main database.

#include "KVQueryUnit.h"
#include "SharedState.h"
#include "StockEndproductListUnit.h"

inline void SetUpStockBillQuery(TKVQuery& List, TDataSet* Regions) {
    for (const TListField& f : StockEndproductQueryFields())
        List.AddField(QString::fromLatin1(f.Name), f.Type, f.Size, f.Kind);
    TField* region = List.FieldByName("PROVIDER_REGION_NAME");
    region->SetKeyFields("PROVIDER_REGION_ID");
    region->SetLookupDataSet(Regions);
    region->SetLookupKeyFields("PROVIDER_REGION_ID");
    region->SetLookupResultField("PROVIDER_REGION_NAME");
    List.OnCalcFields = [](TDataSet* bill) { CalcShownTotals(bill); };
    List.SetDatabaseName(MainDatabaseName);
}
