#include "data/schema.h"

#include "data/database.h"
#include "data/shipped_rows.h"
#include "data/stock_rules.h"

#include <QDate>

namespace {

// Dates are 'yyyy-MM-dd' text, date-times 'yyyy-MM-dd HH:mm:ss', Yes/No 0/1 (never Null, as
// the old Yes/No columns). Codes compare without regard to ASCII case, like the program's
// own look-ups. No column has a default except the Yes/No ones: a writer that leaves a
// quantity out leaves it Null.
const char* const TablesSql = R"sql(
CREATE TABLE Transactions (
    TranNo INTEGER PRIMARY KEY AUTOINCREMENT,
    DocNo INTEGER,
    TranDate TEXT,
    Nature TEXT,
    EmpID INTEGER,
    "Desc" TEXT,
    TranType INTEGER,
    D1 TEXT,
    D1Date TEXT,
    D2 TEXT,
    D2Date TEXT,
    text1 TEXT, text2 TEXT, text3 TEXT, text4 TEXT, text5 TEXT, text6 TEXT,
    text7 TEXT, text8 TEXT, text9 TEXT, text10 TEXT, text11 TEXT, text12 TEXT,
    Numeric1 REAL,
    Numeric2 REAL,
    Discount REAL,
    Tax1 REAL,
    Tax2 REAL,
    AdditionalTax REAL,
    carriage REAL,
    tramount REAL,
    Received REAL,
    Balance REAL,
    WordsAmt TEXT,
    LocationFrom INTEGER,
    LocationTo INTEGER,
    UserAdded INTEGER,
    TimeAdded TEXT,
    UserEdited INTEGER,
    TimeEdited TEXT,
    Cancel INTEGER NOT NULL DEFAULT 0,
    invledger INTEGER NOT NULL DEFAULT 0
);

-- LineCounts, LineDate, LineCosts and the header copies LineTranType, LineDocNo, LineD1 and
-- LineText1 are derived from the line's header by the triggers below and written by nothing
-- else: whether the line counts in balances and ledgers, its date, whether its stock-in enters
-- the weighted cost, and the header fields a ledger shows beside each line.
CREATE TABLE StockFlow (
    FlowId INTEGER PRIMARY KEY AUTOINCREMENT,
    TranNo INTEGER,
    Serial INTEGER,
    ItemCode TEXT COLLATE NOCASE,
    ItemName TEXT,
    ProductSerials TEXT,
    Packs INTEGER,
    PackPcs INTEGER,
    StockIn REAL,
    StockOut REAL,
    Unit TEXT,
    Rate REAL,
    GrossAmt REAL,
    DiscRate REAL,
    DiscAmt REAL,
    ItemValue REAL,
    Tax1RateType TEXT,
    Tax1Rate REAL,
    Tax1Amt REAL,
    Tax2RateType TEXT,
    Tax2Rate REAL,
    Tax2Amt REAL,
    TotalInclTax REAL,
    Packing TEXT,
    Supplier TEXT,
    LocationID INTEGER,
    Balance REAL,
    LineCounts INTEGER DEFAULT 0,
    LineDate TEXT,
    LineCosts INTEGER DEFAULT 0,
    LineTranType INTEGER,
    LineDocNo INTEGER,
    LineD1 TEXT,
    LineText1 TEXT
);

CREATE TABLE StockLevel1 (
    CatID TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    CatName TEXT
);

CREATE TABLE StockLevel2 (
    SubCatID TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    SubCatName TEXT,
    CatID TEXT COLLATE NOCASE
);

CREATE TABLE StockLevel3 (
    ItemCode TEXT NOT NULL PRIMARY KEY COLLATE NOCASE,
    ItemName TEXT,
    Description TEXT,
    BrandID INTEGER,
    Supplier TEXT,
    Rack TEXT,
    PurchasePrice REAL,
    SellingPrice REAL,
    SellingPrice2 REAL,
    SellingPrice3 REAL,
    PackPcs INTEGER,
    Unit TEXT,
    ReorderLevel REAL,
    ValuationCost1 REAL,
    ValuationCost2 REAL,
    ValuationType INTEGER NOT NULL DEFAULT 0,
    Status INTEGER NOT NULL DEFAULT 0,
    CatID TEXT COLLATE NOCASE,
    SubCatID TEXT COLLATE NOCASE
);

CREATE TABLE StockLocation (
    LocationID INTEGER PRIMARY KEY,
    LocationName TEXT,
    Description TEXT
);

CREATE TABLE Brands (
    BrandID INTEGER PRIMARY KEY AUTOINCREMENT,
    BrandName TEXT
);

CREATE TABLE Employees (
    EmpID INTEGER PRIMARY KEY AUTOINCREMENT,
    EmpName TEXT,
    FatherName TEXT,
    Address TEXT,
    Telephone TEXT,
    EMail TEXT,
    DateofBirth TEXT,
    NICNo TEXT,
    Department TEXT,
    Designation TEXT,
    Salary TEXT,
    DateJoin TEXT,
    DateLeft TEXT,
    Remarks TEXT,
    Reference TEXT,
    Status INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE Users (
    UserID INTEGER PRIMARY KEY,
    UserName TEXT,
    Password TEXT,
    Notes TEXT
);

CREATE TABLE userrights (
    RightID INTEGER PRIMARY KEY,
    RightType TEXT,
    Operator1 INTEGER NOT NULL DEFAULT 0,
    Operator2 INTEGER NOT NULL DEFAULT 0,
    Operator3 INTEGER NOT NULL DEFAULT 0,
    Operator4 INTEGER NOT NULL DEFAULT 0,
    Operator5 INTEGER NOT NULL DEFAULT 0,
    Operator6 INTEGER NOT NULL DEFAULT 0,
    Operator7 INTEGER NOT NULL DEFAULT 0,
    Operator8 INTEGER NOT NULL DEFAULT 0,
    Operator9 INTEGER NOT NULL DEFAULT 0
);

CREATE TABLE businessinfo (
    name TEXT,
    address TEXT,
    telephones TEXT,
    Fax TEXT,
    Email TEXT,
    Website TEXT,
    GST TEXT,
    NTN TEXT,
    description TEXT,
    country TEXT,
    currencyname TEXT,
    ccode TEXT,
    userid INTEGER,
    OpenDate TEXT,
    stocklocationid INTEGER,
    POF INTEGER,
    DCF INTEGER,
    sif INTEGER,
    POTM INTEGER,
    DCTM INTEGER,
    sitm INTEGER,
    termspo TEXT,
    StockMovement INTEGER,
    CoMemo TEXT
);

CREATE TABLE Currencies (
    Serial INTEGER PRIMARY KEY,
    Country TEXT,
    Curency TEXT,
    CCode TEXT
);

CREATE TABLE TranType (
    TranType INTEGER PRIMARY KEY,
    Name TEXT,
    short TEXT
);

CREATE TABLE helpindex (
    ID INTEGER PRIMARY KEY,
    Heading TEXT,
    Matter TEXT
);

CREATE TABLE AccLevel3 (
    AccID INTEGER PRIMARY KEY AUTOINCREMENT,
    AccName TEXT,
    EmpID INTEGER
);
)sql";

// Everything below is kept apart from the tables so that an older file can be given it too.
// CostChanges: the items whose weighted cost may have changed since the last cost update (a
// missing CostRun row means that nothing is known and every cost is recomputed).
const char* const DerivedSql = R"sql(
CREATE TABLE IF NOT EXISTS CostChanges (
    ItemCode TEXT NOT NULL PRIMARY KEY COLLATE NOCASE
) WITHOUT ROWID;

CREATE TABLE IF NOT EXISTS CostRun (
    DateLimit TEXT
);

CREATE INDEX IF NOT EXISTS Transactions_TypeDocNo ON Transactions (TranType, DocNo);
CREATE INDEX IF NOT EXISTS Transactions_TypeDate ON Transactions (TranType, TranDate);
-- The parties named on documents read in their grouped order from this index alone.
CREATE INDEX IF NOT EXISTS Transactions_Parties ON Transactions (text1, text2, text3, text4, text5);
-- Order tracking reads the orders of a kind and the documents delivering against them from
-- this index alone (most documents name no order; fetching each header only to find that out
-- was most of the tracking's time). The entry number comes before the references so that the
-- documents of a kind come in entry order, and their lines are read forward.
CREATE INDEX IF NOT EXISTS Transactions_Tracking
    ON Transactions (TranType, Cancel, invledger, TranNo, D2, D1, text1, DocNo);
CREATE INDEX IF NOT EXISTS StockFlow_Document ON StockFlow (TranNo, Serial);
CREATE INDEX IF NOT EXISTS StockFlow_ItemLocation ON StockFlow (ItemCode, LocationID);
-- Every balance reads only this index: the counted lines of an item, by location and date.
-- Partial, so that a new line enters it once, when its trigger marks it counted.
CREATE INDEX IF NOT EXISTS StockFlow_Counted
    ON StockFlow (LineCounts, ItemCode, LocationID, LineDate, StockIn, StockOut)
    WHERE LineCounts = 1;
-- A ledger reads its lines from this index alone, in the order it shows them (date, then entry
-- order), with every line and header column it shows: no look-up in either table and no sort.
CREATE INDEX IF NOT EXISTS StockFlow_LedgerLines
    ON StockFlow (ItemCode, LineDate, FlowId, LineCounts, LocationID, TranNo, StockIn, StockOut,
                  Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, LineTranType, LineDocNo,
                  LineD1, LineText1)
    WHERE LineCounts = 1;
-- The weighted cost of an item reads only this index.
CREATE INDEX IF NOT EXISTS StockFlow_Costed
    ON StockFlow (LineCosts, ItemCode, LineDate, StockIn, ItemValue)
    WHERE LineCosts = 1 AND StockIn IS NOT NULL;
CREATE INDEX IF NOT EXISTS StockLevel2_Category ON StockLevel2 (CatID);
CREATE INDEX IF NOT EXISTS StockLevel3_SubCategory ON StockLevel3 (SubCatID);

-- The counted lines of an item summed from its first month up to and including each month in
-- which it moved (Month: the first seven characters of the date, '~' for lines without one):
-- per location (AllLocations 0) and over every location (AllLocations 1, LocationID empty).
-- A balance as of any date reads one row per item, or per item and location, plus the lines of
-- the date's own month. Kept by the triggers below and written by nothing else; a month row
-- exists exactly while the month has counted lines.
CREATE TABLE IF NOT EXISTS StockToDate (
    AllLocations INTEGER NOT NULL,
    LocationID INTEGER,
    ItemCode TEXT NOT NULL COLLATE NOCASE,
    Month TEXT NOT NULL,
    Lines INTEGER NOT NULL,
    QtyIn REAL NOT NULL,
    QtyOut REAL NOT NULL
);
-- Location first, so that the locations in use can be listed without reading every row.
CREATE INDEX IF NOT EXISTS StockToDate_Month ON StockToDate (AllLocations, LocationID, ItemCode, Month);
-- The counted lines by date: the lines of a balance's own month. Partial on LineCounts > 0,
-- a term only those reads state (every other query says LineCounts = 1), so that no other
-- query's plan turns to it.
CREATE INDEX IF NOT EXISTS StockFlow_Dated
    ON StockFlow (LineDate, ItemCode, LocationID, StockIn, StockOut, LineCounts)
    WHERE LineCounts > 0;
)sql";

// The derived columns follow their header on every write to either table. A line whose
// header is missing does not count and has no date. A stock-in line that enters or leaves the
// weighted cost, or changes there, marks its item in CostChanges. (These rely on SQLite's
// default of recursive_triggers off.)
const char* const TriggersSql = R"sql(
DROP TRIGGER IF EXISTS StockFlow_LineInserted;
DROP TRIGGER IF EXISTS StockFlow_LineMoved;
DROP TRIGGER IF EXISTS StockFlow_CostLineChanged;
DROP TRIGGER IF EXISTS StockFlow_CostLineDeleted;
DROP TRIGGER IF EXISTS Transactions_HeaderInserted;
DROP TRIGGER IF EXISTS Transactions_HeaderChanged;
DROP TRIGGER IF EXISTS Transactions_HeaderDeleted;
DROP TRIGGER IF EXISTS StockLevel3_CostItemAdded;
DROP TRIGGER IF EXISTS StockLevel3_CostItemChanged;
DROP TRIGGER IF EXISTS StockLevel3_CostItemDeleted;
DROP TRIGGER IF EXISTS StockFlow_ToDateInserted;
DROP TRIGGER IF EXISTS StockFlow_ToDateLeft;
DROP TRIGGER IF EXISTS StockFlow_ToDateEntered;
DROP TRIGGER IF EXISTS StockFlow_ToDateDeleted;

CREATE TRIGGER StockFlow_LineInserted AFTER INSERT ON StockFlow
BEGIN
    UPDATE StockFlow SET (%2) = (%1) WHERE FlowId = NEW.FlowId;
    -- A line inserted with the derived values already right is not seen as changed above.
    INSERT OR IGNORE INTO CostChanges (ItemCode)
        SELECT ItemCode FROM StockFlow
        WHERE FlowId = NEW.FlowId AND LineCosts = 1 AND StockIn IS NOT NULL;
END;

CREATE TRIGGER StockFlow_LineMoved AFTER UPDATE OF TranNo, %2 ON StockFlow
WHEN (%3) IS NOT (%1)
BEGIN
    UPDATE StockFlow SET (%2) = (%1) WHERE FlowId = NEW.FlowId;
END;

CREATE TRIGGER StockFlow_CostLineChanged
AFTER UPDATE OF ItemCode, StockIn, ItemValue, LineCosts, LineDate ON StockFlow
WHEN ((OLD.LineCosts = 1 AND OLD.StockIn IS NOT NULL)
      OR (NEW.LineCosts = 1 AND NEW.StockIn IS NOT NULL))
  AND (OLD.ItemCode IS NOT NEW.ItemCode OR OLD.StockIn IS NOT NEW.StockIn
       OR OLD.ItemValue IS NOT NEW.ItemValue OR OLD.LineCosts IS NOT NEW.LineCosts
       OR OLD.LineDate IS NOT NEW.LineDate)
BEGIN
    INSERT OR IGNORE INTO CostChanges (ItemCode)
        SELECT OLD.ItemCode WHERE OLD.ItemCode IS NOT NULL
        UNION SELECT NEW.ItemCode WHERE NEW.ItemCode IS NOT NULL;
END;

CREATE TRIGGER StockFlow_CostLineDeleted AFTER DELETE ON StockFlow
WHEN OLD.LineCosts = 1 AND OLD.StockIn IS NOT NULL AND OLD.ItemCode IS NOT NULL
BEGIN
    INSERT OR IGNORE INTO CostChanges (ItemCode) VALUES (OLD.ItemCode);
END;

CREATE TRIGGER Transactions_HeaderInserted AFTER INSERT ON Transactions
BEGIN
    UPDATE StockFlow SET (%2) = (%4) WHERE TranNo = NEW.TranNo;
END;

CREATE TRIGGER Transactions_HeaderChanged
AFTER UPDATE OF TranNo, Cancel, invledger, TranDate, TranType, DocNo, D1, text1 ON Transactions
WHEN (OLD.TranNo, OLD.Cancel, OLD.invledger, OLD.TranDate, OLD.TranType, OLD.DocNo, OLD.D1,
      OLD.text1) IS NOT (NEW.TranNo, NEW.Cancel, NEW.invledger, NEW.TranDate, NEW.TranType,
      NEW.DocNo, NEW.D1, NEW.text1)
BEGIN
    UPDATE StockFlow SET (%2) = (%5)
    WHERE TranNo = OLD.TranNo AND OLD.TranNo IS NOT NEW.TranNo;
    UPDATE StockFlow SET (%2) = (%4) WHERE TranNo = NEW.TranNo;
END;

CREATE TRIGGER Transactions_HeaderDeleted AFTER DELETE ON Transactions
BEGIN
    UPDATE StockFlow SET (%2) = (%5) WHERE TranNo = OLD.TranNo;
END;

-- What the cost rule reads of an item: whether it exists, its code, its valuation type, its
-- category, and the stored cost it compares with.
CREATE TRIGGER StockLevel3_CostItemAdded AFTER INSERT ON StockLevel3
BEGIN
    INSERT OR IGNORE INTO CostChanges (ItemCode) VALUES (NEW.ItemCode);
END;

CREATE TRIGGER StockLevel3_CostItemChanged
AFTER UPDATE OF ItemCode, ValuationType, CatID, ValuationCost2 ON StockLevel3
WHEN OLD.ItemCode IS NOT NEW.ItemCode OR OLD.ValuationType IS NOT NEW.ValuationType
  OR OLD.CatID IS NOT NEW.CatID OR OLD.ValuationCost2 IS NOT NEW.ValuationCost2
BEGIN
    INSERT OR IGNORE INTO CostChanges (ItemCode) VALUES (OLD.ItemCode), (NEW.ItemCode);
END;

CREATE TRIGGER StockLevel3_CostItemDeleted AFTER DELETE ON StockLevel3
BEGIN
    INSERT OR IGNORE INTO CostChanges (ItemCode) VALUES (OLD.ItemCode);
END;

-- Created after StockFlow_LineMoved so that they fire before it (SQLite fires the newest first):
-- a write of the derived columns themselves then leaves the sums with its values, and the
-- correction LineMoved makes afterwards moves the line again, through these same triggers.
-- A counted line enters the running sums of its item when it is written or starts counting,
-- and leaves them when it is deleted, stops counting or changes item, location, date or
-- quantity (then it leaves with its old values and enters with its new ones). Header changes
-- reach here through the derived columns.
CREATE TRIGGER StockFlow_ToDateInserted AFTER INSERT ON StockFlow
WHEN NEW.LineCounts = 1 AND NEW.ItemCode IS NOT NULL
BEGIN
%6
END;

CREATE TRIGGER StockFlow_ToDateDeleted AFTER DELETE ON StockFlow
WHEN OLD.LineCounts = 1 AND OLD.ItemCode IS NOT NULL
BEGIN
%7
END;

CREATE TRIGGER StockFlow_ToDateLeft
AFTER UPDATE OF LineCounts, ItemCode, LocationID, LineDate, StockIn, StockOut ON StockFlow
WHEN OLD.LineCounts = 1 AND OLD.ItemCode IS NOT NULL AND %8
BEGIN
%7
END;

CREATE TRIGGER StockFlow_ToDateEntered
AFTER UPDATE OF LineCounts, ItemCode, LocationID, LineDate, StockIn, StockOut ON StockFlow
WHEN NEW.LineCounts = 1 AND NEW.ItemCode IS NOT NULL AND %8
BEGIN
%6
END;
)sql";

