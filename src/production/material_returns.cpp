/*
 * Builds the material return window by copying the issue note's settings and find dialog, then
 * changing what differs: type 56, texts, stock in instead of out, no balance panel and its own
 * voucher. The constructor only looks up the boxes those settings made and loads the form.
 */
#include "production/material_returns.h"

#include "layouts/material_return.h"
#include "production/inventory_issue_notes.h"
#include "ui/widget_helpers.h"

FindMember FindMaterialReturns()
{
    FindMember m = FindIssues();
    m.name = QStringLiteral("FindMaterialReturns");
    m.caption = QStringLiteral("Find Material Returns");
    m.heading = QStringLiteral("Material Returns");
    m.tranType = 56;
    // The third find column becomes the reference number in place of the issue note's.
    m.columns[2] = FindColumn::ReferenceNo;
    return m;
}

DocumentSettings MaterialReturns::windowSettings()
{
    DocumentSettings s = InventoryIssueNotes::windowSettings();
    s.windowName = QStringLiteral("MaterialReturns");
    s.caption = QStringLiteral("Material Returns");
    s.title = QStringLiteral("MATERIAL RETURNS");
    s.tranType = 56;
    s.locations.front().message = QStringLiteral("Select a correct location of inventory.");
    s.headerTexts.front().label = QStringLiteral("Reference No.");
    // Lines count in StockIn, so each returned quantity goes into stock rather than out.
    s.quantityField = QStringLiteral("StockIn");
    s.listHeightTwips = 3210;
    // A return is taken whatever the stock in hand: no balance is shown.
    s.stockPanel.reset();
    s.itemsInCategories = false;  // its list reads the items alone
    s.find = FindMaterialReturns();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<MaterialReturn>(window);
    };
    return s;
}

MaterialReturns::MaterialReturns(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    D1 = headerBox(QStringLiteral("D1"));
    LocationList1 = LocationList;
    selectAllOnFocus(D1);
    Form_Load();
}
