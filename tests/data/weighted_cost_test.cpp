/*
 * Tests UpdateWeightedCosts, which sets each weighted item's ValuationCost2 in StockLevel3 to the
 * summed ItemValue over the summed StockIn of the lines of counted, uncancelled documents dated up
 * to the given day, and returns how many items it wrote. WeightedCostTest builds documents through
 * the temp helper and reads results with cost(). ChangedCostTest starts from a full
 * CostUpdate::All run and checks that the default update, which follows recorded changes, writes
 * what a full recompute would. Manual items, Service items and items without counted lines keep
 * their stored cost.
 */
#include "data/database.h"
#include "data/recordset.h"
#include "data/shipped_rows.h"
#include "data/stock_rules.h"
#include "support/qt_printers.h"
#include "support/temp_database.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

class WeightedCostTest : public TempDatabaseTest {
protected:
    // Fixed day passed to every update, so results never depend on the real date; documents are
    // dated relative to it.
    const QDate today{2024, 5, 10};

    // Reads back the cost the last update stored for one item, as a QVariant so exact doubles can
    // be compared.
    QVariant cost(const QString& item)
    {
        return db.scalar("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = ?", {item});
    }
};

TEST_F(WeightedCostTest, AveragesStockInValuesOfCountedInwardTypes)
{
    temp.addItem("A0001");
    // Counted: 10 in, worth 50.
    temp.addDocument(45, today, {{"A0001", 10.0, {}, 50.0}});
    // Counted although dated three days back and flagged invledger: 30 in, worth 210.
    temp.addDocument(22, today.addDays(-3), {{"A0001", 30.0, {}, 210.0}}, false,
                     /*invledger*/ true);
    // Cancelled, so its 1000 at 1 is left out.
    temp.addDocument(22, today, {{"A0001", 1000.0, {}, 1.0}}, /*cancel*/ true);
    for (int type : {35, 43, 56, 99, 20, 92}) // bring stock in without entering the cost
        temp.addDocument(type, today, {{"A0001", 1000.0, {}, 1.0}});
    // Stock going out never enters the average, whatever its value.
    temp.addDocument(47, today, {{"A0001", {}, 5.0, 1000.0}});

    // Only A0001 is written; its cost is (50 + 210) / (10 + 30) = 260 / 40 = 6.5.
    EXPECT_EQ(UpdateWeightedCosts(today), 1);
    EXPECT_EQ(cost("A0001"), QVariant(6.5));
}

TEST_F(WeightedCostTest, ADocumentDatedTomorrowCountsTomorrow)
{
    temp.addItem("A0001");
    // Counted today: 1 in, worth 2.
    temp.addDocument(11, today, {{"A0001", 1.0, {}, 2.0}});
    // Dated tomorrow, so it only counts from tomorrow's update on.
    const qint64 late = temp.addDocument(45, today.addDays(1), {{"A0001", 1.0, {}, 4.0}});
    // Today's document written with a time of day is today's.
    const qint64 timed = temp.addDocument(21, today, {{"A0001", 2.0, {}, 12.0}});
    db.execute("UPDATE Transactions SET TranDate = ? WHERE TranNo = ?",
               {dbDate(today) + " 23:59:59", timed});

    UpdateWeightedCosts(today);
    // Today: (2 + 12) / (1 + 2) = 14 / 3, without the late document.
    EXPECT_EQ(cost("A0001").toDouble(), 14.0 / 3.0);
    UpdateWeightedCosts(today.addDays(1));
    // Tomorrow adds the late line: (2 + 4 + 12) / (1 + 1 + 2) = 18 / 4 = 4.5.
    EXPECT_EQ(cost("A0001"), QVariant(4.5));
    ASSERT_GT(late, 0);
}

