/*
 * Registers each production window under its name, with a factory that creates a new window on
 * every call; the registry decides when a factory runs.
 */
#include "production/production_windows.h"

#include "production/billof_material.h"
#include "production/inventory_issue_notes.h"
#include "production/material_returns.h"
#include "production/production.h"
#include "production/production_notes.h"
#include "ui/window_registry.h"

void registerProductionWindows(WindowRegistry& registry)
{
    registry.registerWindow(QStringLiteral("InventoryIssueNotes"),
                            [] { return new InventoryIssueNotes; });
    registry.registerWindow(QStringLiteral("MaterialReturns"), [] { return new MaterialReturns; });
    registry.registerWindow(QStringLiteral("BillofMaterial"), [] { return new BillofMaterial; });
    registry.registerWindow(QStringLiteral("ProductionNotes"), [] { return new ProductionNotes; });
    registry.registerWindow(QStringLiteral("Production"), [] { return new Production; });
}
