/*
 * Tests the item finder (ChartofInventory), the item search window (SearchItem) and the finder's
 * use from ModifyInventory. The fixture seeds two categories, two named brands, an item with an
 * unknown brand and two electrical items under the default brand id. The finder narrows on typing
 * and sorts on a header click. The search matches text across fields and shows stock balances
 * summed from documents.
 */
#include "catalogue/chartof_inventory.h"
#include "catalogue/modify_inventory.h"
#include "catalogue/search_item.h"
#include "catalogue_fixture.h"
#include "ui/data_grid.h"
#include "ui/data_list.h"
#include "ui/data_source.h"
#include "ui/modal_runner.h"

#include <QDate>
#include <QLineEdit>
#include <QTest>
#include <memory>

namespace {

// Two categories with items of three brands, a service item and an item whose brand is gone.
class ItemSearchTest : public CatalogueTest {
protected:
    ItemSearchTest()
    {
        addCategory("FUR", "Furniture");
        addSubCategory("FUR01", "FUR", "Seating");
        addCategory("ELE", "Electrical");
        addSubCategory("ELE01", "ELE", "Fans & Lights");
        const int acme = addBrand("Acme");
        const int fanmaster = addBrand("Fanmaster");
        addItem("FUR010001", "Office chair", "FUR01", acme);
        addItem("FUR010002", "Stool", "FUR01", fanmaster);
        addItem("FUR010003", "O'Neil desk", "FUR01", acme);
        // No brand with id 99 is added, so this item has no brand row.
        addItem("FUR010004", "Ghost", "FUR01", 99);
        addItem("ELE010001", "Ceiling fan", "ELE01");
        addItem("ELE010002", "Table lamp", "ELE01");
    }

