/*
 * Checks that a newly created database has the expected layout and shipped rows, and that opening
 * a file refuses or upgrades it correctly. The TempDatabaseTest fixture supplies a fresh file in
 * `db`. The first tests compare every table's ordered columns and the shipped document types,
 * rights, help topics, currencies, company records, administrator user and opening-balance
 * document. Later tests check key numbering, case-folded codes and per-type document numbers.
 * RefusedFileTest checks that foreign, corrupt or newer files come back byte-for-byte unchanged.
 * The upgrade tests use makeVersion and takeAway to strip later objects from a fresh file, then
 * check that openTarvixDatabase rebuilds the columns, sums, triggers and indexes and keeps the
 * data.
 */
#include "data/database.h"
#include "data/password.h"
#include "data/recordset.h"
#include "data/schema.h"
#include "data/shipped_rows.h"
#include "data/stock_rules.h"
#include "support/qt_printers.h"
#include "support/temp_database.h"

#include <QDate>
#include <QFile>
#include <QSet>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QStringList columnsOf(Database& db, const QString& table)
{
    QStringList names;
    Recordset rs =
        db.query(QStringLiteral("SELECT name FROM pragma_table_info(?) ORDER BY cid"), {table});
    for (rs.moveFirst(); !rs.eof(); rs.moveNext())
        names << rs.text(QStringLiteral("name"));
    return names;
}

// Inclusive on both ends: ("text", 1, 3) gives text1, text2, text3, and from > to gives an empty
// list.
QStringList numbered(const QString& prefix, int from, int to)
{
    QStringList names;
    for (int i = from; i <= to; ++i)
        names << prefix + QString::number(i);
    return names;
}

