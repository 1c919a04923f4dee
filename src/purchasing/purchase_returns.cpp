/*
 * Builds the purchase return window by starting from the simple purchase bill's settings and
 * totals and overriding what differs. A return has its own type, header references, find dialog
 * and voucher, and its quantity goes in StockOut. The constructor picks up D2Dt as a date picker.
 * D2_LostFocus fills the references from the bill that D2 names. saveChecks extends the bill's
 * checks with one that requires a numeric D2.
 */
#include "purchasing/purchase_returns.h"

#include "data/database.h"
#include "layouts/p_return.h"
#include "ui/formats.h"

#include <QDateEdit>
#include <QLineEdit>


DocumentSettings PurchaseReturns::windowSettings()
{
    // Every field not overwritten below keeps the simple bill's value.
    DocumentSettings s = PurchaseBillsSimple::windowSettings();
    s.windowName = QStringLiteral("PurchaseReturns");
    s.caption = QStringLiteral("Purchase Returns");
    s.title = QStringLiteral("PURCHASE RETURNS");
    s.tranType = 25;
    // Empties the list taken over from the bills.
    s.docNoTypes = {};
    s.browseRight = 62;
    // The returned bill stands above the vendor's invoice; its date is a picker.
    s.headerTexts = {
        {QStringLiteral("Terms"), QStringLiteral("Terms of Payment"), QStringLiteral("Nature")},
        {QStringLiteral("D2"), QStringLiteral("Purchase No."), QStringLiteral("D2")},
        {QStringLiteral("D2Dt"), QStringLiteral("Dated"), QStringLiteral("D2Date")},
        {QStringLiteral("D1"), QStringLiteral("Vendor Invoice No."), QStringLiteral("D1")},
        {QStringLiteral("D1Dt"), QStringLiteral("Dated"), QStringLiteral("D1Date")}};
    // Index 2 is the D2Dt entry, the third one in the list above; reordering headerTexts means
    // changing this index too.
    s.headerTexts[2].kind = HeaderText::Date;
    s.quantityField = QStringLiteral("StockOut");
    s.find = FindPReturns();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<PReturn>(window);
    };
    return s;
}

TotalsPanelSettings PurchaseReturns::totalsSettings()
{
    TotalsPanelSettings t = PurchaseBillsSimple::totalsSettings();
    t.receivedCaption = QStringLiteral("Amount Received");
    return t;
}

PurchaseReturns::PurchaseReturns(QWidget* parent)
    : PurchaseBillsSimple(windowSettings(), totalsSettings(), parent)
{
    // Asks for the box as a QDateEdit, matching the Date kind set on that entry.
    D2Dt = headerBox<QDateEdit>(QStringLiteral("D2Dt"));
    Form_Load();
}

void PurchaseReturns::D2_LostFocus()
{
    // An empty or non-numeric D2 leaves every reference as typed.
    const std::optional<double> number = parseNumber(D2->text());
    if (!number)
        return;
    try {
        // If several bills share the number, the lowest TranNo wins; cancelled bills are skipped.
        const Recordset bill = Database::instance().query(
            QStringLiteral("SELECT TranDate, D1, D1Date FROM Transactions WHERE TranType IN (21, 22) "
                           "AND DocNo = ? AND Cancel = 0 ORDER BY TranNo LIMIT 1"),
            {*number});
        // No matching bill: the fields stay as the user left them.
        if (bill.recordCount() == 0)
            return;
        D1->setText(bill.text(QStringLiteral("D1")));
        D1Dt->setText(bill.text(QStringLiteral("D1Date")));
        // The bill's own TranDate goes into D2Dt; a date that fails to convert leaves the picker
        // unchanged.
        const QDate date = fromDbDate(bill.value(QStringLiteral("TranDate")));
        if (date.isValid())
            D2Dt->setDate(date);
    } catch (const DbError&) {
        // Nothing looked up: the references stay as typed.
    }
}

std::vector<DocumentForm::SaveCheck> PurchaseReturns::saveChecks()
{
    std::vector<SaveCheck> checks = PurchaseBillsSimple::saveChecks();
    // The returned bill's number is checked for its form after the document number.
    const auto vendorInvoice = checks.begin() + 2;
    checks.insert(vendorInvoice, {[this] { return isNumber(D2->text()); },
                                  QStringLiteral("Purchase number must be a numeric figure."), nullptr});
    return checks;
}
