#pragma once

class WindowRegistry;

// Every window of the purchasing folder, by name ("PurchaseOrders").
void registerPurchasingWindows(WindowRegistry& registry);