QByteArray readFile(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened reads as an empty array, so it compares equal to empty content.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // ASSERT_TRUE inside a void helper only returns from the helper; the calling test goes on with
    // the file unwritten.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

using SchemaTest = TempDatabaseTest;

TEST_F(SchemaTest, EveryTableHasItsColumnsByName)
{
    // The Transactions layout has 11 leading columns, then text1 to text12, then 19 trailing ones,
    // 42 in all.
    const QStringList transactions =
        QStringList{"TranNo",   "DocNo", "TranDate", "Nature", "EmpID", "Desc",
                    "TranType", "D1",    "D1Date",   "D2",     "D2Date"} +
        numbered("text", 1, 12) +
        QStringList{"Numeric1",      "Numeric2",     "Discount",   "Tax1",      "Tax2",
                    "AdditionalTax", "carriage",     "tramount",   "Received",  "Balance",
                    "WordsAmt",      "LocationFrom", "LocationTo", "UserAdded", "TimeAdded",
                    "UserEdited",    "TimeEdited",   "Cancel",     "invledger"};
    const struct {
        const char* table;
        QStringList columns;
    } cases[] = {
        {"Transactions", transactions},
        {"StockFlow", {"FlowId",         "TranNo",       "Serial",       "ItemCode", "ItemName",
                       "ProductSerials", "Packs",        "PackPcs",      "StockIn",  "StockOut",
                       "Unit",           "Rate",         "GrossAmt",     "DiscRate", "DiscAmt",
                       "ItemValue",      "Tax1RateType", "Tax1Rate",     "Tax1Amt",  "Tax2RateType",
                       "Tax2Rate",       "Tax2Amt",      "TotalInclTax", "Packing",  "Supplier",
                       "LocationID",     "Balance",      "LineCounts",   "LineDate", "LineCosts",
                       "LineTranType",   "LineDocNo",    "LineD1",       "LineText1"}},
        {"StockLevel1", {"CatID", "CatName"}},
        {"StockLevel2", {"SubCatID", "SubCatName", "CatID"}},
        {"StockLevel3",
         {"ItemCode", "ItemName", "Description", "BrandID", "Supplier", "Rack", "PurchasePrice",
          "SellingPrice", "SellingPrice2", "SellingPrice3", "PackPcs", "Unit", "ReorderLevel",
          "ValuationCost1", "ValuationCost2", "ValuationType", "Status", "CatID", "SubCatID"}},
        {"StockLocation", {"LocationID", "LocationName", "Description"}},
        {"Brands", {"BrandID", "BrandName"}},
        {"Employees",
         {"EmpID", "EmpName", "FatherName", "Address", "Telephone", "EMail", "DateofBirth", "NICNo",
          "Department", "Designation", "Salary", "DateJoin", "DateLeft", "Remarks", "Reference",
          "Status"}},
        {"Users", {"UserID", "UserName", "Password", "Notes"}},
        {"userrights", QStringList{"RightID", "RightType"} + numbered("Operator", 1, 9)},
        {"businessinfo",
         {"name",         "address", "telephones",    "Fax",         "Email",
          "Website",      "GST",     "NTN",           "description", "country",
          "currencyname", "ccode",   "userid",        "OpenDate",    "stocklocationid",
          "POF",          "DCF",     "sif",           "POTM",        "DCTM",
          "sitm",         "termspo", "StockMovement", "CoMemo"}},
        {"Currencies", {"Serial", "Country", "Curency", "CCode"}},
        {"TranType", {"TranType", "Name", "short"}},
        {"helpindex", {"ID", "Heading", "Matter"}},
    };
    // Streaming the table name labels the failing case; AccLevel3 is only checked for EmpID, not
    // for its full list.
    for (const auto& c : cases)
        EXPECT_EQ(columnsOf(db, c.table), c.columns) << c.table;
    EXPECT_TRUE(columnsOf(db, "AccLevel3").contains("EmpID"));
    EXPECT_EQ(db.scalar("PRAGMA user_version").toInt(), TarvixSchemaVersion);
}

TEST_F(SchemaTest, ShipsADocumentTypeForEveryCode)
{
    // Codes go into a set, so this compares which codes exist; the row count of 21 is checked
    // separately when the file is opened again.
    QSet<int> codes;
    Recordset rs = db.query("SELECT TranType, Name, short FROM TranType");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        codes.insert(rs.value("TranType").toInt());
        EXPECT_FALSE(rs.text("Name").isEmpty());
        EXPECT_FALSE(rs.text("short").isEmpty());
    }
    // Any extra or missing code fails, and every row must also have a non-empty Name and short.
    EXPECT_EQ(codes, (QSet<int>{11, 18, 20, 21, 22, 25, 30, 31, 32, 35, 42,
                                43, 45, 47, 54, 56, 92, 93, 94, 95, 99}));
    const struct {
        int code;
        const char* name;
    } named[] = {{47, "Reduce Inventory Adjustments"},
                 {92, "Purchase Orders"},
                 {32, "Sale Invoices (Non Tax)"},
                 {31, "Sales Tax Invoices"}};
    // Spot-checks four of the names by code.
    for (const auto& n : named)
        EXPECT_EQ(db.scalar("SELECT Name FROM TranType WHERE TranType = ?", {n.code}).toString(),
                  n.name);
}

TEST_F(SchemaTest, ShipsEveryRightAllowedToEveryOperator)
{
    const QSet<int> expected{2,   4,   22,  24,  25,  26,  28,  32,  34,  38,  43,  48,  50,
                             52,  54,  57,  58,  59,  60,  62,  86,  88,  90,  92,  95,  97,
                             98,  100, 126, 128, 129, 130, 131, 132, 134, 142, 144, 152, 154,
                             156, 158, 186, 188, 190, 192, 194, 200, 202, 204, 232, 236};
    // Guards the literal list itself: a repeated number would shrink the set below 51.
    ASSERT_EQ(expected.size(), 51);
    QSet<int> rights;
    QSet<QString> names;
    Recordset rs = db.query("SELECT * FROM userrights");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        rights.insert(rs.value("RightID").toInt());
        names.insert(rs.text("RightType"));
        // Every right ships with all nine Operator columns at 0, for every row.
        for (const QString& column : numbered("Operator", 1, 9))
            EXPECT_EQ(rs.value(column).toInt(), 0)
                << rs.value("RightID").toInt() << column.toStdString();
    }
    EXPECT_EQ(rights, expected);
    // No row may have an empty RightType.
    EXPECT_FALSE(names.contains(QString()));
}

