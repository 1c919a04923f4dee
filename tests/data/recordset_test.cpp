/*
 * Exercises the database layer on a bare schema made fresh for each test in a temporary directory.
 * Covered are read-only snapshots from queries and from in-memory rows, rows built through
 * SharedRows, and sorting, filtering, finding, clones and bookmarks. Also covered are optimistic
 * and batch writes, hierarchical child sets, and nested transactions. The Database object is the
 * process-wide instance, opened on a new file in SetUp and closed in TearDown, so each test starts
 * from the same three Head rows and four Line rows.
 */
#include "data/database.h"
#include "data/hierarchical.h"
#include "data/recordset.h"

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <gtest/gtest.h>

namespace {

// A bare database with two small tables: the layer is tested apart from the schema.
class RecordsetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        db.open(dir.filePath("t.db"));
        db.executeScript(
            "CREATE TABLE Head (TranNo INTEGER PRIMARY KEY AUTOINCREMENT, DocNo INTEGER, "
            "\"Desc\" TEXT);"
            "CREATE TABLE Line (FlowId INTEGER PRIMARY KEY AUTOINCREMENT, TranNo INTEGER, "
            "ItemCode TEXT COLLATE NOCASE, Qty REAL);"
            "INSERT INTO Head (DocNo, \"Desc\") VALUES (1, 'one'), (2, 'two'), (3, 'three');"
            "INSERT INTO Line (TranNo, ItemCode, Qty) VALUES (1, 'b', 2), (1, 'A', 1), "
            "(2, 'c', 5), (3, NULL, NULL);");
    }
    void TearDown() override { db.close(); }

    QTemporaryDir dir;
    // A reference to the single instance. TearDown must close it so the next SetUp can open
    // another file.
    Database& db = Database::instance();
};

TEST_F(RecordsetTest, SnapshotNavigationAndFieldsByAnyCase)
{
    Recordset rs = db.query("SELECT * FROM Line ORDER BY FlowId");
    ASSERT_EQ(rs.recordCount(), 4);
    EXPECT_FALSE(rs.bof());
    EXPECT_EQ(rs.text("itemcode"), "b");
    rs.moveLast();
    EXPECT_TRUE(rs.isNull("QTY"));
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
    // Past the last row, reading a field throws just as an unknown field name does.
    EXPECT_THROW(rs.value("Qty"), DbError);
    EXPECT_THROW(rs.value("NoSuchField"), DbError);
    rs.moveFirst();
    rs.movePrevious();
    EXPECT_TRUE(rs.bof());
    // The statement is finished: the database can be written while the snapshot lives.
    EXPECT_EQ(db.execute("DELETE FROM Line"), 4);
    rs.moveFirst();
    EXPECT_EQ(rs.recordCount(), 4);
}

TEST_F(RecordsetTest, RowsMadeInMemoryReadLikeASnapshotAndRefuseWrites)
{
    // A short row is padded with Nulls.
    Recordset rs = Recordset::fromRows({"Code", "Qty"}, {{"b", 2.0}, {"A"}, {"c", 5.0}});
    ASSERT_EQ(rs.recordCount(), 3);
    EXPECT_EQ(rs.text("CODE"), "b");
    // Sort field names ignore case and "A" sorts before "b", so the current row becomes "A" after
    // sorting.
    rs.setSort("code");
    EXPECT_EQ(rs.text("Code"), "A");
    EXPECT_TRUE(rs.isNull("qty"));
    // valueAt reads in sorted order: row 2 is "c" with 5.0.
    EXPECT_EQ(rs.valueAt(2, 1).toDouble(), 5.0);
    EXPECT_EQ(rs.lockMode(), LockMode::ReadOnly);
    EXPECT_THROW(rs.setValue("Qty", 1), DbError);
    EXPECT_THROW(rs.requery(), DbError);
    EXPECT_EQ(Recordset::fromRows({"Code"}, {}).recordCount(), 0);
}