// A line's contribution to the running sums changed.
const char* const ToDateChanged =
    "(OLD.LineCounts IS NOT NEW.LineCounts OR OLD.ItemCode IS NOT NEW.ItemCode "
    "OR OLD.LocationID IS NOT NEW.LocationID OR OLD.LineDate IS NOT NEW.LineDate "
    "OR OLD.StockIn IS NOT NEW.StockIn OR OLD.StockOut IS NOT NEW.StockOut)";

// The statements that add the line `row` (NEW or OLD) to the running sums of its item, at its
// location and over every location (sign 1), or take it out again (sign -1). An added line
// first gets its month's row, carried over from the month before; a row left with no line of
// its own (as many lines as the month before) is deleted.
QString toDateStatements(const char* row, int sign)
{
    QString statements;
    for (const bool all : {false, true}) {
        const QString cell =
            QStringLiteral("AllLocations = %1 AND LocationID IS %2 AND ItemCode = %3.ItemCode")
                .arg(all ? 1 : 0)
                .arg(all ? QStringLiteral("NULL") : QStringLiteral("%1.LocationID").arg(row))
                .arg(row);
        const QString month = QStringLiteral("COALESCE(substr(%1.LineDate, 1, 7), '~')").arg(row);
        const QString before = QStringLiteral("(SELECT %3 FROM StockToDate WHERE %1 AND Month < %2 "
                                              "ORDER BY Month DESC LIMIT 1)")
                                   .arg(cell, month);
        if (sign > 0)
            statements +=
                QStringLiteral("    INSERT INTO StockToDate (AllLocations, LocationID, ItemCode, "
                               "Month, Lines, QtyIn, QtyOut)\n"
                               "        SELECT %1, %2, %3.ItemCode, %4, COALESCE(p.Lines, 0), "
                               "COALESCE(p.QtyIn, 0), COALESCE(p.QtyOut, 0)\n"
                               "        FROM (SELECT 1) LEFT JOIN StockToDate p ON p.rowid = %5\n"
                               "        WHERE NOT EXISTS (SELECT 1 FROM StockToDate WHERE %6 AND "
                               "Month = %4);\n")
                    .arg(all ? 1 : 0)
                    .arg(all ? QStringLiteral("NULL") : QStringLiteral("%1.LocationID").arg(row),
                         QString::fromLatin1(row), month, before.arg(QStringLiteral("rowid")),
                         cell);
        statements += QStringLiteral("    UPDATE StockToDate SET Lines = Lines %1 1, "
                                     "QtyIn = QtyIn %1 COALESCE(%2.StockIn, 0), "
                                     "QtyOut = QtyOut %1 COALESCE(%2.StockOut, 0)\n"
                                     "        WHERE %3 AND Month >= %4;\n")
                          .arg(sign > 0 ? QLatin1Char('+') : QLatin1Char('-'))
                          .arg(QString::fromLatin1(row), cell, month);
        if (sign < 0)
            statements += QStringLiteral("    DELETE FROM StockToDate WHERE %1 AND Month = %2 "
                                         "AND Lines = COALESCE(%3, 0);\n")
                              .arg(cell, month, before.arg(QStringLiteral("Lines")));
    }
    return statements;
}

