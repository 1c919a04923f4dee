/*
 * Tests the catalogue prints: charts and price lists over every category, one category or one
 * sub-category, small and A4 bar-code labels, and the brand price list, each rendered into a
 * PageModel from a temporary database. The fixture adds categories, sub-categories, brands and
 * items beside the Service entries, including an inactive item and codes holding a quote. print
 * opens the data source for a print index and selection, builds that index's layout and renders
 * it; the layout must close its recordset when it ends. readCode39 reads bar geometry back into
 * characters, so the bar tests check what a scanner would see.
 */
#include "catalogue/catalogue_prints.h"
#include "data/database.h"
#include "layouts/barcodes_print2.h"
#include "layouts/stock_list3.h"
#include "report/report_runner.h"
#include "support/temp_database.h"
#include "ui/app_state.h"
#include "ui/formats.h"
#include "ui/modal_runner.h"

#include <QDialog>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

// Reads Code 39 bars back into characters as a scanner would, without the encoder: each
// character is five bars and the four spaces between them, three of the nine wide.
QString readCode39(std::vector<QRectF> bars)
{
    // Each entry pairs a character with its nine elements in order, bar and space alternating,
    // where 1 marks a wide element. The pattern built below is looked up here.
    static const std::pair<char, const char*> patterns[] = {
        {'0', "000110100"}, {'1', "100100001"}, {'2', "001100001"}, {'3', "101100000"},
        {'4', "000110001"}, {'5', "100110000"}, {'6', "001110000"}, {'7', "000100101"},
        {'8', "100100100"}, {'9', "001100100"}, {'A', "100001001"}, {'B', "001001001"},
        {'C', "101001000"}, {'D', "000011001"}, {'E', "100011000"}, {'F', "001011000"},
        {'G', "000001101"}, {'H', "100001100"}, {'I', "001001100"}, {'J', "000011100"},
        {'K', "100000011"}, {'L', "001000011"}, {'M', "101000010"}, {'N', "000010011"},
        {'O', "100010010"}, {'P', "001010010"}, {'Q', "000000111"}, {'R', "100000110"},
        {'S', "001000110"}, {'T', "000010110"}, {'U', "110000001"}, {'V', "011000001"},
        {'W', "111000000"}, {'X', "010010001"}, {'Y', "110010000"}, {'Z', "011010000"},
        {'-', "010000101"}, {'.', "110000100"}, {' ', "011000100"}, {'*', "010010100"},
        {'$', "010101000"}, {'/', "010100010"}, {'+', "010001010"}, {'%', "000101010"}};
    // Every character has five bars, so any other count cannot be read and yields a single ?.
    if (bars.empty() || bars.size() % 5 != 0)
        return QStringLiteral("?");
    // Sorting by left edge restores left-to-right reading order, which the gap measurements below
    // rely on.
    std::sort(bars.begin(), bars.end(),
              [](const QRectF& a, const QRectF& b) { return a.left() < b.left(); });
    std::vector<double> widths; // bar, space, bar, ... within each character
    // Only the four spaces inside a character are measured. The gap after its fifth bar separates
    // characters and is skipped, so each character contributes exactly nine widths.
    for (std::size_t c = 0; c < bars.size(); c += 5)
        for (std::size_t k = 0; k < 5; ++k) {
            widths.push_back(bars[c + k].width());
            if (k < 4)
                widths.push_back(bars[c + k + 1].left() - bars[c + k].right());
        }
    // The narrowest element sets the narrow width, and anything over 1.5 times it reads as wide.
    // With narrow 10 and wide 30, 30 > 15 gives 1 and 10 gives 0.
    const double narrow = *std::min_element(widths.begin(), widths.end());
    QString text;
    for (std::size_t c = 0; c < widths.size(); c += 9) {
        std::string pattern;
        for (std::size_t k = 0; k < 9; ++k)
            pattern += widths[c + k] > 1.5 * narrow ? '1' : '0';
        const auto* match = std::find_if(std::begin(patterns), std::end(patterns),
                                         [&](const auto& p) { return pattern == p.second; });
        // An unmatched pattern reads as ?, so a misdrawn character fails the comparison instead of
        // being dropped.
        text += match == std::end(patterns) ? QLatin1Char('?') : QLatin1Char(match->first);
    }
    return text;
}

