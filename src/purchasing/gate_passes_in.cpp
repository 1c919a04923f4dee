/*
 * Builds the inward gate pass window: its settings give it a vendor, a location, purchase order
 * and challan references with dates, supply details, and quantity-only lines priced by default at
 * the purchase price. The constructor takes the boxes the settings made, adds conversion marks and
 * the conversion to a purchase bill, then loads the form. Leaving D2 fills D2Dt from the matching
 * purchase order.
 */
#include "purchasing/gate_passes_in.h"

#include "data/database.h"
#include "documents/conversion_marks.h"
#include "documents/document_conversion.h"
#include "documents/document_party_lookup.h"
#include "documents/header_text.h"
#include "documents/party_boxes.h"
#include "documents/supply_boxes.h"
#include "layouts/igp.h"
#include "ui/app_state.h"
#include "ui/formats.h"
#include "ui/message_service.h"
#include "ui/widget_helpers.h"

#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

DocumentSettings GatePassesIn::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("GatePassesIn");
    s.caption = QStringLiteral("Inwards Gate Passes");
    s.title = QStringLiteral("INWARDS GATE PASSES");
    s.tranType = 20;
    s.browseRight = 154;
    s.locations = {inventoryLocationBox()};
    s.headerTexts = {headerText("D2", "Purchase Order No.", "D2", 100),
                     headerText("D2Dt", "Dated", "D2Date", 100),
                     headerText("D1", "Delivery Challan No.", "D1", 100),
                     headerText("D1Dt", "Dated", "D1Date", 100)};
    addSupplyTexts(s.headerTexts);
    s.party = PartyBlock{};
    s.employee = false;
    // The lambda reads InvIGP each time it is called, so a change in AppState applies from the
    // next save on.
    s.invledger = [] { return int(AppState::instance().flags.InvIGP); };
    s.defaultRateField = QStringLiteral("PurchasePrice");
    // Rate and amount columns stay hidden; only code, description, quantity, unit and packing
    // show.
    s.shownColumns = {LineColumn::ItemCode, LineColumn::Description, LineColumn::Quantity,
                      LineColumn::Unit, LineColumn::Packing};
    s.itemsInCategories = true;
    s.initialListActiveOnly = true;
    s.serialsOnItemCode = true;
    s.listAboveFromRow = s.lineRows; // the list always opens under the cell
    s.listHeightTwips = 2760;
    s.totalBoxName = QStringLiteral("TExc");
    s.totalsShown = false; // the pass's total and its words are written, not shown
    s.find = FindIGP();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<IGP>(window);
    };
    return s;
}

GatePassesIn::GatePassesIn(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    D2 = headerBox(QStringLiteral("D2"));
    D2Dt = headerBox(QStringLiteral("D2Dt"));
    D1 = headerBox(QStringLiteral("D1"));
    D1Dt = headerBox(QStringLiteral("D1Dt"));
    takeSupplyBoxes(*this, SupplyTime, Vehicle, Driver, Terms);
    takePartyBoxes(party(), PartyNameTxt, PartyAddress, PartyTel);
    for (QLineEdit* box : {D2, D2Dt, D1, D1Dt})
        selectAllOnFocus(box);

    // One pair of conversion labels is added and kept as ConvLbl and ConvLbl1.
    ConversionMarks* marks = addConversionMarks(1);
    ConvLbl = marks->ConvLbl;
    ConvLbl1 = marks->ConvLbl1;

    ConvertBttn4 = addConversion(Conversion::GatePassInToPurchaseBill);
    Form_Load();
}

bool GatePassesIn::eventFilter(QObject* watched, QEvent* event)
{
    // D2 is watched for focus loss here, and every event still goes on to the base filter.
    if (watched == D2 && event->type() == QEvent::FocusOut)
        D2_LostFocus();
    return DocumentForm::eventFilter(watched, event);
}

void GatePassesIn::D2_LostFocus()
{
    // Only a D2 that parses as a number is looked up: 12 is, but PO-12 is not and leaves D2Dt as
    // typed.
    const std::optional<double> number = parseNumber(D2->text());
    if (!number)
        return;
    try {
        // The earliest uncancelled purchase order (type 92) with that number gives the date; no
        // match or an invalid date leaves D2Dt unchanged.
        const QVariant date = Database::instance().scalar(
            QStringLiteral("SELECT TranDate FROM Transactions WHERE TranType = 92 AND Cancel = 0 "
                           "AND DocNo = ? ORDER BY TranNo LIMIT 1"),
            {*number});
        const QDate day = fromDbDate(date);
        if (day.isValid())
            D2Dt->setText(referenceDateText(day));
    } catch (const DbError& e) {
        // A query error is shown, and the date stays as it was.
        Messages::information(e.message(), settings().caption, this);
    }
}

std::vector<DocumentForm::SaveCheck> GatePassesIn::saveChecks()
{
    // EmployeeBox::None matches the settings, which turn the employee box off.
    return checksBeforeLocation({numericNumberCheck(), duplicateNumberCheck(),
                                 partyCheck(QStringLiteral("Select a correct vendor."))},
                                EmployeeBox::None);
}
