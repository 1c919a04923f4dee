/*
 * Builds a find dialog for one kind of document from a FindMember description, and lets the user
 * list, filter, sort and open documents of that kind. Each factory function fills a FindMember
 * with the document's TranType, its grid columns, caption overrides, search criteria and the right
 * needed to open a document. The dialog turns each FindColumn into a locked grid column through
 * listColumn, and each criterion into a ColList entry. Every search goes through fetch, which runs
 * baseQuery with the member's TranType and any condition FindBttn_Click builds, while bound
 * read-only boxes show who added and edited the current row. Opening a row stores its TranNo in
 * AppState, calls the supplied loader and closes the dialog; done then detaches the grid and
 * closes the data source.
 */
#include "documents/find_dialog.h"

#include "ui/widget_helpers.h"

#include "data/database.h"
#include "documents/document_lines.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/formats.h"
#include "ui/rights.h"
#include "ui/message_service.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Format with two sections, positive then negative, so a negative amount shows in parentheses;
// only the Amount column uses it.
const QString AmountFormat = QStringLiteral("0.00;(0.00)");

// Maps a FindColumn to the Transactions field or query alias the grid reads, plus its default
// caption, width and alignment. Several columns read the same field: D1 backs the requisition,
// reference, customer ref, P.O., vendor invoice and invoice numbers. So the caption shown depends
// only on which FindColumn a member lists. LocationToName exists only when baseQuery joins the
// destination location. Members may override caption, width or format later, in the constructor.
GridColumn listColumn(FindColumn column)
{
    auto make = [](const char* field, const char* caption, int width, Qt::Alignment align,
                   const QString& format = {}) {
        GridColumn c = gridColumn(QString::fromLatin1(field), QString::fromLatin1(caption), width, align, format);
        // Every list column is locked.
        c.locked = true;
        return c;
    };
    switch (column) {
    case FindColumn::SerialNo:
        return make("DocNo", "Serial No.", 1200, Qt::AlignHCenter);
    case FindColumn::Date:
        return make("DateShown", "Date", 1300, Qt::AlignHCenter);
    case FindColumn::Remarks:
        return make("Desc", "Remarks", 3600, Qt::AlignLeft);
    case FindColumn::Location:
        return make("LocationName", "Inventory Location", 2400, Qt::AlignLeft);
    case FindColumn::LocationFrom:
        return make("LocationName", "Transfer From Location", 2400, Qt::AlignLeft);
    case FindColumn::LocationTo:
        return make("LocationToName", "Transfer To Location", 2400, Qt::AlignLeft);
    case FindColumn::DateRequired:
        return make("D1Date", "Date Required", 1400, Qt::AlignHCenter);
    case FindColumn::Vendor:
        return make("text1", "Vendor", 3000, Qt::AlignLeft);
    case FindColumn::Terms:
        return make("Nature", "Terms of Payment", 2400, Qt::AlignLeft);
    case FindColumn::Amount:
        return make("tramount", "Amount", 1500, Qt::AlignRight, AmountFormat);
    case FindColumn::Status:
        return make("Status", "Status", 1200, Qt::AlignHCenter);
    case FindColumn::RequisitionNo:
        return make("D1", "Requisition No.", 1800, Qt::AlignLeft);
    case FindColumn::ReferenceNo:
        return make("D1", "Reference No.", 1800, Qt::AlignLeft);
    case FindColumn::CustomerRef:
        return make("D1", "Customer Order Ref. No.", 2000, Qt::AlignLeft);
    case FindColumn::DeliveryDate:
        return make("D1Date", "Date To Be Delivered", 1600, Qt::AlignHCenter);
    case FindColumn::Customer:
        return make("text1", "Customer", 3000, Qt::AlignLeft);
    case FindColumn::PONo:
        return make("D1", "P.O. No.", 1600, Qt::AlignLeft);
    case FindColumn::PODate:
        return make("D1Date", "P.O. Date", 1400, Qt::AlignHCenter);
    case FindColumn::Vehicle:
        return make("text7", "Vehicle", 2000, Qt::AlignLeft);
    case FindColumn::Driver:
        return make("text8", "Driver", 2000, Qt::AlignLeft);
    case FindColumn::VendorInvoiceNo:
        return make("D1", "Vendor Invoice No.", 1500, Qt::AlignHCenter);
    case FindColumn::VendorInvoiceDate:
        return make("D1Date", "Invoice Date", 1245, Qt::AlignHCenter);
    case FindColumn::OrderNo:
        return make("D2", "        P. O. No.", 1245, Qt::AlignHCenter);
    case FindColumn::OrderDate:
        return make("D2Date", "  P. O. Date", 1245, Qt::AlignHCenter);
    case FindColumn::PurchaseDate:
        return make("D2Date", "Purchase Date", 1245, Qt::AlignHCenter);
    case FindColumn::ChallanNo:
        return make("D2", "D. C. No.", 1245, Qt::AlignHCenter);
    case FindColumn::ChallanDate:
        return make("D2Date", "D. C. Date", 1245, Qt::AlignHCenter);
    case FindColumn::InvoiceNo:
        return make("D1", "Invoice No.", 1245, Qt::AlignHCenter);
    case FindColumn::InvoiceDate:
        return make("D1Date", "Invoice Date", 1245, Qt::AlignHCenter);
    case FindColumn::OutsourceParty:
        return make("text4", "Outsource Party", 3000, Qt::AlignLeft);
    case FindColumn::ProductCode:
        return make("text1", "Product Code", 1500, Qt::AlignLeft);
    case FindColumn::ProductName:
        return make("text2", "Product Name", 3000, Qt::AlignLeft);
    }
    // Reached only for a value outside the listed enumerators, giving a default GridColumn.
    return {};
}

