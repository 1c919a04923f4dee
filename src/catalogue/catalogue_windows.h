#pragma once

class WindowRegistry;

// The catalogue's windows, each under its class name: ModifyInventory, ChartofInventory,
// InvLocations, InvBrands, InvReorderSettings, InvPrices, InvValuation and SearchItem. All
// are dialogs to be shown modally (WindowRegistry::create + ModalRunner::exec).
void registerCatalogueWindows(WindowRegistry& registry);
