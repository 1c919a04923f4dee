/*
 * Sets up the delivery challan window. windowSettings fills a DocumentSettings that the
 * DocumentForm base uses to build the header fields, party block, line grid, find dialog and
 * voucher layout. The constructor then fetches those boxes by the names given in the settings,
 * adds the conversion marks and buttons, and fixes the tab order. It calls Form_Load only once all
 * of that is wired. When D1 loses focus, D1Dt is filled from a matching sale order.
 */
#include "sales/delivery_challans.h"

#include "documents/conversion_marks.h"
#include "documents/document_conversion.h"
#include "documents/document_party_lookup.h"
#include "documents/header_text.h"
#include "documents/party_boxes.h"
#include "documents/print_settings_dialog.h"
#include "documents/supply_boxes.h"
#include "layouts/delivery_challan.h"
#include "sales/sale_order_date.h"
#include "ui/app_state.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/formats.h"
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

DocumentSettings DeliveryChallans::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("DeliveryChallans");
    s.caption = QStringLiteral("Delivery Challans");
    s.title = QStringLiteral("DELIVERY CHALLANS");
    s.tranType = 94;
    s.browseRight = 92;
    s.locations = {inventoryLocationBox()};
    // headerBox in the constructor looks each entry up by its first name, so renaming one here
    // needs the matching change there.
    s.headerTexts = {headerText("D1", "Purchase Order No.", "D1", 100),
                     headerText("D1Dt", "Purchase Order Dated", "D1Date", 100)};
    addSupplyTexts(s.headerTexts, QStringLiteral(" "));
    PartyBlock customer;
    customer.caption = QStringLiteral("Customer");
    s.party = customer;
    s.employee = false;
    s.cancelCaption = QStringLiteral("Cancel");
    // Kept as a function, so the flag is read each time it is called rather than fixed when the
    // window opens.
    s.invledger = [] { return int(AppState::instance().flags.InvDC); };
    s.quantityField = QStringLiteral("StockOut");
    s.defaultRateField = QStringLiteral("SellingPrice");
    s.shownColumns = {0, 2, 3, 4, 17};
    s.initialListActiveOnly = true;
    s.serialsOnItemCode = true;
    s.listAboveFromRow = s.lineRows;
    s.listHeightTwips = 2760;
    s.keepRefusedText = true;
    s.stockPanel = StockPanelSettings{};
    s.totalBoxName = QStringLiteral("TExc");
    s.totalsShown = false;
    // These are the names idleBox fetches below. "TInc" is listed but kept in no member.
    s.idleBoxes = {QStringLiteral("PartyGST"), QStringLiteral("PartyNTN"), QStringLiteral("GST"),
                   QStringLiteral("SED"), QStringLiteral("TInc")};
    s.find = FindDC();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<DeliveryChallan>(window);
    };
    return s;
}

DeliveryChallans::DeliveryChallans(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    // The boxes exist only after the base constructor has built them from windowSettings, which is
    // why they are fetched here and not in the initialiser list.
    D1 = headerBox(QStringLiteral("D1"));
    D1Dt = headerBox(QStringLiteral("D1Dt"));
    takeSupplyBoxes(*this, SupplyTime, Vehicle, Driver, Terms);
    takePartyBoxes(party(), PartyNameTxt, PartyAddress, PartyTel);
    PartyGST = idleBox(QStringLiteral("PartyGST"));
    PartyNTN = idleBox(QStringLiteral("PartyNTN"));
    GST = idleBox(QStringLiteral("GST"));
    SED = idleBox(QStringLiteral("SED"));
    for (QLineEdit* box : {D1, D1Dt, PartyTel})
        selectAllOnFocus(box);

    ConversionMarks* marks = addConversionMarks();
    ConvLbl = marks->ConvLbl;
    ConvLbl1 = marks->ConvLbl1;
    ConvLbl2 = marks->ConvLbl2;

    // The conversions come before the print settings in the button row.
    ConvertBttn4 = addConversion(Conversion::DeliveryChallanToSaleInvoice);
    ConvertBttn5 = addConversion(Conversion::DeliveryChallanToGatePassOut);
    SetBttn = makeButton(QStringLiteral("Print Settings"), QStringLiteral("SetBttn"), this);
    addWindowButton(SetBttn);
    connect(SetBttn, &QPushButton::clicked, this, &DeliveryChallans::SetBttn_Click);

    setTabChain({DocNo, TrDate, D1, D1Dt, PartyNameTxt, PartyAddress, PartyTel, LocationList,
                 SupplyTime, Vehicle, Driver, Grid, Desc, CancelOption});
    // Form_Load runs last so it finds every box, button and the tab chain already in place.
    Form_Load();
}

std::vector<DocumentForm::SaveCheck> DeliveryChallans::saveChecks()
{
    // The three checks are handed over in this order, with EmployeeBox::None to match s.employee
    // being false.
    return checksBeforeLocation({duplicateNumberCheck(), numericNumberCheck(),
                                 partyCheck(QStringLiteral("Select a correct customer."))},
                                EmployeeBox::None);
}

void DeliveryChallans::SetBttn_Click()
{
    PrintSettingsDialog::run(PrintSettingsKind::deliveryChallan(), this);
}

void DeliveryChallans::D1_LostFocus()
{
    // When no sale order carries the reference, D1Dt keeps whatever it already held.
    if (const std::optional<QDate> date = saleOrderDate(D1->text()))
        D1Dt->setText(referenceDateText(*date));
}

bool DeliveryChallans::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == D1 && event->type() == QEvent::FocusOut)
        D1_LostFocus();
    // The base filter still gets every event, including D1's focus loss, so its own handling is
    // not skipped.
    return DocumentForm::eventFilter(watched, event);
}
