#include "data/database.h"
#include "data/item_list.h"
#include "support/database_lock.h"
#include "support/qt_printers.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemListTest, FindsCodesLiterallyWithoutRegardToAsciiCase)
{
    TempDatabase temp;
    for (const char* code : {"B0002", "a0001", "C_001", "CX001", "É0001"})
        temp.addItem(code);
    ItemList list;
    EXPECT_FALSE(list.isOpen());
    list.load();
    ASSERT_TRUE(list.isOpen());

    QStringList order;
    for (int row = 0; row < list.items().recordCount(); ++row)
        order << list.items().valueAt(row, list.items().fieldIndex("ItemCode")).toString();
    EXPECT_EQ(order, QStringList({"a0001", "B0002", "C_001", "CX001", "Service", "É0001"}));

    const struct {
        const char* code;
        int position;
    } cases[] = {
        {"A0001", 0}, {"b0002", 1},  {"c_001", 2}, {"SERVICE", 4},
        {"É0001", 5}, {"é0001", -1}, // only ASCII letters fold, as in the database
        {"C%", -1},   {"C_00_", -1}, {"", -1},     {"B0002 ", -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(list.find(c.code), c.position) << c.code;
}

TEST(ItemListTest, IsASnapshotUntilReloaded)
{
    TempDatabase temp;
    ItemList list;
    list.load();
    temp.addItem("N0001");
    EXPECT_EQ(list.find("N0001"), -1);
    list.load();
    EXPECT_EQ(list.find("n0001"), 0);
    list.close();
    EXPECT_FALSE(list.isOpen());
    EXPECT_EQ(list.find("N0001"), -1);
}

// Another program holding the database longer than the busy wait: the read fails and the
// list keeps what it had, whole; the next read after the lock takes the items added since.
TEST(ItemListTest, AReadThatFailsKeepsTheListItHad)
{
    TempDatabase temp;
    temp.addItem("K0001");
    ItemList list;
    list.load();
    ASSERT_EQ(list.find("k0001"), 0);
    const int rows = list.items().recordCount();
    temp.addItem("N0001");
    {
        DatabaseLock lock(temp.path());
        EXPECT_THROW(list.load(), DbError);
        ASSERT_TRUE(list.isOpen());
        EXPECT_EQ(list.items().recordCount(), rows);
        EXPECT_EQ(list.find("K0001"), 0);
        EXPECT_EQ(list.find("N0001"), -1);
    }
    list.load();
    EXPECT_EQ(list.items().recordCount(), rows + 1);
    EXPECT_EQ(list.find("N0001"), 1);
}

} // namespace
