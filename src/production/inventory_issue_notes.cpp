/*
 * Sets up the material issue notes window, transaction type 54, and its find list, both behind
 * right 131. windowSettings gives DocumentForm one issuing location, a Requisition No. header text
 * stored in D1, StockOut as the lines' quantity and ValuationCost2 as their default rate, a stock
 * panel and the InventoryIssue printed voucher. The constructor then picks up the boxes the base
 * built from those settings and loads the window.
 */
#include "production/inventory_issue_notes.h"

#include "layouts/inventory_issue.h"
#include "ui/widget_helpers.h"

FindMember FindIssues()
{
    FindMember m;
    m.name = QStringLiteral("FindIssues");
    m.caption = QStringLiteral("Find Material Issue Notes");
    m.heading = QStringLiteral("Material Issue Notes");
    m.tranType = 54;
    m.columns = {FindColumn::SerialNo, FindColumn::Date,     FindColumn::RequisitionNo,
                 FindColumn::Remarks,  FindColumn::Location, FindColumn::Amount,
                 FindColumn::Status};
    // Only four of the seven columns get a caption here; the leading blanks are part of each
    // caption text.
    m.captions = {{FindColumn::Date, QStringLiteral("      Date")},
                  {FindColumn::Location, QStringLiteral("     Inventory Location")},
                  {FindColumn::Amount, QStringLiteral("        Amount")},
                  {FindColumn::Status, QStringLiteral("         Status")}};
    m.browseRight = 131;
    return m;
}

DocumentSettings InventoryIssueNotes::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("InventoryIssueNotes");
    s.caption = QStringLiteral("Material Issue Notes");
    s.title = QStringLiteral("MATERIAL ISSUE NOTES");
    s.tranType = 54;
    s.browseRight = 131;
    s.locations = {{QStringLiteral("LocationList1"), QStringLiteral("Inventory Location"),
                    QStringLiteral("Select a correct location of inventory to issue from.")}};
    // The issuing location is read back from the LocationFrom column when a note is loaded.
    s.loadedLocationColumn = QStringLiteral("LocationFrom");
    HeaderText requisition{QStringLiteral("D1"), QStringLiteral("Requisition No."),
                           QStringLiteral("D1")};
    requisition.maxLength = 100;
    s.headerTexts = {requisition};
    s.quantityField = QStringLiteral("StockOut");
    s.defaultRateField = QStringLiteral("ValuationCost2");
    s.itemsInCategories = true;
    s.initialListActiveOnly = true;
    s.serialsOnItemCode = true;
    // A stock document rewrites every header column but the creator's on an edit.
    s.keepConversionMarks = false;
    s.listHeightTwips = 2760;
    s.stockPanel = StockPanelSettings{};
    s.find = FindIssues();
    // The printed voucher is built for the window that prints it, so InventoryIssue can copy that
    // window's boxes.
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<InventoryIssue>(window);
    };
    s.timersOnLoad = {QStringLiteral("CostTimer")};
    s.timersOnClose = {QStringLiteral("TodayTimer")};
    return s;
}

InventoryIssueNotes::InventoryIssueNotes(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    // D1 is the requisition box built from headerTexts, found by its name.
    D1 = headerBox(QStringLiteral("D1"));
    // LocationList1 names the base form's location list, the one the LocationList1 setting
    // describes.
    LocationList1 = LocationList;
    selectAllOnFocus(D1);
    Form_Load();
}