// Base for the stock documents: six columns including location and amount. It sets no criteria of
// its own, so criteriaList supplies the default entries.
FindMember stockMember(const QString& name, const QString& caption, const QString& heading,
                       int tranType)
{
    FindMember m;
    m.name = name;
    m.caption = caption;
    m.heading = heading;
    m.tranType = tranType;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,   FindColumn::Remarks,
                 FindColumn::Location, FindColumn::Amount, FindColumn::Status};
    // Right that CheckUserRight tests before a found document opens; a value of 0 or less skips
    // the test.
    m.browseRight = 144;
    return m;
}

// Read-only text box for one of the bound row details shown under the grid.
QLineEdit* readOnlyBox(QWidget* parent, const QString& name)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    box->setReadOnly(true);
    return box;
}

}  // namespace

// The two adjustment lists differ only in names, headings and the TranType that fetch filters on.
FindMember FindAddAdjustments()
{
    return stockMember(QStringLiteral("FindAddAdjustments"),
                       QStringLiteral("Find Add Inventory Adjustments"),
                       QStringLiteral("Add Inventory Adjustments"), 45);
}

FindMember FindReduceAdjustments()
{
    return stockMember(QStringLiteral("FindReduceAdjustments"),
                       QStringLiteral("Find Reduce Inventory Adjustments"),
                       QStringLiteral("Reduce Inventory Adjustments"), 47);
}

// Purchase orders use the default criteria list; its third, Contains-type entry searches vendor
// name through the third* fields set here.
FindMember FindPO()
{
    FindMember m;
    m.name = QStringLiteral("FindPO");
    m.caption = QStringLiteral("Find Purchase Orders");
    m.heading = QStringLiteral("Purchase Orders");
    m.tranType = 92;
    m.thirdCaption = QStringLiteral("Vendor Name");
    m.thirdField = QStringLiteral("Text1");
    m.thirdMessage = QStringLiteral("Give vendor name to find.");
    m.columns = {FindColumn::SerialNo, FindColumn::Date,   FindColumn::DateRequired, FindColumn::Vendor,
                 FindColumn::Terms,    FindColumn::Amount, FindColumn::Status};
    m.browseRight = 54;
    return m;
}

// Sale orders give their own criteria, so the third* fields stay unused. The order of these
// entries is the order ColList shows and FindBttn_Click indexes.
FindMember FindSO()
{
    FindMember m;
    m.name = QStringLiteral("FindSO");
    m.caption = QStringLiteral("Find Sale Orders");
    m.heading = QStringLiteral("Sale Orders");
    m.tranType = 93;
    m.columns = {FindColumn::SerialNo,     FindColumn::Date,     FindColumn::CustomerRef,
                 FindColumn::DeliveryDate, FindColumn::Customer, FindColumn::Terms,
                 FindColumn::Amount,       FindColumn::Status};
    m.criteria = {{QStringLiteral("Serial No."), FindCriterion::Number, QStringLiteral("DocNo"),
                   QStringLiteral("Give serial no. to find.")},
                  {QStringLiteral("Date"), FindCriterion::Date, QStringLiteral("TranDate"), {}},
                  {QStringLiteral("Customer Order Ref. No."), FindCriterion::Contains,
                   QStringLiteral("D1"),
                   QStringLiteral("Give customer order ref. no. name to find.")},
                  {QStringLiteral("Customer Name"), FindCriterion::Contains,
                   QStringLiteral("Text1"), QStringLiteral("Give customer name to find.")},
                  {QStringLiteral("Amount"), FindCriterion::Amount, QStringLiteral("tramount"),
                   QStringLiteral("Give amount to find.")}};
    m.browseRight = 88;
    return m;
}

