#pragma once

#include "data/recordset.h"

#include <QString>
#include <QVariant>
#include <memory>

class ReportLayout;

// What the catalogue editor's print buttons print from: the category, sub-category and item
// its panes show.
struct CatalogueSelection {
    QString catCode;
    QString subCatCode;
    QString itemCode;
};

// The catalogue editor's print buttons (PrintBttn 0-7): the chart (0, 2, 4) and the price
// list (1, 3, 5) of every category but "Service", of the current category or of the current
// sub-category; the small label (6) and the A4 label sheet (7) of the current item. Opens
// CIRst for the button and shows its layout modally; returns when the preview is closed.
void PrintCatalogue(int index, const CatalogueSelection& selection);
// The brand dialog's "Price Lists": the active items of one brand (StockList3 over IBRst).
void PrintBrandPriceList(const QVariant& brandId);

// The editor's public recordset that the four catalogue layouts print, and the brand
// dialog's that StockList3 prints. Each lives from its print until the preview is closed.
Recordset& CIRst();
Recordset& IBRst();

// The steps of the two prints. openCatalogueSource closes CIRst when it is open and opens it
// for a button: three levels (categories, "level2" sub-categories, "level3" items) for 0-5,
// the one item's label row for 6 and 7. catalogueLayout is the button's layout over CIRst
// (nullptr for an index outside 0-7).
void openCatalogueSource(int index, const CatalogueSelection& selection);
std::unique_ptr<ReportLayout> catalogueLayout(int index);
// The brand's row with its active items as "level3", in item-code order.
void openBrandSource(const QVariant& brandId);