TEST_F(SchemaTest, ShipsTheSixHelpTopicsOfTheWelcomePanel)
{
    const char* headings[] = {
        "How can I change the date format being displayed in the software?",
        "What are the steps to be followed to start working in this software?",
        "How to move focus within controls of a form?",
        "When I try to print some report, it displays the message \"Report width is larger than "
        "the paper "
        "width.\" What should I do to correct this issue?",
        "When I try to save a transaction, it displays the message \"Transaction date cannot be "
        "before starting "
        "date of financial year.\" or \"Transaction date cannot be after ending date of financial "
        "year.\"",
        "How and when should I take back-up of my data?",
    };
    // Exactly six topics, with IDs 1 to 6 matching the headings in order; adjacent string literals
    // in the headings join into one string.
    EXPECT_EQ(db.scalar("SELECT count(*) FROM helpindex").toInt(), 6);
    for (int id = 1; id <= 6; ++id) {
        EXPECT_EQ(db.scalar("SELECT Heading FROM helpindex WHERE ID = ?", {id}).toString(),
                  headings[id - 1]);
        // Each Matter must be longer than 100 characters, so a topic cannot ship with a stub body.
        EXPECT_GT(db.scalar("SELECT length(Matter) FROM helpindex WHERE ID = ?", {id}).toInt(),
                  100);
    }
}

TEST_F(SchemaTest, ShipsCountriesWithShortCurrencySymbols)
{
    const int count = db.scalar("SELECT count(*) FROM Currencies").toInt();
    EXPECT_GT(count, 150);
    // The lowest Serial must be 1 and the highest must equal the row count; with 160 rows the
    // scalar must read "1-160".
    EXPECT_EQ(db.scalar("SELECT MIN(Serial) || '-' || MAX(Serial) FROM Currencies").toString(),
              QStringLiteral("1-%1").arg(count));
    Recordset rs = db.query("SELECT * FROM Currencies");
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        EXPECT_FALSE(rs.text("Country").isEmpty());
        EXPECT_FALSE(rs.text("Curency").isEmpty()) << rs.text("Country").toStdString();
        const QString symbol = rs.text("CCode");
        // The symbol must be 1 to 3 characters; the failing country is printed.
        EXPECT_TRUE(!symbol.isEmpty() && symbol.size() <= 3) << rs.text("Country").toStdString();
    }
    EXPECT_EQ(db.scalar("SELECT CCode FROM Currencies WHERE Country = 'United States'").toString(),
              "$");
}