FindMember FindDC()
{
    FindMember m;
    m.name = QStringLiteral("FindDC");
    m.caption = QStringLiteral("Find Delivery Challans");
    m.heading = QStringLiteral("Delivery Challans");
    m.tranType = 94;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,    FindColumn::PONo,   FindColumn::PODate,
                 FindColumn::Customer, FindColumn::Vehicle, FindColumn::Driver, FindColumn::Status};
    // Builds a Contains criterion from Latin-1 literals.
    auto contains = [](const char* caption, const char* field, const char* message) {
        return FindCriterion{QString::fromLatin1(caption), FindCriterion::Contains,
                             QString::fromLatin1(field), QString::fromLatin1(message)};
    };
    m.criteria = {{QStringLiteral("Serial No."), FindCriterion::Number, QStringLiteral("DocNo"),
                   QStringLiteral("Give serial no. to find.")},
                  {QStringLiteral("Date"), FindCriterion::Date, QStringLiteral("TranDate"), {}},
                  contains("Purchase Order No.", "D1", "Give purchase order no. to find."),
                  contains("Customer Name", "Text1", "Give customer name to find."),
                  contains("Vehicle", "Text7", "Give vehicle description to find."),
                  contains("Driver", "Text8", "Give driver name to find.")};
    m.browseRight = 92;
    // Gives baseQuery a LEFT JOIN on the source location, so challans with no matching location
    // still appear.
    m.locationRequired = false;
    return m;
}

// Returns the member's own criteria when it has any, otherwise the default serial no., date, third
// and amount entries. It builds a fresh vector on each call. The constructor fills ColList from
// this same list, so combo index i names criteria[i] as long as the member is not changed.
std::vector<FindCriterion> FindMember::criteriaList() const
{
    if (!criteria.empty())
        return criteria;
    return {{QStringLiteral("Serial No."), FindCriterion::Number, QStringLiteral("DocNo"),
             QStringLiteral("Give serial no. to find.")},
            {QStringLiteral("Date"), FindCriterion::Date, QStringLiteral("TranDate"), {}},
            {thirdCaption, FindCriterion::Contains, thirdField, thirdMessage},
            {QStringLiteral("Amount"), FindCriterion::Amount, QStringLiteral("tramount"),
             QStringLiteral("Give amount to find.")}};
}

namespace {

// Builds a criterion from Latin-1 literals. The message defaults to empty, which only Date
// criteria use, since a date is never refused.
FindCriterion criterion(const char* caption, FindCriterion::Kind kind, const char* field,
                        const char* message = "")
{
    return {QString::fromLatin1(caption), kind, QString::fromLatin1(field), QString::fromLatin1(message)};
}

// The criteria every trading list opens and ends with.
FindCriterion serialNoCriterion()
{
    return criterion("Serial No.", FindCriterion::Number, "DocNo", "Give serial no. to find.");
}
FindCriterion dateCriterion() { return criterion("Date", FindCriterion::Date, "TranDate"); }
FindCriterion amountCriterion()
{
    return criterion("Amount", FindCriterion::Amount, "tramount", "Give amount to find.");
}

// The trading documents' lists: the party's documents with their amounts and marks.
FindMember tradingMember(const char* name, const char* caption, const char* heading, int tranType,
                          int browseRight)
{
    FindMember m;
    m.name = QString::fromLatin1(name);
    m.caption = QString::fromLatin1(caption);
    m.heading = QString::fromLatin1(heading);
    m.tranType = tranType;
    m.browseRight = browseRight;
    // The leading spaces shift the header text. The caller appends any further captions and sets
    // the columns and criteria itself.
    m.captions = {{FindColumn::Date, QStringLiteral("      Date")},
                  {FindColumn::Amount, QStringLiteral("        Amount")},
                  {FindColumn::Status, QStringLiteral("    Status")}};
    return m;
}

}  // namespace

FindMember FindPurchasesSimple()
{
    // Purchases use Matches for terms and for the invoice and order numbers and dates, so the
    // typed text is compared with LIKE against the whole field. Only the vendor name uses
    // Contains.
    FindMember m = tradingMember("FindPurchasesSimple", "Find Purchases", "Purchases", 22, 59);
    m.columns = {FindColumn::SerialNo,  FindColumn::Date,   FindColumn::VendorInvoiceNo,
                 FindColumn::VendorInvoiceDate, FindColumn::OrderNo, FindColumn::OrderDate,
                 FindColumn::Vendor,    FindColumn::Terms,  FindColumn::Amount,
                 FindColumn::Status};
    m.criteria = {
        serialNoCriterion(),
        dateCriterion(),
        criterion("Terms of Payment", FindCriterion::Matches, "Nature", "Give terms of payment to find."),
        criterion("Vendor Invoice No.", FindCriterion::Matches, "D1", "Give vendor invoice no. to find."),
        criterion("Vendor Invoice Date", FindCriterion::Matches, "D1Date",
                  "Give vendor invoice date to find."),
        criterion("Purchase Order No.", FindCriterion::Matches, "D2", "Give purchase order no. to find."),
        criterion("Purchase Order Date", FindCriterion::Matches, "D2Date",
                  "Give purchase order date to find."),
        criterion("Vendor Name", FindCriterion::Contains, "Text1", "Give vendor name to find."),
        amountCriterion()};
    return m;
}