TEST_F(WeightedCostTest, ZeroQuantityGivesZeroAndOthersKeepTheirCost)
{
    temp.addItem("ZERO", true, "TST", 9.0);
    // Created with the flag off, so its stored 9 is kept although it has a line.
    temp.addItem("MANUAL", false, "TST", 9.0);
    // Weighted but without any lines: keeps 9 rather than dropping to 0.
    temp.addItem("NOLINES", true, "TST", 9.0);
    // In the Service category, so it is skipped despite its line.
    temp.addItem("SRV", true, "Service", 9.0);
    // ZERO's quantities 0 + 0.1 - 0.1 total zero while worth 5, so its cost must become 0; GONE
    // has lines but no StockLevel3 row to write.
    temp.addDocument(45, today,
                     {{"ZERO", 0.0, {}, 0.0},
                      {"ZERO", 0.1, {}, 5.0},
                      {"ZERO", -0.1, {}, 0.0},
                      {"MANUAL", 2.0, {}, 2.0},
                      {"SRV", 2.0, {}, 2.0},
                      {"GONE", 2.0, {}, 2.0}});

    // Only ZERO is written; the three items that keep 9 are not counted.
    EXPECT_EQ(UpdateWeightedCosts(today), 1);
    EXPECT_EQ(cost("ZERO"), QVariant(0.0));
    EXPECT_EQ(cost("MANUAL"), QVariant(9.0));
    EXPECT_EQ(cost("NOLINES"), QVariant(9.0));
    EXPECT_EQ(cost("SRV"), QVariant(9.0));
}

TEST_F(WeightedCostTest, AnyPositiveQuantityDividesUnrounded)
{
    // TINY's 1 / 0.004 = 250 shows there is no minimum quantity, THIRD keeps 1 / 3 unrounded, and
    // RESIDUE's 0.1 + 0.2 - 0.3 and NEGATIVE's 1 - 2 = -1 are not positive totals, so both expect
    // 0.
    const struct {
        const char* item;
        std::vector<double> quantities;
        double value;
        double cost;
    } cases[] = {
        {"TINY", {0.004}, 1.0, 250.0},
        {"THIRD", {3.0}, 1.0, 1.0 / 3.0},
        {"RESIDUE", {0.1, 0.2, -0.3}, 6.0, 0.0},
        {"NEGATIVE", {1.0, -2.0}, 6.0, 0.0},
    };
    for (const auto& c : cases) {
        temp.addItem(c.item, true, "TST", 9.0);
        std::vector<TestLine> lines;
        for (double quantity : c.quantities)
            lines.push_back({c.item, quantity, {}, c.value / double(c.quantities.size())});
        temp.addDocument(45, today, lines);
    }
    UpdateWeightedCosts(today);
    for (const auto& c : cases)
        EXPECT_EQ(cost(c.item), QVariant(c.cost)) << c.item;
}

TEST_F(WeightedCostTest, UnchangedCostsAreNotRewritten)
{
    temp.addItem("A0001");
    temp.addItem("A0002");
    temp.addDocument(45, today, {{"A0001", 3.0, {}, 10.0}, {"A0002", 4.0, {}, 10.0}});
    // Both items get a cost: 10 / 3 and 10 / 4 = 2.5.
    EXPECT_EQ(UpdateWeightedCosts(today), 2);

    // Logs every UPDATE on StockLevel3 from here on, so a run that rewrites an unchanged cost
    // would show up.
    db.execute("CREATE TEMP TABLE Written (ItemCode TEXT)");
    db.execute("CREATE TEMP TRIGGER LogWrites AFTER UPDATE ON StockLevel3 "
               "BEGIN INSERT INTO Written VALUES (NEW.ItemCode); END");
    // Nothing changed since the last run: no item is counted, and the log below shows no row was
    // touched.
    EXPECT_EQ(UpdateWeightedCosts(today), 0);
    // Adds 1 in worth 0 to A0002 only: (10 + 0) / (4 + 1) = 2.
    temp.addDocument(45, today, {{"A0002", 1.0, {}, 0.0}});
    EXPECT_EQ(UpdateWeightedCosts(today), 1);
    // The log holds A0002 alone, so neither of the last two runs touched A0001.
    EXPECT_EQ(db.scalar("SELECT group_concat(ItemCode) FROM Written").toString(), "A0002");
    EXPECT_EQ(cost("A0002"), QVariant(2.0));
}

// Every kind of change is followed by an update of the changed items only; its result must be
// what a full recompute writes from the same stored costs.
class ChangedCostTest : public WeightedCostTest {
protected:
    // Transaction numbers of the SetUp documents, kept so steps can edit or delete them.
    qint64 added = 0;
    qint64 bill = 0;
    qint64 opening = 0;

