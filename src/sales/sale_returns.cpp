/*
 * Makes the sale return from the sale invoice's settings. It changes the type to 35, keeps the
 * terms plus the invoice number and a date picker in the header, moves quantities to StockIn,
 * drops the stock panel and adds a trailing blank to the captions. The window is built through
 * SaleInvoicesSimple's protected constructor, then D1Dt is replaced by a date picker. Leaving D1
 * looks up the invoice's date, and saving requires D1 to be numeric.
 */
#include "sales/sale_returns.h"

#include "data/database.h"
#include "layouts/s_return.h"
#include "ui/formats.h"

#include <QDateEdit>
#include <QLineEdit>

DocumentSettings SaleReturns::windowSettings()
{
    // Anything not overridden below is shared with the invoice, such as the party block,
    // invledger, shown columns, totals box and close timers.
    DocumentSettings s = SaleInvoicesSimple::windowSettings();
    s.windowName = QStringLiteral("SaleReturns");
    s.caption = QStringLiteral("Sale Returns");
    s.title = QStringLiteral("SALE RETURNS");
    s.tranType = 35;
    // The return has no other document types for its number.
    s.docNoTypes = {};
    s.browseRight = 100;
    HeaderText invoice{QStringLiteral("D1"), QStringLiteral("Sale Invoice No."), QStringLiteral("D1")};
    invoice.maxLength = 100;
    HeaderText dated{QStringLiteral("D1Dt"), QStringLiteral("Dated "), QStringLiteral("D1Date")};
    dated.kind = HeaderText::Date;
    // front() is the invoice's first header text, Terms.
    s.headerTexts = {s.headerTexts.front(), invoice, dated};
    // A return writes the conversion marks empty at every save: it has none.
    s.keepConversionMarks = false;
    s.cancelCaption = QStringLiteral("Cancel ");
    s.quantityField = QStringLiteral("StockIn");
    s.itemsInCategories = false; // its list reads the items alone
    s.stockPanel.reset();
    s.find = FindSReturns();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<SReturn>(window);
    };
    return s;
}

TotalsPanelSettings SaleReturns::totalsSettings()
{
    // The return's captions end in a blank.
    TotalsPanelSettings t = SaleInvoicesSimple::totalsSettings();
    for (QString* caption : {&t.discountCaption, &t.grossTotalCaption, &t.carriageCaption,
                             &t.netTotalCaption, &t.balanceCaption})
        caption->append(QLatin1Char(' '));
    t.receivedCaption = QStringLiteral("Amount Paid ");
    return t;
}

SaleReturns::SaleReturns(QWidget* parent) : SaleInvoicesSimple(windowSettings(), totalsSettings(), parent)
{
    // This D1Dt is SaleReturns' own QDateEdit member, which hides the base class's QLineEdit of
    // the same name.
    D1Dt = headerBox<QDateEdit>(QStringLiteral("D1Dt"));
    D1->setAlignment(Qt::AlignCenter);
    Form_Load();
}

void SaleReturns::D1_LostFocus()
{
    // If the text is not a number, no query is run.
    const std::optional<double> number = parseNumber(D1->text());
    if (!number)
        return;
    try {
        const QVariant date = Database::instance().scalar(
            QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType IN (31, 32) AND DocNo = ? "
                           "AND Cancel = 0 ORDER BY TranNo LIMIT 1"),
            {*number});
        // If no row matches, the value is null and the picker is left alone.
        if (!date.isNull())
            D1Dt->setDate(fromDbDate(date));
    } catch (const DbError&) {
        // Nothing looked up: the date stays as picked.
    }
}

std::vector<DocumentForm::SaveCheck> SaleReturns::saveChecks()
{
    return checksBeforeLocation(
        {duplicateNumberCheck(), numericNumberCheck(),
         {[this] { return isNumber(D1->text()); },
          QStringLiteral("Sale invoice number must be a numeric figure."), nullptr}});
}