FindMember FindPReturns()
{
    FindMember m = tradingMember("FindPReturns", "Find Purchase Returns", "Purchase Returns", 25, 62);
    m.columns = {FindColumn::SerialNo, FindColumn::Date,  FindColumn::VendorInvoiceNo,
                 FindColumn::PurchaseDate, FindColumn::Vendor, FindColumn::Terms,
                 FindColumn::Amount,   FindColumn::Status};
    m.criteria = {
        serialNoCriterion(),
        dateCriterion(),
        criterion("Terms of Payment", FindCriterion::Matches, "Nature", "Give terms of payment to find."),
        criterion("Purchase No.", FindCriterion::Matches, "D2", "Give purchase no. to find."),
        criterion("Purchase Date", FindCriterion::Matches, "D2Date", "Give purchase date to find."),
        criterion("Vendor Name", FindCriterion::Contains, "Text1", "Give vendor name to find."),
        amountCriterion()};
    return m;
}

FindMember FindSalesSimple()
{
    FindMember m = tradingMember("FindSalesSimple", "Find Sales", "Sale Invoices", 32, 97);
    m.columns = {FindColumn::SerialNo,  FindColumn::Date,        FindColumn::PONo,
                 FindColumn::PODate,    FindColumn::ChallanNo,   FindColumn::ChallanDate,
                 FindColumn::Customer,  FindColumn::Terms,       FindColumn::Amount,
                 FindColumn::Status};
    // Appended after the shared captions. The constructor applies every matching pair in order, so
    // a later entry for the same column would win.
    m.captions.insert(m.captions.end(), {{FindColumn::PONo, QStringLiteral("  P. O. No.")},
                                         {FindColumn::PODate, QStringLiteral("  P. O. Date")},
                                         {FindColumn::ChallanNo, QStringLiteral("  D. C. No.")},
                                         {FindColumn::ChallanDate, QStringLiteral("  D. C. Date")}});
    m.criteria = {
        serialNoCriterion(),
        dateCriterion(),
        criterion("Terms of Payment", FindCriterion::Matches, "Nature", "Give terms of payment to find."),
        criterion("Purchase Order No.", FindCriterion::Matches, "D1", "Give purchase order no. to find."),
        criterion("Purchase Order Date", FindCriterion::Matches, "D1Date",
                  "Give purchase order date to find."),
        criterion("Delivery Challan No.", FindCriterion::Matches, "D2",
                  "Give delivery challan no. to find."),
        criterion("Delivery Challan Date", FindCriterion::Matches, "D2Date",
                  "Give delivery challan date to find."),
        criterion("Customer Name", FindCriterion::Contains, "Text1", "Give customer name to find."),
        amountCriterion()};
    return m;
}

FindMember FindSReturns()
{
    FindMember m = tradingMember("FindSReturns", "Find Sale Returns", "Sale Returns", 35, 100);
    m.columns = {FindColumn::SerialNo, FindColumn::Date,     FindColumn::InvoiceNo,
                 FindColumn::InvoiceDate, FindColumn::Customer, FindColumn::Terms,
                 FindColumn::Amount,   FindColumn::Status};
    // Only the invoice number and date captions are added here; Date, Amount and Status keep the
    // captions from tradingMember.
    m.captions.insert(m.captions.end(), {{FindColumn::InvoiceNo, QStringLiteral("  Invoice No.")},
                                         {FindColumn::InvoiceDate, QStringLiteral("  Invoice Date")}});
    m.criteria = {
        serialNoCriterion(),
        dateCriterion(),
        criterion("Terms of Payment", FindCriterion::Matches, "Nature", "Give terms of payment to find."),
        criterion("Invoice No.", FindCriterion::Matches, "D1", "Give invoice no. to find."),
        criterion("Invoice Date", FindCriterion::Matches, "D1Date", "Give invoice date to find."),
        criterion("Customer Name", FindCriterion::Contains, "Text1", "Give customer name to find."),
        amountCriterion()};
    return m;
}

