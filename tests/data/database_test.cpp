/*
 * Tests the data layer on its own: the round2 and numberText helpers, the round2 and
 * matchesPattern SQL functions that are available once a file is open, TextPattern matching, how
 * Database::open creates, configures and refuses files, and statements kept by ReusedStatement.
 * Each database test opens a file in its own QTemporaryDir on the shared Database::instance() and
 * closes it again, so that the next test starts with no file open.
 */
#include "data/database.h"
#include "data/number.h"
#include "data/text.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(Rounding, DecimalAwareHalfAwayFromZero)
{
    struct Case {
        double value;
        double expected;
    };
    // 1.005 and 2.675 sit just below their halves as doubles yet round up, 0.1 + 0.2 - 0.3 leaves
    // a tiny residue that rounds to 0, 12.344999 does not round twice into 12.35, and 1e12 + 0.25
    // already has two decimals and stays as it is.
    const Case cases[] = {{1.005, 1.01},      {2.675, 2.68},
                          {-1.005, -1.01},    {0.1 + 0.2 - 0.3, 0.0},
                          {12.344999, 12.34}, {1e9 + 0.125, 1e9 + 0.13},
                          {-0.001, 0.0},      {12.5, 12.5},
                          {-40.0, -40.0},     {1e12 + 0.25, 1e12 + 0.25},
                          {1.1, 1.1}};
    for (const Case& c : cases)
        EXPECT_EQ(round2(c.value), c.expected) << c.value;
    // A negative result that rounds to zero carries no minus sign.
    EXPECT_FALSE(std::signbit(round2(-0.001)));
    EXPECT_FALSE(std::signbit(round2(-0.0)));
    // numberText drops trailing zeros and prints 0.1 + 0.2 as 0.3.
    EXPECT_EQ(numberText(12.50), "12.5");
    EXPECT_EQ(numberText(3.0), "3");
    EXPECT_EQ(numberText(0.1 + 0.2), "0.3");
}

TEST(Rounding, SqlFunctionFollowsTheSameRule)
{
    QTemporaryDir dir;
    Database& db = Database::instance();
    db.open(dir.filePath("r.db"));
    EXPECT_EQ(db.scalar("SELECT round2(1.005)").toDouble(), 1.01);
    EXPECT_EQ(db.scalar("SELECT round2(0.1 + 0.2 - 0.3) = 0").toInt(), 1);
    // The second argument gives the number of decimals; 2.5 at zero decimals rounds away from zero
    // to 3.
    EXPECT_EQ(db.scalar("SELECT round2(2.5, 0)").toDouble(), 3.0);
    EXPECT_TRUE(db.scalar("SELECT round2(NULL)").isNull());
    db.close();
}

// The party pattern of the reports, as the SQL function reads it, the pattern a bound value.
TEST(PartyPattern, MatchesAsItsCharactersSay)
{
    QTemporaryDir dir;
    Database& db = Database::instance();
    db.open(dir.filePath("p.db"));
    struct Case {
        const char* pattern;
        const char* text;
        bool matches;
    };
    // The pattern matches the whole text, ignoring case: * is any run of characters, ? is one
    // character, # is one digit, and [..] is a set with ! and ranges, inside which *, ?, # and -
    // stand for themselves; an unclosed [ and the SQL signs % and _ are literal.
    const Case cases[] = {
        {"Acme Traders", "ACME traders", true},
        {"Acme Traders", "Acme Traders ", false},
        {"Acme*", "Acme Traders", true},
        {"Acme*", "acme", true},
        {"Acme*", "The Acme", false},
        {"*Co", "Beta Co", true},
        {"*Co", "Beta Co.", false},
        {"*a*b*", "xxAxxBxx", true},
        {"*a*b", "xxbxxa", false},
        {"a**b", "ab", true},
        {"*", "", true},
        {"", "", true},
        {"", "x", false},
        {"A?me", "Acme", true},
        {"A?me", "Ame", false},
        {"?", "\xc3\xa9", true}, // one letter of two bytes
        {"??", "\xc3\xa9", false},
        {"Shop #", "Shop 7", true},
        {"Shop #", "Shop X", false},
        {"Shop #", "Shop 12", false},
        {"Shop ##", "Shop 12", true},
        {"[AB]*", "beta", true},
        {"[ab]*", "Beta", true},
        {"[AB]*", "Cust", false},
        {"[!AB]*", "Cust", true},
        {"[!AB]*", "alpha", false},
        {"[a-c]ust", "Bust", true},
        {"[a-c]ust", "Dust", false},
        {"[!0-9]1", "x1", true},
        {"[!0-9]1", "71", false},
        {"[-]", "-", true},
        {"x[]y", "xy", true},
        {"[*]", "*", true},
        {"[*]", "x", false},
        {"a[?]", "a?", true},
        {"a[?]", "ab", false},
        {"[#]1", "#1", true},
        {"[", "[", true},
        {"a[b", "a[b", true},
        {"]", "]", true},
        {"50%", "50% off", true},
        {"Cust_T%", "cust two", true},
        {"Cust_T%", "custtwo", false},
        {"O'Brien*", "O'Brien & Sons", true},
        {"M\xc3\xbcller*", "M\xc3\x9cLLER GmbH", true},
    };
    for (const Case& c : cases) {
        const QString pattern = QString::fromUtf8(c.pattern);
        const QString text = QString::fromUtf8(c.text);
        SCOPED_TRACE((pattern + QStringLiteral(" / ") + text).toStdString());
        // The SQL function takes the text first and the pattern second, and must agree with
        // TextPattern on every case.
        EXPECT_EQ(db.scalar("SELECT matchesPattern(?, ?)", {text, pattern}).toInt(), c.matches ? 1 : 0);
        EXPECT_EQ(TextPattern(pattern).matches(text), c.matches);
    }
    // A NULL text or pattern gives NULL rather than 0.
    EXPECT_TRUE(db.scalar("SELECT matchesPattern(NULL, '*')").isNull());
    EXPECT_TRUE(db.scalar("SELECT matchesPattern('x', NULL)").isNull());

    // One statement over many rows, its pattern read once and kept.
    const char* const many = "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 1000) "
                             "SELECT COUNT(*) FROM n WHERE matchesPattern('Shop ' || i, ?)";
    // Over Shop 1 to Shop 1000, "Shop #" matches Shop 1 to Shop 9, which is 9; "shop #0" matches
    // Shop 10 to Shop 90, which is 9; and "SHOP 1*" matches 1, 10 to 19, 100 to 199 and 1000,
    // which is 1 + 10 + 100 + 1 = 112.
    EXPECT_EQ(db.scalar(many, {QStringLiteral("Shop #")}).toInt(), 9);
    EXPECT_EQ(db.scalar(many, {QStringLiteral("shop #0")}).toInt(), 9);
    EXPECT_EQ(db.scalar(many, {QStringLiteral("SHOP 1*")}).toInt(), 112);
    db.close();
}

