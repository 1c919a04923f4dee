/*
 * Builds the main window's menu bar from static tables and carries out the entry a user picks.
 * Each MenuSpec ties a menu's object name and caption to a key, a table of MenuEntry rows and a
 * Parent click method. buildMenus walks Menus in order and fills the Parent members listed in its
 * two positional arrays. Each click method passes its key and the entry index to runMenu, which
 * finds the row and hands it to runEntry. runEntry applies the administrator check, then the right
 * check, and then opens the window the way the row's Opening says.
 */
#include "app/parent.h"

#include "app/window_opening.h"
#include "ui/message_service.h"
#include "ui/rights.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <vector>

// Tells runEntry how to act on an entry. Only Child, Modal and Modeless use the entry's window
// name. A Separator row becomes a separator action and does nothing when triggered.
enum class Opening {
    Separator,
    Child,     // a child window of the main window
    Modal,     // a dialog; the entry returns when it closes
    Modeless,  // a window of its own
    Welcome,
    Backup,
    Exit
};

// index is the key for both the action's object name and the click lookup. It must be unique
// within its table, because findEntry returns the first match and buildMenus keys its map by it.
struct MenuEntry {
    int index;
    const char* caption;
    Opening opening;
    const char* window = nullptr;
    int right = 0;                    // a right of the rights table, 0 for none
    const char* adminOnly = nullptr;  // the refusal of an administrator-only entry
};

