/*
 * Describes the sale order as settings: type 93, D1/D1Dt/Terms header texts, a customer block, the
 * idle boxes GST, SED and TInc, and the SaleOrder print layout. The constructor gives these
 * settings to DocumentForm and then looks up the boxes it created by name. It sets select-on-focus
 * and alignment, adds the conversion marks and the two conversions, fixes the tab order and runs
 * Form_Load. saveChecks lists the tests a save must pass.
 */
#include "sales/sale_orders.h"

#include "documents/conversion_marks.h"
#include "documents/document_conversion.h"
#include "documents/document_party_lookup.h"
#include "layouts/sale_order.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DocumentSettings SaleOrders::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("SaleOrders");
    s.caption = QStringLiteral("Sale Orders");
    s.title = QStringLiteral("SALE ORDERS");
    s.tranType = 93;
    s.browseRight = 88;
    s.headerTexts = {
        {QStringLiteral("D1"), QStringLiteral("Customer Order Ref."), QStringLiteral("D1")},
        {QStringLiteral("D1Dt"), QStringLiteral("Delivery Date"), QStringLiteral("D1Date")},
        {QStringLiteral("Terms"), QStringLiteral("Terms of Payment"), QStringLiteral("Nature")}};
    PartyBlock customer;
    customer.caption = QStringLiteral("Customer");
    s.party = customer;
    s.darkBlueDocNo = true;
    // The value is a constant 1, unlike the invoice, which reads a flag.
    s.invledger = [] { return 1; };
    s.quantityField = QStringLiteral("StockOut");
    s.defaultRateField = QStringLiteral("SellingPrice");
    s.serialsButton = false;
    s.initialListActiveOnly = true;
    s.emptyListShown = true;
    s.listAboveFromRow = s.lineRows;
    s.listHeightTwips = 2760;
    s.keepRefusedText = true;
    s.totalBoxName = QStringLiteral("TExc");
    s.idleBoxes = {QStringLiteral("GST"), QStringLiteral("SED"), QStringLiteral("TInc")};
    s.find = FindSO();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<SaleOrder>(window);
    };
    return s;
}

SaleOrders::SaleOrders(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    // The names passed to headerBox must match the keys given in headerTexts.
    D1 = headerBox(QStringLiteral("D1"));
    D1Dt = headerBox(QStringLiteral("D1Dt"));
    Terms = headerBox(QStringLiteral("Terms"));
    PartyNameTxt = party()->PartyNameTxt;
    PartyAddress = party()->PartyAddress;
    PartyTel = party()->PartyTel;
    GST = idleBox(QStringLiteral("GST"));
    SED = idleBox(QStringLiteral("SED"));
    // PartyAddress is a plain-text edit, so it is not in this list of line edits.
    for (QLineEdit* box : {D1, D1Dt, Terms, PartyTel}) {
        selectAllOnFocus(box);
    }
    D1->setAlignment(Qt::AlignCenter);
    D1Dt->setAlignment(Qt::AlignCenter);

    ConversionMarks* marks = addConversionMarks();
    ConvLbl = marks->ConvLbl;
    ConvLbl1 = marks->ConvLbl1;
    ConvLbl2 = marks->ConvLbl2;
    ConvertBttn2 = addConversion(Conversion::SaleOrderToDeliveryChallan);
    ConvertBttn4 = addConversion(Conversion::SaleOrderToSaleInvoice);

    // The chain mixes the boxes fetched here with widgets the base form supplies, such as DocNo,
    // Grid and the navigation buttons.
    setTabChain({DocNo, TrDate, PartyNameTxt, PartyAddress, PartyTel, D1, D1Dt, Terms, EmpList,
                 Grid, Desc, CancelOption, PrevBttn, NextBttn, CI, AddBttn, SaveBttn, CancelBttn,
                 DelBttn, ConvertBttn2, ConvertBttn4, EditBttn, RetBttn, PrintBill});
    Form_Load();
}

std::vector<DocumentForm::SaveCheck> SaleOrders::saveChecks()
{
    // Here the duplicate test runs before the numeric one, the reverse of the invoice's order. An
    // empty D1 stops the save with the reference message.
    return {duplicateNumberCheck(),
            numericNumberCheck(),
            {[this] { return !D1->text().isEmpty(); },
             QStringLiteral("Select a correct sale order customer reference no."), nullptr},
            partyCheck(QStringLiteral("Select a correct customer.")),
            employeeCheck()};
}
