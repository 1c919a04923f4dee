/*
 * Maps each document type to the window that shows it and to the right that lets a user browse it,
 * and opens a saved document from a list row through that map. documentWindowFor and
 * OpenDocumentFromList scan the map in order, so the first row of a type wins. Opening needs a
 * registered window. The opening-balances window is only activated; any other window gets the
 * number from OpenDocumentWindow together with the type's browse right.
 */
#include "documents/document_types.h"

#include "documents/open_document.h"
#include "ui/app_state.h"
#include "ui/rights.h"
#include "ui/window_registry.h"

#include <QMdiArea>

namespace {

// The opening balances type, whose window is activated instead of being given a document number.
constexpr int OpeningBalances = 11;

} // namespace

const QList<DocumentWindowEntry>& DocumentWindowMap()
{
    static const QList<DocumentWindowEntry> map{
        {11, "OpeningBalancesInv", 24},   {20, "GatePassesIn", 154},
        {22, "PurchaseBillsSimple", 59},  {25, "PurchaseReturns", 62},
        {30, "GatePassesOut", 158},       {32, "SaleInvoicesSimple", 97},
        {35, "SaleReturns", 100},         {42, "ProductionNotes", 134},
        {54, "InventoryIssueNotes", 131}, {56, "MaterialReturns", 131},
        {43, "InventoryTransfers", 128},  {45, "AddInventory", 144},
        {47, "ReduceInventory", 144},     {94, "DeliveryChallans", 92},
    };
    return map;
}

const DocumentWindowEntry* documentWindowFor(int tranType)
{
    for (const DocumentWindowEntry& entry : DocumentWindowMap())
        if (entry.tranType == tranType)
            return &entry;
    return nullptr;
}

void OpenDocumentFromList(const QString& tranNoText, const QString& tranTypeText,
                          const QList<int>& onlyTypes)
{
    if (tranNoText.trimmed().isEmpty())
        return;
    const DocumentWindowEntry* entry = nullptr;
    for (const DocumentWindowEntry& candidate : DocumentWindowMap())
        if (tranTypeText.trimmed() == QString::number(candidate.tranType)) {
            entry = &candidate;
            break;
        }
    if (!entry || (!onlyTypes.isEmpty() && !onlyTypes.contains(entry->tranType)))
        return;
    const QString window = QString::fromLatin1(entry->window);
    WindowRegistry& registry = WindowRegistry::instance();
    if (!registry.isRegistered(window))
        return;
    if (entry->tranType == OpeningBalances) {
        // Only this branch checks the right here. The other types pass browseRight on to
        // OpenDocumentWindow.
        if (!CheckUserRight(entry->browseRight))
            return;
        AppState& state = AppState::instance();
        // The opening balances window shows its own document; a pending request is dropped.
        state.LedgerRef = 0;
        state.LOpen = false;
        registry.activate(window);
        return;
    }
    bool numeric = false;
    const qint64 tranNo = tranNoText.trimmed().toLongLong(&numeric);
    // A number that does not parse, such as "12a", opens nothing.
    if (!numeric)
        return;
    OpenDocumentWindow(window, tranNo, entry->browseRight);
}
