/*
 * Tests the catalogue settings windows. The price, re-order and valuation windows edit grid cells
 * in memory and write only on Save. The location and brand windows add and rename entries through
 * a name box. All of them are registered under their class names. Option buttons and combos narrow
 * the listed items, and a new list drops whatever edits are pending.
 */
#include "catalogue/catalogue_windows.h"
#include "catalogue/item_settings_window.h"
#include "catalogue/location_dialog.h"
#include "catalogue_fixture.h"
#include "data/database.h"
#include "data/number.h"
#include "ui/data_combo.h"
#include "ui/data_grid.h"
#include "ui/data_list.h"
#include "ui/data_source.h"
#include "ui/window_registry.h"

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTest>

namespace {

// Items of two categories and two brands, bought at 80 and sold at 120, re-order level 5.
class ItemSettingsTest : public CatalogueTest {
protected:
    ItemSettingsTest()
    {
        addCategory("FUR", "Furniture");
        addSubCategory("FUR01", "FUR");
        addCategory("ELE", "Electrical");
        addSubCategory("ELE01", "ELE");
        acme = addBrand("Acme");
        addItem("FUR010001", "Chair", "FUR01", acme);
        // Table keeps the default brand id, so choosing Acme lists only Chair and Fan.
        addItem("FUR010002", "Table", "FUR01");
        addItem("ELE010001", "Fan", "ELE01", acme);
        // Table's ValuationType 0 is shown as Manual Cost, and the others' 1 as Weighted Average
        // Cost.
        db().execute("UPDATE StockLevel3 SET ValuationType = 0 WHERE ItemCode = 'FUR010002'");
    }

    static QStringList listed(const DataGrid& grid)
    {
        QStringList codes;
        for (int row = 0; row < grid.realRows(); ++row)
            codes << grid.displayText(row, 0);
        return codes;
    }

    // Types into a cell as the user does; Enter leaves it.
    static void typeCell(DataGrid& grid, int row, int col, const QString& text)
    {
        grid.setCurrentCell(row, col);
        QTest::keyClicks(&grid, text);
        QTest::keyClick(&grid, Qt::Key_Return);
    }

    // Rounding to two places keeps float noise out of the comparisons, for example 80 less 10
    // percent compared with 72.
    double selling(const QString& code) { return round2(field(code, "SellingPrice").toDouble()); }

