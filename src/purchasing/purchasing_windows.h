#pragma once

class WindowRegistry;

// Every window of the purchasing folder, by name.
void registerPurchasingWindows(WindowRegistry& registry);
