#include "data/database.h"
#include "data/stock_rules.h"
#include "support/temp_database.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

class WeightedCostTest : public TempDatabaseTest {
protected:
    const QDate today{2024, 5, 10};

    QVariant cost(const QString& item)
    {
        return db.scalar("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = ?", {item});
    }
};

TEST_F(WeightedCostTest, AveragesStockInValuesOfCountedInwardTypes)
{
    temp.addItem("A0001");
    temp.addDocument(45, today, {{"A0001", 10.0, {}, 50.0}});
    temp.addDocument(22, today.addDays(-3), {{"A0001", 30.0, {}, 210.0}}, false,
                     /*invledger*/ true);
    temp.addDocument(22, today, {{"A0001", 1000.0, {}, 1.0}}, /*cancel*/ true);
    for (int type : {35, 43, 56, 99, 20, 92})  // bring stock in without entering the cost
        temp.addDocument(type, today, {{"A0001", 1000.0, {}, 1.0}});
    temp.addDocument(47, today, {{"A0001", {}, 5.0, 1000.0}});

    EXPECT_EQ(UpdateWeightedCosts(today), 1);
    EXPECT_EQ(cost("A0001"), QVariant(6.5));
}

TEST_F(WeightedCostTest, ADocumentDatedTomorrowCountsTomorrow)
{
    temp.addItem("A0001");
    temp.addDocument(11, today, {{"A0001", 1.0, {}, 2.0}});
    const qint64 late = temp.addDocument(45, today.addDays(1), {{"A0001", 1.0, {}, 4.0}});
    // Today's document written with a time of day is today's.
    const qint64 timed = temp.addDocument(21, today, {{"A0001", 2.0, {}, 12.0}});
    db.execute("UPDATE Transactions SET TranDate = ? WHERE TranNo = ?",
               {dbDate(today) + " 23:59:59", timed});

    UpdateWeightedCosts(today);
    EXPECT_EQ(cost("A0001").toDouble(), 14.0 / 3.0);
    UpdateWeightedCosts(today.addDays(1));
    EXPECT_EQ(cost("A0001"), QVariant(4.5));
    ASSERT_GT(late, 0);
}

TEST_F(WeightedCostTest, ZeroQuantityGivesZeroAndOthersKeepTheirCost)
{
    temp.addItem("ZERO", true, "TST", 9.0);
    temp.addItem("MANUAL", false, "TST", 9.0);
    temp.addItem("NOLINES", true, "TST", 9.0);
    temp.addItem("SRV", true, "Service", 9.0);
    temp.addDocument(45, today,
                     {{"ZERO", 0.0, {}, 0.0},
                      {"ZERO", 0.1, {}, 5.0},
                      {"ZERO", -0.1, {}, 0.0},
                      {"MANUAL", 2.0, {}, 2.0},
                      {"SRV", 2.0, {}, 2.0},
                      {"GONE", 2.0, {}, 2.0}});

    EXPECT_EQ(UpdateWeightedCosts(today), 1);
    EXPECT_EQ(cost("ZERO"), QVariant(0.0));
    EXPECT_EQ(cost("MANUAL"), QVariant(9.0));
    EXPECT_EQ(cost("NOLINES"), QVariant(9.0));
    EXPECT_EQ(cost("SRV"), QVariant(9.0));
}

TEST_F(WeightedCostTest, UnchangedCostsAreNotRewritten)
{
    temp.addItem("A0001");
    temp.addItem("A0002");
    temp.addDocument(45, today, {{"A0001", 3.0, {}, 10.0}, {"A0002", 4.0, {}, 10.0}});
    EXPECT_EQ(UpdateWeightedCosts(today), 2);

    db.execute("CREATE TEMP TABLE Written (ItemCode TEXT)");
    db.execute(
        "CREATE TEMP TRIGGER LogWrites AFTER UPDATE ON StockLevel3 "
        "BEGIN INSERT INTO Written VALUES (NEW.ItemCode); END");
    EXPECT_EQ(UpdateWeightedCosts(today), 0);
    temp.addDocument(45, today, {{"A0002", 1.0, {}, 0.0}});
    EXPECT_EQ(UpdateWeightedCosts(today), 1);
    EXPECT_EQ(db.scalar("SELECT group_concat(ItemCode) FROM Written").toString(), "A0002");
    EXPECT_EQ(cost("A0002"), QVariant(2.0));
}

}  // namespace