TEST_F(RecordsetTest, SharedRowsHoldEachTextOnceAndReadLikeRowsMadeInMemory)
{
    // Values are appended in column order, three per row. Each text is stored once and handed out
    // as an int handle.
    SharedRows rows({"Code", "Qty", "Cat"});
    Statement st(db, "SELECT ItemCode, Qty, 'ELE' FROM Line ORDER BY FlowId");
    std::vector<int> categories;
    while (st.step()) {
        rows.append(st.shareValue(0, rows));
        rows.append(st.shareValue(1, rows));
        categories.push_back(st.shareValue(2, rows));
        rows.append(categories.back());
    }
    // The constant 'ELE' in all four rows yields one and the same handle.
    EXPECT_EQ(std::count(categories.begin(), categories.end(), categories.front()), 4);
    // A string_view of length one over "bx" is the text "b" and gets b's handle.
    EXPECT_EQ(rows.text("b"), rows.text(std::string_view("bx", 1)));
    EXPECT_NE(rows.text("B"), rows.text("b")) << "texts are alike only when spelt alike";
    // Many texts: each still found again as the one value it was first.
    std::vector<int> many;
    for (int i = 0; i < 3000; ++i)
        many.push_back(rows.text(std::to_string(i)));
    for (int i = 0; i < 3000; ++i)
        ASSERT_EQ(rows.text(std::to_string(i)), many[size_t(i)]);
    EXPECT_EQ(rows.at(many[42]).toString(), "42");
    // Twelve values make four whole rows. This thirteenth one starts a fifth row, which take
    // drops.
    rows.append(rows.value(QStringLiteral("half a row"))); // an unfinished row is left out
    Recordset rs = rows.take();
    ASSERT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.text("code"), "b");
    EXPECT_EQ(rs.number("Qty"), 2.0);
    EXPECT_EQ(rs.text("Cat"), "ELE");
    EXPECT_FALSE(rs.isNewRow());
    EXPECT_FALSE(rs.isModifiedRow());
    // Descending gives c, b, A, then the NULL, so NULL sorts lowest.
    rs.setSort("Code desc");
    EXPECT_EQ(rs.text("Code"), "c");
    EXPECT_TRUE(rs.valueAt(3, 0).isNull());
    EXPECT_EQ(rs.valueAt(2, 0).toString(), "A");
    EXPECT_EQ(rs.lockMode(), LockMode::ReadOnly);
    EXPECT_THROW(rs.setValue("Qty", 1), DbError);
    EXPECT_THROW(rs.deleteCurrent(), DbError);
    EXPECT_THROW(rs.requery(), DbError);
    // The copy is in appended order b, A, c, NULL, not the descending sort, so its row 1 is "A".
    Recordset copy = rs.detachedCopy();
    ASSERT_EQ(copy.recordCount(), 4);
    EXPECT_EQ(copy.valueAt(1, 0).toString(), "A");
    EXPECT_EQ(SharedRows({}).take().recordCount(), 0);
}

TEST_F(RecordsetTest, EmptySumIsNullAndFailedQueryThrowsWithMessage)
{
    // SUM over no rows is NULL, not 0.
    EXPECT_TRUE(db.scalar("SELECT SUM(Qty) FROM Line WHERE TranNo = 99").isNull());
    try {
        db.query("SELECT missing FROM nowhere");
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().startsWith("no such")) << e.message().toStdString();
    }
    // The statement has one placeholder and no parameter is given, so it throws.
    EXPECT_THROW(db.execute("SELECT ?", {}), DbError);
}

TEST_F(RecordsetTest, SortFilterFindCloneAndBookmarks)
{
    Recordset rs = db.query("SELECT * FROM Line WHERE ItemCode IS NOT NULL");
    rs.setSort("ItemCode asc");
    QStringList order;
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        order << rs.text("ItemCode");
    EXPECT_EQ(order, (QStringList{"A", "b", "c"})); // case-insensitive, like NOCASE
    // TranNo 2 sorts first with c. The two TranNo 1 rows then order by Qty, A at 1 before b at 2.
    rs.setSort("TranNo desc, Qty asc");
    EXPECT_EQ(rs.text("ItemCode"), "c");
    rs.moveNext();
    EXPECT_EQ(rs.text("ItemCode"), "A");

    const auto itemIs = [](const char* code) {
        return [code](const Recordset& r) { return r.text("ItemCode") == code; };
    };
    // An empty sort returns to the query's own row order.
    rs.setSort({});
    EXPECT_TRUE(rs.findFirst(itemIs("c")));
    const auto mark = rs.bookmark();
    // A failed find leaves the cursor at EOF, and the bookmark taken before brings it back to "c".
    EXPECT_FALSE(rs.find(itemIs("zzz")));
    EXPECT_TRUE(rs.eof());
    rs.setBookmark(mark);
    EXPECT_EQ(rs.text("ItemCode"), "c");

    Recordset other = rs.clone();
    // Qty above 1 keeps b at 2 and c at 5.
    other.setFilter([](const Recordset& r) { return r.number("Qty") > 1; });
    EXPECT_EQ(other.recordCount(), 2);
    EXPECT_EQ(rs.recordCount(), 3); // the clone's filter is its own
    other.close();
    EXPECT_TRUE(rs.isOpen()); // closing a clone lets go of that cursor only
    EXPECT_EQ(rs.recordCount(), 3);
}