// The running sums recomputed from the counted lines (a new file has none; an older one is
// filled once).
const char* const ToDateFromLines = R"sql(
DELETE FROM StockToDate;
INSERT INTO StockToDate (AllLocations, LocationID, ItemCode, Month, Lines, QtyIn, QtyOut)
SELECT AllLocations, LocationID, ItemCode, Month,
       SUM(Lines) OVER Running, SUM(QtyIn) OVER Running, SUM(QtyOut) OVER Running
FROM (SELECT 0 AS AllLocations, LocationID, ItemCode, COALESCE(substr(LineDate, 1, 7), '~') AS Month,
             count(*) AS Lines, TOTAL(StockIn) AS QtyIn, TOTAL(StockOut) AS QtyOut
      FROM StockFlow WHERE LineCounts = 1 AND ItemCode IS NOT NULL GROUP BY 2, 3, 4
      UNION ALL
      SELECT 1, NULL, ItemCode, COALESCE(substr(LineDate, 1, 7), '~'),
             count(*), TOTAL(StockIn), TOTAL(StockOut)
      FROM StockFlow WHERE LineCounts = 1 AND ItemCode IS NOT NULL GROUP BY 3, 4)
WINDOW Running AS (PARTITION BY AllLocations, LocationID, ItemCode ORDER BY Month);
)sql";

