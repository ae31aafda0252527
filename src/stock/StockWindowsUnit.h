#pragma once
// Registers the stock ledger and stocktaking windows with the window factory.

void RegisterStockWindows();
