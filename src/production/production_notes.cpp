/*
 * Builds the production note window entirely from settings: one inventory location, a reference
 * box D1, lines counted into StockIn at the items' ValuationCost2 by default, and the note's own
 * find dialog and voucher. The constructor only looks up the boxes those settings made and loads
 * the form.
 */
#include "production/production_notes.h"

#include "layouts/production_note.h"
#include "ui/data_combo.h"
#include "ui/widget_helpers.h"

DocumentSettings ProductionNotes::windowSettings()
{
    DocumentSettings s;
    s.windowName = QStringLiteral("ProductionNotes");
    s.caption = QStringLiteral("Production Notes");
    s.title = QStringLiteral("PRODUCTION NOTES");
    s.tranType = 42;
    s.browseRight = 134;
    s.locations = {{QStringLiteral("LocationList1"), QStringLiteral("Inventory Location"),
                    QStringLiteral("Select a correct location of inventory.")}};
    // A loaded note shows the location saved in LocationFrom.
    s.loadedLocationColumn = QStringLiteral("LocationFrom");
    s.darkBlueDocNo = true;
    s.headerTexts = {{QStringLiteral("D1"), QStringLiteral("Reference No."), QStringLiteral("D1"), 100}};
    s.quantityField = QStringLiteral("StockIn");
    s.defaultRateField = QStringLiteral("ValuationCost2");
    // The item list offers only active items from the start.
    s.initialListActiveOnly = true;
    s.emptyListShown = true;
    // Lines may run past the 500 rows offered.
    s.newRowLine = true;
    // Every header column but the creator's is written again on an edit.
    s.keepConversionMarks = false;
    s.find = FindProductionNotes();
    s.voucher = [](QWidget* window) -> std::unique_ptr<ReportLayout> {
        return std::make_unique<ProductionNote>(window);
    };
    s.timersOnLoad = {QStringLiteral("CostTimer")};
    s.timersOnClose = {QStringLiteral("TodayTimer")};
    return s;
}

ProductionNotes::ProductionNotes(QWidget* parent) : DocumentForm(windowSettings(), parent)
{
    LocationList1 = LocationList;
    D1 = headerBox(QStringLiteral("D1"));
    selectAllOnFocus(D1);
    Form_Load();
}