TEST_F(SchemaTest, ShipsTheCompanyAdministratorAndStartingRecords)
{
    Recordset biz = db.query("SELECT * FROM businessinfo");
    ASSERT_EQ(biz.recordCount(), 1);
    biz.moveFirst();
    EXPECT_FALSE(biz.text("name").isEmpty());
    // OpenDate is January 1 of the current year in dbDate's format, so the expected value depends
    // on the day the test runs.
    EXPECT_EQ(biz.text("OpenDate"), dbDate(QDate(QDate::currentDate().year(), 1, 1)));
    EXPECT_EQ(biz.value("stocklocationid").toInt(), 1);
    EXPECT_EQ(biz.value("userid").toInt(), 1);
    // Compared as a plain shipped number; nothing here reads its meaning.
    EXPECT_EQ(biz.value("StockMovement").toInt(), 23);
    for (const char* mode : {"POF", "DCF", "sif"})
        EXPECT_EQ(biz.value(mode).toInt(), 1) << mode;
    for (const char* margin : {"POTM", "DCTM", "sitm"}) {
        // Each of the three margin values must lie in the range 300 to 4000 inclusive.
        EXPECT_GE(biz.value(margin).toInt(), 300) << margin;
        EXPECT_LE(biz.value(margin).toInt(), 4000) << margin;
    }

    EXPECT_EQ(db.scalar("SELECT LocationName FROM StockLocation WHERE LocationID = 1").toString(),
              "Main Store");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Brands WHERE BrandID = 1").toInt(), 1);
    // The shipped 'Service' item sits in the 'Service' category, which has exactly one
    // subcategory.
    EXPECT_EQ(db.scalar("SELECT CatID FROM StockLevel3 WHERE ItemCode = 'Service'").toString(),
              "Service");
    EXPECT_EQ(db.scalar("SELECT count(*) FROM StockLevel2 WHERE CatID = 'Service'").toInt(), 1);

    Recordset users = db.query("SELECT * FROM Users");
    ASSERT_EQ(users.recordCount(), 1);
    users.moveFirst();
    EXPECT_EQ(users.value("UserID").toInt(), 1);
    EXPECT_FALSE(users.text("UserName").isEmpty());
    EXPECT_TRUE(isPasswordDigest(users.text("Password")));
    // The only user's stored Password is a digest that matches an empty password.
    EXPECT_TRUE(passwordMatches(users.text("Password"), QString()));
}

TEST_F(SchemaTest, ShipsTheOpeningBalanceDocumentWithAllColumnsFilled)
{
    Recordset doc = db.query("SELECT * FROM Transactions");
    ASSERT_EQ(doc.recordCount(), 1);
    doc.moveFirst();
    EXPECT_EQ(doc.value("TranType").toInt(), 11);
    EXPECT_EQ(doc.value("DocNo").toInt(), 1);
    // The opening document is dated on the company's OpenDate, both read from the same file.
    EXPECT_EQ(doc.text("TranDate"), db.scalar("SELECT OpenDate FROM businessinfo").toString());
    EXPECT_EQ(doc.text("Desc"), "Opening Balance");
    for (const char* one : {"LocationFrom", "LocationTo", "UserAdded", "UserEdited"})
        EXPECT_EQ(doc.value(one).toInt(), 1) << one;
    for (const char* no : {"Cancel", "invledger", "EmpID"})
        EXPECT_EQ(doc.value(no).toInt(), 0) << no;
    // No column of the shipped document may be NULL, whatever columns the table gains later.
    for (const QString& field : doc.fieldNames())
        EXPECT_FALSE(doc.isNull(field)) << field.toStdString();
    // These text columns hold empty strings rather than NULL, as checked by the null test above.
    for (const QString& text : QStringList{"Nature", "D1", "D1Date", "D2", "D2Date", "WordsAmt"} +
                                   numbered("text", 1, 12))
        EXPECT_EQ(doc.value(text), QVariant(QString())) << text.toStdString();
    // TimeAdded must parse as a date through fromDbDate.
    EXPECT_FALSE(fromDbDate(doc.value("TimeAdded")).isNull());
}

TEST_F(SchemaTest, OpeningAgainKeepsTheDataAndShipsNothingTwice)
{
    temp.addDocument(45, QDate(2024, 3, 1), {{"X", 1.0, {}, {}}});
    // Opens the same file again; the shipped rows must not be inserted a second time, so the count
    // is the opening document plus the one just added.
    openTarvixDatabase(temp.path());
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Transactions").toInt(), 2);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM TranType").toInt(), 21);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM Users").toInt(), 1);
}