FindMember FindIGP()
{
    FindMember m;
    m.name = QStringLiteral("FindIGP");
    m.caption = QStringLiteral("Find Inwards Gate Passes");
    m.heading = QStringLiteral("Inwards Gate Passes");
    m.tranType = 20;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,    FindColumn::OrderNo, FindColumn::OrderDate,
                 FindColumn::Vendor,   FindColumn::Vehicle, FindColumn::Driver,  FindColumn::Status};
    m.captions = {{FindColumn::OrderNo, QStringLiteral("        P.O. No.")},
                  {FindColumn::OrderDate, QStringLiteral("   P.O. Date")}};
    // Gate passes search the purchase order number with Contains rather than Matches, so any part
    // of D2 finds it.
    m.criteria = {
        serialNoCriterion(),
        dateCriterion(),
        criterion("Purchase Order No.", FindCriterion::Contains, "D2", "Give purchase order no. to find."),
        criterion("Vendor Name", FindCriterion::Contains, "Text1", "Give vendor name to find."),
        criterion("Vehicle", FindCriterion::Contains, "Text7", "Give vehicle description to find."),
        criterion("Driver", FindCriterion::Contains, "Text8", "Give driver name to find.")};
    m.browseRight = 154;
    return m;
}

FindMember FindTransfers()
{
    FindMember m = stockMember(QStringLiteral("FindTransfers"), QStringLiteral("Find Inventory Transfers"),
                               QStringLiteral("Inventory Transfers"), 43);
    m.columns = {FindColumn::SerialNo,   FindColumn::Date,   FindColumn::Remarks, FindColumn::LocationFrom,
                 FindColumn::LocationTo, FindColumn::Amount, FindColumn::Status};
    m.browseRight = 128;
    // Makes baseQuery add the LocationToName column and an inner join to the destination location.
    // Transfers with no matching LocationTo then drop out of the list.
    m.destinationLocation = true;
    return m;
}

// Production notes set no criteria of their own, so criteriaList falls back to its default list.
FindMember FindProductionNotes()
{
    FindMember m;
    m.name = QStringLiteral("FindProductionNotes");
    m.caption = QStringLiteral("Find Production Notes");
    m.heading = QStringLiteral("Production Notes");
    m.tranType = 42;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,   FindColumn::ReferenceNo, FindColumn::Remarks,
                 FindColumn::Location, FindColumn::Amount, FindColumn::Status};
    m.captions = {{FindColumn::Date, QStringLiteral("      Date")},
                  {FindColumn::Location, QStringLiteral("     Inventory Location")},
                  {FindColumn::Amount, QStringLiteral("        Amount")},
                  {FindColumn::Status, QStringLiteral("         Status")}};
    m.browseRight = 134;
    return m;
}

FindMember FindProduction()
{
    FindMember m;
    m.name = QStringLiteral("FindProduction");
    m.caption = QStringLiteral("Find Production & Assembly");
    m.heading = QStringLiteral("Production & Assembly");
    m.tranType = 99;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,   FindColumn::OutsourceParty, FindColumn::Location,
                 FindColumn::Remarks,  FindColumn::Amount, FindColumn::Status};
    m.captions = {{FindColumn::Date, QStringLiteral("      Date")},
                  {FindColumn::Amount, QStringLiteral("        Amount")},
                  {FindColumn::Status, QStringLiteral("         Status")}};
    // Production lists search outsource party and remarks in place of a third default entry.
    m.criteria = {
        serialNoCriterion(),
        dateCriterion(),
        criterion("Outsource Party", FindCriterion::Contains, "text4", "Give outsource party to find."),
        criterion("Remarks", FindCriterion::Contains, "Desc", "Give remarks to find."),
        amountCriterion()};
    m.browseRight = 134;
    return m;
}

FindMember FindBillMaterial()
{
    FindMember m;
    m.name = QStringLiteral("FindBillMaterial");
    m.caption = QStringLiteral("Find Bill of Material");
    m.heading = QStringLiteral("Bill of Materials");
    m.tranType = 95;
    m.columns = {FindColumn::SerialNo, FindColumn::ProductCode, FindColumn::ProductName, FindColumn::Remarks,
                 FindColumn::Amount};
    // No Date column here. The serial number is headed as the combination number, and only the
    // serial, product code and product name headers sort (see TranGrid_HeadClick).
    m.captions = {{FindColumn::SerialNo, QStringLiteral("Combination No.")},
                  {FindColumn::ProductCode, QStringLiteral(" Product Code")},
                  {FindColumn::Amount, QStringLiteral("        Amount")}};
    m.criteria = {
        criterion("Serial No.", FindCriterion::Number, "DocNo", "Give combination no. to find."),
        criterion("Product Code", FindCriterion::Contains, "text1", "Give product code to find."),
        criterion("Product Name", FindCriterion::Contains, "text2", "Give product name to find."),
        criterion("Remarks", FindCriterion::Contains, "Desc", "Give remarks to find."),
        amountCriterion()};
    m.hint = QStringLiteral("Click on column header to sort by serial or product");
    // A bill of material names no location.
    m.locationRequired = false;
    m.browseRight = 129;
    return m;
}

