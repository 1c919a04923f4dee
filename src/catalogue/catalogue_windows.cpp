/*
 * Registers each catalogue dialog with the window registry under a name, as a factory that builds
 * a fresh instance on every request, so callers create these windows by name.
 */
#include "catalogue/catalogue_windows.h"

#include "catalogue/chartof_inventory.h"
#include "catalogue/item_settings_window.h"
#include "catalogue/location_dialog.h"
#include "catalogue/modify_inventory.h"
#include "catalogue/search_item.h"
#include "ui/window_registry.h"

namespace {

template <class Window> void add(WindowRegistry& registry, const char* name)
{
    // The lambda captures nothing and returns a new, default-constructed Window each time it runs.
    registry.registerWindow(QString::fromLatin1(name), [] { return new Window; });
}

} // namespace

void registerCatalogueWindows(WindowRegistry& registry)
{
    add<ModifyInventory>(registry, "ModifyInventory");
    add<ChartofInventory>(registry, "ChartofInventory");
    add<InvLocations>(registry, "InvLocations");
    add<InvBrands>(registry, "InvBrands");
    add<InvReorderSettings>(registry, "InvReorderSettings");
    add<InvPrices>(registry, "InvPrices");
    add<InvValuation>(registry, "InvValuation");
    add<SearchItem>(registry, "SearchItem");
}