TEST(Opening, NewFileIsPrivateAndSettingsHold)
{
    QTemporaryDir dir;
    Database& db = Database::instance();
    const QString path = dir.filePath("sub/folder/new.db");
    // Opening creates the missing sub/folder directories as well as the file.
    db.open(path);
    EXPECT_TRUE(db.wasCreated());
    // A new file gets no read permission for its group or for others.
    EXPECT_EQ(QFileInfo(path).permissions() & (QFile::ReadGroup | QFile::ReadOther), 0);
    EXPECT_EQ(db.scalar("PRAGMA journal_mode").toString(), "delete");
    EXPECT_EQ(db.scalar("PRAGMA synchronous").toInt(), 2);
    EXPECT_EQ(db.scalar("PRAGMA foreign_keys").toInt(), 0);
    db.close();
    db.open(path);
    EXPECT_FALSE(db.wasCreated());
    db.close();
}

TEST(Opening, NotADatabaseFailsNamingThePathAndLeavesTheFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("junk.db");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    const QByteArray junk(4096, 'x');
    f.write(junk);
    f.close();
    Database& db = Database::instance();
    // The catch checks that the error names the path; FAIL() is reached only if open did not
    // throw.
    try {
        db.open(path);
        FAIL();
    } catch (const DbError& e) {
        EXPECT_TRUE(e.message().contains(path));
    }
    EXPECT_FALSE(db.isOpen());
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    // The refused file keeps its bytes unchanged.
    EXPECT_EQ(again.readAll(), junk);
}

TEST(Opening, FolderThatCannotBeMadeFails)
{
    QTemporaryDir dir;
    // A plain file named "file" stands where the folder would have to be made.
    QFile blocker(dir.filePath("file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_THROW(Database::instance().open(dir.filePath("file/inside/x.db")), DbError);
    EXPECT_FALSE(Database::instance().isOpen());
}

// A kept statement reads the file that is open now, never one closed before, and a second use
// of the same text while the first still reads gets its own statement.
TEST(ReusedStatements, FollowTheOpenFileAndDoNotShareACursor)
{
    QTemporaryDir dir;
    Database& db = Database::instance();
    const QString sql = QStringLiteral("SELECT v FROM t WHERE v >= ? ORDER BY v");
    // The same statement text runs against two files in turn, and each file's own first row must
    // come back.
    for (const char* file : {"a.db", "b.db"}) {
        db.open(dir.filePath(file));
        db.execute(QStringLiteral("CREATE TABLE t (v TEXT)"));
        db.execute(QStringLiteral("INSERT INTO t VALUES (?), (?)"),
                   {QString::fromLatin1(file), QStringLiteral("z")});
        // The second run uses statements that the first run already prepared.
        for (int run = 0; run < 2; ++run) {
            ReusedStatement outer(db, sql, {QString()});
            ASSERT_TRUE(outer->step());
            EXPECT_EQ(outer->value(0).toString(), QString::fromLatin1(file));
            {
                // Used while outer is still mid-read, so it must not reset outer's position.
                ReusedStatement inner(db, sql, {QStringLiteral("y")});
                ASSERT_TRUE(inner->step());
                EXPECT_EQ(inner->value(0).toString(), "z");
            }
            // The outer read goes on to its second row, undisturbed by the inner read.
            ASSERT_TRUE(outer->step());
            EXPECT_EQ(outer->value(0).toString(), "z");
        }
        db.close();
    }
}

} // namespace