// The derived columns of a line, in the order of the value lists below.
const char* const DerivedColumns =
    "LineCounts, LineDate, LineCosts, LineTranType, LineDocNo, LineD1, LineText1";
const char* const NewDerivedValues = "NEW.LineCounts, NEW.LineDate, NEW.LineCosts, "
                                     "NEW.LineTranType, NEW.LineDocNo, NEW.LineD1, NEW.LineText1";
// What they should hold, from the line's header (one row even without a header)...
const char* const HeaderValues =
    "SELECT COALESCE(MAX(t.Cancel = 0 AND t.invledger = 0), 0), MAX(t.TranDate), "
    "COALESCE(MAX(t.Cancel = 0 AND t.TranType IN (%1)), 0), MAX(t.TranType), MAX(t.DocNo), "
    "MAX(t.D1), MAX(t.text1) FROM Transactions t WHERE t.TranNo = NEW.TranNo";
// ... from the header row NEW itself ...
const char* const NewHeaderValues = "(NEW.Cancel = 0 AND NEW.invledger = 0), NEW.TranDate, "
                                    "(NEW.Cancel = 0 AND NEW.TranType IN (%1)), "
                                    "NEW.TranType, NEW.DocNo, NEW.D1, NEW.text1";
// ... and without one.
const char* const NoHeaderValues = "0, NULL, 0, NULL, NULL, NULL, NULL";