// Builds the widgets, grid columns and layout from the member, then wires the signals. It ends
// with FindLoad, which needs every widget and the data source to exist already.
FindDialog::FindDialog(FindMember member, std::function<void()> loadDocument, QWidget* parent)
    : QDialog(parent), m_member(std::move(member)), m_loadDocument(std::move(loadDocument))
{
    setObjectName(m_member.name);
    setWindowTitle(m_member.caption);

    Label2 = new QLabel(m_member.heading, this);
    Label2->setObjectName(QStringLiteral("Label2"));
    QFont headingFont = Label2->font();
    headingFont.setBold(true);
    headingFont.setPointSize(12);
    Label2->setFont(headingFont);

    ColList = new QComboBox(this);
    ColList->setObjectName(QStringLiteral("ColList"));
    // Filled in criteriaList order, which ColList_Click and FindBttn_Click rely on when they index
    // by the combo's position.
    for (const FindCriterion& c : m_member.criteriaList())
        ColList->addItem(c.caption);
    ValueBox = new QLineEdit(this);
    ValueBox->setObjectName(QStringLiteral("ValueBox"));
    ValueBox->setMaxLength(250);
    TrDate = new QDateEdit(this);
    TrDate->setObjectName(QStringLiteral("TrDate"));
    TrDate->setDisplayFormat(QStringLiteral("dd-MM-yyyy"));
    TrDate->setCalendarPopup(true);
    setStoredDateRange(TrDate);
    // Hidden at first because every criteria list starts with a Number entry. FindLoad's
    // setCurrentIndex(0) does not emit activated, so the text box stays the visible input.
    TrDate->hide();
    FindBttn = new QPushButton(QStringLiteral("FInd"), this);
    FindBttn->setObjectName(QStringLiteral("FindBttn"));
    RefBttn = new QPushButton(QStringLiteral("Refresh"), this);
    RefBttn->setObjectName(QStringLiteral("RefBttn"));

    TranRst = new DataSource(this);
    TranRst->setObjectName(QStringLiteral("TranRst"));
    TranGrid = new DataGrid(this);
    TranGrid->setObjectName(QStringLiteral("TranGrid"));
    TranGrid->setReadOnly(true);
    TranGrid->setAllowDelete(false);
    std::vector<GridColumn> columns;
    // For each listed column, takes the default from listColumn and then applies any caption,
    // width or format override with the same FindColumn. Matches apply in turn, so the last one
    // wins. For example, the Date column of FindSalesSimple gets its padded caption from
    // tradingMember.
    for (FindColumn c : m_member.columns) {
        columns.push_back(listColumn(c));
        for (const auto& [column, caption] : m_member.captions) {
            if (column == c)
                columns.back().caption = caption;
        }
        for (const auto& [column, width] : m_member.widths) {
            if (column == c)
                columns.back().width = width;
        }
        for (const auto& [column, format] : m_member.formats) {
            if (column == c)
                columns.back().format = format;
        }
    }
    TranGrid->setColumns(std::move(columns));
    TranGrid->setSelectionBehavior(QAbstractItemView::SelectRows);

    // Bound to the current row in FindLoad. TranNo shows the row's key, ChqBank and Text2 who
    // added it and when, and Text1 and Text3 who last edited it and when.
    TranNo = readOnlyBox(this, QStringLiteral("TranNo"));
    ChqBank = readOnlyBox(this, QStringLiteral("ChqBank"));
    Text2 = readOnlyBox(this, QStringLiteral("Text2"));
    Text1 = readOnlyBox(this, QStringLiteral("Text1"));
    Text3 = readOnlyBox(this, QStringLiteral("Text3"));
    Label3 = new QLabel(m_member.hint, this);
    Label3->setObjectName(QStringLiteral("Label3"));

    auto* criteria = new QHBoxLayout;
    criteria->addWidget(new QLabel(QStringLiteral("Find"), this));
    criteria->addWidget(ColList);
    criteria->addWidget(new QLabel(QStringLiteral("Value"), this));
    criteria->addWidget(ValueBox, 1);
    criteria->addWidget(TrDate, 1);
    criteria->addWidget(FindBttn);
    criteria->addWidget(RefBttn);

    auto* users = new QGridLayout;
    users->addWidget(new QLabel(QStringLiteral("Added By User"), this), 0, 0);
    users->addWidget(ChqBank, 0, 1);
    auto* onAdded = new QLabel(QStringLiteral("On "), this);
    onAdded->setObjectName(QStringLiteral("TrLbl_0"));
    users->addWidget(onAdded, 0, 2);
    users->addWidget(Text2, 0, 3);
    users->addWidget(new QLabel(QStringLiteral("Edited By User"), this), 1, 0);
    users->addWidget(Text1, 1, 1);
    auto* onEdited = new QLabel(QStringLiteral("On "), this);
    onEdited->setObjectName(QStringLiteral("TrLbl_1"));
    users->addWidget(onEdited, 1, 2);
    users->addWidget(Text3, 1, 3);
    users->addWidget(TranNo, 0, 4);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label2);
    layout->addLayout(criteria);
    layout->addWidget(TranGrid, 1);
    layout->addWidget(Label3);
    layout->addLayout(users);
    resize(900, 520);

    connect(ColList, qOverload<int>(&QComboBox::activated), this, &FindDialog::ColList_Click);
    connect(FindBttn, &QPushButton::clicked, this, &FindDialog::FindBttn_Click);
    connect(RefBttn, &QPushButton::clicked, this, &FindDialog::RefBttn_Click);
    connect(TranGrid, &DataGrid::HeadClick, this, &FindDialog::TranGrid_HeadClick);
    connect(TranGrid, &DataGrid::DblClick, this, &FindDialog::TranGrid_DblClick);
    // The key arrives by reference. Enter (13) is replaced by 0, then the current row opens just
    // as a double click would.
    connect(TranGrid, &DataGrid::KeyPress, this, [this](int& key) {
        if (key == 13) {
            key = 0;
            OpenFoundDocument();
        }
    });

    FindLoad();
}