TEST_F(RecordsetTest, OptimisticWritesEachChangeAtOnce)
{
    // In Optimistic mode each updateField, addNew and deleteCurrent reaches the table at once.
    Recordset rs = db.open("SELECT * FROM Head ORDER BY DocNo", {}, LockMode::Optimistic, "Head");
    rs.updateField("Desc", "first");
    EXPECT_EQ(db.scalar("SELECT \"Desc\" FROM Head WHERE DocNo = 1").toString(), "first");

    rs.addNew({"DocNo", "Desc"}, {4, "four"});
    const qint64 key = rs.value("TranNo").toLongLong();
    // The new row's AUTOINCREMENT key follows the three seeded Head rows and is copied into the
    // snapshot.
    EXPECT_EQ(key, 4);
    EXPECT_EQ(db.scalar("SELECT DocNo FROM Head WHERE TranNo = ?", {key}).toInt(), 4);

    rs.setValue("Desc", "changed");
    // cancelUpdate drops the unsaved setValue, so the row reads as last written.
    rs.cancelUpdate();
    EXPECT_EQ(rs.text("Desc"), "four");

    rs.deleteCurrent();
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Head").toInt(), 3);
    // A key is never handed out twice after a delete.
    db.execute("INSERT INTO Head (DocNo) VALUES (5)");
    // The table's AUTOINCREMENT makes the next key greater than 4 even though row 4 was deleted.
    EXPECT_GT(db.lastInsertId(), key);

    Recordset readOnly = db.query("SELECT * FROM Head");
    EXPECT_THROW(readOnly.setValue("Desc", "x"), DbError);
}

TEST_F(RecordsetTest, BatchWritesTogetherAndKeepsKeptRowsKeys)
{
    Recordset rs =
        db.open("SELECT * FROM Line WHERE TranNo = 1 ORDER BY FlowId", {}, LockMode::Batch, "Line");
    ASSERT_EQ(rs.recordCount(), 2);
    const qint64 keptKey = rs.value("FlowId").toLongLong();
    rs.updateField("Qty", 20);
    rs.moveNext();
    rs.deleteCurrent();
    rs.addNew({"TranNo", "ItemCode", "Qty"}, {1, "n", 7});
    EXPECT_TRUE(rs.batchPending());
    // Nothing is written before the batch.
    EXPECT_EQ(db.scalar("SELECT Qty FROM Line WHERE FlowId = ?", {keptKey}).toDouble(), 2.0);

    rs.updateBatch();
    EXPECT_FALSE(rs.batchPending());
    Recordset check =
        db.query("SELECT FlowId, ItemCode, Qty FROM Line WHERE TranNo = 1 ORDER BY FlowId");
    ASSERT_EQ(check.recordCount(), 2);
    EXPECT_EQ(check.value("FlowId").toLongLong(), keptKey);
    EXPECT_EQ(check.number("Qty"), 20.0);
    check.moveNext();
    EXPECT_EQ(check.text("ItemCode"), "n");
    // Four Line rows existed before, so the added row's key is above 4.
    EXPECT_GT(check.value("FlowId").toLongLong(), 4);
    rs.moveLast();
    EXPECT_EQ(rs.value("FlowId"), check.value("FlowId")); // the new key reached the snapshot
}

TEST_F(RecordsetTest, FailedBatchWritesNothingAndKeepsTheSnapshot)
{
    // The trigger aborts any insert of item 'bad', making the batch's added row fail.
    db.executeScript("CREATE TRIGGER refuse BEFORE INSERT ON Line WHEN NEW.ItemCode = 'bad' "
                     "BEGIN SELECT RAISE(ABORT, 'refused line'); END;");
    Recordset rs = db.open("SELECT * FROM Line WHERE TranNo = 1", {}, LockMode::Batch, "Line");
    rs.updateField("Qty", 99);
    rs.addNew({"TranNo", "ItemCode"}, {1, "bad"});
    // The whole batch is rolled back: the Qty 99 edit is not written and no transaction is left
    // open. The changes stay pending until cancelBatch restores the two rows read.
    EXPECT_THROW(rs.updateBatch(), DbError);
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Line WHERE Qty = 99").toInt(), 0);
    EXPECT_TRUE(rs.batchPending());
    rs.cancelBatch();
    EXPECT_EQ(rs.recordCount(), 2);
}

