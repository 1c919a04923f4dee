#pragma once

class WindowRegistry;

// Every window of the production folder, by name ("InventoryIssueNotes").
void registerProductionWindows(WindowRegistry& registry);