namespace {

// Only the opening and index matter here; buildMenus turns the action into a separator, so the "-"
// caption is not meant to be read.
constexpr MenuEntry separator(int index)
{
    return {index, "-", Opening::Separator};
}

// The indices are keys, not positions, so gaps are fine. Rows with refusal text are refused to
// every user but user 1 before any right is checked. Passwords has neither refusal text nor a
// right, so every user can open it.
const std::vector<MenuEntry> GenEntries = {
    {10, "&Welcome Screen", Opening::Welcome},
    {20, "&My Company", Opening::Modal, "CompanyInfo", 0,
     "You do not have access to edit business details."},
    {25, "My L&ogo", Opening::Modal, "LogoSetting", 0, "You do not have access to edit logo."},
    separator(40),
    {50, "&User Logins", Opening::Modal, "UserLogins", 0, "You do not have access to edit user logins."},
    {60, "User Ri&ghts", Opening::Modal, "UserRights", 0, "You do not have access to edit user rights."},
    {70, "&Passwords", Opening::Modal, "Password"},
    separator(80),
    {95, "Clear &Transactions", Opening::Modal, "ClearTransactions", 0,
     "You do not have access to clear transactions."},
    {100, "&Currency", Opening::Modal, "CurrencySettings", 0,
     "You do not have access to edit currency settings."},
    separator(110),
    {120, "&Back-Up Utility", Opening::Backup},
    separator(130),
    {140, "E&xit", Opening::Exit},
};

// Every row here names a right, so CheckUserRight alone decides whether the window opens.
const std::vector<MenuEntry> MaintainEntries = {
    {40, "Chart of &Inventory", Opening::Modal, "ModifyInventory", 22},
    {50, "Inventory &Opening Balances", Opening::Child, "OpeningBalancesInv", 24},
    {55, "Inventory Brands", Opening::Modal, "InvBrands", 25},
    {60, "Inventory &Locations", Opening::Modal, "InvLocations", 26},
    {70, "Items &Price Settings", Opening::Modal, "InvPrices", 28},
    {80, "Items &Re-Order Levels", Opening::Modal, "InvReorderSettings", 32},
    {90, "Items Cost &Valuation Method", Opening::Modal, "InvValuation", 34},
    separator(100),
    {102, "Inventory Movement Settings", Opening::Modal, "InventorySettings", 38},
    separator(110),
    {140, "&Employees", Opening::Modal, "Employees", 43},
};

const std::vector<MenuEntry> PurchModEntries = {
    {10, "Purchase &Orders", Opening::Child, "PurchaseOrders", 52},
    separator(28),
    {35, "&Purchases", Opening::Child, "PurchaseBillsSimple", 57},
    {40, "Purchase &Returns", Opening::Child, "PurchaseReturns", 60},
};

const std::vector<MenuEntry> SalModEntries = {
    {20, "Sale &Orders", Opening::Child, "SaleOrders", 86},
    {40, "Delivery &Challans", Opening::Child, "DeliveryChallans", 90},
    separator(47),
    {55, "&Sale Invoices", Opening::Child, "SaleInvoicesSimple", 95},
    {60, "Sale &Returns", Opening::Child, "SaleReturns", 98},
};

// Some rows share a right: issue and return notes share 130, both production rows share 132, and
// both adjustment rows share 142. Granting one right opens every row that shares it.
const std::vector<MenuEntry> AdjModEntries = {
    {10, "Purchase Requisitions", Opening::Child, "PurchaseRequisitions", 48},
    separator(14),
    {20, "Inwards &Gate Passes", Opening::Child, "GatePassesIn", 152},
    {25, "Outwards &Gate Passes", Opening::Child, "GatePassesOut", 156},
    separator(26),
    {27, "Bill of Materials", Opening::Child, "BillofMaterial", 129},
    separator(28),
    {30, "Material Issue Notes", Opening::Child, "InventoryIssueNotes", 130},
    {32, "Material Return Notes", Opening::Child, "MaterialReturns", 130},
    {40, "Production Notes", Opening::Child, "ProductionNotes", 132},
    {45, "Production and Assembly", Opening::Child, "Production", 132},
    separator(50),
    {55, "Inventory &Transfers", Opening::Child, "InventoryTransfers", 126},
    {60, "&Add Inventory Adjustments", Opening::Child, "AddInventory", 142},
    {70, "&Reduce Inventory Adjustments", Opening::Child, "ReduceInventory", 142},
};

// Product Serials is the only row that opens as a window of its own. Viewing and printing the
// ledgers share right 232.
const std::vector<MenuEntry> ReportsEntries = {
    {35, "Product Serials Tracking", Opening::Modeless, "ProductSerial", 186},
    {40, "I&tems Below Re-Order Level", Opening::Child, "InvBelowReorder", 188},
    separator(45),
    {50, "Purchase Orders Tracking", Opening::Child, "PurchaseOrdersTracking", 190},
    {60, "Purchase Report", Opening::Child, "PurchaseReport", 192},
    {65, "Items Purc&hase Analysis", Opening::Child, "InventoryPurchAnalysis", 194},
    separator(70),
    {75, "Sale Orders Tracking", Opening::Child, "SaleOrdersTracking", 200},
    {80, "Sale Report", Opening::Child, "SaleReport", 202},
    {85, "Items Sale Anal&ysis", Opening::Child, "InventorySaleAnalysis", 204},
    separator(90),
    {150, "&View Inventory &Ledgers", Opening::Child, "InventoryLedgers", 232},
    {160, "Print Inventory &Ledgers", Opening::Modal, "PrintBins", 232},
    {170, "Inventory &Balances", Opening::Child, "InventoryBalances", 236},
};

const std::vector<MenuEntry> HlpEntries = {
    {10, "&About Tarvix", Opening::Modal, "About"},
};

// entries is the key the click methods pass to runMenu and the prefix of each action's object
// name. click is the Parent member an action calls with its entry index.
struct MenuSpec {
    const char* menuName;
    const char* caption;
    const char* entries;
    const std::vector<MenuEntry>* table;
    void (Parent::*click)(int);
};

// Sets the order of the menu bar. It must stay in step with the two positional arrays in
// buildMenus, which pair by position.
const MenuSpec Menus[] = {
    {"General", "&Administration", "Gen", &GenEntries, &Parent::Gen_Click},
    {"Main", "&Maintain", "Maintain", &MaintainEntries, &Parent::Maintain_Click},
    {"PurchaseMod", "&Purchases", "PurchMod", &PurchModEntries, &Parent::PurchMod_Click},
    {"SaleMod", "&Sales", "SalMod", &SalModEntries, &Parent::SalMod_Click},
    {"AdjustmentMod", "Store A&ctivity", "AdjMod", &AdjModEntries, &Parent::AdjMod_Click},
    {"Report", "&Reports", "Reports", &ReportsEntries, &Parent::Reports_Click},
    {"Help", "A&bout", "Hlp", &HlpEntries, &Parent::Hlp_Click},
};

// Returns null for an unknown key; runMenu then does nothing.
const MenuSpec* findMenu(const QString& entries)
{
    for (const MenuSpec& menu : Menus) {
        if (entries == QLatin1String(menu.entries))
            return &menu;
    }
    return nullptr;
}

// Returns null for an index not in the table; runEntry ignores a null entry.
const MenuEntry* findEntry(const std::vector<MenuEntry>& table, int index)
{
    for (const MenuEntry& entry : table) {
        if (entry.index == index)
            return &entry;
    }
    return nullptr;
}

}  // namespace