// Gives a file every index, derived table and trigger of this version.
void createDerivedSchema(Database& db)
{
    const QString types = weightedCostTypes();
    db.executeScript(QString::fromUtf8(DerivedSql));
    db.executeScript(
        QString::fromUtf8(TriggersSql)
            .arg(QString::fromUtf8(HeaderValues).arg(types), QString::fromUtf8(DerivedColumns),
                 QString::fromUtf8(NewDerivedValues), QString::fromUtf8(NewHeaderValues).arg(types),
                 QString::fromUtf8(NoHeaderValues), toDateStatements("NEW", 1),
                 toDateStatements("OLD", -1), QString::fromUtf8(ToDateChanged)));
}

// Version 1 had neither the cost column nor the cost's change record. The column is filled
// before its index and triggers exist; the missing CostRun row makes the next cost update a
// full one.
void addLineCosts(Database& db)
{
    db.execute(QStringLiteral("ALTER TABLE StockFlow ADD COLUMN LineCosts INTEGER DEFAULT 0"));
    db.executeScript(QStringLiteral(
        "DROP TRIGGER IF EXISTS StockFlow_LineInserted; DROP TRIGGER IF EXISTS StockFlow_LineMoved;"
        "DROP TRIGGER IF EXISTS Transactions_HeaderInserted;"
        "DROP TRIGGER IF EXISTS Transactions_HeaderChanged;"
        "DROP TRIGGER IF EXISTS Transactions_HeaderDeleted;"));
    db.execute(QStringLiteral("UPDATE StockFlow SET LineCosts = 1 WHERE TranNo IN (SELECT TranNo "
                              "FROM Transactions WHERE Cancel = 0 AND "
                              "TranType IN (%1))")
                   .arg(weightedCostTypes()));
}