// Plain SQLite rowid keys take max+1, so an emptied table would hand out the deleted number again;
// each key must keep growing.
TEST_F(SchemaTest, KeysAreNeverHandedOutTwice)
{
    const struct {
        const char* table;
        const char* key;
        const char* insert;
    } cases[] = {
        {"Transactions", "TranNo", "INSERT INTO Transactions (DocNo, TranType) VALUES (9, 45)"},
        {"StockFlow", "FlowId", "INSERT INTO StockFlow (TranNo, ItemCode) VALUES (0, 'X')"},
        {"Brands", "BrandID", "INSERT INTO Brands (BrandName) VALUES ('B')"},
        {"Employees", "EmpID", "INSERT INTO Employees (EmpName) VALUES ('E')"},
    };
    for (const auto& c : cases) {
        db.execute(c.insert);
        const qint64 first = db.lastInsertId();
        // Deleting every row, the highest included, must not make the number free again.
        db.execute(QStringLiteral("DELETE FROM %1").arg(c.table));
        db.execute(c.insert);
        EXPECT_GT(db.lastInsertId(), first) << c.table;
        // The key column must equal lastInsertId, so the key is what the connection reports as the
        // inserted id.
        EXPECT_EQ(
            db.scalar(QStringLiteral("SELECT MAX(%1) FROM %2").arg(c.key, c.table)).toLongLong(),
            db.lastInsertId())
            << c.table;
    }
}

TEST_F(SchemaTest, CodesAreOneWhateverTheirLetterCase)
{
    // 'Service' already ships as a category and an item, so differently-cased copies must be
    // rejected as duplicates.
    EXPECT_THROW(db.execute("INSERT INTO StockLevel1 (CatID) VALUES ('SERVICE')"), DbError);
    EXPECT_THROW(db.execute("INSERT INTO StockLevel3 (ItemCode) VALUES ('service')"), DbError);
    // A line may use any casing; both the join and a plain '=' on ItemCode must match the item.
    db.execute("INSERT INTO StockFlow (TranNo, ItemCode) VALUES (1, 'SeRvIcE')");
    EXPECT_EQ(
        db.scalar("SELECT count(*) FROM StockFlow f JOIN StockLevel3 i ON i.ItemCode = f.ItemCode")
            .toInt(),
        1);
    EXPECT_EQ(db.scalar("SELECT count(*) FROM StockFlow WHERE ItemCode = 'service'").toInt(), 1);
    // Only ASCII letters fold, as in the program's look-ups.
    EXPECT_EQ(db.scalar("SELECT 'É' = 'é' COLLATE NOCASE").toInt(), 0);
}

TEST_F(SchemaTest, DocumentNumbersAreCountedPerType)
{
    temp.addDocument(45, QDate(2024, 1, 2), {});
    temp.addDocument(45, QDate(2024, 1, 3), {});
    temp.addDocument(47, QDate(2024, 1, 3), {});
    // The IN filter leaves out the shipped type-11 opening document; two type-45 documents get 1
    // and 2, and the first type-47 gets 1.
    EXPECT_EQ(db.scalar("SELECT group_concat(TranType || ':' || DocNo, ' ') FROM "
                        "(SELECT * FROM Transactions WHERE TranType IN (45, 47) ORDER BY TranNo)")
                  .toString(),
              "45:1 45:2 47:1");
}

class RefusedFileTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // Members are initialised in declaration order, so `dir` exists before filePath is called.
    QString path = dir.filePath("Uninstall.db");

    // Opening must throw DbError naming the path, leave the shared Database closed, leave the
    // file's bytes unchanged and leave no rollback journal beside it.
    void expectRefusedUnchanged(const QByteArray& before)
    {
        try {
            openTarvixDatabase(path);
            // Reached only if opening did not throw.
            FAIL() << "opened " << path.toStdString();
        } catch (const DbError& error) {
            EXPECT_TRUE(error.message().contains(path)) << error.message().toStdString();
        }
        EXPECT_FALSE(Database::instance().isOpen());
        EXPECT_EQ(readFile(path), before);
        EXPECT_FALSE(QFile::exists(path + "-journal"));
    }
};

TEST_F(RefusedFileTest, AFileThatIsNoDatabase)
{
    QByteArray garbage;
    // 5000 generated bytes written as the whole file.
    for (int i = 0; i < 5000; ++i)
        garbage.append(char(i * 7 + 3));
    writeFile(path, garbage);
    expectRefusedUnchanged(garbage);
}

