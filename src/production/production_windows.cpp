#include "production/production_windows.h"

#include "production/inventory_issue_notes.h"
#include "production/material_returns.h"
#include "ui/window_registry.h"

void registerProductionWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("InventoryIssueNotes"),
                            [] { return new InventoryIssueNotes; });
    registry.registerWindow(QStringLiteral("MaterialReturns"), [] { return new MaterialReturns; });
}
