#pragma once

#include "layouts/form_recordset_layout.h"

#include <QString>

class ReportSection;

// What the catalogue's lists share. Width of their bands (A4 portrait, 900-twip margins).
namespace CatalogueList {
constexpr int Width = 10080;
constexpr int Margin = 900;
constexpr int Row = 250; // height of a line of text
const QString AmountFormat = QStringLiteral("#,##0.00;(#,##0.00)");

// The company's name (CoName) over the list's title (TitleLbl), in the report header.
void addTitle(ReportSection& header, const QString& title);
// The page footer: "Date %d", "Page  %p  of  %P" and the printed-by label, over a rule
// (FooterLine) when `rule` is set.
void addPageFooter(ReportSection& footer, bool rule);
// The item's ItemCode and ItemName from `member`, at the given lefts, as the detail band.
void addItemLine(ReportSection& line, int codeLeft, int nameLeft, const QString& member);
// The price column: the heading "Price" (PriceLbl) with the currency label `currencyLabel`
// beside it, and the item's SellingPrice in AmountFormat.
void addPriceHeading(ReportSection& section, int top, const QString& currencyLabel);
void addPriceField(ReportSection& line, const QString& member);
// CoName := the company name, PrintByLbl := "Printed By: " and the user.
void fillCaptions(ReportLayout& layout);
} // namespace CatalogueList

// The chart and the price list of the catalogue: categories (shaded band with CatID and
// CatName), their sub-categories (level2: SubCatName, SubCatID) and items (level3: ItemCode,
// ItemName), every level in code order. Reads the catalogue editor's CIRst and closes it when
// its preview closes.
class CatalogueChart : public FormRecordsetLayout {
protected:
    CatalogueChart(const QString& caption, const QString& title, Recordset& source);
    void initializeCaptions() override;

    ReportSection& categoryFooter() { return *group(0).footer; }
    ReportSection& subCategoryHeader() { return *group(1).header; }
};
