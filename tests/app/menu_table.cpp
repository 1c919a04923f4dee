/*
 * Holds the expected outcome of each menu entry, welcome-panel link and the panel's button. Each
 * row names the registered window it opens, whether as a child, modal or modeless window, and the
 * right checked first. menuEntries hands the whole table to table-driven tests, and listed looks
 * up one entry by name. An entry absent from the table is expected to open nothing.
 */
#include "menu_table.h"

namespace {

// Several entries share a window and right: RecordNew_10 and SalMod_55 both open
// SaleInvoicesSimple under right 95, and all six Trouble entries open HelpForm. A refusal text is
// given only where it differs from "You do not have access to " plus the right's name, that is for
// the Admin rows and Gen_10.
const Opens Entries[] = {
    {"Gen_10", "Navigation", How::Child, 2, "You do not have access to welcome screen."},
    {"Gen_20", "CompanyInfo", How::Modal, Admin,
     "You do not have access to edit business details."},
    {"Gen_25", "LogoSetting", How::Modal, Admin, "You do not have access to edit logo."},
    {"Gen_50", "UserLogins", How::Modal, Admin, "You do not have access to edit user logins."},
    {"Gen_60", "UserRights", How::Modal, Admin, "You do not have access to edit user rights."},
    {"Gen_70", "Password", How::Modal, Everyone},
    {"Gen_95", "ClearTransactions", How::Modal, Admin,
     "You do not have access to clear transactions."},
    {"Gen_100", "CurrencySettings", How::Modal, Admin,
     "You do not have access to edit currency settings."},
    {"Maintain_40", "ModifyInventory", How::Modal, 22},
    {"Maintain_50", "OpeningBalancesInv", How::Child, 24},
    {"Maintain_55", "InvBrands", How::Modal, 25},
    {"Maintain_60", "InvLocations", How::Modal, 26},
    {"Maintain_70", "InvPrices", How::Modal, 28},
    {"Maintain_80", "InvReorderSettings", How::Modal, 32},
    {"Maintain_90", "InvValuation", How::Modal, 34},
    {"Maintain_102", "InventorySettings", How::Modal, 38},
    {"Maintain_140", "Employees", How::Modal, 43},
    {"SalMod_20", "SaleOrders", How::Child, 86},
    {"SalMod_40", "DeliveryChallans", How::Child, 90},
    {"AdjMod_30", "InventoryIssueNotes", How::Child, 130},
    {"AdjMod_32", "MaterialReturns", How::Child, 130},
    {"SalMod_55", "SaleInvoicesSimple", How::Child, 95},
    {"SalMod_60", "SaleReturns", How::Child, 98},
    {"RecordNew_10", "SaleInvoicesSimple", How::Child, 95},
    {"PurchMod_10", "PurchaseOrders", How::Child, 52},
    {"PurchMod_35", "PurchaseBillsSimple", How::Child, 57},
    {"PurchMod_40", "PurchaseReturns", How::Child, 60},
    {"RecordNew_0", "PurchaseBillsSimple", How::Child, 57},
    {"AdjMod_10", "PurchaseRequisitions", How::Child, 48},
    {"AdjMod_20", "GatePassesIn", How::Child, 152},
    {"AdjMod_25", "GatePassesOut", How::Child, 156},
    {"RecordNew_3", "GatePassesOut", How::Child, 156},
    {"AdjMod_27", "BillofMaterial", How::Child, 129},
    {"AdjMod_40", "ProductionNotes", How::Child, 132},
    {"AdjMod_45", "Production", How::Child, 132},
    {"RecordNew_1", "ProductionNotes", How::Child, 132},
    {"AdjMod_55", "InventoryTransfers", How::Child, 126},
    {"AdjMod_60", "AddInventory", How::Child, 142},
    {"AdjMod_70", "ReduceInventory", How::Child, 142},
    {"Reports_35", "ProductSerial", How::Modeless, 186},
    {"Reports_40", "InvBelowReorder", How::Child, 188},
    {"Reports_50", "PurchaseOrdersTracking", How::Child, 190},
    {"Reports_60", "PurchaseReport", How::Child, 192},
    {"Reports_65", "InventoryPurchAnalysis", How::Child, 194},
    {"Reports_75", "SaleOrdersTracking", How::Child, 200},
    {"Reports_80", "SaleReport", How::Child, 202},
    {"Reports_85", "InventorySaleAnalysis", How::Child, 204},
    {"Reports_150", "InventoryLedgers", How::Child, 232},
    {"Reports_160", "PrintBins", How::Modal, 232},
    {"Reports_170", "InventoryBalances", How::Child, 236},
    {"Hlp_10", "About", How::Modal, Everyone},
    {"ViewRep_0", "PurchaseReport", How::Child, 192},
    {"ViewRep_3", "SaleReport", How::Child, 202},
    {"RecordNew_4", "GatePassesIn", How::Child, 152},
    {"ViewRep_6", "InventoryLedgers", How::Child, 232},
    {"ViewRep_7", "InventoryBalances", How::Child, 236},
    {"RecordNew_2", "PurchaseOrders", How::Child, 52},
    {"RecordNew_5", "DeliveryChallans", How::Child, 90},
    {"RecordNew_7", "SaleOrders", How::Child, 86},
    {"RecordNew_8", "InventoryIssueNotes", How::Child, 130},
    {"ReorderBttn", "InvBelowReorder", How::Child, 188},
    {"Trouble_0", "HelpForm", How::Modal, Everyone},
    {"Trouble_1", "HelpForm", How::Modal, Everyone},
    {"Trouble_2", "HelpForm", How::Modal, Everyone},
    {"Trouble_3", "HelpForm", How::Modal, Everyone},
    {"Trouble_4", "HelpForm", How::Modal, Everyone},
    {"Trouble_5", "HelpForm", How::Modal, Everyone},
};

} // namespace

// The span views the static array directly, so the span and its rows stay valid for the whole run.
std::span<const Opens> menuEntries()
{
    return Entries;
}

// Covered with the main window's closing.
const QStringList NoWindow = {QStringLiteral("Gen_120"), QStringLiteral("Gen_140")};

// A linear scan in table order returns a pointer to the first row whose name matches exactly, case
// included, or nullptr when none does.
const Opens* listed(const QString& entry)
{
    for (const Opens& row : Entries) {
        // Row names are compared as Latin-1 against the QString, without building a QString for
        // each row.
        if (entry == QLatin1String(row.entry))
            return &row;
    }
    return nullptr;
}