TEST_F(RefusedFileTest, AnotherProgramsDatabase)
{
    Database& db = Database::instance();
    db.open(path);
    db.execute("CREATE TABLE Notes (Body TEXT)");
    db.execute("INSERT INTO Notes VALUES ('keep me')");
    db.close();
    // The bytes are read after close so the comparison uses the file as it sits on disk.
    expectRefusedUnchanged(readFile(path));
}

TEST_F(RefusedFileTest, ADatabaseOfANewerVersion)
{
    {
        TempDatabase temp;
        ASSERT_TRUE(QFile::copy(temp.path(), path));
    }
    Database& db = Database::instance();
    db.open(path);
    // One past the supported version, so the opener sees a file newer than it knows.
    db.execute(QStringLiteral("PRAGMA user_version = %1").arg(TarvixSchemaVersion + 1));
    db.close();
    expectRefusedUnchanged(readFile(path));
}

// Takes away what a version added: the objects that mention one of `words`, then `columns`.
void takeAway(Database& db, const QStringList& words, const QStringList& columns)
{
    // Each word becomes a LIKE on the stored CREATE text, e.g. {"StockToDate"} gives "sql LIKE
    // '%StockToDate%'", joined with OR; StockFlow is excluded because its own CREATE text names
    // the columns dropped afterwards.
    QStringList likes;
    for (const QString& word : words)
        likes << QStringLiteral("sql LIKE '%%1%'").arg(word);
    Recordset added = db.query(
        QStringLiteral("SELECT type, name FROM sqlite_master WHERE name <> 'StockFlow' AND (%1)")
            .arg(likes.join(QStringLiteral(" OR "))));
    for (added.moveFirst(); !added.eof(); added.moveNext())
        db.execute(
            QStringLiteral("DROP %1 IF EXISTS %2").arg(added.text("type"), added.text("name")));
    // Columns are dropped last, after the indexes and triggers naming them are gone, since SQLite
    // refuses to drop a column that they still use.
    for (const QString& column : columns)
        db.execute(QStringLiteral("ALTER TABLE StockFlow DROP COLUMN %1").arg(column));
}

// An earlier layout: up to version 6 there was no tracking index, up to version 5 the lines had
// no copies of their header's fields, up to version 4 there were no running sums, and version 1
// had neither the cost column nor the cost's change record.
void makeVersion(Database& db, int version)
{
    // Runs for every version passed here, since all of them are 6 or lower.
    takeAway(db, {"Transactions_Tracking"}, {});
    const QStringList copies = {"LineTranType", "LineDocNo", "LineD1", "LineText1"};
    if (version <= 5)
        takeAway(db, copies, copies);
    if (version <= 4)
        takeAway(db, {"StockToDate", "StockFlow_Dated"}, {});
    if (version == 1)
        takeAway(db, {"LineCosts", "CostChanges", "CostRun", "StockLevel3_Cost"}, {"LineCosts"});
    // Set last, so the opener sees the old version number with the old layout.
    db.execute(QStringLiteral("PRAGMA user_version = %1").arg(version));
}