// Up to version 5 a ledger went to the header of every line for its type, number, reference
// and party. The copies are filled before their triggers exist and before the ledger's index
// is made again with them.
void addHeaderCopies(Database& db)
{
    db.executeScript(QStringLiteral(
        "DROP INDEX IF EXISTS StockFlow_LedgerLines;"
        "DROP TRIGGER IF EXISTS StockFlow_LineInserted; DROP TRIGGER IF EXISTS StockFlow_LineMoved;"
        "DROP TRIGGER IF EXISTS Transactions_HeaderInserted;"
        "DROP TRIGGER IF EXISTS Transactions_HeaderChanged;"
        "DROP TRIGGER IF EXISTS Transactions_HeaderDeleted;"
        "ALTER TABLE StockFlow ADD COLUMN LineTranType INTEGER;"
        "ALTER TABLE StockFlow ADD COLUMN LineDocNo INTEGER;"
        "ALTER TABLE StockFlow ADD COLUMN LineD1 TEXT;"
        "ALTER TABLE StockFlow ADD COLUMN LineText1 TEXT;"
        "UPDATE StockFlow SET (LineTranType, LineDocNo, LineD1, LineText1) = "
        "(t.TranType, t.DocNo, t.D1, t.text1) FROM Transactions t WHERE t.TranNo = "
        "StockFlow.TranNo;"));
}