// Three categories besides the shipped "Service": one with two sub-categories, one whose only
// sub-category is empty, and one whose code holds a quote, which Code 39 cannot carry.
class CataloguePrints : public ::testing::Test {
protected:
    void SetUp() override
    {
        Database& db = m_db.db();
        const char* categories[][2] = {{"01", "Hardware"}, {"02", "Tools"}, {"X'1", "Odds"}};
        for (const auto& c : categories)
            db.execute("INSERT INTO StockLevel1 (CatID, CatName) VALUES (?, ?)", {c[0], c[1]});
        const char* subCategories[][3] = {{"0101", "Nails", "01"},
                                          {"0102", "Screws", "01"},
                                          {"0201", "Saws", "02"},
                                          {"X'101", "Odd Lots", "X'1"}};
        for (const auto& s : subCategories)
            db.execute("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)",
                       {s[0], s[1], s[2]});
        db.execute("INSERT INTO Brands (BrandID, BrandName) VALUES (2, 'Acme'), (3, 'Bolt')");
        const struct {
            const char* code;
            const char* name;
            double price;
            int brand;
            int inactive;
            const char* subCategory;
        } items[] = {
            {"01020001", "Screw M3", 0.75, 3, 0, "0102"},
            {"01010002", "Nail 2in", 12.5, 2, 1, "0101"},
            {"X'1010001", "Odd Box", 12, 2, 0, "X'101"},
            {"01010001", "Nail 1in", 1234.5, 2, 0, "0101"},
        };
        // Status carries the inactive flag, making Nail 2in the one inactive item. CatID is looked
        // up from the item's sub-category, which is why subCategory is bound twice.
        for (const auto& i : items)
            db.execute(
                "INSERT INTO StockLevel3 (ItemCode, ItemName, SellingPrice, BrandID, Status, "
                "SubCatID, CatID) VALUES (?, ?, ?, ?, ?, ?, "
                "(SELECT CatID FROM StockLevel2 WHERE SubCatID = ?))",
                {i.code, i.name, i.price, i.brand, i.inactive, i.subCategory, i.subCategory});
        // Known company, currency and user text lets whole page texts be compared, footer
        // included.
        AppState& state = AppState::instance();
        state.BizName = "Tarvix Traders";
        state.CurrencySymbol = "Rs.";
        state.UName = "Admin";
    }
    void TearDown() override { AppState::instance().reset(); }

    // The tests use even indices for charts and odd ones for price lists, in pairs: 0–1 every
    // category, 2–3 one category, 4–5 one sub-category. Index 6 is the small label and 7 the A4
    // sheet.
    static PageModel print(int index, const CatalogueSelection& selection)
    {
        // The source must be open before rendering; the layout reads it and closes it when it
        // ends, as the check below expects.
        openCatalogueSource(index, selection);
        std::unique_ptr<ReportLayout> layout = catalogueLayout(index);
        PageModel model = ReportRunner::render(*layout);
        EXPECT_FALSE(CIRst().isOpen()) << "the layout closes CIRst when it ends";
        return model;
    }

    static QStringList footer()
    {
        // The footer depends on today's date and on UName, so it is built at run time rather than
        // written out.
        return {"Date " + formatDate(QDate::currentDate(), "dd-mm-yyyy"), "Page  1  of  1",
                "Printed By: Admin"};
    }

    TempDatabase m_db;
};

TEST_F(CataloguePrints, ChartOfEveryCategoryGroupsItemsUnderTheirSubCategoriesAndLeavesOutService)
{
    const PageModel model = print(0, {});
    EXPECT_EQ(model.caption, "Chart of Inventory Items");
    ASSERT_EQ(model.pageCount(), 1);
    // clang-format off
    EXPECT_EQ(model.texts(),
              QStringList({"Tarvix Traders", "Chart of Inventory Items",
                           "01", "Hardware",
                               "Nails", "0101", "01010001", "Nail 1in", "01010002", "Nail 2in",
                               "Screws", "0102", "01020001", "Screw M3",
                           "Total Number of Items :-", "3",
                           "02", "Tools",
                               "Saws", "0201",
                           "Total Number of Items :-", "0",
                           "X'1", "Odds",
                               "Odd Lots", "X'101", "X'1010001", "Odd Box",
                           "Total Number of Items :-", "1"}) +
                  footer());
    // clang-format on
}