    // After the full run, A = (50 + 210) / (10 + 30) = 6.5, B = 20 / 4 = 5, C = (9 + 25) / (2 + 5)
    // = 34 / 7 and M = 7; the stock-out line on A does not count.
    void SetUp() override
    {
        for (const char* item : {"A", "B", "C", "M"})
            temp.addItem(item, true, "TST", 1.0);
        added = temp.addDocument(45, today, {{"A", 10.0, {}, 50.0}, {"B", 4.0, {}, 20.0}});
        bill =
            temp.addDocument(22, today.addDays(-1), {{"A", 30.0, {}, 210.0}, {"C", 2.0, {}, 9.0}});
        opening =
            temp.addDocument(11, today.addDays(-9), {{"C", 5.0, {}, 25.0}, {"M", 1.0, {}, 7.0}});
        temp.addDocument(32, today, {{"A", {}, 3.0, 99.0}});
        UpdateWeightedCosts(today, CostUpdate::All);
    }

    // Flattens StockLevel3 into code, cost pairs in ItemCode order, so two snapshots compare as
    // lists.
    QVariantList costs()
    {
        QVariantList all;
        Recordset rs =
            db.query("SELECT ItemCode, ValuationCost2 FROM StockLevel3 ORDER BY ItemCode");
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            all << rs.value("ItemCode") << rs.value("ValuationCost2");
        return all;
    }

    // Writes a costs() snapshot back pair by pair; an odd trailing entry is ignored.
    void setCosts(const QVariantList& all)
    {
        for (int i = 0; i + 1 < all.size(); i += 2)
            db.execute("UPDATE StockLevel3 SET ValuationCost2 = ? WHERE ItemCode = ?",
                       {all.at(i + 1), all.at(i)});
    }

    // Inserts a StockIn line straight into an existing document, under Serial 9 at location 1.
    void line(const QString& item, qint64 tranNo, double in, double value)
    {
        db.execute("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, ItemValue, "
                   "LocationID) VALUES (?, 9, ?, ?, ?, 1)",
                   {tranNo, item, in, value});
    }
};

