#pragma once

class WindowRegistry;

// Every window of the production folder, by name ("InventoryIssueNotes", "MaterialReturns",
// "BillofMaterial", "ProductionNotes", "Production").
void registerProductionWindows(WindowRegistry& registry);
