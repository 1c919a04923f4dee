/*
 * Builds the purchase order window from one settings record and adds a terms and conditions box
 * that round-trips through header column text8. The constructor gets its settings from
 * windowSettings() before the DocumentForm base exists. It then fetches the boxes the base built
 * from headerTexts, adds the Conditions box, the conversion marks and buttons, and the two window
 * buttons, and calls Form_Load last. clearHeader, showHeader and fillHeader keep Conditions in
 * step with a new, a loaded and a saved order. TermsDef_Click writes the current text to
 * businessinfo.termspo, which is where clearHeader reads the default for the next new order.
 */
#include "purchasing/purchase_orders.h"

#include "data/database.h"
#include "documents/conversion_marks.h"
#include "documents/document_conversion.h"
#include "documents/document_party_lookup.h"
#include "documents/print_settings_dialog.h"
#include "layouts/purchase_order.h"
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/widget_helpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

// Static, so the constructor can hand the settings to DocumentForm's constructor in its
// initialiser list.
DocumentSettings PurchaseOrders::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("PurchaseOrders");
    s.caption = QStringLiteral("Purchase Orders");
    s.title = QStringLiteral("PURCHASE ORDER");
    s.tranType = 92;
    s.browseRight = 54;
    // The first text of each entry is the name the constructor later passes to headerBox, so
    // renaming one here means renaming it there too.
    s.headerTexts = {
        {QStringLiteral("Terms"), QStringLiteral("Terms of Payment"), QStringLiteral("Nature")},
        {QStringLiteral("D1Dt"), QStringLiteral("Date to be Delivered"), QStringLiteral("D1Date")}};
    s.party = PartyBlock{};
    s.remarksLines = 3;
    s.invledger = [] { return 1; };
    s.defaultRateField = QStringLiteral("PurchasePrice");
    s.serialsButton = false;
    s.initialListActiveOnly = true;
    s.emptyListShown = true;
    // Reads lineRows as it stands at this point, so a later change to lineRows in this function
    // would not reach listAboveFromRow.
    s.listAboveFromRow = s.lineRows;
    s.listHeightTwips = 2760;
    s.totalBoxName = QStringLiteral("TExc");
    s.find = FindPO();
    // Each call makes a new layout for the given window and hands ownership to the caller.
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<PurchaseOrder>(window);
    };
    return s;
}

PurchaseOrders::PurchaseOrders(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    // These lookups work only because the base constructor has already built the boxes named in
    // headerTexts.
    Terms = headerBox(QStringLiteral("Terms"));
    D1Dt = headerBox(QStringLiteral("D1Dt"));
    PartyNameTxt = party()->PartyNameTxt;
    PartyAddress = party()->PartyAddress;
    PartyTel = party()->PartyTel;
    for (QLineEdit* box : {Terms, D1Dt})
        selectAllOnFocus(box);

    Conditions = new QPlainTextEdit(this);
    Conditions->setObjectName(QStringLiteral("Conditions"));
    Conditions->setTabChangesFocus(true);
    selectAllOnFocus(Conditions);
    // Four text lines plus 12 pixels of margin; a font 15 pixels high gives a box 72 pixels high.
    Conditions->setFixedHeight(Conditions->fontMetrics().height() * 4 + 12);
    addHeaderRow(QStringLiteral("Terms & Conditions"), Conditions, HeaderSide::Right);
    ConversionMarks* marks = addConversionMarks();
    ConvLbl = marks->ConvLbl;
    ConvLbl1 = marks->ConvLbl1;
    ConvLbl2 = marks->ConvLbl2;

    SetBttn = makeButton(QStringLiteral("Print Settings"), QStringLiteral("SetBttn"), this);
    // In a Qt button caption, "&&" shows a single literal ampersand instead of marking a shortcut
    // key.
    TermsDef = makeButton(QStringLiteral("Set as Default Terms && Conditions"),
                          QStringLiteral("TermsDef"), this);
    ConvertBttn2 = addConversion(Conversion::PurchaseOrderToGatePassIn);
    ConvertBttn3 = addConversion(Conversion::PurchaseOrderToPurchaseBill);
    addWindowButton(SetBttn);
    addWindowButton(TermsDef);
    connect(SetBttn, &QPushButton::clicked, this, &PurchaseOrders::SetBttn_Click);
    connect(TermsDef, &QPushButton::clicked, this, &PurchaseOrders::TermsDef_Click);
    // Called only once every box, button and connection above is in place.
    Form_Load();
}

// A new order starts with the company's default terms and conditions.
void PurchaseOrders::clearHeader()
{
    // terms stays empty if the query throws, so after the error message the box is cleared rather
    // than left with the old order's text.
    QString terms;
    try {
        // LIMIT 1 means only the first businessinfo row supplies the default.
        terms = valueText(Database::instance().scalar(
            QStringLiteral("SELECT termspo FROM businessinfo LIMIT 1")));
    } catch (const DbError& e) {
        Messages::information(e.message(), settings().caption, this);
    }
    Conditions->setPlainText(terms);
}

void PurchaseOrders::showHeader(const Recordset& header)
{
    // text8 is the same column fillHeader writes, so the text saved with an order comes back
    // unchanged when the order is shown.
    Conditions->setPlainText(header.text(QStringLiteral("text8")));
}

void PurchaseOrders::fillHeader(HeaderRow& row)
{
    row.set(QStringLiteral("text8"), Conditions->toPlainText());
}

// The checks are returned in this order, with the number checks ahead of the vendor and employee
// checks.
std::vector<DocumentForm::SaveCheck> PurchaseOrders::saveChecks()
{
    return {duplicateNumberCheck(),
            numericNumberCheck(),
            partyCheck(QStringLiteral("Select a correct vendor.")),
            employeeCheck()};
}

void PurchaseOrders::SetBttn_Click()
{
    PrintSettingsDialog::run(PrintSettingsKind::purchaseOrder(), this);
}

void PurchaseOrders::TermsDef_Click()
{
    // The UPDATE has no WHERE, so every businessinfo row gets the text, while clearHeader reads
    // back only one row.
    try {
        Database::instance().execute(QStringLiteral("UPDATE businessinfo SET termspo = ?"),
                                     {Conditions->toPlainText()});
    } catch (const DbError& e) {
        // On failure the stored default stays as it was; the text in Conditions is not touched.
        Messages::information(e.message(), settings().caption, this);
    }
}
