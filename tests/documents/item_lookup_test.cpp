#include "data/database.h"
#include "documents/grid_item_lookup.h"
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
        db.execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'O''Brien nut' WHERE ItemCode = 'TST0102'"));
        db.execute(QStringLiteral("UPDATE StockLevel3 SET Status = 1 WHERE ItemCode = 'TST0003'"));
    }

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
    struct Case {
        const char* typed;
        QStringList listed;
    } cases[] = {
        {"", {"Service", "TST0001", "TST0102"}},  // the active items, services included
        {"01", {"TST0001", "TST0102"}},
        {"bolt", {"TST0001"}},
        {"0001  (", {"TST0001"}},
        {"o'b", {"TST0102"}},
        {"10%", {"TST0001", "TST0102"}},  // a typed wildcard keeps its meaning
        {"0003", {}},  // inactive
    };
    for (const Case& c : cases)
        EXPECT_EQ(codes(GridItemLookup::items(QStringLiteral("ValuationCost2"), QString::fromUtf8(c.typed), true)),
                  c.listed)
            << c.typed;
}

TEST_F(ItemLookupQueryTest, FirstFillingListsEveryItemWithItsEntryAndRate)
{
    Recordset all = GridItemLookup::items(QStringLiteral("ValuationCost2"), {}, false);
    EXPECT_EQ(codes(all), (QStringList{"Service", "TST0001", "TST0003", "TST0102"}));
    all.moveFirst();
    all.moveNext();
    EXPECT_EQ(all.text("InvItem"), "TST0001  (Bolt 10% off)");
    EXPECT_DOUBLE_EQ(all.number("ValuationCost2"), 2.5);
}

}  // namespace
