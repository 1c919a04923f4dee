/*
 * Sets up the outward gate pass window. windowSettings fills a DocumentSettings, and the
 * DocumentForm base builds the header, party block, grid and voucher from it. The constructor
 * fetches those boxes by name, names the party block's telephone label GSTLbl, adds one conversion
 * and the tab order, and calls Form_Load last. The grid hooks allow the GST and SED amount columns
 * to be edited only on a line with an item. They accept an amount only up to the line's value
 * excluding tax. FindOGP builds its find dialog from the challans' one.
 */
#include "sales/gate_passes_out.h"

#include "documents/conversion_marks.h"
#include "documents/document_conversion.h"
#include "documents/document_party_lookup.h"
#include "documents/header_text.h"
#include "documents/party_boxes.h"
#include "documents/supply_boxes.h"
#include "layouts/ogp.h"
#include "sales/sale_order_date.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_source.h" // DataGrid keeps a QPointer to it
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/widget_helpers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DocumentSettings GatePassesOut::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("GatePassesOut");
    s.caption = QStringLiteral("Outwards Gate Passes");
    s.title = QStringLiteral("OUTWARDS GATE PASSES");
    s.tranType = 30;
    s.browseRight = 158;
    s.locations = {inventoryLocationBox()};
    // headerBox in the constructor fetches each entry by its first name; D2 and D2Dt hold the
    // delivery challan number and its date.
    s.headerTexts = {headerText("D1", "Purchase Order No.", "D1", 100),
                     headerText("D1Dt", "Dated ", "D1Date", 100),
                     headerText("D2", "Delivery Challan No.", "D2", 100),
                     headerText("D2Dt", "Dated ", "D2Date", 100)};
    addSupplyTexts(s.headerTexts, QStringLiteral(" "));
    PartyBlock customer;
    customer.caption = QStringLiteral("Customer");
    s.party = customer;
    s.employee = false;
    s.invledger = [] { return int(AppState::instance().flags.InvOGP); };
    s.quantityField = QStringLiteral("StockOut");
    s.defaultRateField = QStringLiteral("SellingPrice");
    s.shownColumns = {LineColumn::ItemCode, LineColumn::Description, LineColumn::Quantity,
                      LineColumn::Unit, LineColumn::Packing};
    s.itemsInCategories = true;
    s.initialListActiveOnly = true;
    s.serialsOnItemCode = true;
    // The rest of these settings are the challans' own, apart from itemsInCategories and the idle
    // boxes, which this window does not set.
    s.listAboveFromRow = s.lineRows; // the list always opens under the cell
    s.listHeightTwips = 2760;
    s.stockPanel = StockPanelSettings{};
    s.totalBoxName = QStringLiteral("TExc");
    s.totalsShown = false;
    s.find = FindOGP();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<OGP>(window);
    };
    return s;
}

FindMember FindOGP()
{
    // Everything not set below comes from the challans' find member unchanged. Only the name, the
    // texts, the type, the browse right and four column captions differ.
    FindMember m = FindDC();
    m.name = QStringLiteral("FindOGP");
    m.caption = QStringLiteral("Find Outwards Gate Passes");
    m.heading = QStringLiteral("Outwards Gate Passes");
    m.tranType = 30;
    m.browseRight = 158;
    m.captions = {{FindColumn::Date, QStringLiteral("        Date")},
                  {FindColumn::PONo, QStringLiteral("        P.O. No.")},
                  {FindColumn::PODate, QStringLiteral("   P.O. Date")},
                  {FindColumn::Status, QStringLiteral("    Status")}};
    return m;
}

GatePassesOut::GatePassesOut(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    D1 = headerBox(QStringLiteral("D1"));
    D1Dt = headerBox(QStringLiteral("D1Dt"));
    D2 = headerBox(QStringLiteral("D2"));
    D2Dt = headerBox(QStringLiteral("D2Dt"));
    takeSupplyBoxes(*this, SupplyTime, Vehicle, Driver, Terms);
    takePartyBoxes(party(), PartyNameTxt, PartyAddress, PartyTel);
    for (QLineEdit* box : {D1, D1Dt, D2, D2Dt, PartyTel})
        selectAllOnFocus(box);
    // The label is the one beside PartyTel in the party block's layout. The static_cast assumes
    // that layout is a QFormLayout, and qobject_cast yields null if that label is no QLabel.
    GSTLbl = qobject_cast<QLabel*>(
        static_cast<QFormLayout*>(party()->layout())->labelForField(PartyTel));
    GSTLbl->setObjectName(QStringLiteral("GSTLbl"));

    // With 1, only ConvLbl and ConvLbl1 are taken from the marks.
    ConversionMarks* marks = addConversionMarks(1);
    ConvLbl = marks->ConvLbl;
    ConvLbl1 = marks->ConvLbl1;

    ConvertBttn4 = addConversion(Conversion::GatePassOutToSaleInvoice);

    setTabChain({DocNo, TrDate, D1, D1Dt, D2, D2Dt, PartyNameTxt, PartyAddress, PartyTel,
                 LocationList, SupplyTime, Vehicle, Driver, Grid, Desc, CancelOption});
    Form_Load();
}

// The customer before the location; a pass names no employee.
std::vector<DocumentForm::SaveCheck> GatePassesOut::saveChecks()
{
    return checksBeforeLocation({duplicateNumberCheck(), numericNumberCheck(),
                                 partyCheck(QStringLiteral("Select a correct customer."))},
                                EmployeeBox::None);
}

// The tax amounts are kept on a line like its other amounts: an item first, then no more than
// the line's value.
bool GatePassesOut::cellEditAllowed(int col)
{
    // Every column other than the two tax amounts keeps the base rules.
    if (col != LineColumn::GstAmount && col != LineColumn::SedAmount)
        return DocumentForm::cellEditAllowed(col);
    // An item code on the line is enough to allow the edit. Without one, the user is told why and
    // the edit is refused.
    if (!Grid->text(LineColumn::ItemCode).isEmpty())
        return true;
    Messages::information(QStringLiteral("Select inventory item before entering tax amount."),
                          QStringLiteral("Select Inventory Item"), this);
    return false;
}

bool GatePassesOut::cellValueAccepted(int col)
{
    if (col != LineColumn::GstAmount && col != LineColumn::SedAmount)
        return DocumentForm::cellValueAccepted(col);
    const std::optional<double> amount = parseNumber(Grid->text(col));
    // With a value of 1000, an amount of 150 is accepted and 1200 is refused. Text that does not
    // parse is refused, and an empty value counts as 0, so only amounts no greater than 0 pass
    // then.
    return amount && *amount <= DocumentLines::CellLimit &&
           *amount <= parseNumber(Grid->text(LineColumn::ValueExcl)).value_or(0.0);
}

void GatePassesOut::D1_LostFocus()
{
    // When no sale order carries the reference, D1Dt keeps whatever it already held.
    if (const std::optional<QDate> date = saleOrderDate(D1->text()))
        D1Dt->setText(referenceDateText(*date));
}

bool GatePassesOut::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == D1 && event->type() == QEvent::FocusOut)
        D1_LostFocus();
    // The base filter still gets every event, including D1's focus loss, so its own handling is
    // not skipped.
    return DocumentForm::eventFilter(watched, event);
}