TEST_F(CataloguePrints, EachPanePrintsWhatItShowsOnTheChartAndThePriceList)
{
    // An explicit Service selection lists Service and its sub-category Service01, so Service is
    // left out only when every category prints. An empty selection prints no data at all.
    const struct {
        int index;
        CatalogueSelection selection;
        QStringList categories, subCategories, items, counts;
    } cases[] = {
        {0,
         {},
         {"01", "02", "X'1"},
         {"0101", "0102", "0201", "X'101"},
         {"01010001", "01010002", "01020001", "X'1010001"},
         {"3", "0", "1"}},
        {2,
         {"01", "0101", ""},
         {"01"},
         {"0101", "0102"},
         {"01010001", "01010002", "01020001"},
         {"3"}},
        {2, {"X'1", "", ""}, {"X'1"}, {"X'101"}, {"X'1010001"}, {"1"}},
        {2, {"Service", "", ""}, {"Service"}, {"Service01"}, {"Service"}, {"1"}},
        {4, {"01", "0102", ""}, {"01"}, {"0102"}, {"01020001"}, {"1"}},
        {4, {"", "", ""}, {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        // Each case runs on its chart index and on the price-list index after it; both must list
        // the same categories, sub-categories and items.
        for (const int index : {c.index, c.index + 1}) {
            SCOPED_TRACE(QString("index %1, %2").arg(index).arg(c.selection.catCode).toStdString());
            const PageModel model = print(index, c.selection);
            EXPECT_EQ(model.textsOf("CatID"), c.categories);
            EXPECT_EQ(model.textsOf("SubCatID"), c.subCategories);
            EXPECT_EQ(model.textsOf("ItemCode"), c.items);
            // Only the price list prints the currency, once per item and once per sub-category
            // heading, and it drops the item counts.
            const bool priceList = index % 2 == 1;
            EXPECT_EQ(model.caption,
                      priceList ? "Inventory Price List" : "Chart of Inventory Items");
            EXPECT_EQ(model.textsOf("ItemCount"), priceList ? QStringList() : c.counts);
            EXPECT_EQ(model.textsOf("Currlbl"),
                      priceList ? QStringList(c.items.size(), "Rs.") : QStringList());
            EXPECT_EQ(model.textsOf("CurrHeadLbl"),
                      priceList ? QStringList(c.subCategories.size(), "Rs.") : QStringList());
        }
    }
}

TEST_F(CataloguePrints, PriceListShowsTheCurrencyOnEveryLineAndInTheHeading)
{
    // Prices print with a thousands separator and two decimals, 1234.5 as 1,234.50, and the
    // inactive Nail 2in is still listed.
    PageModel model = print(5, {"01", "0101", ""});
    EXPECT_EQ(model.texts(),
              QStringList({"Tarvix Traders", "Chart of Inventory Items - Price List", "01",
                           "Hardware", "Nails", "0101", "Price", "Rs.", "01010001", "Nail 1in",
                           "Rs.", "1,234.50", "01010002", "Nail 2in", "Rs.", "12.50"}) +
                  footer());
}

TEST_F(CataloguePrints, SmallLabelPrintsBarsOfTheCodeOrOnlyTheTextWhenCode39CannotCarryIt)
{
    PageModel model = print(6, {"01", "0101", "01010001"});
    EXPECT_EQ(model.caption, "Bar Codes");
    ASSERT_EQ(model.pageCount(), 1);
    const PageItem* bars = model.pages[0].find("ItemBarCode");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->kind, PageItem::Bars);
    // The bars must fill this box. Each bar is checked to lie inside it, with 0.01 allowed for
    // rounding of fractional positions.
    EXPECT_EQ(bars->rect, QRect(120, 120, 3165, 420));
    ASSERT_FALSE(bars->bars.empty());
    for (const QRectF& bar : bars->bars)
        EXPECT_TRUE(QRectF(bars->rect).adjusted(-0.01, -0.01, 0.01, 0.01).contains(bar));
    // The label price is the currency, a space and the plain number: 1234.5 without grouping or
    // padding, unlike the price list.
    EXPECT_EQ(model.texts(), QStringList({"01010001", "Nail 1in", "Rs. 1234.5"}));
    EXPECT_EQ(model.pages[0].find("SPrice")->rect, QRect(120, 120 + 900, 3165, 240));

    // X'1010001 holds a quote, so ItemBarCode becomes a text item carrying the code itself, which
    // is why the code appears twice below.
    model = print(6, {"X'1", "X'101", "X'1010001"});
    bars = model.pages.at(0).find("ItemBarCode");
    ASSERT_NE(bars, nullptr);
    EXPECT_EQ(bars->kind, PageItem::Text);
    EXPECT_TRUE(bars->bars.empty());
    EXPECT_EQ(model.texts(), QStringList({"X'1010001", "X'1010001", "Odd Box", "Rs. 12"}));

    // With no item chosen, the page stays empty.
    model = print(6, {"01", "0101", ""});
    ASSERT_EQ(model.pageCount(), 1);
    EXPECT_TRUE(model.pages[0].items.empty()) << "no item, no label";
}

TEST_F(CataloguePrints, A4LabelSheetHoldsTwentyFourCopiesOfTheItemsLabelInTheirCells)
{
    const PageModel model = print(7, {"01", "0101", "01010002"});
    ASSERT_EQ(model.pageCount(), 1);
    // 11906 by 16838 twips is the A4 sheet the test name refers to.
    EXPECT_EQ(model.paperSize, QSize(11906, 16838));
    const Page& sheet = model.pages[0];
    for (int row = 0; row < BarCodesPrint2::Rows; ++row) {
        for (int column = 0; column < BarCodesPrint2::Columns; ++column) {
            // Cells are numbered row by row from 1, so row 1, column 0 is cell Columns+1.
            const QString n = QString::number(row * BarCodesPrint2::Columns + column + 1);
            SCOPED_TRACE(n.toStdString());
            const PageItem* bars = sheet.find("ItemBarCode" + n);
            ASSERT_NE(bars, nullptr);
            EXPECT_EQ(bars->kind, PageItem::Bars);
            // Each row sits 2016 twips below the previous one; each column takes its left offset
            // and width from BarCodesPrint2's tables.
            EXPECT_EQ(bars->rect, QRect(340 + BarCodesPrint2::ColumnLeft[column], 355 + row * 2016,
                                        BarCodesPrint2::LabelWidth[column], 420));
            EXPECT_EQ(sheet.find("ItemCode" + n)->text, "01010002");
            EXPECT_EQ(sheet.find("ItemName" + n)->text, "Nail 2in");
            EXPECT_EQ(sheet.find("SPrice" + n)->text, "Rs. 12.5");
        }
    }
    // Each of the 24 cells adds three texts (code, name and price); the bars count as no text.
    EXPECT_EQ(sheet.texts().size(), 3 * 24);
}

TEST_F(CataloguePrints, BrandPriceListListsTheBrandsActiveItemsOfEveryCategoryInCodeOrder)
{
    // Rendering twice checks that the brand source opens again after the first layout closed
    // IBRst.
    for (int run = 0; run < 2; ++run) {
        // Brand 2 lists Nail 1in and Odd Box in code order across categories. Nail 2in is left out
        // as inactive, and Screw M3 belongs to brand 3.
        openBrandSource(2);
        StockList3 layout(IBRst());
        const PageModel model = ReportRunner::render(layout);
        EXPECT_FALSE(IBRst().isOpen());
        EXPECT_EQ(model.caption, "Price List");
        EXPECT_EQ(model.texts(),
                  QStringList({"Tarvix Traders", "Chart of Inventory Items - Price List", "Acme",
                               "Price", "Rs.", "01010001", "Nail 1in", "1,234.50", "X'1010001",
                               "Odd Box", "12.00"}) +
                      footer());
        ASSERT_NE(model.pages.at(0).find("FooterLine"), nullptr);
    }
}

TEST_F(CataloguePrints, PrintsShowTheirPreviewModallyAndLetGoOfTheirRecordsetWhenItCloses)
{
    struct Shown {
        QString title;
        int rows;
    };
    std::vector<Shown> shown;
    // The scope hands each modal dialog to this lambda, which records the title and the row count
    // of whichever recordset is open, then returns Rejected as the dialog's result.
    ModalRunner::Scope runner([&](QDialog& dialog) {
        // CIRst is read when open; otherwise IBRst, which the brand list fills.
        const Recordset& rows = CIRst().isOpen() ? CIRst() : IBRst();
        shown.push_back({dialog.windowTitle(), rows.isOpen() ? rows.recordCount() : -1});
        return int(QDialog::Rejected);
    });
    PrintCatalogue(1, {"01", "0101", "01010001"});
    // The repeated print must give a second preview with the same three rows.
    PrintCatalogue(1, {"01", "0101", "01010001"});
    PrintCatalogue(7, {"01", "0101", "01010001"});
    PrintBrandPriceList(3);
    // This call must not reach a preview, which is why five calls yield four recorded previews.
    PrintCatalogue(8, {});

    ASSERT_EQ(shown.size(), 4u);
    EXPECT_EQ(shown[0].title, "Inventory Price List");
    EXPECT_EQ(shown[0].rows, 3) << "every category but Service";
    EXPECT_EQ(shown[1].rows, 3);
    EXPECT_EQ(shown[2].title, "Bar Codes");
    EXPECT_EQ(shown[2].rows, 1);
    EXPECT_EQ(shown[3].title, "Price List");
    EXPECT_EQ(shown[3].rows, 1);
    EXPECT_FALSE(CIRst().isOpen());
    EXPECT_FALSE(IBRst().isOpen());
}

TEST_F(CataloguePrints, LabelBarsScanBackToTheItemCodeBetweenItsStartAndStopMarks)
{
    // A category code is typed by the user, so item codes may hold lower-case letters; the
    // scanner returns them in capitals, which the documents match without regard to case.
    Database& db = m_db.db();
    db.execute("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('fur', 'Furniture')");
    db.execute("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES "
               "('fur01', 'Chairs', 'fur')");
    db.execute("INSERT INTO StockLevel3 (ItemCode, ItemName, SellingPrice, BrandID, Status, "
               "SubCatID, CatID) VALUES ('fur010007', 'Stool', 5, 2, 0, 'fur01', 'fur')");
    const struct {
        int index;
        CatalogueSelection selection;
        const char* control;
    } cases[] = {{6, {"01", "0101", "01010001"}, "ItemBarCode"},
                 {6, {"fur", "fur01", "fur010007"}, "ItemBarCode"},
                 {7, {"fur", "fur01", "fur010007"}, "ItemBarCode24"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.selection.itemCode.toStdString());
        const PageModel model = print(c.index, c.selection);
        const PageItem* bars = model.pages.at(0).find(c.control);
        ASSERT_NE(bars, nullptr);
        ASSERT_EQ(bars->kind, PageItem::Bars);
        const QString scanned = readCode39(bars->bars);
        // The scanned text includes the * start and stop marks around the code.
        EXPECT_EQ(scanned.compare("*" + c.selection.itemCode + "*", Qt::CaseInsensitive), 0)
            << scanned.toStdString();
    }
}

TEST_F(CataloguePrints, ChartRunsOverPagesNumberedOfTheirTotal)
{
    // Items 3 to 80 get codes 01010003 to 01010080, with the number zero-padded to four digits, so
    // they join Nails without clashing with the two existing codes.
    for (int n = 3; n <= 80; ++n)
        m_db.db().execute(
            "INSERT INTO StockLevel3 (ItemCode, ItemName, SubCatID, CatID) VALUES (?, ?, "
            "'0101', '01')",
            {QString("0101%1").arg(n, 4, 10, QLatin1Char('0')), QString("Nail %1").arg(n)});
    const PageModel model = print(0, {});
    // With 78 added items, the chart needs two pages, each numbered of the total.
    ASSERT_EQ(model.pageCount(), 2);
    EXPECT_EQ(model.textsOf("PageNoLbl"), QStringList({"Page  1  of  2", "Page  2  of  2"}));
    EXPECT_EQ(model.textsOf("ItemCode").size(), 82);
    // The 82 codes are the 78 added plus the four original items; Hardware's count becomes 3 + 78
    // = 81.
    EXPECT_EQ(model.textsOf("ItemCount"), QStringList({"81", "0", "1"}));
}

TEST_F(CataloguePrints, ChartExportedToPdfHoldsTheTextOfItsPages)
{
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    // The test needs the external pdftotext tool and is skipped, not failed, where it is absent.
    if (pdftotext.isEmpty())
        GTEST_SKIP() << "pdftotext (poppler-utils) is not installed";
    // The rendered model supplies the texts the exported file must contain.
    const PageModel model = print(0, {});
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString path = out.filePath("chart.pdf");
    // print closed the recordset, so the source is opened again before exporting.
    openCatalogueSource(0, {});
    ASSERT_TRUE(ReportRunner::exportPdf(*catalogueLayout(0), path));
    EXPECT_FALSE(CIRst().isOpen());

    QProcess reader;
    // -layout keeps each page's physical layout, and the trailing - writes the text to standard
    // output instead of a file.
    reader.start(pdftotext, {"-layout", path, "-"});
    // The reader gets up to 30 seconds to finish.
    ASSERT_TRUE(reader.waitForFinished(30000));
    ASSERT_EQ(reader.exitCode(), 0) << reader.readAllStandardError().toStdString();
    // Spacing is the reader's guess, so blanks are compared as one.
    const QString text = QString::fromUtf8(reader.readAllStandardOutput()).simplified();
    for (const QString& shown : model.texts())
        EXPECT_TRUE(text.contains(shown.simplified())) << shown.toStdString();
    // Category order is checked apart from presence: Hardware, then Tools, then Odds.
    EXPECT_LT(text.indexOf("Hardware"), text.indexOf("Tools"));
    EXPECT_LT(text.indexOf("Tools"), text.indexOf("Odds"));
}

} // namespace