// Fills four placeholders. %1 adds the destination location name and %2 its join when
// destinationLocation is set. %3 appends the condition after the TranType test. %4 chooses JOIN or
// LEFT JOIN for the source location from locationRequired. The multi-argument arg substitutes in
// one pass, so a '%' inside the condition is not read as a placeholder. Rows whose adding or
// editing user is missing from Users never appear, because those joins are inner.
QString FindDialog::baseQuery(const QString& condition) const
{
    QString sql = QStringLiteral(
        "SELECT t.TranNo, t.DocNo, t.TranDate, strftime('%d-%m-%Y', t.TranDate) AS DateShown, "
        "t.\"Desc\", t.tramount, t.Cancel, "
        "CASE WHEN t.Cancel <> 0 THEN 'Cancelled' ELSE '' END AS Status, "
        "t.Nature, t.TranType, t.D1, t.D1Date, t.D2, t.D2Date, t.text1, t.text2, t.text3, "
        "t.text4, t.text5, t.text6, t.text7, t.text8, "
        "t.Received, t.Balance, e.EmpName, lf.LocationName AS LocationName, %1"
        "ua.UserName AS AddedBy, t.TimeAdded, ue.UserName AS EditedBy, t.TimeEdited "
        "FROM Transactions t "
        "LEFT JOIN Employees e ON e.EmpID = t.EmpID "
        "%4 StockLocation lf ON lf.LocationID = t.LocationFrom %2"
        "JOIN Users ua ON ua.UserID = t.UserAdded "
        "JOIN Users ue ON ue.UserID = t.UserEdited "
        "WHERE t.TranType = ?%3 ORDER BY t.DocNo, t.TranNo");
    const bool to = m_member.destinationLocation;
    // For FindTransfers with no condition, this yields the lt column and join, no extra AND, and
    // an inner JOIN on lf.
    return sql.arg(
        to ? QStringLiteral("lt.LocationName AS LocationToName, ") : QString(),
        to ? QStringLiteral("JOIN StockLocation lt ON lt.LocationID = t.LocationTo ") : QString(),
        condition.isEmpty() ? QString() : QStringLiteral(" AND ") + condition,
        m_member.locationRequired ? QStringLiteral("JOIN") : QStringLiteral("LEFT JOIN"));
}

void FindDialog::fetch(const QString& condition, const QVariantList& params)
{
    // The member's TranType is the first parameter because its ? comes before any in the
    // condition.
    TranRst->setRecordSource(baseQuery(condition), QVariantList{m_member.tranType} + params);
    TranRst->refresh();
    // An empty or failed result clears the TranNo box, so no key is left showing when nothing is
    // listed.
    if (!TranRst->isOpen() || TranRst->recordCount() == 0)
        TranNo->clear();
}

void FindDialog::FindLoad()
{
    // Bindings and the grid's source are set before the first fetch. The dialog then lists every
    // document of this TranType and resets the criterion, the value text and the date.
    TranRst->bind(TranNo, QStringLiteral("TranNo"));
    TranRst->bind(ChqBank, QStringLiteral("AddedBy"));
    TranRst->bind(Text2, QStringLiteral("TimeAdded"));
    TranRst->bind(Text1, QStringLiteral("EditedBy"));
    TranRst->bind(Text3, QStringLiteral("TimeEdited"));
    TranGrid->setDataSource(TranRst);
    fetch({}, {});
    ColList->setCurrentIndex(0);
    ValueBox->clear();
    TrDate->setDate(QDate::currentDate());
}

void FindDialog::ColList_Click()
{
    // Shows the date picker for a Date criterion and the text box for any other kind; an index
    // outside the criteria list changes nothing.
    const int index = ColList->currentIndex();
    const std::vector<FindCriterion> criteria = m_member.criteriaList();
    if (index < 0 || index >= int(criteria.size()))
        return;
    const bool date = criteria[size_t(index)].kind == FindCriterion::Date;
    ValueBox->setVisible(!date);
    TrDate->setVisible(date);
}