TEST(SchemaUpgradeTest, AnEarlierLayoutFileIsBroughtUpToDate)
{
    for (const int version : {1, 2, 4, 5, 6}) {
        SCOPED_TRACE(version);
        QTemporaryDir dir;
        const QString path = dir.filePath("Uninstall.db");
        {
            TempDatabase temp;
            temp.addItem("A0001");
            // Type 45 on May 1 takes 4 in and 1 out; the type 22 document is cancelled; type 43
            // brings 1 in on June 3.
            temp.addDocument(45, QDate(2024, 5, 1),
                             {{"A0001", 4.0, {}, 10.0}, {"A0001", {}, 1.0, {}}});
            temp.addDocument(22, QDate(2024, 5, 2), {{"A0001", 1.0, {}, 100.0}}, /*cancel*/ true);
            temp.addDocument(43, QDate(2024, 6, 3), {{"A0001", 1.0, {}, 100.0}});
            // Per-document D1 and text1 values let each line's copies be matched to their own
            // header.
            temp.db().execute(
                "UPDATE Transactions SET D1 = 'R' || TranNo, text1 = 'Party ' || TranNo");
            makeVersion(temp.db(), version);
            temp.db().close();
            ASSERT_TRUE(QFile::copy(temp.path(), path));
        }
        openTarvixDatabase(path);
        Database& db = Database::instance();
        EXPECT_EQ(db.scalar("PRAGMA user_version").toInt(), TarvixSchemaVersion);
        // Four lines in FlowId order: the two type-45 lines read 1, and the cancelled type-22 line
        // and the type-43 line read 0.
        EXPECT_EQ(db.scalar("SELECT group_concat(LineCosts, '') FROM (SELECT LineCosts FROM "
                            "StockFlow ORDER BY FlowId)")
                      .toString(),
                  "1100");
        // The lines carry their header's fields, in the ledger's index, and follow the header.
        EXPECT_EQ(db.scalar("SELECT count(*) FROM StockFlow f JOIN Transactions t ON t.TranNo = "
                            "f.TranNo WHERE (f.LineTranType, f.LineDocNo, f.LineD1, f.LineText1) "
                            "IS (t.TranType, t.DocNo, t.D1, t.text1)")
                      .toInt(),
                  db.scalar("SELECT count(*) FROM StockFlow").toInt());
        EXPECT_TRUE(
            db.scalar("SELECT sql FROM sqlite_master WHERE name = 'StockFlow_LedgerLines'")
                .toString()
                .contains("LineText1"));
        // Changing the header must reach its line; the last line with LineCounts = 1 is the
        // type-43 one, as the expected 'Moved' shows.
        db.execute("UPDATE Transactions SET text1 = 'Moved' WHERE TranType = 43");
        EXPECT_EQ(db.scalar("SELECT LineText1 FROM StockFlow WHERE LineCounts = 1 ORDER BY "
                            "FlowId DESC LIMIT 1"),
                  QVariant("Moved"));
        // The running sums are filled from the lines, and kept from then on.
        const char* sums = "SELECT group_concat(Row, ' ') FROM (SELECT AllLocations || ':' || "
                           "COALESCE(LocationID, '-') || ':' || Month || ':' || Lines || ':' || "
                           "QtyIn || ':' || QtyOut AS Row FROM StockToDate ORDER BY 1)";
        // Each row is AllLocations:Location:Month:Lines:QtyIn:QtyOut. May counts two lines, 4 in
        // and 1 out, without the cancelled document; June runs on to 3 lines, 5 in and 1 out. Both
        // months appear per location 1 and again with a NULL location.
        EXPECT_EQ(db.scalar(sums).toString(),
                  "0:1:2024-05:2:4.0:1.0 0:1:2024-06:3:5.0:1.0 1:-:2024-05:2:4.0:1.0 "
                  "1:-:2024-06:3:5.0:1.0");
        // Up to May 31: 4 in less 1 out gives 3.
        EXPECT_EQ(ItemBalance("A0001", StockScope::upTo(QDate(2024, 5, 31))), QVariant(3.0));
        // Un-cancelling the type-22 document adds its 1 in, so the first row's balance becomes 4;
        // the sums follow the change without a rebuild.
        db.execute("UPDATE Transactions SET Cancel = 0 WHERE TranType = 22");
        EXPECT_EQ(ItemBalance(StockScope::upTo(QDate(2024, 5, 31))).value("Balance"),
                  QVariant(4.0));
        // Nothing recorded yet: the first cost update recomputes every item.
        EXPECT_EQ(UpdateWeightedCosts(QDate(2024, 5, 10)), 1);
        EXPECT_EQ(db.scalar("SELECT ValuationCost2 FROM StockLevel3 WHERE ItemCode = 'A0001'"),
                  QVariant(22.0));
        db.close();
        // Opening the upgraded file again must succeed and keep the current version.
        openTarvixDatabase(path);
        EXPECT_EQ(Database::instance().scalar("PRAGMA user_version").toInt(), TarvixSchemaVersion);
        Database::instance().close();
    }
}

