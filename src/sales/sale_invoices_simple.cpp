/*
 * Builds the sale invoice window from settings. windowSettings and totalsSettings describe the
 * document: type 32, the header texts, the customer block, the item list, the stock panel and the
 * print layout. The protected constructor hands these settings to TradingDocumentForm and binds
 * the header and party boxes to their members. The public constructor then adds the conversion
 * marks, two conversions and the print-settings button, and runs Form_Load. SaleReturns goes
 * through the protected constructor only. A focus-out on D1, caught by the event filter, fills
 * D1Dt from a sale order. Saving checks the number's form before it looks for duplicates.
 */
#include "sales/sale_invoices_simple.h"

#include "documents/conversion_marks.h"
#include "documents/document_conversion.h"
#include "documents/document_party_lookup.h"
#include "documents/header_text.h"
#include "documents/print_settings_dialog.h"
#include "layouts/sale_invoice_layout.h"
#include "sales/sale_order_date.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DocumentSettings SaleInvoicesSimple::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("SaleInvoicesSimple");
    s.caption = QStringLiteral("Sale Invoices");
    s.title = QStringLiteral("SALE INVOICES");
    s.tranType = 32;
    // Both invoice types are given as the number's types, and the duplicate message in
    // invoiceNumberCheck names both kinds of invoice.
    s.docNoTypes = {31, 32};
    s.browseRight = 97;
    s.locations = {inventoryLocationBox()};
    s.headerTexts = {headerText("Terms", "Terms of Payment", "Nature", 250),
                     headerText("D1", "Purchase Order No.", "D1", 100),
                     headerText("D1Dt", "Dated", "D1Date", 100),
                     headerText("D2", "Delivery Challan No.", "D2", 100),
                     headerText("D2Dt", "Dated", "D2Date", 100)};
    PartyBlock customer;
    customer.caption = QStringLiteral("Customer");
    s.party = customer;
    // This is a lambda, so the InvSI flag is read each time the value is asked for, not once when
    // the settings are built.
    s.invledger = [] { return int(AppState::instance().flags.InvSI); };
    s.remarksLabel = QStringLiteral("Description");
    s.remarksLines = 3;
    s.cancelCaption = QStringLiteral("Cancel");
    s.quantityField = QStringLiteral("StockOut");
    s.defaultRateField = QStringLiteral("SellingPrice");
    // Column 1 is left out of the shown columns.
    s.shownColumns = {0, 2, 3, 4, 5, 6, 7, 8, 9};
    s.initialListActiveOnly = true;
    s.itemsInCategories = true;
    s.emptyListShown = true;
    s.serialsOnItemCode = true;
    // The item list opens under the code cell on every row.
    s.listAboveFromRow = s.lineRows;
    s.listHeightTwips = 2760;
    StockPanelSettings panel;
    // The currency symbol is read once, when these settings are built.
    panel.priceCaption =
        QStringLiteral("Selling Price ") + AppState::instance().CurrencySymbol + QStringLiteral(":");
    s.stockPanel = panel;
    s.totalBoxName = QStringLiteral("TExc");
    s.find = FindSalesSimple();
    // A new layout for the given window is made each time the voucher is asked for.
    s.voucher = [](QWidget* window) { return saleInvoiceLayout(window); };
    s.timersOnClose = {QStringLiteral("TodayTimer")};
    return s;
}

TotalsPanelSettings SaleInvoicesSimple::totalsSettings()
{
    TotalsPanelSettings t;
    t.receivedCaption = QStringLiteral("Amount Received");
    return t;
}

// The settings are built first by delegation, so the base form exists before the conversions and
// buttons are added to it.
SaleInvoicesSimple::SaleInvoicesSimple(QWidget* parent)
    : SaleInvoicesSimple(windowSettings(), totalsSettings(), parent)
{
    ConversionMarks* marks = addConversionMarks();
    ConvLbl = marks->ConvLbl;
    ConvLbl1 = marks->ConvLbl1;
    ConvLbl2 = marks->ConvLbl2;

    ConvertBttn2 = addConversion(Conversion::SaleInvoiceToDeliveryChallan);
    ConvertBttn3 = addConversion(Conversion::SaleInvoiceToGatePassOut);
    SetBttn = makeButton(QStringLiteral("Print Settings"), QStringLiteral("SetBttn"), this);
    addWindowButton(SetBttn);
    connect(SetBttn, &QPushButton::clicked, this, &SaleInvoicesSimple::SetBttn_Click);
    // Form_Load runs last, once the conversion buttons and SetBttn are in place.
    Form_Load();
}

SaleInvoicesSimple::SaleInvoicesSimple(DocumentSettings settings, const TotalsPanelSettings& totals,
                                       QWidget* parent)
    : TradingDocumentForm(std::move(settings), totals, parent)
{
    // The boxes are taken in the order of the invoice's headerTexts: Terms, D1, D1Dt, D2, D2Dt,
    // followed by the party fields.
    takeReferenceHeader(Terms, D1, D1Dt, D2, D2Dt, PartyNameTxt, PartyAddress, PartyTel);
}

bool SaleInvoicesSimple::eventFilter(QObject* watched, QEvent* event)
{
    // Only D1's focus-out is acted on, and every event still goes on to the base filter, so its
    // own handling is kept.
    if (watched == D1 && event->type() == QEvent::FocusOut)
        D1_LostFocus();
    return TradingDocumentForm::eventFilter(watched, event);
}

void SaleInvoicesSimple::D1_LostFocus()
{
    // For example, if D1 holds a reference that matches an uncancelled sale order, D1Dt gets that
    // order's date as reference text. If D1 is empty, nothing matches, or the read fails, D1Dt is
    // left as it was.
    if (const std::optional<QDate> date = saleOrderDate(D1->text()); date && D1Dt)
        D1Dt->setText(referenceDateText(*date));
}

void SaleInvoicesSimple::SetBttn_Click()
{
    PrintSettingsDialog::run(PrintSettingsKind::saleInvoice(), this);
}

DocumentForm::SaveCheck SaleInvoicesSimple::invoiceNumberCheck()
{
    // The base duplicate test is kept; only its message is replaced.
    SaveCheck check = duplicateNumberCheck();
    check.message = QStringLiteral("This Serial No. already exists in either Sales Tax Invoices or Sale "
                                   "Invoices (Non Tax). Saving this would create duplicate values.");
    return check;
}

std::vector<DocumentForm::SaveCheck> SaleInvoicesSimple::saveChecks()
{
    // The number's form is checked before it is looked up.
    return checksBeforeLocation({numericNumberCheck(), invoiceNumberCheck()});
}