// Shows the criterion's message titled "Cannot Find" and returns focus to the value box. The list
// already shown is left as it was.
void FindDialog::refuse(const QString& message)
{
    Messages::information(message, QStringLiteral("Cannot Find"), this);
    ValueBox->setFocus();
}

void FindDialog::FindBttn_Click()
{
    // Builds one condition on the chosen criterion's field and refetches; an index outside the
    // list does nothing.
    const std::vector<FindCriterion> criteria = m_member.criteriaList();
    const int index = ColList->currentIndex();
    if (index < 0 || index >= int(criteria.size()))
        return;
    const FindCriterion& c = criteria[size_t(index)];
    const QString value = ValueBox->text();
    // The field name is quoted as an identifier, for example t."Text1", while the typed value
    // always goes in as a parameter.
    const QString field = QStringLiteral("t.\"%1\"").arg(c.field);
    QString condition;
    QVariantList params;
    switch (c.kind) {
    case FindCriterion::Number:
    case FindCriterion::Amount: {
        // Number and Amount need a value that parseNumber accepts; otherwise the criterion's
        // message is shown and nothing is fetched.
        const std::optional<double> number = parseNumber(value);
        if (!number)
            return refuse(c.message);
        // Serial numbers compare exactly. Amounts pass both sides through round2, so stored and
        // typed amounts are compared after the same rounding.
        condition = c.kind == FindCriterion::Number ? field + QStringLiteral(" = ?")
                                                    : QStringLiteral("round2(%1) = round2(?)").arg(field);
        params << *number;
        break;
    }
    case FindCriterion::Date:
        // Dates are never refused, since the picker always holds a date; dbDate converts it for
        // the comparison with TranDate.
        condition = field + QStringLiteral(" = ?");
        params << dbDate(TrDate->date());
        break;
    case FindCriterion::Matches:
    case FindCriterion::Contains:
        // Empty text is refused for both text kinds.
        if (value.isEmpty())
            return refuse(c.message);
        // Matches compares the whole field with LIKE, so any wildcard the user types still
        // applies. Contains wraps the value in % on both sides, so typing "van" also finds
        // "Caravan".
        condition = c.kind == FindCriterion::Matches ? field + QStringLiteral(" LIKE ?")
                                                     : field + QStringLiteral(" LIKE '%' || ? || '%'");
        params << value;
        break;
    }
    fetch(condition, params);
}

void FindDialog::RefBttn_Click()
{
    // Drops any filter and lists every document of this TranType again.
    fetch({}, {});
}

void FindDialog::TranGrid_HeadClick(int colIndex)
{
    // Sorts the rows already fetched, with no new query, and only for the serial no., date,
    // product code and product name columns. Other headers and a closed source do nothing. The
    // index is a position in the member's columns, which is also the grid's column order. The
    // second key breaks ties; for example, rows with the same date fall in DocNo order.
    if (colIndex < 0 || colIndex >= int(m_member.columns.size()) || !TranRst->isOpen())
        return;
    const FindColumn column = m_member.columns[size_t(colIndex)];
    QString sort;
    if (column == FindColumn::SerialNo)
        sort = QStringLiteral("DocNo asc, TranNo asc");
    else if (column == FindColumn::Date)
        sort = QStringLiteral("TranDate asc, DocNo asc");
    else if (column == FindColumn::ProductCode)
        sort = QStringLiteral("text1 asc, DocNo asc");
    else if (column == FindColumn::ProductName)
        sort = QStringLiteral("text2 asc, DocNo asc");
    else
        return;
    TranRst->recordset().setSort(sort);
    // The grid is told the rows changed, and the first row in the new order becomes current.
    TranRst->notifyRowsChanged();
    TranRst->moveFirst();
}

void FindDialog::TranGrid_DblClick()
{
    OpenFoundDocument();
}

void FindDialog::OpenFoundDocument()
{
    // Does nothing when there is no current row.
    if (!TranRst->onRow())
        return;
    const qint64 tranNo = TranRst->recordset().value(QStringLiteral("TranNo")).toLongLong();
    // Without the member's browse right the dialog stays open and nothing loads; a browseRight of
    // 0 or less opens without a check.
    if (m_member.browseRight > 0 && !CheckUserRight(m_member.browseRight))
        return;
    AppState& state = AppState::instance();
    // AppState is set before the loader runs, then the dialog closes with accept.
    state.LedgerRef = tranNo;
    state.LOpen = true;
    if (m_loadDocument)
        m_loadDocument();
    accept();
}

void FindDialog::done(int result)
{
    // Runs on every close, accepted or not: the grid is detached from the data source before the
    // source closes.
    TranGrid->setDataSource(nullptr);
    TranRst->close();
    QDialog::done(result);
}
