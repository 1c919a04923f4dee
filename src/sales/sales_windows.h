#pragma once

class WindowRegistry;

// Every window of the sales folder, by name ("SaleOrders", "DeliveryChallans").
void registerSalesWindows(WindowRegistry& registry);
