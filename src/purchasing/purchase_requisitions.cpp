/*
 * Sets up the purchase requisition window and the find dialog that searches requisitions.
 * windowSettings turns off totals and the serials button and shows a narrower set of line columns.
 * The constructor rebinds the grid's Packing column, which is SupplierColumn, to the Supplier
 * field and gives it its own caption. cellEditAllowed keeps the supplier cell closed until an item
 * code is entered, and passes every other case to DocumentForm's rule. saveChecks puts the two
 * number checks ahead of the location checks.
 */
#include "purchasing/purchase_requisitions.h"

#include "layouts/purchase_requisition.h"
#include "ui/data_grid.h"
#include "ui/message_service.h"
#include "ui/widget_helpers.h"

#include <QLineEdit>

FindMember FindPRequisitions()
{
    FindMember m;
    m.name = QStringLiteral("FindPRequisitions");
    m.caption = QStringLiteral("Find Purchase Requisitions");
    m.heading = QStringLiteral("Purchase Requisitions");
    m.tranType = 18;
    // Six result columns; the widths map below gives one width to each of them.
    m.columns = {FindColumn::SerialNo, FindColumn::Date,     FindColumn::DateRequired,
                 FindColumn::Remarks,  FindColumn::Location, FindColumn::Status};
    m.captions = {{FindColumn::Date, QStringLiteral("        Date")},
                  {FindColumn::DateRequired, QStringLiteral(" Required Date")},
                  {FindColumn::Status, QStringLiteral("     Status")}};
    m.widths = {{FindColumn::SerialNo, 885},     {FindColumn::Date, 1245},
                {FindColumn::DateRequired, 1305}, {FindColumn::Remarks, 7110},
                {FindColumn::Location, 2760},     {FindColumn::Status, 1005}};
    // The required-by date is free text: a date is shown in this form, other text as typed.
    m.formats = {{FindColumn::DateRequired, QStringLiteral("dd-MM-yyyy")}};
    // Each criterion gives a caption, a kind of match, the column searched and the prompt; the
    // date criterion has no prompt.
    m.criteria = {{QStringLiteral("Serial No."), FindCriterion::Number, QStringLiteral("DocNo"),
                   QStringLiteral("Give serial no. to find.")},
                  {QStringLiteral("Date"), FindCriterion::Date, QStringLiteral("TranDate"), {}},
                  {QStringLiteral("Remarks"), FindCriterion::Contains, QStringLiteral("Desc"),
                   QStringLiteral("Give remarks to find.")}};
    m.browseRight = 50;
    return m;
}

DocumentSettings PurchaseRequisitions::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("PurchaseRequisitions");
    s.caption = QStringLiteral("Purchase Requisitions");
    s.title = QStringLiteral("PURCHASE REQUISITIONS");
    s.tranType = 18;
    s.browseRight = 50;
    // One location, the inventory box, is attached to each requisition.
    s.locations = {inventoryLocationBox()};
    s.headerTexts = {
        {QStringLiteral("D1Dt"), QStringLiteral("Required by Date"), QStringLiteral("D1Date")}};
    // A requisition only asks: it never moves stock, whatever the movement settings.
    s.invledger = [] { return 1; };
    // Every header column but the creator's is rewritten on an edit.
    s.keepConversionMarks = false;
    s.defaultRateField = QStringLiteral("ValuationCost2");
    s.lineFill = {{QStringLiteral("Supplier"), QStringLiteral("Supplier")}};
    // Five columns are shown; the last is the Packing column, rebound to the supplier in the
    // constructor.
    s.shownColumns = {LineColumn::ItemCode, LineColumn::Description, LineColumn::Quantity,
                      LineColumn::Unit, SupplierColumn};
    s.serialsButton = false;
    s.keepRefusedText = true;
    s.operandsAsShown = true;
    // The total is kept but not shown, so the window shows quantities only.
    s.totalsShown = false;
    s.find = FindPRequisitions();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<PurchaseRequisition>(window);
    };
    s.timersOnLoad = {QStringLiteral("CostTimer")};
    s.timersOnClose = {QStringLiteral("TodayTimer")};
    return s;
}

PurchaseRequisitions::PurchaseRequisitions(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    // The box exists only because headerTexts names D1Dt, and the two names must match.
    D1Dt = headerBox(QStringLiteral("D1Dt"));
    selectAllOnFocus(D1Dt);
    // The last line column holds the suggested supplier where other windows keep packing.
    Grid->setColumnField(SupplierColumn, QStringLiteral("Supplier"));
    // The caption is the text "Suggested Supplier" with 24 spaces put in front of it.
    Grid->setColumnCaption(SupplierColumn,
                           QString(24, QLatin1Char(' ')) + QStringLiteral("Suggested Supplier"));
    Form_Load();
}

std::vector<DocumentForm::SaveCheck> PurchaseRequisitions::saveChecks()
{
    // The number checks here run numeric first and then duplicate, the reverse of purchase orders,
    // and both come before the location checks.
    return checksBeforeLocation({numericNumberCheck(), duplicateNumberCheck()});
}

bool PurchaseRequisitions::cellEditAllowed(int col)
{
    // Reads the item code cell of the grid; an empty item code blocks only the supplier column, so
    // quantities and other cells can still be edited.
    if (col == SupplierColumn && Grid->text(LineColumn::ItemCode).isEmpty()) {
        Messages::information(
            QStringLiteral("Select inventory item before entering suggested supplier. If you want "
                           "to enter a service, then give 'Service' in Item Code Column."),
            QStringLiteral("Select Inventory Item"), Grid);
        // Returning false here skips DocumentForm's own rule for this cell.
        return false;
    }
    // Any other column, or a supplier cell on a line with an item, gets DocumentForm's usual rule.
    return DocumentForm::cellEditAllowed(col);
}
