/*
 * Tests the item queries behind the entry lookups: GridItemLookup::items for the grid lists and
 * stockItemEntries for stock items. The fixture adds TST0001 with category TST, rate 2.5 and the
 * name "Bolt 10% off", TST0102 named "O'Brien nut", and TST0003 made inactive with Status 1.
 * codes() reads the ItemCode of each row in recordset order, so each expected list also checks the
 * ordering. An item "Service" appears in the listings although the fixture does not add it.
 */
#include "data/database.h"
#include "data/stock_rules.h"
#include "documents/grid_item_lookup.h"
#include "documents/item_lookup.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace {

class ItemLookupQueryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_db.addItem(QStringLiteral("TST0001"), true, QStringLiteral("TST"), 2.5);
        m_db.addItem(QStringLiteral("TST0102"));
        m_db.addItem(QStringLiteral("TST0003"));
        Database& db = m_db.db();
        db.execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Bolt 10% off' WHERE ItemCode = 'TST0001'"));
        // The apostrophe is doubled inside the SQL literal, storing "O'Brien nut".
        db.execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'O''Brien nut' WHERE ItemCode = 'TST0102'"));
        db.execute(QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'TST0003'"));
    }

    // The recordset is taken by value and rewound first, so a caller's position does not matter.
    static QStringList codes(Recordset rs)
    {
        QStringList shown;
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            shown << rs.text("ItemCode");
        return shown;
    }

    TempDatabase m_db;
};

TEST_F(ItemLookupQueryTest, FiltersActiveItemsByTheirEntryText)
{
    m_db.addItem(QStringLiteral("TST_9"));
    struct Case {
        const char* typed;
        QStringList listed;
    } cases[] = {
        {"", {"Service", "TST0001", "TST0102", "TST_9"}},  // the active items, services included
        {"01", {"TST0001", "TST0102"}},
        {"bolt", {"TST0001"}},
        {"0001  (", {"TST0001"}},
        {"o'b", {"TST0102"}},
        // Wildcards typed are taken literally.
        {"10%", {"TST0001"}},
        {"%", {"TST0001"}},
        {"T_", {"TST_9"}},
        {"\\", {}},
        {"0003", {}},  // inactive
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(GridItemLookup::items(QStringLiteral("ValuationCost2"), QString::fromUtf8(c.typed), true)),
                  c.listed)
            << c.typed;
}

TEST_F(ItemLookupQueryTest, FirstFillingListsEveryItemWithItsEntryAndRate)
{
    // With the third argument false, every item is listed, the inactive TST0003 included.
    Recordset all = GridItemLookup::items(QStringLiteral("ValuationCost2"), {}, false);
    EXPECT_EQ(codes(all), (QStringList{"Service", "TST0001", "TST0003", "TST0102"}));
    all.moveFirst();
    all.moveNext();
    // The entry text joins the code and the bracketed name with two spaces.
    EXPECT_EQ(all.text("InvItem"), "TST0001  (Bolt 10% off)");
    EXPECT_DOUBLE_EQ(all.number("ValuationCost2"), 2.5);
}

// The whole lists come from the shared item snapshot narrowed in memory: they keep exactly the
// items their SQL conditions keep (codes and categories compared as NOCASE does, Null left
// out), and show an item added since.
TEST_F(ItemLookupQueryTest, WholeListsKeepTheItemsOfTheirConditions)
{
    Database& db = m_db.db();
    // This sub-category points at category GONE, which does not exist.
    db.execute(QStringLiteral(
        "INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('ORPH01', 'x', 'GONE')"));
    const char* const more[][3] = {
        {"CAS0001", "TST", "tst01"},     // sub-category named in another letter case
        {"ORPH001", "TST", "ORPH01"},    // its sub-category's category is missing
        {"SVC0001", "service", "TST01"}, // a non-stock category in another letter case
    };
    for (const auto& item : more)
        db.execute(
            QStringLiteral("INSERT INTO StockLevel3 (ItemCode, ItemName, Status, CatID, SubCatID) "
                           "VALUES (?, 'n', 0, ?, ?)"),
            {QString::fromLatin1(item[0]), QString::fromLatin1(item[1]),
             QString::fromLatin1(item[2])});
    // An item with no category and no sub-category, so both are Null.
    db.execute(QStringLiteral(
        "INSERT INTO StockLevel3 (ItemCode, ItemName, Status) VALUES ('NULL001', 'n', 0)"));

    // Runs the condition directly as SQL, giving the reference list each in-memory result must
    // equal.
    const auto sqlCodes = [&](const QString& condition) {
        return codes(
            db.query(QStringLiteral("SELECT ItemCode FROM StockLevel3 i WHERE %1 ORDER BY ItemCode")
                         .arg(condition)));
    };
    // Items whose sub-category exists and whose sub-category's category exists.
    const QString categorised = QStringLiteral("SubCatID IN (SELECT s.SubCatID FROM StockLevel2 s "
                                               "JOIN StockLevel1 c ON c.CatID = s.CatID)");
    // The second pass adds TST0200 after the lists were first built, proving they are not frozen.
    for (const char* added : {"", "TST0200"}) {
        if (*added)
            m_db.addItem(QString::fromLatin1(added));
        const QStringList inCategories =
            codes(GridItemLookup::items(QStringLiteral("ValuationCost2"), {}, false, {}, true));
        EXPECT_EQ(inCategories, sqlCodes(categorised)) << added;
        // CAS0001 names sub-category "tst01", yet it is kept, since codes are compared regardless
        // of case.
        EXPECT_TRUE(inCategories.contains(QStringLiteral("CAS0001")));
        EXPECT_FALSE(inCategories.contains(QStringLiteral("ORPH001")));
        EXPECT_EQ(inCategories.contains(QStringLiteral("TST0200")), *added != 0);
        const QStringList stock = codes(stockItemEntries());
        EXPECT_EQ(stock, sqlCodes(stockItemCondition())) << added;
        // SVC0001 is in category "service", so it is left out despite the letter case.
        EXPECT_FALSE(stock.contains(QStringLiteral("SVC0001")));
        EXPECT_FALSE(stock.contains(QStringLiteral("NULL001")));
        EXPECT_EQ(stock.contains(QStringLiteral("TST0200")), *added != 0);
    }
    Recordset entries = stockItemEntries();
    entries.moveFirst();
    EXPECT_EQ(entries.text(QStringLiteral("InvItem")),
              entries.text(QStringLiteral("ItemCode")) + "  (n)");
}

}  // namespace
