#pragma once

class WindowRegistry;

// Every window of the sales folder, by name.
void registerSalesWindows(WindowRegistry& registry);