TEST_F(ChangedCostTest, EqualsTheFullRecomputeAfterEveryKindOfChange)
{
    const QDate tomorrow = today.addDays(1);
    // Number of the tomorrow-dated document, set by one step and reused by later steps for their
    // lines.
    qint64 late = 0;
    const struct {
        const char* change;
        QDate day;
        bool moves; // a cost written differs from the one stored before
        // Runs before the update; its changes stay, so each step builds on all earlier ones.
        std::function<void()> write;
    } steps[] = {
        {"nothing", today, false, [] {}},
        {"new line", today, true, [&] { line("B", bill, 6.0, 100.0); }},
        {"edited quantity", today, true,
         [&] {
             // A's 10 in becomes 20 on the same document, value unchanged.
             db.execute("UPDATE StockFlow SET StockIn = 20 WHERE TranNo = ? AND ItemCode = 'A'",
                        {added});
         }},
        {"edited value", today, true,
         [&] {
             db.execute("UPDATE StockFlow SET ItemValue = 80 WHERE TranNo = ? AND ItemCode = 'B'",
                        {added});
         }},
        {"line moved to another item", today, true,
         [&] {
             // C's bill line now belongs to M, so both items move.
             db.execute("UPDATE StockFlow SET ItemCode = 'M' WHERE TranNo = ? AND ItemCode = 'C'",
                        {bill});
         }},
        {"deleted line", today, true,
         [&] { db.execute("DELETE FROM StockFlow WHERE TranNo = ? AND ItemCode = 'B'", {added}); }},
        {"cancelled header", today, true,
         [&] { db.execute("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {bill}); }},
        {"un-cancelled header", today, true,
         [&] { db.execute("UPDATE Transactions SET Cancel = 0 WHERE TranNo = ?", {bill}); }},
        {"re-dated after today", today, true,
         [&] {
             // Tomorrow is past the update day, so the bill drops out of today's costs.
             db.execute("UPDATE Transactions SET TranDate = ? WHERE TranNo = ?",
                        {dbDate(tomorrow), bill});
         }},
        {"re-dated back to today", today, true,
         [&] {
             db.execute("UPDATE Transactions SET TranDate = ? WHERE TranNo = ?",
                        {dbDate(today), bill});
         }},
        {"retyped out of the cost", today, true,
         [&] { db.execute("UPDATE Transactions SET TranType = 35 WHERE TranNo = ?", {bill}); }},
        {"retyped into the cost", today, true,
         [&] { db.execute("UPDATE Transactions SET TranType = 42 WHERE TranNo = ?", {bill}); }},
        {"invledger changed (not looked at)", today, false,
         [&] { db.execute("UPDATE Transactions SET invledger = 1 WHERE TranNo = ?", {bill}); }},
        {"deleted header", today, true,
         [&] { db.execute("DELETE FROM Transactions WHERE TranNo = ?", {opening}); }},
        {"a document dated tomorrow, today", today, false,
         [&] {
             // Dated tomorrow, so today's update has nothing to write; the tomorrow step then
             // counts it.
             late = temp.addDocument(45, tomorrow, {{"A", 5.0, {}, 500.0}, {"C", 5.0, {}, 500.0}});
         }},
        {"tomorrow comes", tomorrow, true, [] {}},
        {"the clock goes back", today, true, [] {}},
        {"and forward again", tomorrow, true, [] {}},
        {"switched to manual cost, edited", tomorrow, false,
         [&] {
             // A manual item's cost is left alone, so the 99 typed here survives the update.
             db.execute("UPDATE StockLevel3 SET ValuationType = 0, ValuationCost2 = 99 WHERE "
                        "ItemCode = 'C'");
         }},
        {"switched back to weighted", tomorrow, true,
         [&] { db.execute("UPDATE StockLevel3 SET ValuationType = 1 WHERE ItemCode = 'C'"); }},
        {"stored cost edited", tomorrow, true,
         [&] { db.execute("UPDATE StockLevel3 SET ValuationCost2 = 5 WHERE ItemCode = 'A'"); }},
        {"moved into Service, with a new line", tomorrow, false,
         [&] {
             // A Service item is skipped, so neither the category change nor its new line moves a
             // cost.
             db.execute("UPDATE StockLevel3 SET CatID = 'Service' WHERE ItemCode = 'A'");
             line("A", late, 100.0, 1.0);
         }},
        {"moved out of Service", tomorrow, true,
         [&] { db.execute("UPDATE StockLevel3 SET CatID = 'TST' WHERE ItemCode = 'A'"); }},
        {"lines written before their item", tomorrow, false, [&] { line("NEW", late, 4.0, 10.0); }},
        {"item added", tomorrow, true, [&] { temp.addItem("NEW", true, "TST", 1.0); }},
        {"item renamed onto lines", tomorrow, true,
         [&] {
             // REN's line exists before any item has that code; renaming M onto it must bring that
             // line in.
             line("REN", late, 2.0, 3.0);
             db.execute("UPDATE StockLevel3 SET ItemCode = 'REN' WHERE ItemCode = 'M'");
         }},
        {"item deleted", tomorrow, false,
         [&] { db.execute("DELETE FROM StockLevel3 WHERE ItemCode = 'B'"); }},
        {"clearing transactions", tomorrow, false,
         [&] {
             // Deletes every header and writes an opening document in one committed transaction;
             // with no counted lines left, items keep their stored costs, so nothing moves.
             Transaction t(db);
             db.execute("DELETE FROM Transactions");
             writeOpeningDocument(db, today, 0, 1);
             t.commit();
         }},
        {"a document after clearing", tomorrow, true,
         [&] {
             // Counted lines again after the clear: A and C get new costs.
             temp.addDocument(21, today, {{"A", 1.0, {}, 3.0}, {"C", 2.0, {}, 2.0}});
         }},
    };
    for (const auto& step : steps) {
        step.write();
        // Snapshot after the change, before any update.
        const QVariantList before = costs();
        // The default update; its count is compared with the full run's below.
        const int written = UpdateWeightedCosts(step.day);
        const QVariantList ours = costs();
        // Puts back the pre-update costs so the full recompute starts from the same stored values
        // and its written count is comparable.
        setCosts(before);
        EXPECT_EQ(UpdateWeightedCosts(step.day, CostUpdate::All), written) << step.change;
        EXPECT_EQ(ours, costs()) << step.change;
        // A step marked as not moving must leave every cost exactly as it was.
        EXPECT_EQ(ours != before, step.moves) << step.change;
    }
}

TEST_F(ChangedCostTest, RecomputesEveryItemWhenNoUpdateHasRun)
{
    // With no CostRun row there is no earlier run for the update to go from.
    db.execute("DELETE FROM CostRun");
    db.execute("DELETE FROM CostChanges");
    db.execute("UPDATE StockLevel3 SET ValuationCost2 = 0");
    // Cleared again after the cost reset, so no change row is left to name particular items.
    db.execute("DELETE FROM CostChanges");
    // All four items are written, since each stored 0 differs from its average.
    EXPECT_EQ(UpdateWeightedCosts(today), 4);
    EXPECT_EQ(cost("A"), QVariant(6.5));
    // The run leaves CostChanges empty.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM CostChanges"), QVariant(0));
}

} // namespace
