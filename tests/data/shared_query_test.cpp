/*
 * Checks that Database::sharedQuery runs a query once and serves the stored rows to later callers
 * with the same SQL and parameters until anything could change them. A reads() SQL function backed
 * by a global counter shows how often SQLite really ran the query, one count per row produced. The
 * cases cover writes on this connection, through triggers, to other rows, schema changes, commits
 * from another connection and reopening. Further tests cover separate cursors and filters per
 * caller, separate storage per parameter list, and no sharing inside a transaction.
 */
#include "data/database.h"
#include "data/recordset.h"
#include "support/temp_database.h"

#include <QFile>
#include <functional>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

// Counts the reads: every row of a query that calls reads() counts one.
int g_reads = 0;

void countRead(sqlite3_context* ctx, int, sqlite3_value**)
{
    // Returns the running count, so each row evaluated gets a new value.
    ++g_reads;
    sqlite3_result_int(ctx, g_reads);
}

class SharedQueryTest : public TempDatabaseTest {
protected:
    void SetUp() override
    {
        db.execute("CREATE TABLE Notes (Id INTEGER PRIMARY KEY, Txt TEXT)");
        db.execute("INSERT INTO Notes (Txt) VALUES ('a'), ('b')");
        db.execute("CREATE TABLE Log (Txt TEXT)");
        // The only way Notes changes through Log is this trigger, which appends '!' to note 1.
        db.execute("CREATE TRIGGER Notes_Logged AFTER INSERT ON Log BEGIN "
                   "UPDATE Notes SET Txt = Txt || '!' WHERE Id = 1; END");
        registerCounter();
        // Reset after the fixture's own statements, so each test starts counting from zero.
        g_reads = 0;
    }
    void registerCounter()
    {
        // SQL functions belong to a connection, so this must be repeated on each new handle after
        // reopening.
        sqlite3_create_function(db.handle(), "reads", 0, SQLITE_UTF8, nullptr, countRead, nullptr,
                                nullptr);
    }
    // One read of the first note (one row): the counter moves by one for each real read.
    Recordset first()
    {
        return db.sharedQuery("SELECT reads() AS n, Txt FROM Notes WHERE Id = ?", {1});
    }
};

TEST_F(SharedQueryTest, OneReadServesEveryCallerUntilTheDatabaseChanges)
{
    struct Case {
        const char* change;
        std::function<void(Database&)> apply;
        bool readAgain;
        const char* txt;
    };
    const QString path = temp.path();
    // The cases run in order on the same data, so each expected Txt builds on the earlier ones:
    // 'x' then 'x!' through the trigger, and it stays 'x!' after a write to note 2 still forces a
    // new read.
    const Case cases[] = {
        {"nothing", [](Database&) {}, false, "a"},
        {"a read of another table", [](Database& d) { d.scalar("SELECT count(*) FROM Log"); },
         false, "a"},
        {"a write of this connection",
         [](Database& d) { d.execute("UPDATE Notes SET Txt = 'x' WHERE Id = 1"); }, true, "x"},
        {"a write through a trigger",
         [](Database& d) { d.execute("INSERT INTO Log VALUES ('t')"); }, true, "x!"},
        {"a write of another row",
         [](Database& d) { d.execute("UPDATE Notes SET Txt = 'z' WHERE Id = 2"); }, true, "x!"},
        {"a schema change", [](Database& d) { d.execute("CREATE TABLE Other (Id INTEGER)"); }, true,
         "x!"},
        {"a commit of another connection",
         [path](Database&) {
             // A separate connection commits the change itself; the ASSERT returns only from this
             // lambda.
             sqlite3* other = nullptr;
             ASSERT_EQ(sqlite3_open(QFile::encodeName(path).constData(), &other), SQLITE_OK);
             sqlite3_exec(other, "UPDATE Notes SET Txt = 'y' WHERE Id = 1", nullptr, nullptr,
                          nullptr);
             sqlite3_close(other);
         },
         true, "y"},
        {"the database opened again",
         [this, path](Database& d) {
             // Reopening drops the registered function, so it is registered again before the next
             // read.
             d.close();
             d.open(path);
             registerCounter();
         },
         true, "y"},
    };
    // Fills the cache first, so the "nothing" case costs no read.
    first();
    for (const Case& c : cases) {
        const int before = g_reads;
        c.apply(db);
        Recordset one = first();
        Recordset two = first();
        // Two calls per case, but at most one real read.
        EXPECT_EQ(g_reads - before, c.readAgain ? 1 : 0) << c.change;
        EXPECT_EQ(one.text("Txt"), c.txt) << c.change;
        EXPECT_EQ(two.text("Txt"), c.txt) << c.change;
    }
}

TEST_F(SharedQueryTest, EachCallerHasACursorOfItsOwnAndParametersKeepTheirOwnRows)
{
    Recordset all = db.sharedQuery("SELECT reads(), Txt FROM Notes ORDER BY Id");
    Recordset again = db.sharedQuery("SELECT reads(), Txt FROM Notes ORDER BY Id");
    // Two rows were read once, and the second call was served from the cache, so the count stays
    // at 2.
    EXPECT_EQ(g_reads, 2);
    all.moveLast();
    // Moving one cursor and filtering the other must not affect either of them or a later caller.
    again.setFilter([](const Recordset& r) { return r.text("Txt") == "a"; });
    EXPECT_EQ(all.text("Txt"), "b");
    EXPECT_EQ(again.recordCount(), 1);
    EXPECT_EQ(db.sharedQuery("SELECT reads(), Txt FROM Notes ORDER BY Id").recordCount(), 2);
    EXPECT_EQ(g_reads, 2);

    const int before = g_reads;
    EXPECT_EQ(db.sharedQuery("SELECT reads(), Txt FROM Notes WHERE Id = ?", {2}).text("Txt"), "b");
    EXPECT_EQ(db.sharedQuery("SELECT reads(), Txt FROM Notes WHERE Id = ?", {1}).text("Txt"), "a");
    // Each parameter list is stored on its own, so the two single-row reads add exactly 2.
    EXPECT_EQ(g_reads - before, 2);
}

// A change inside a transaction may still roll back: there every call reads, and nothing read
// there is handed out afterwards.
TEST_F(SharedQueryTest, InsideATransactionEveryCallReadsAndKeepsNothing)
{
    first();
    {
        Transaction transaction(db);
        db.execute("UPDATE Notes SET Txt = 'gone' WHERE Id = 1");
        EXPECT_EQ(first().text("Txt"), "gone");
        EXPECT_EQ(first().text("Txt"), "gone");
        transaction.rollback();
    }
    // One read before the transaction and two inside it.
    EXPECT_EQ(g_reads, 3);
    EXPECT_EQ(first().text("Txt"), "a");
    EXPECT_EQ(first().text("Txt"), "a");
    // The write inside the transaction also discarded the earlier cached rows, so the first call
    // after rollback reads again, once.
    EXPECT_EQ(g_reads, 4);
}

} // namespace