TEST_F(RecordsetTest, HierarchicalSetRelatesNestedChildren)
{
    db.executeScript("CREATE TABLE Cat (CatID TEXT COLLATE NOCASE, CatName TEXT);"
                     "INSERT INTO Cat VALUES ('FUR', 'Furniture'), ('ELE', 'Electric');"
                     "CREATE TABLE Sub (SubCatID TEXT, CatID TEXT);"
                     "INSERT INTO Sub VALUES ('FUR01', 'fur'), ('FUR02', 'FUR'), ('ELE01', 'ELE');"
                     "CREATE TABLE Item (ItemCode TEXT, SubCatID TEXT);"
                     "INSERT INTO Item VALUES ('FUR010001', 'FUR01'), ('FUR010002', 'FUR01'),"
                     "('ELE010001', 'ELE01');");
    // Parents sort as ELE then FUR. Each append names a level, its query, its parameters, the
    // parent field and the child field, and returns the query for chaining.
    HierarchicalQuery q("SELECT * FROM Cat ORDER BY CatID");
    q.append("level2", "SELECT * FROM Sub ORDER BY SubCatID", {}, "CatID", "CatID")
        .append("level3", "SELECT * FROM Item WHERE ItemCode <> ? ORDER BY ItemCode", {"x"},
                "SubCatID", "SubCatID");
    Recordset rs = q.open(db);
    ASSERT_EQ(rs.recordCount(), 2);
    // Child names ignore case, and ELE has the one Sub row ELE01.
    EXPECT_EQ(rs.child("LEVEL2").recordCount(), 1); // ELE
    rs.moveNext();
    Recordset subs = rs.child("level2");
    ASSERT_EQ(subs.recordCount(), 2); // relates like NOCASE: 'fur' and 'FUR'
    EXPECT_EQ(subs.child("level3").recordCount(), 2);
    subs.moveNext();
    // FUR02 has no items.
    EXPECT_EQ(subs.child("level3").recordCount(), 0);
    rs.moveNext();
    EXPECT_EQ(rs.child("level2").recordCount(), 0); // at EOF: no children
    // An unknown child name throws rather than giving an empty set.
    EXPECT_THROW(rs.child("nope"), DbError);
}

TEST_F(RecordsetTest, ChildLevelMadeInCodeRelatesEveryRunOfKeysAndIsMadeAgainOnRequery)
{
    db.executeScript("CREATE TABLE Cat (CatID TEXT COLLATE NOCASE);"
                     "INSERT INTO Cat VALUES ('ELE'), ('FUR'), ('GAS');");
    // made counts calls to the row maker. After open and one requery it is 2, although
    // child("items") was called three times in between.
    int made = 0;
    HierarchicalQuery q("SELECT * FROM Cat ORDER BY CatID");
    // A key comes back after others, in another case and as a number; none relates nowhere.
    q.appendRows(
        "items",
        [&made](Database&) {
            ++made;
            // ELE matches 'ELE' and 'ele' in two separate runs. The NULL and the number 7 match no
            // parent.
            return Recordset::fromRows({"Code", "Cat"}, {{"E1", "ELE"},
                                                         {"E2", "ele"},
                                                         {"F1", "FUR"},
                                                         {"E3", "ELE"},
                                                         {"N1", QVariant()},
                                                         {"G1", 7}});
        },
        "CatID", "Cat");
    Recordset rs = q.open(db);
    Recordset electric = rs.child("items");
    ASSERT_EQ(electric.recordCount(), 3);
    QStringList codes;
    for (; !electric.eof(); electric.moveNext())
        codes << electric.text("code");
    EXPECT_EQ(codes, QStringList({"E1", "E2", "E3"})) << "in the order made";
    electric.moveFirst();
    EXPECT_THROW(electric.setValue("Code", "E4"), DbError) << "rows made in code are read-only";
    rs.moveNext();
    // FUR relates only F1, and GAS below relates nothing.
    EXPECT_EQ(rs.child("items").recordCount(), 1);
    rs.moveNext();
    EXPECT_EQ(rs.child("items").recordCount(), 0);
    rs.requery();
    EXPECT_EQ(made, 2);
    EXPECT_EQ(rs.child("items").recordCount(), 3);
}

TEST_F(RecordsetTest, TransactionRollsBackUnlessCommittedAndNests)
{
    {
        Transaction outer(db);
        db.execute("DELETE FROM Line");
        {
            Transaction inner(db);
            db.execute("DELETE FROM Head");
        } // inner rolled back only
        // The inner rollback restored Head only. Line stays empty until the outer transaction
        // ends.
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Head").toInt(), 3);
        EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Line").toInt(), 0);
    }
    // The outer transaction was never committed, so leaving its scope rolled back the Line delete
    // too.
    EXPECT_FALSE(db.inTransaction());
    EXPECT_EQ(db.scalar("SELECT COUNT(*) FROM Line").toInt(), 4);
}

} // namespace
