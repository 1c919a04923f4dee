/*
 * Seeds a temporary database with two items and two documents, then replays a fixed list of writes
 * to headers and lines, or one batch written through a recordset. After each write,
 * expectDerivedColumnsMatchTheJoin recomputes the same values from a plain join of StockFlow to
 * Transactions. It compares them with the per-line header copies, the per-location balances, the
 * StockToDate running sums and the dated balance queries. All steps share one database and run in
 * array order, so each step starts from what the earlier ones left, and the final balance check
 * depends on the whole sequence.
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

// The derived columns of every line must equal what the plain join of the line to its header
// says, and the balances read from them must equal the plain join's balances.
void expectDerivedColumnsMatchTheJoin(Database& db, const char* step)
{
    // The LEFT JOIN keeps lines whose header is gone, so every t column is NULL for them. IS NOT
    // treats NULL against NULL as equal, so such a line must carry NULL copies. Its LineCounts and
    // LineCosts must be 0, because the trailing t.TranNo IS NOT NULL turns NULL AND false into
    // false rather than NULL.
    const int wrong =
        db.scalar(
              "SELECT count(*) FROM StockFlow f LEFT JOIN Transactions t ON t.TranNo = f.TranNo "
              "WHERE f.LineCounts IS NOT (t.Cancel = 0 AND t.invledger = 0 AND t.TranNo IS NOT "
              "NULL) "
              "OR f.LineDate IS NOT t.TranDate OR f.LineCosts IS NOT (t.Cancel = 0 AND t.TranType "
              "IN (" +
              weightedCostTypes() +
              ") AND t.TranNo IS NOT NULL) OR f.LineTranType IS NOT t.TranType "
              "OR f.LineDocNo IS NOT t.DocNo OR f.LineD1 IS NOT t.D1 OR f.LineText1 IS NOT t.text1")
            .toInt();
    // The step name goes into the message, so a failure names the write after which the columns
    // drifted.
    EXPECT_EQ(wrong, 0) << "after: " << step;

    // EXCEPT is run both ways and the two counts are added, so the result is 0 only when the two
    // row sets are equal. Duplicate rows collapse under EXCEPT and are not caught here.
    const int balancesDiffer =
        db.scalar(
              "WITH Joined AS (SELECT f.ItemCode, f.LocationID, "
              "round2(TOTAL(f.StockIn) - TOTAL(f.StockOut)) AS Balance FROM StockFlow f "
              "JOIN Transactions t ON t.TranNo = f.TranNo WHERE t.Cancel = 0 AND t.invledger = 0 "
              "GROUP BY f.ItemCode, f.LocationID), "
              "Derived AS (" +
              balanceSubquery({}, PerLocation::Yes).sql +
              ") "
              "SELECT (SELECT count(*) FROM (SELECT * FROM Joined EXCEPT SELECT * FROM Derived)) + "
              "(SELECT count(*) FROM (SELECT * FROM Derived EXCEPT SELECT * FROM Joined))")
            .toInt();
    EXPECT_EQ(balancesDiffer, 0) << "after: " << step;

    // The running sums: one row per item (and location) and month with counted lines, holding
    // the lines up to the end of that month, as the plain join recomputes them.
    const QString joined =
        "WITH Counted AS (SELECT upper(f.ItemCode) AS ItemCode, f.LocationID AS LocationID, "
        "COALESCE(substr(t.TranDate, 1, 7), '~') AS Month, f.StockIn, f.StockOut FROM StockFlow f "
        "JOIN Transactions t ON t.TranNo = f.TranNo WHERE t.Cancel = 0 AND t.invledger = 0 AND "
        "f.ItemCode IS NOT NULL), "
        "Months AS (SELECT DISTINCT 0 AS AllLocations, LocationID, ItemCode, Month FROM Counted "
        "UNION SELECT DISTINCT 1, NULL, ItemCode, Month FROM Counted), "
        "Expected AS (SELECT m.AllLocations, m.LocationID, m.ItemCode, m.Month, count(*) AS Lines, "
        "round2(TOTAL(c.StockIn)) AS QtyIn, round2(TOTAL(c.StockOut)) AS QtyOut FROM Months m "
        "JOIN Counted c ON c.ItemCode = m.ItemCode AND c.Month <= m.Month AND "
        "(m.AllLocations = 1 OR c.LocationID IS m.LocationID) GROUP BY 1, 2, 3, 4), "
        "Kept AS (SELECT AllLocations, LocationID, upper(ItemCode), Month, Lines, round2(QtyIn), "
        "round2(QtyOut) FROM StockToDate) "
        "SELECT (SELECT count(*) FROM (SELECT * FROM Expected EXCEPT SELECT * FROM Kept)) + "
        "(SELECT count(*) FROM (SELECT * FROM Kept EXCEPT SELECT * FROM Expected)) + "
        "(SELECT count(*) - count(DISTINCT AllLocations || '/' || quote(LocationID) || '/' || "
        "upper(ItemCode) || '/' || Month) FROM StockToDate)";
    EXPECT_EQ(db.scalar(joined).toInt(), 0) << "running sums after: " << step;

    // What a balance as of any date reads from them, against the plain join.
    for (const QDate& date : {QDate(), QDate(2024, 5, 1), QDate(2024, 5, 2), QDate(2024, 6, 30)}) {
        const StockScope scope = date.isValid() ? StockScope::upTo(date) : StockScope{};
        const SqlFragment ours = itemBalanceQuery(scope, PerLocation::Yes);
        // Joining StockLevel3 counts only lines whose item is in that table. When a limit is
        // bound, an undated header fails t.TranDate < ? and is left out.
        const QString plain =
            "SELECT upper(f.ItemCode), f.LocationID, round2(TOTAL(f.StockIn) - TOTAL(f.StockOut)) "
            "FROM StockFlow f JOIN Transactions t ON t.TranNo = f.TranNo JOIN StockLevel3 i ON "
            "i.ItemCode = f.ItemCode WHERE t.Cancel = 0 AND t.invledger = 0 AND (? IS NULL OR "
            "t.TranDate < ?) GROUP BY f.ItemCode, f.LocationID";
        // The bound limit is the day after the date and the comparison is strict, so a balance as
        // of 2024-05-01 includes documents dated 2024-05-01. With no date both parameters are
        // NULL, and the IS NULL test keeps every line.
        const QVariant limit = date.isValid() ? QVariant(dbDate(date.addDays(1))) : QVariant();
        const QString differ = "WITH Ours AS (" + ours.sql + "), Plain(a, b, c) AS (" + plain +
                               ") SELECT (SELECT count(*) FROM (SELECT upper(ItemCode), "
                               "LocationID, Balance FROM Ours EXCEPT SELECT * FROM Plain)) + "
                               "(SELECT count(*) FROM (SELECT * FROM Plain EXCEPT SELECT "
                               "upper(ItemCode), LocationID, Balance FROM Ours))";
        // ours.params come first because the Ours text precedes the two placeholders of Plain in
        // the combined statement.
        EXPECT_EQ(db.scalar(differ, ours.params + QVariantList{limit, limit}).toInt(), 0)
            << "balances as of " << qPrintable(date.toString(Qt::ISODate)) << " after: " << step;
    }
}

// doc and other hold the TranNo values of the two documents made in SetUp, and the steps refer to
// them by these fields.
class DerivedColumnsTest : public TempDatabaseTest {
protected:
    qint64 doc = 0;
    qint64 other = 0;

    void SetUp() override
    {
        temp.addItem("A0001");
        temp.addItem("A0002");
        doc = temp.addDocument(45, QDate(2024, 5, 1),
                               {{"A0001", 5.0, {}, 50.0}, {"A0002", 3.0, {}, 9.0}});
        other = temp.addDocument(47, QDate(2024, 5, 2), {{"A0001", {}, 2.0, {}}}, false, false, 2);
    }
};

// Each entry pairs a write with the name printed if the check after it fails. An entry's write
// sees every change made by the entries before it.
TEST_F(DerivedColumnsTest, FollowEveryKindOfWrite)
{
    const struct {
        const char* step;
        std::function<void()> write;
    } steps[] = {
        {"new documents", [] {}},
        {"a line edited",
         [&] {
             // Changing the quantity and the item of one line at once makes both the old item's
             // sums and the new item's sums move.
             db.execute(
                 "UPDATE StockFlow SET StockIn = 7, ItemCode = 'A0002' WHERE TranNo = ? AND Serial "
                 "= 1",
                 {doc});
         }},
        {"a line added",
         [&] {
             // This line, Serial 3, is the one a later step moves to other.
             db.execute(
                 "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, LocationID) VALUES (?, "
                 "3, 'A0001', 1, 1)",
                 {doc});
         }},
        {"a line deleted",
         [&] { db.execute("DELETE FROM StockFlow WHERE TranNo = ? AND Serial = 2", {doc}); }},
        {"a line without a location",
         [&] {
             // The lowercase code and missing location exercise the upper() grouping and the NULL
             // location key in the running sums.
             db.execute("INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn) VALUES (?, 4, "
                        "'a0001', 2.25)",
                        {doc});
         }},
        {"a back-dated document",
         [&] {
             // Dated before every existing document, so the running sums for all later months must
             // grow by its lines.
             temp.addDocument(47, QDate(2024, 4, 30),
                              {{"A0002", {}, 0.1, {}}, {"A0002", {}, 0.2, {}}});
         }},
        {"a document without a date",
         [&] { db.execute("UPDATE Transactions SET TranDate = NULL WHERE TranNo = ?", {other}); }},
        {"a document dated again",
         [&] {
             // Restores the date cleared by the previous step, taking other's lines out of the '~'
             // month again.
             db.execute("UPDATE Transactions SET TranDate = '2024-05-02' WHERE TranNo = ?",
                        {other});
         }},
        {"a line moved to another document",
         [&] {
             // After the move, the line's copies must come from other's header, not doc's.
             db.execute("UPDATE StockFlow SET TranNo = ? WHERE TranNo = ? AND Serial = 3",
                        {other, doc});
         }},
        {"cancelled",
         [&] { db.execute("UPDATE Transactions SET Cancel = 1 WHERE TranNo = ?", {doc}); }},
        {"un-cancelled",
         [&] { db.execute("UPDATE Transactions SET Cancel = 0 WHERE TranNo = ?", {doc}); }},
        {"moves no stock",
         [&] { db.execute("UPDATE Transactions SET invledger = 1 WHERE TranNo = ?", {other}); }},
        {"moves stock again",
         [&] { db.execute("UPDATE Transactions SET invledger = 0 WHERE TranNo = ?", {other}); }},
        {"date changed",
         [&] {
             // Moves doc to 2024-06-30, the last date the balance loop checks.
             db.execute("UPDATE Transactions SET TranDate = '2024-06-30' WHERE TranNo = ?", {doc});
         }},
        {"saved again unchanged",
         [&] {
             // With no WHERE, every header is rewritten with its own values plus a new Desc, and
             // the copies must come out unchanged.
             db.execute("UPDATE Transactions SET TranDate = TranDate, Cancel = Cancel, invledger = "
                        "invledger, \"Desc\" = 'x'");
         }},
        {"re-numbered",
         [&] { db.execute("UPDATE Transactions SET DocNo = 77 WHERE TranNo = ?", {doc}); }},
        {"reference and party changed",
         [&] {
             db.execute("UPDATE Transactions SET D1 = 'R-9', text1 = 'Party B' WHERE TranNo = ?",
                        {doc});
         }},
        {"party cleared",
         [&] { db.execute("UPDATE Transactions SET text1 = NULL WHERE TranNo = ?", {doc}); }},
        {"retyped",
         [&] { db.execute("UPDATE Transactions SET TranType = 35 WHERE TranNo = ?", {doc}); }},
        {"retyped back",
         [&] { db.execute("UPDATE Transactions SET TranType = 45 WHERE TranNo = ?", {doc}); }},
        {"a header renumbered",
         [&] { db.execute("UPDATE Transactions SET TranNo = 9000 WHERE TranNo = ?", {other}); }},
        {"header deleted", [&] { db.execute("DELETE FROM Transactions WHERE TranNo = ?", {doc}); }},
        {"a line of a deleted header edited",
         [&] { db.execute("UPDATE StockFlow SET StockIn = 99 WHERE TranNo = ?", {doc}); }},
        {"a line written for a missing header",
         [&] {
             // TranNo 777 has no header, so the LEFT JOIN check expects NULL copies and zero flags
             // for this line.
             db.execute(
                 "INSERT INTO StockFlow (TranNo, Serial, ItemCode, StockIn, LocationID) VALUES "
                 "(777, 1, 'A0001', 4, 1)");
         }},
        {"derived columns written directly",
         [&] {
             // Every line gets copies that disagree with its header. The check that follows
             // expects them to read as the header says again.
             db.execute(
                 "UPDATE StockFlow SET LineCounts = 1, LineDate = '1999-01-01', LineCosts = 1, "
                 "LineTranType = 1, LineDocNo = 1, LineD1 = 'x', LineText1 = 'x'");
         }},
        {"a line inserted with derived values",
         [&] {
             // Values supplied for the copy columns on insert must also end up matching the
             // header.
             db.execute("INSERT INTO StockFlow (TranNo, ItemCode, StockIn, LineCounts, LineDate, "
                        "LineCosts, LineTranType, LineDocNo, LineD1, LineText1) VALUES (?, "
                        "'A0002', 1, 1, '2000-01-01', 1, 1, 1, 'x', 'x')",
                        {doc});
         }},
        {"clearing",
         [&] {
             // The delete and the opening document are written in one transaction and committed
             // together. Deleting every header leaves all existing lines without one.
             Transaction t(db);
             db.execute("DELETE FROM Transactions");
             writeOpeningDocument(db, QDate(2024, 1, 1), 0, 1);
             t.commit();
         }},
        {"a new document after clearing",
         [&] {
             temp.addDocument(45, QDate(2024, 7, 1), {{"A0001", 1.0, {}, {}}});
         }},
    };
    // Writes and checks alternate, so a drift is reported at the first step that causes it.
    for (const auto& s : steps) {
        s.write();
        expectDerivedColumnsMatchTheJoin(db, s.step);
    }
    EXPECT_EQ(ItemBalance("A0001"), QVariant(1.0));
}

// One Batch recordset over doc's lines edits the first, deletes the second and adds a new Serial 2
// line, then writes all of it in one updateBatch. The expected balances are 6 for A0001, the
// edited 8 less the 2 on other's line, and 4 for A0002, since the deleted 3 is gone and the added
// 4 remains.
TEST_F(DerivedColumnsTest, FollowABatchOfLinesWrittenThroughARecordset)
{
    Recordset lines =
        Recordset::open(db, "SELECT * FROM StockFlow WHERE TranNo = ? ORDER BY Serial", {doc},
                        LockMode::Batch, "StockFlow");
    lines.moveFirst();
    lines.setValue("StockIn", 8.0);
    lines.update();
    lines.moveNext();
    lines.deleteCurrent();
    lines.addNew({"TranNo", "Serial", "ItemCode", "StockIn", "LocationID"},
                 {doc, 2, "A0002", 4.0, 1});
    lines.updateBatch();
    expectDerivedColumnsMatchTheJoin(db, "a batch");
    EXPECT_EQ(ItemBalance("A0001"), QVariant(6.0));
    EXPECT_EQ(ItemBalance("A0002"), QVariant(4.0));
}

} // namespace
