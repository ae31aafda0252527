#pragma once
// The windows and pick services this folder offers the others, registered by the program before the
// main window exists.

// Registers the folder's window factories (WindowFactoryUnit) and pick services (PickServiceUnit).
void RegisterPurchasingWindows();