    // Reads one column's display text from each filled row, in grid order.
    static QStringList codes(const DataGrid& grid, int column = 0)
    {
        QStringList list;
        for (int row = 0; row < grid.realRows(); ++row)
            list << grid.displayText(row, column);
        return list;
    }
};

TEST_F(ItemSearchTest, FinderListsStockItemsWithCategoryAndBrand)
{
    ChartofInventory finder;
    auto* grid = control<DataGrid>(finder, "InvGrid");
    // Neither the service item nor the one without its brand.
    EXPECT_EQ(codes(*grid),
              QStringList({"ELE010001", "ELE010002", "FUR010001", "FUR010002", "FUR010003"}));
    EXPECT_EQ(grid->column(0).caption, "       Item Code");
    // Row 2 is FUR010001 in code order, which is Furniture and Acme.
    EXPECT_EQ(grid->displayText(2, 3), "Furniture");
    EXPECT_EQ(grid->displayText(2, 6), "Acme");
}

TEST_F(ItemSearchTest, FinderNarrowsAsTheUserTypesAndRefreshes)
{
    ChartofInventory finder;
    auto* grid = control<DataGrid>(finder, "InvGrid");
    auto* box = control<QLineEdit>(finder, "SearchBox");

    // Name, sub-category name and brand name, in any letters.
    QTest::keyClicks(box, "FAN");
    // Ceiling fan matches by name, Table lamp by its sub-category Fans & Lights, and Stool by its
    // brand Fanmaster.
    EXPECT_EQ(codes(*grid), QStringList({"ELE010001", "ELE010002", "FUR010002"}));
    // Back to an empty box: the whole list again.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(grid->realRows(), 5);

    QTest::keyClicks(box, "o'n"); // taken literally
    EXPECT_EQ(codes(*grid), QStringList({"FUR010003"}));
    QTest::keyClicks(box, "x");
    EXPECT_EQ(grid->realRows(), 0);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(box, Qt::Key_Backspace);
    EXPECT_EQ(grid->realRows(), 0); // nothing listed: typing changes nothing
    // Refresh reloads all five items and empties the box.
    click(finder, "RefBttn");
    EXPECT_EQ(grid->realRows(), 5);
    EXPECT_EQ(box->text(), "");
}

TEST_F(ItemSearchTest, FinderSortsByCodeNameOrCategory)
{
    ChartofInventory finder;
    auto* grid = control<DataGrid>(finder, "InvGrid");
    // Column 1 sorts by name. O'Neil desk comes before Office chair because the apostrophe sorts
    // before "f".
    emit grid->HeadClick(1);
    EXPECT_EQ(codes(*grid, 1),
              QStringList({"Ceiling fan", "O'Neil desk", "Office chair", "Stool", "Table lamp"}));
    emit grid->HeadClick(6); // brand: no sort of its own
    EXPECT_EQ(codes(*grid, 1).first(), "Ceiling fan");
    // Column 3 sorts by category, putting ELE before FUR.
    emit grid->HeadClick(3);
    EXPECT_EQ(codes(*grid),
              QStringList({"ELE010001", "ELE010002", "FUR010001", "FUR010002", "FUR010003"}));
}

TEST_F(ItemSearchTest, DoubleClickMovesTheEditorToTheItem)
{
    ModifyInventory editor;
    // The editor opens on ELE, so landing on FUR shows that the double-click moved it.
    EXPECT_EQ(text(editor, "CatCode"), "ELE");
    int shown = 0;
    // The handler receives the finder dialog. Row 3 is FUR010002 in the finder's code order.
    ModalRunner::Scope runner([&](QDialog& dialog) {
        ++shown;
        auto* grid = control<DataGrid>(dialog, "InvGrid");
        grid->setCurrentCell(3, 0); // FUR010002
        emit grid->DblClick();
        return dialog.result();
    });
    click(editor, "FindBttn");
    // The finder is shown exactly once.
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(text(editor, "CatCode"), "FUR");
    EXPECT_EQ(text(editor, "SubCatCode"), "FUR01");
    EXPECT_EQ(text(editor, "InvTxt_0"), "FUR010002");
    EXPECT_EQ(control<DataList>(editor, "L1List")->boundText(), "FUR");
    EXPECT_EQ(control<DataList>(editor, "L3List")->boundText(), "FUR010002");
}

TEST_F(ItemSearchTest, SearchShowsBalancesOverAllLocations)
{
    addItem("FUR010005", "Swing chair", "FUR01");
    const QDate day(2024, 3, 1);
    temp.addDocument(45, day, {{"FUR010001", 10.0, {}, 100.0}, {"FUR010001", 5.0, {}, 50.0, 2}});
    temp.addDocument(47, day, {{"FUR010001", {}, 3.0, 30.0}, {"FUR010005", {}, 4.0, 40.0}});
    temp.addDocument(45, day, {{"FUR010001", 100.0, {}, 1.0}}, true);        // cancelled
    temp.addDocument(20, day, {{"FUR010001", 100.0, {}, 1.0}}, false, true); // kept out of stock

    SearchItem search("chair", nullptr);
    auto* grid = control<DataGrid>(search, "ItemGrid");
    ASSERT_EQ(codes(*grid), QStringList({"FUR010001", "FUR010005"}));
    // Both lines of the first document add 10 + 5, and 3 go out, giving 12. The cancelled document
    // and the document kept out of stock add nothing.
    EXPECT_EQ(grid->displayText(0, 7), "12.00");
    // A negative balance is shown in parentheses: FUR010005 only has 4 going out.
    EXPECT_EQ(grid->displayText(1, 7), "(4.00)");
    // Column 6 shows the selling price, 120.
    EXPECT_EQ(grid->displayText(0, 6), "120.00");

    SearchItem lamp("lamp", nullptr);
    auto* lamps = control<DataGrid>(lamp, "ItemGrid");
    ASSERT_EQ(codes(*lamps), QStringList({"ELE010002"}));
    EXPECT_EQ(lamps->displayText(0, 7), ""); // no counted line: empty, not 0.00
}

TEST_F(ItemSearchTest, SearchMatchesAnyFieldOnceAndLiterally)
{
    struct Case {
        const char* text;
        QStringList codes;
    };
    // "%" and "_" list nothing because they are matched as plain characters, not wildcards. Table
    // lamp matches "fan" only through its sub-category.
    const Case cases[] = {
        {"acme", {"FUR010001", "FUR010003"}},              // brand
        {"furn", {"FUR010001", "FUR010002", "FUR010003"}}, // category
        {"fan", {"ELE010001", "ELE010002", "FUR010002"}},  // several fields, once each
        {"O'Neil", {"FUR010003"}},
        {"%", {}},
        {"_", {}},
        {"service", {"Service"}}, // the service item too
    };
    for (const Case& c : cases) {
        SearchItem search(c.text, nullptr);
        EXPECT_EQ(codes(*control<DataGrid>(search, "ItemGrid")), c.codes) << c.text;
    }
}

TEST_F(ItemSearchTest, SearchReadsTheWelcomePanelsBox)
{
    // A SearchItem built without text takes it from the SearchBox inside the widget named
    // Navigation.
    QWidget navigation;
    navigation.setObjectName("Navigation");
    auto* box = new QLineEdit(&navigation);
    box->setObjectName("SearchBox");
    box->setText("stool");
    SearchItem search;
    EXPECT_EQ(search.windowTitle(), "Search Item");
    EXPECT_EQ(codes(*control<DataGrid>(search, "ItemGrid")), QStringList({"FUR010002"}));
}

} // namespace