    int acme = 0;
};

TEST_F(ItemSettingsTest, ProfitMarginSetsEveryListedSellingPrice)
{
    struct Case {
        const char* margin;
        double price;
    };
    // The margin is applied to the purchase price of 80: 25 gives 100, -10 gives 72 and 12.5 gives
    // 90. Each case opens a fresh window.
    for (const Case& c :
         {Case{"25", 100.0}, Case{"0", 80.0}, Case{"-10", 72.0}, Case{"12.5", 90.0}}) {
        InvPrices prices;
        const double before = selling("FUR010001");
        type(prices, "ProfitTxt", c.margin);
        click(prices, "UpdateBttn");
        EXPECT_EQ(selling("FUR010001"), before) << "pending until Save";
        click(prices, "SaveBttn");
        for (const char* code : {"ELE010001", "FUR010001", "FUR010002"})
            EXPECT_EQ(selling(code), c.price) << c.margin << " " << code;
        EXPECT_EQ(selling("Service"), 0.0); // never listed
    }

    InvPrices prices;
    type(prices, "ProfitTxt", "abc");
    click(prices, "UpdateBttn");
    EXPECT_EQ(messages.last().text, "Enter profit margin in numeric.");
    EXPECT_EQ(messages.last().title, "Cannot Update");
    // The last case saved 90. A non-numeric margin leaves the grid's ELE010001 price there.
    EXPECT_EQ(control<DataGrid>(prices, "Grid")->displayText(0, 4), "90.00");
}

TEST_F(ItemSettingsTest, ListChoiceNarrowsAndDropsPendingChanges)
{
    InvPrices prices;
    auto* grid = control<DataGrid>(prices, "Grid");
    auto* categories = control<DataCombo>(prices, "CatList");
    auto* brands = control<DataCombo>(prices, "BrandList");
    EXPECT_EQ(listed(*grid), QStringList({"ELE010001", "FUR010001", "FUR010002"}));
    // The category combo stays disabled until its option is chosen.
    EXPECT_FALSE(categories->isEnabled());

    click(prices, "ItemOpt_1"); // no category chosen yet: the list stays
    EXPECT_EQ(grid->realRows(), 3);
    categories->setText("Furniture");
    EXPECT_EQ(listed(*grid), QStringList({"FUR010001", "FUR010002"}));
    brands->setText("Acme"); // the brand's option is not chosen
    EXPECT_EQ(grid->realRows(), 2);
    // A category that does not exist lists nothing.
    categories->setText("Nothing like it");
    EXPECT_EQ(grid->realRows(), 0);

    click(prices, "ItemOpt_2");
    // The brand option uses Acme, which was already set in its combo.
    EXPECT_EQ(listed(*grid), QStringList({"ELE010001", "FUR010001"}));
    type(prices, "ProfitTxt", "25");
    click(prices, "UpdateBttn");
    // The pending 25 percent margin shows at once: 80 becomes 100.
    EXPECT_EQ(grid->displayText(0, 4), "100.00");
    click(prices, "ItemOpt_0"); // a new list drops what was pending
    click(prices, "SaveBttn");
    EXPECT_EQ(selling("ELE010001"), 120.0);
    EXPECT_EQ(selling("FUR010002"), 120.0);
}

TEST_F(ItemSettingsTest, PriceCellsTakeNumbersUpToTheLimit)
{
    InvPrices prices;
    auto* grid = control<DataGrid>(prices, "Grid");
    // 99999999 is accepted. 100000000 exceeds the limit and, like "12a", is dropped. -3 is taken.
    typeCell(*grid, 0, 3, "99999999");
    typeCell(*grid, 0, 4, "100000000");
    typeCell(*grid, 1, 4, "12a");
    typeCell(*grid, 2, 4, "-3");
    typeCell(*grid, 2, 1, "Renamed"); // name cells cannot be edited
    // Rejected input is dropped without any message.
    EXPECT_TRUE(messages.empty());
    click(prices, "SaveBttn");
    EXPECT_EQ(field("ELE010001", "PurchasePrice").toDouble(), 99999999.0);
    EXPECT_EQ(selling("ELE010001"), 120.0);
    EXPECT_EQ(selling("FUR010001"), 120.0);
    EXPECT_EQ(selling("FUR010002"), -3.0);
    EXPECT_EQ(field("FUR010002", "ItemName"), "Table");

    typeCell(*grid, 0, 4, "7");
    prices.reject(); // closing drops what was not saved
    EXPECT_EQ(selling("ELE010001"), 120.0);
}

// A cell edits a small number in plain decimals, which it takes back unchanged.
TEST_F(ItemSettingsTest, PriceCellsEditSmallNumbersInPlainDecimals)
{
    db().execute("UPDATE StockLevel3 SET PurchasePrice = 0.00002 WHERE ItemCode = 'ELE010001'");
    InvPrices prices;
    auto* grid = control<DataGrid>(prices, "Grid");
    // 0.00002 is edited as plain decimals, not in exponent form.
    EXPECT_EQ(grid->cellText(0, 3), "0.00002");
    typeCell(*grid, 1, 3, "0.00003");
    EXPECT_EQ(grid->cellText(1, 3), "0.00003");
    click(prices, "SaveBttn");
    // The value that was not edited is written back unchanged.
    EXPECT_EQ(field("ELE010001", "PurchasePrice").toDouble(), 0.00002);
    EXPECT_EQ(field("FUR010001", "PurchasePrice").toDouble(), 0.00003);
}

TEST_F(ItemSettingsTest, ReorderLevelsAreWrittenOnSaveOnly)
{
    InvReorderSettings levels;
    EXPECT_EQ(levels.windowTitle(), "Re-Order Quantity Level Settings");
    auto* grid = control<DataGrid>(levels, "Grid");
    typeCell(*grid, 1, 3, "15");
    click(levels, "CancelBttn");
    // Cancel brings back the stored level, shown with two decimals.
    EXPECT_EQ(grid->displayText(1, 3), "5.00");
    typeCell(*grid, 1, 3, "15");
    click(levels, "SaveBttn");
    EXPECT_EQ(field("FUR010001", "ReorderLevel").toDouble(), 15.0);
    EXPECT_EQ(field("FUR010002", "ReorderLevel").toDouble(), 5.0);
}

TEST_F(ItemSettingsTest, ValuationMethodTogglesAndSetsAll)
{
    InvValuation valuation;
    auto* grid = control<DataGrid>(valuation, "Grid");
    EXPECT_EQ(grid->displayText(0, 2), "Weighted Average Cost");
    EXPECT_EQ(grid->displayText(2, 2), "Manual Cost");

    grid->setCurrentCell(2, 2);
    emit grid->DblClick();
    // Each double-click switches the method in the grid only, until Save.
    EXPECT_EQ(grid->displayText(2, 2), "Weighted Average Cost");
    EXPECT_EQ(field("FUR010002", "ValuationType").toInt(), 0); // pending
    emit grid->DblClick();
    EXPECT_EQ(grid->displayText(2, 2), "Manual Cost");

    click(valuation, "ItemOpt_2");
    control<DataCombo>(valuation, "BrandList")->setText("Acme");
    // With Acme chosen, PPBttn sets Manual Cost (0) on the two listed Acme items only.
    click(valuation, "PPBttn");
    click(valuation, "SaveBttn");
    EXPECT_EQ(field("ELE010001", "ValuationType").toInt(), 0);
    EXPECT_EQ(field("FUR010001", "ValuationType").toInt(), 0);
    click(valuation, "ItemOpt_0");
    // With every item listed, WABttn sets Weighted Average Cost (1). The Service item is never
    // listed and keeps 0.
    click(valuation, "WABttn");
    click(valuation, "SaveBttn");
    for (const char* code : {"ELE010001", "FUR010001", "FUR010002"})
        EXPECT_EQ(field(code, "ValuationType").toInt(), 1) << code;
    EXPECT_EQ(field("Service", "ValuationType").toInt(), 0);
}

TEST_F(ItemSettingsTest, LocationsAreNumberedByTheDialogAndRenamedInPlace)
{
    // A third location already exists, so the list shows three entries and the next number is 4.
    db().execute(
        "INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard'), (3, 'Annex')");
    InvLocations locations;
    EXPECT_EQ(locations.windowTitle(), "Inventory Locations");
    auto* list = control<DataList>(locations, "LocList");
    EXPECT_EQ(list->entryCount(), 3);

    click(locations, "AddBttn");
    // Add locks the list until Save or Cancel.
    EXPECT_FALSE(list->isEnabled());
    click(locations, "SaveBttn");
    EXPECT_EQ(messages.last().text, "Give location name to save.");
    EXPECT_EQ(messages.last().title, "Cannot Save");
    type(locations, "LocName", "Store B");
    control<QPlainTextEdit>(locations, "LocDesc")->setPlainText("Back store");
    click(locations, "SaveBttn");
    EXPECT_EQ(db().scalar("SELECT LocationName FROM StockLocation WHERE LocationID = 4"),
              "Store B");
    EXPECT_EQ(db().scalar("SELECT Description FROM StockLocation WHERE LocationID = 4"),
              "Back store");
    EXPECT_TRUE(list->isEnabled());

    // Typing starts an edit: the list and Add wait for Save or Cancel.
    pick(locations, "LocList", "Yard");
    type(locations, "LocName", "Back yard");
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(control(locations, "AddBttn")->isEnabled());
    click(locations, "SaveBttn");
    EXPECT_EQ(db().scalar("SELECT LocationName FROM StockLocation WHERE LocationID = 2"),
              "Back yard");

    click(locations, "AddBttn");
    type(locations, "LocName", "Never");
    // Cancel discards the unsaved new location. Closing the window then drops the rename, so the
    // table is left as it was.
    click(locations, "CancelBttn");
    pick(locations, "LocList", "Annex");
    type(locations, "LocName", "Dropped");
    locations.reject();
    EXPECT_EQ(count("StockLocation"), 4);
    EXPECT_EQ(db().scalar("SELECT LocationName FROM StockLocation WHERE LocationID = 3"), "Annex");
}

TEST_F(ItemSettingsTest, BrandsListAllButTheFirstAndAreNumberedByTheDatabase)
{
    InvBrands brands;
    auto* list = control<DataList>(brands, "LocList");
    // The brand with the first id is left out, so only Acme is listed.
    ASSERT_EQ(list->entryCount(), 1);
    EXPECT_EQ(list->entryText(0), "Acme");
    click(brands, "AddBttn");
    click(brands, "SaveBttn");
    EXPECT_EQ(messages.last().title, "Cannot Save");
    EXPECT_TRUE(messages.last().text.contains("brand name"));
    type(brands, "LocName", "Zeta");
    click(brands, "SaveBttn");
    // The new brand takes the database's next id after Acme.
    EXPECT_EQ(db().scalar("SELECT BrandID FROM Brands WHERE BrandName = 'Zeta'").toInt(), acme + 1);
}

TEST_F(ItemSettingsTest, EveryWindowIsRegisteredByItsClassName)
{
    WindowRegistry& registry = WindowRegistry::instance();
    // The registry is reset before and after, so it holds only the catalogue windows and nothing
    // remains for other tests.
    registry.reset();
    registerCatalogueWindows(registry);
    const QStringList names = {"ChartofInventory", "InvBrands",          "InvLocations",
                               "InvPrices",        "InvReorderSettings", "InvValuation",
                               "ModifyInventory",  "SearchItem"};
    // The names come back sorted alphabetically.
    EXPECT_EQ(registry.registeredNames(), names);
    for (const QString& name : names) {
        // Each window is owned by the unique_ptr and deleted after its checks.
        std::unique_ptr<QWidget> window(registry.create(name));
        ASSERT_NE(qobject_cast<QDialog*>(window.get()), nullptr) << name.toStdString();
        EXPECT_EQ(window->objectName(), name);
    }
    registry.reset();
}

} // namespace
