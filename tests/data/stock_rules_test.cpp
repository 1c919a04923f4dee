/*
 * Checks the stock-balance rules: ItemBalance sums lines in less lines out for documents that
 * count, i.e. not cancelled, not marked invledger and not deleted, with optional date and location
 * scopes. It ignores letter case, rounds sums and leaves service items out. It also checks that
 * the balance SQL reads only the StockFlow_Counted covering index, and that StockMovementFlags
 * maps movement codes to five flags.
 */
#include "data/database.h"
#include "data/recordset.h"
#include "data/stock_rules.h"
#include "support/qt_printers.h"
#include "support/temp_database.h"

#include <gtest/gtest.h>

namespace {

class ItemBalanceTest : public TempDatabaseTest {
protected:
    const QDate may1{2024, 5, 1};
    const QDate may2{2024, 5, 2};
    const QDate may3{2024, 5, 3};

    void SetUp() override
    {
        // Four stock items, besides the shipped 'Service' item.
        for (const char* code : {"A0001", "A0002", "A0003", "A0004"})
            temp.addItem(code);
    }
};

TEST_F(ItemBalanceTest, CountsTheLinesOfLiveStockMovingDocumentsOnly)
{
    temp.addDocument(45, may1, {{"A0001", 5.0, {}, {}}});
    // Its last argument places the out line at location 2.
    temp.addDocument(47, may2, {{"A0001", {}, 2.0, {}}}, false, false, 2);
    temp.addDocument(45, may1, {{"A0001", 100.0, {}, {}}}, /*cancel*/ true);
    temp.addDocument(92, may1, {{"A0001", 100.0, {}, {}}}, false, /*invledger*/ true);
    const qint64 deleted = temp.addDocument(45, may1, {{"A0001", 100.0, {}, {}}});
    db.execute("DELETE FROM Transactions WHERE TranNo = ?", {deleted});

    // 5 in less 2 out gives 3; the cancelled, invledger-marked and deleted documents add nothing.
    EXPECT_EQ(ItemBalance("A0001"), QVariant(3.0));
    EXPECT_EQ(ItemBalance("a0001"), QVariant(3.0));
    EXPECT_EQ(ItemBalance("A0001", StockScope::at(1)), QVariant(5.0));
    EXPECT_EQ(ItemBalance("A0001", StockScope::at(2)), QVariant(-2.0));
    // Location 3 has no lines, so the result is NULL, not 0; the same holds for items without
    // lines or unknown codes.
    EXPECT_TRUE(ItemBalance("A0001", StockScope::at(3)).isNull());
    EXPECT_TRUE(ItemBalance("A0002").isNull());
    EXPECT_TRUE(ItemBalance("NOSUCH").isNull());
}

TEST_F(ItemBalanceTest, LimitsByDocumentDate)
{
    temp.addDocument(45, may1, {{"A0001", 5.0, {}, {}}});
    temp.addDocument(47, may2, {{"A0001", {}, 2.0, {}}});
    temp.addDocument(45, may3, {{"A0001", 10.0, {}, {}}});
    // A date written with a time of day still belongs to its day.
    const qint64 timed = temp.addDocument(45, may2, {{"A0001", 0.5, {}, {}}});
    db.execute("UPDATE Transactions SET TranDate = '2024-05-02 17:30:00' WHERE TranNo = ?",
               {timed});

    const struct {
        StockScope scope;
        QVariant balance;
    } cases[] = {
        {StockScope::before(may1), QVariant()},  {StockScope::upTo(may1), 5.0},
        {StockScope::before(may2), 5.0},         {StockScope::upTo(may2), 3.5},
        {StockScope::before(may3), 3.5},         {StockScope::upTo(may3), 13.5},
        {StockScope::upTo(may3, 2), QVariant()}, {{}, 13.5},
    };
    // Traced: before May 1 nothing; up to May 1, 5; up to May 2, 5 - 2 + 0.5 = 3.5, including the
    // 17:30 document; up to May 3, 13.5; location 2 has no lines at all.
    for (const auto& c : cases)
        EXPECT_EQ(ItemBalance("A0001", c.scope), c.balance)
            << int(c.scope.limit) << " " << c.scope.date.toString().toStdString();
}

TEST_F(ItemBalanceTest, EmptyQuantitiesCountAsZeroAndSumsAreRounded)
{
    temp.addDocument(45, may1, {{"A0001", {}, {}, {}}});
    temp.addDocument(45, may1,
                     {{"A0002", 0.1, {}, {}}, {"A0002", 0.2, {}, {}}, {"A0002", {}, 0.3, {}}});
    temp.addDocument(45, may1, {{"A0003", 1.005, {}, {}}});

    // A line with no quantities counts as 0, so the item gets 0.0 rather than NULL.
    EXPECT_EQ(ItemBalance("A0001"), QVariant(0.0));
    const QVariant zero = ItemBalance("A0002");
    // 0.1 + 0.2 - 0.3 must come out as exactly 0.0 once rounded, and 1.005 as 1.01.
    EXPECT_EQ(zero.toDouble(), 0.0);
    EXPECT_EQ(ItemBalance("A0003"), QVariant(1.01));
    // A balance of 0 is at a re-order level of 0.
    const auto below = balanceSubquery({});
    // A0001 and A0002 are at 0 and join the subquery; A0003 is above 0 and A0004 has no row,
    // giving 2.
    EXPECT_EQ(
        db.scalar("SELECT count(*) FROM StockLevel3 i JOIN (" + below.sql +
                      ") b ON b.ItemCode = i.ItemCode WHERE b.Balance <= round2(i.ReorderLevel)",
                  below.params)
            .toInt(),
        2);
}

TEST_F(ItemBalanceTest, LeavesServiceItemsOut)
{
    // S0001 is added as a service item in the 'Service' category, unlike the four stock items.
    temp.addItem("S0001", true, "Service");
    temp.addDocument(45, may1,
                     {{"Service", 4.0, {}, {}}, {"S0001", 4.0, {}, {}}, {"A0001", 1.0, {}, {}}});
    EXPECT_TRUE(ItemBalance("Service").isNull());
    EXPECT_TRUE(ItemBalance("s0001").isNull());

    Recordset all = ItemBalance();
    QStringList codes;
    for (all.moveFirst(); !all.eof(); all.moveNext())
        codes << all.text("ItemCode");
    // Neither service item appears, although both had lines.
    EXPECT_EQ(codes, QStringList({"A0001", "A0002", "A0003", "A0004"}));
}

TEST_F(ItemBalanceTest, ListsEveryItemOrEveryItemAndLocation)
{
    temp.addDocument(45, may1, {{"A0001", 5.0, {}, {}}, {"A0003", 1.0, {}, {}}});
    // The lowercase 'a0001' line at location 3 is the same item as A0001.
    temp.addDocument(43, may2, {{"A0001", {}, 2.0, {}, 1}, {"a0001", 2.0, {}, {}, 3}});

    Recordset all = ItemBalance();
    // Every stock item is listed, A0001 at 5 - 2 + 2 = 5, and items without lines show a NULL
    // balance.
    ASSERT_EQ(all.recordCount(), 4);
    all.moveFirst();
    EXPECT_EQ(all.value("Balance"), QVariant(5.0));
    all.moveNext();
    EXPECT_TRUE(all.isNull("Balance")); // A0002 has no counted line
    EXPECT_EQ(all.text("ItemCode"), "A0002");

    Recordset perLocation = ItemBalance(StockScope::upTo(may2), PerLocation::Yes);
    QStringList rows;
    for (perLocation.moveFirst(); !perLocation.eof(); perLocation.moveNext())
        rows << QStringLiteral("%1@%2=%3")
                    .arg(perLocation.text("ItemCode"), perLocation.text("LocationID"),
                         perLocation.text("Balance"));
    // The per-location listing has only locations with lines: 5 - 2 = 3 at location 1, 2 at
    // location 3.
    EXPECT_EQ(rows, QStringList({"A0001@1=3", "A0001@3=2", "A0003@1=1"}));

    Recordset before = ItemBalance(StockScope::before(may2), PerLocation::Yes);
    // Before May 2 only the May 1 lines count: A0001 and A0003, both at location 1.
    EXPECT_EQ(before.recordCount(), 2);
}

TEST_F(ItemBalanceTest, ReadsOnlyTheCoveringIndexOfCountedLines)
{
    const auto plan = [&](const QString& sql, const QVariantList& params) {
        QStringList details;
        Recordset rs = db.query("EXPLAIN QUERY PLAN " + sql, params);
        for (rs.moveFirst(); !rs.eof(); rs.moveNext())
            details << rs.text("detail");
        return details.join('\n');
    };
    // Both the unbounded scope and a dated, location-bound scope must use the index.
    for (const StockScope& scope : {StockScope{}, StockScope::upTo(may1, 2)}) {
        const SqlFragment where = countedLinesCondition(scope);
        const QString one = plan("SELECT " + balanceExpression() + " FROM StockFlow f WHERE " +
                                     where.sql + " AND f.ItemCode = ? GROUP BY f.ItemCode",
                                 where.params + QVariantList{"A0001"});
        EXPECT_TRUE(one.contains("COVERING INDEX StockFlow_Counted")) << one.toStdString();
        const SqlFragment all = balanceSubquery(scope, PerLocation::Yes);
        const QString every = plan(all.sql, all.params);
        EXPECT_TRUE(every.contains("COVERING INDEX StockFlow_Counted")) << every.toStdString();
        // No separate sort and no read of Transactions: the index alone must answer.
        EXPECT_FALSE(every.contains("TEMP B-TREE")) << every.toStdString();
        EXPECT_FALSE(every.contains("Transactions")) << every.toStdString();
    }
}

TEST(StockMovementFlagsTest, FollowsTheMovementCode)
{
    const struct {
        int code;
        StockFlags flags;
    } cases[] = {
        {11, {0, 1, 0, 1, 1}}, {12, {0, 1, 1, 0, 1}}, {13, {0, 1, 1, 1, 0}},
        {21, {1, 0, 0, 1, 1}}, {22, {1, 0, 1, 0, 1}}, {23, {1, 0, 1, 1, 0}},
    };
    for (const auto& c : cases) {
        // Starting at 7 proves that every field gets written.
        StockFlags flags{7, 7, 7, 7, 7};
        EXPECT_TRUE(StockMovementFlags(c.code, flags)) << c.code;
        EXPECT_EQ((std::array{flags.InvIGP, flags.InvPB, flags.InvOGP, flags.InvDC, flags.InvSI}),
                  (std::array{c.flags.InvIGP, c.flags.InvPB, c.flags.InvOGP, c.flags.InvDC,
                              c.flags.InvSI}))
            << c.code;
    }
    // Unknown codes return false and leave the flags as they were.
    for (int code : {0, 1, 10, 14, 20, 24, 31, 33, 111, -11}) {
        StockFlags flags{1, 0, 1, 0, 1};
        EXPECT_FALSE(StockMovementFlags(code, flags)) << code;
        EXPECT_EQ((std::array{flags.InvIGP, flags.InvPB, flags.InvOGP, flags.InvDC, flags.InvSI}),
                  (std::array<quint8, 5>{1, 0, 1, 0, 1}))
            << code;
    }
}

TEST_F(ItemBalanceTest, OnlyTheChosenInwardDocumentMovesStock)
{
    StockFlags flags;
    ASSERT_TRUE(StockMovementFlags(21, flags));
    // Code 21 sets InvIGP to 1, so the type 20 document is marked invledger and moves no stock;
    // InvPB is 0, so the type 22 document counts.
    temp.addDocument(20, may1, {{"A0001", 6.0, {}, {}}}, false, flags.InvIGP);
    EXPECT_TRUE(ItemBalance("A0001").isNull());
    temp.addDocument(22, may1, {{"A0001", 6.0, {}, {}}}, false, flags.InvPB);
    EXPECT_EQ(ItemBalance("A0001"), QVariant(6.0));
}

} // namespace
