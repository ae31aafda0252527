#pragma once
// The templates a fresh installation ships for the purchasing windows, each described from the print
// fields its window builds from the layouts it finds.

void RegisterPurchasingTemplates();