// Brings a file of an older version up to this one, inside the caller's transaction: each
// version's own step, then every index and trigger of this version once. Version 2 had a
// ledger index of dates only, which sent every line to the table; version 3 read the party
// lists through every header row; version 4 had no running sums; version 6 had no index for
// order tracking.
void upgradeFrom(Database& db, int version)
{
    if (version == 1)
        addLineCosts(db);
    if (version <= 2)
        db.execute(QStringLiteral("DROP INDEX IF EXISTS StockFlow_Ledger"));
    if (version <= 5)
        addHeaderCopies(db);
    createDerivedSchema(db);
    if (version <= 4)
        db.executeScript(QString::fromUtf8(ToDateFromLines));
}

[[noreturn]] void refuse(const QString& path, const QString& reason)
{
    Database::instance().close();
    throw DbError(QStringLiteral("%1: %2").arg(path, reason));
}

} // namespace

void createTarvixSchema(Database& db)
{
    db.executeScript(QString::fromUtf8(TablesSql));
    createDerivedSchema(db);
}

void openTarvixDatabase(const QString& path)
{
    Database& db = Database::instance();
    try {
        db.open(path);
        const int version = db.scalar(QStringLiteral("PRAGMA user_version")).toInt();
        if (version > TarvixSchemaVersion)
            refuse(path, QStringLiteral("the database was written by a newer version of Tarvix."));
        if (version == TarvixSchemaVersion)
            return;
        if (version >= 1 && version < TarvixSchemaVersion) {
            Transaction transaction(db);
            // Another Tarvix may have upgraded the file meanwhile; the write lock settles it.
            const int found = db.scalar(QStringLiteral("PRAGMA user_version")).toInt();
            if (found < TarvixSchemaVersion) {
                upgradeFrom(db, found);
                db.execute(QStringLiteral("PRAGMA user_version = %1").arg(TarvixSchemaVersion));
            }
            transaction.commit();
            return;
        }
        if (version < 0)
            refuse(path,
                   QStringLiteral("the database has an unknown layout (version %1).").arg(version));
        // Version 0 with tables in it is some other program's database: leave it alone.
        if (db.scalar(QStringLiteral("SELECT count(*) FROM sqlite_master")).toInt() != 0)
            refuse(path, QStringLiteral("the file is not a Tarvix database."));

        Transaction transaction(db);
        // Another Tarvix may have made the file meanwhile; the write lock settles it.
        if (db.scalar(QStringLiteral("PRAGMA user_version")).toInt() == TarvixSchemaVersion)
            return;
        createTarvixSchema(db);
        insertShippedRows(db, QDate::currentDate());
        db.execute(QStringLiteral("PRAGMA user_version = %1").arg(TarvixSchemaVersion));
        transaction.commit();
    } catch (const DbError& error) {
        if (db.isOpen())
            db.close();
        if (error.message().contains(path))
            throw;
        throw DbError(QStringLiteral("%1: %2").arg(path, error.message()), error.code(),
                      error.sql());
    }
}