void Parent::buildMenus()
{
    // Element m of each array is paired with Menus[m]: the created menu goes into the first, and
    // the entry actions go into the second.
    QMenu** menus[] = {&General, &Main, &PurchaseMod, &SaleMod, &AdjustmentMod, &Report, &Help};
    QMap<int, QAction*>* arrays[] = {&Gen, &Maintain, &PurchMod, &SalMod, &AdjMod, &Reports, &Hlp};
    int m = 0;
    for (const MenuSpec& menuDef : Menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(menuDef.caption));
        menu->setObjectName(QString::fromLatin1(menuDef.menuName));
        *menus[m] = menu;
        const QString entries = QString::fromLatin1(menuDef.entries);
        for (const MenuEntry& entry : *menuDef.table) {
            QAction* action = menu->addAction(QString::fromUtf8(entry.caption));
            // For example, the logo entry becomes "Gen_25".
            action->setObjectName(QStringLiteral("%1_%2").arg(entries).arg(entry.index));
            action->setSeparator(entry.opening == Opening::Separator);
            const int index = entry.index;
            const auto click = menuDef.click;
            // The index is captured by value, so each action keeps its own number. For example,
            // "Gen_25" calls Gen_Click(25), then runMenu("Gen", 25), which finds the LogoSetting
            // row.
            connect(action, &QAction::triggered, this, [this, click, index] { (this->*click)(index); });
            // Keyed by entry index; a duplicate index in a table would replace the earlier action
            // here.
            arrays[m]->insert(entry.index, action);
        }
        ++m;
    }
}

void Parent::runMenu(const QString& entries, int index)
{
    if (const MenuSpec* menu = findMenu(entries))
        runEntry(findEntry(*menu->table, index));
}

// Each literal must equal the entries key of its MenuSpec, or findMenu returns null and the click
// is lost.
void Parent::Gen_Click(int index) { runMenu(QStringLiteral("Gen"), index); }
void Parent::Maintain_Click(int index) { runMenu(QStringLiteral("Maintain"), index); }
void Parent::PurchMod_Click(int index) { runMenu(QStringLiteral("PurchMod"), index); }
void Parent::SalMod_Click(int index) { runMenu(QStringLiteral("SalMod"), index); }
void Parent::AdjMod_Click(int index) { runMenu(QStringLiteral("AdjMod"), index); }
void Parent::Reports_Click(int index) { runMenu(QStringLiteral("Reports"), index); }
void Parent::Hlp_Click(int index) { runMenu(QStringLiteral("Hlp"), index); }

// The checks run in order: null or separator, then administrator-only, then the right, then the
// opening. A refusal at any step stops the entry.
void Parent::runEntry(const MenuEntry* entry)
{
    if (!entry || entry->opening == Opening::Separator)
        return;
    const QString notAllowed = QStringLiteral("Not Allowed");
    // The right is not checked for these rows; any user other than user 1 gets the row's refusal
    // text.
    if (entry->adminOnly && NOLMUser != 1) {
        Messages::information(QString::fromUtf8(entry->adminOnly), notAllowed, this);
        return;
    }
    // A refused right returns silently here.
    if (entry->right != 0 && !CheckUserRight(entry->right))
        return;

    const QString window = QString::fromLatin1(entry->window);
    switch (entry->opening) {
    case Opening::Child:
        openChildWindow(window);
        break;
    case Opening::Modal:
        showModalWindow(window, this);
        break;
    case Opening::Modeless:
        showModelessWindow(window, this);
        break;
    // NOLMWelcome decides whether the panel may be shown to this user.
    case Opening::Welcome:
        if (NOLMWelcome)
            showWelcomeScreen();
        else
            Messages::information(QStringLiteral("You do not have access to welcome screen."),
                                  notAllowed, this);
        break;
    case Opening::Backup:
        // ExitOpt is set before close() so that the closing query skips its back-up question. It
        // is reset on failure so a later close still asks.
        ExitOpt = true;
        if (!startBackupProgram()) {
            ExitOpt = false;
            return;
        }
        close();
        break;
    case Opening::Exit:
        // close() goes through the main window's close handling, which asks about a back-up first.
        close();
        break;
    case Opening::Separator:
        break;
    }
}
