/*
 * Builds the purchase bill window on the trading form: its settings give it the location, vendor
 * block, terms and reference boxes, lines counted into StockIn at the purchase price, and the
 * bill's find dialog and voucher. The public constructor loads the form. The protected one only
 * builds it and takes the header boxes, so a window built on it can bring its own settings and
 * load itself. Leaving D2 fills D2Dt from the matching purchase order, and saving also needs a
 * vendor invoice number.
 */
#include "purchasing/purchase_bills_simple.h"

#include "data/database.h"
#include "documents/document_lines.h"
#include "documents/document_party_lookup.h"
#include "layouts/purchase_bill.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/widget_helpers.h"

#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>

DocumentSettings PurchaseBillsSimple::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("PurchaseBillsSimple");
    s.caption = QStringLiteral("Purchases");
    s.title = QStringLiteral("PURCHASES");
    s.tranType = 22;
    s.docNoTypes = {21, 22};
    s.browseRight = 58;
    s.locations = {inventoryLocationBox()};
    s.headerTexts = {
        {QStringLiteral("Terms"), QStringLiteral("Terms of Payment"), QStringLiteral("Nature")},
        {QStringLiteral("D1"), QStringLiteral("Vendor Invoice No."), QStringLiteral("D1")},
        {QStringLiteral("D1Dt"), QStringLiteral("Dated"), QStringLiteral("D1Date")},
        {QStringLiteral("D2"), QStringLiteral("Purchase Order No."), QStringLiteral("D2")},
        {QStringLiteral("D2Dt"), QStringLiteral("Dated"), QStringLiteral("D2Date")}};
    s.party = PartyBlock{};
    s.remarksLabel = QStringLiteral("Description");
    s.cancelCaption = QStringLiteral("Cancel");
    // An edit rewrites every header column but the creator's.
    s.keepConversionMarks = false;
    // InvPB is read through the lambda at each call, not once when the settings are built.
    s.invledger = [] { return int(AppState::instance().flags.InvPB); };
    s.quantityField = QStringLiteral("StockIn");
    s.defaultRateField = QStringLiteral("PurchasePrice");
    s.serialsOnItemCode = true;
    s.shownColumns = {0, 2, 3, 4, 5, 6, 7, 8, 9};
    // The item list opens under the code cell on every row.
    s.listAboveFromRow = s.lineRows;
    s.listHeightTwips = 2760;
    s.operandsAsShown = true;
    s.totalBoxName = QStringLiteral("TExc");
    s.find = FindPurchasesSimple();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<PurchaseBill>(window);
    };
    s.timersOnClose = {QStringLiteral("TodayTimer")};
    return s;
}

TotalsPanelSettings PurchaseBillsSimple::totalsSettings()
{
    // A default-built value with nothing set.
    return {};
}

PurchaseBillsSimple::PurchaseBillsSimple(QWidget* parent)
    : PurchaseBillsSimple(windowSettings(), totalsSettings(), parent)
{
    Form_Load();
}

PurchaseBillsSimple::PurchaseBillsSimple(DocumentSettings settings, const TotalsPanelSettings& totals,
                                         QWidget* parent)
    : TradingDocumentForm(std::move(settings), totals, parent)
{
    // Both constructors take the header boxes here, before any Form_Load.
    takeReferenceHeader(Terms, D1, D1Dt, D2, D2Dt, PartyNameTxt, PartyAddress, PartyTel);
}

bool PurchaseBillsSimple::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == D2 && event->type() == QEvent::FocusOut)
        D2_LostFocus();
    return TradingDocumentForm::eventFilter(watched, event);
}

void PurchaseBillsSimple::D2_LostFocus()
{
    const std::optional<double> number = parseNumber(D2->text());
    // A D2 that is not a number, or a window without D2Dt, skips the lookup.
    if (!number || !D2Dt)
        return;
    try {
        // The earliest uncancelled purchase order (type 92) with that number gives the date,
        // written as dd-mm-yyyy; no match leaves D2Dt as typed.
        const QVariant date = Database::instance().scalar(
            QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = 92 AND DocNo = ? "
                           "AND Cancel = 0 ORDER BY TranNo LIMIT 1"),
            {*number});
        if (!date.isNull())
            D2Dt->setText(formatDate(fromDbDate(date), QStringLiteral("dd-mm-yyyy")));
    } catch (const DbError&) {
        // Nothing looked up: the typed date stays.
    }
}

DocumentForm::SaveCheck PurchaseBillsSimple::vendorInvoiceCheck()
{
    // Only an empty D1 fails; a single space counts as given.
    return {[this] { return !D1->text().isEmpty(); }, QStringLiteral("Select correct vendor invoice number."),
            nullptr};
}

std::vector<DocumentForm::SaveCheck> PurchaseBillsSimple::saveChecks()
{
    // The duplicate check comes before the numeric one, the reverse of the gate pass's order.
    return checksBeforeLocation({duplicateNumberCheck(), numericNumberCheck(), vendorInvoiceCheck()});
}