// A file of the third layout reads the party lists through every header row; brought up to
// date, the grouped parties come from their index in order, without a sort.
TEST(SchemaUpgradeTest, AThirdLayoutFileGetsThePartyIndex)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("Uninstall.db");
    {
        TempDatabase temp;
        temp.db().execute(
            "INSERT INTO Transactions (TranType, text1, text2) VALUES (92, 'Acme', 'Mill')");
        // The index is dropped by hand because makeVersion does not remove it.
        temp.db().execute("DROP INDEX Transactions_Parties");
        makeVersion(temp.db(), 3);
        temp.db().close();
        ASSERT_TRUE(QFile::copy(temp.path(), path));
    }
    openTarvixDatabase(path);
    Database& db = Database::instance();
    EXPECT_EQ(db.scalar("PRAGMA user_version").toInt(), TarvixSchemaVersion);
    QStringList plan;
    Recordset steps = db.query(
        "EXPLAIN QUERY PLAN SELECT text1, text2, text3, text4, text5 FROM Transactions GROUP BY "
        "text1, text2, text3, text4, text5 ORDER BY text1, text2, text3, text4, text5");
    for (steps.moveFirst(); !steps.eof(); steps.moveNext())
        plan << steps.text("detail");
    // The grouping must be a single covering-index scan, with no table read and no temporary sort.
    EXPECT_EQ(plan, QStringList{"SCAN Transactions USING COVERING INDEX Transactions_Parties"});
    EXPECT_EQ(db.scalar("SELECT text2 FROM Transactions WHERE text1 = 'Acme'").toString(), "Mill");
    db.close();
}

// A file of the sixth layout lacks the tracking index; a new file and every upgraded one have
// the same index, and the upgraded file keeps its documents.
TEST(SchemaUpgradeTest, ASixthLayoutFileGetsTheTrackingIndex)
{
    const QString indexSql =
        "SELECT sql FROM sqlite_master WHERE type = 'index' AND name = 'Transactions_Tracking'";
    QString fresh;
    QTemporaryDir dir;
    const QString path = dir.filePath("Uninstall.db");
    {
        TempDatabase temp;
        temp.addItem("A0001");
        temp.addDocument(22, QDate(2024, 5, 2), {{"A0001", 1.0, {}, 100.0}});
        // The index text of a new file, captured before the downgrade, is the reference for the
        // upgraded one.
        fresh = temp.db().scalar(indexSql).toString();
        makeVersion(temp.db(), 6);
        temp.db().close();
        ASSERT_TRUE(QFile::copy(temp.path(), path));
    }
    ASSERT_TRUE(fresh.contains("Transactions_Tracking"));
    // The second pass opens an already upgraded file, which must keep the same index and data.
    for (int reopen = 0; reopen < 2; ++reopen) {
        SCOPED_TRACE(reopen);
        openTarvixDatabase(path);
        Database& db = Database::instance();
        EXPECT_EQ(db.scalar("PRAGMA user_version").toInt(), TarvixSchemaVersion);
        EXPECT_EQ(db.scalar(indexSql).toString(), fresh);
        EXPECT_EQ(db.scalar("SELECT count(*) FROM Transactions t JOIN StockFlow f ON "
                            "f.TranNo = t.TranNo WHERE t.TranType = 22")
                      .toInt(),
                  1);
        db.close();
    }
}

TEST(SchemaFolderTest, ANewDatabaseGetsItsFolder)
{
    QTemporaryDir dir;
    // The Uninstall folder does not exist yet; opening must create it along with the shipped rows.
    const QString path = dir.filePath("Uninstall/Uninstall.db");
    openTarvixDatabase(path);
    EXPECT_EQ(Database::instance().scalar("SELECT count(*) FROM TranType").toInt(), 21);
    Database::instance().close();
    EXPECT_TRUE(QFile::exists(path));
}

} // namespace
