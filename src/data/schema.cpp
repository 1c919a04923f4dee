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

-- LineCounts, LineDate and LineCosts are derived from the line's header by the triggers below
-- and written by nothing else: whether the line counts in balances and ledgers, its date, and
-- whether its stock-in enters the weighted cost.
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
    LineCosts INTEGER DEFAULT 0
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
CREATE INDEX IF NOT EXISTS StockFlow_Document ON StockFlow (TranNo, Serial);
CREATE INDEX IF NOT EXISTS StockFlow_ItemLocation ON StockFlow (ItemCode, LocationID);
-- Every balance reads only this index: the counted lines of an item, by location and date.
-- Partial, so that a new line enters it once, when its trigger marks it counted.
CREATE INDEX IF NOT EXISTS StockFlow_Counted
    ON StockFlow (LineCounts, ItemCode, LocationID, LineDate, StockIn, StockOut)
    WHERE LineCounts = 1;
-- A ledger reads its lines from this index alone, in the order it shows them (date, then entry
-- order), with every line column it shows: no look-up in the table and no sort.
CREATE INDEX IF NOT EXISTS StockFlow_LedgerLines
    ON StockFlow (ItemCode, LineDate, FlowId, LineCounts, LocationID, TranNo, StockIn, StockOut,
                  Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue)
    WHERE LineCounts = 1;
-- The weighted cost of an item reads only this index.
CREATE INDEX IF NOT EXISTS StockFlow_Costed
    ON StockFlow (LineCosts, ItemCode, LineDate, StockIn, ItemValue)
    WHERE LineCosts = 1 AND StockIn IS NOT NULL;
CREATE INDEX IF NOT EXISTS StockLevel2_Category ON StockLevel2 (CatID);
CREATE INDEX IF NOT EXISTS StockLevel3_SubCategory ON StockLevel3 (SubCatID);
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

CREATE TRIGGER StockFlow_LineInserted AFTER INSERT ON StockFlow
BEGIN
    UPDATE StockFlow SET (LineCounts, LineDate, LineCosts) = (%1) WHERE FlowId = NEW.FlowId;
    -- A line inserted with the derived values already right is not seen as changed above.
    INSERT OR IGNORE INTO CostChanges (ItemCode)
        SELECT ItemCode FROM StockFlow
        WHERE FlowId = NEW.FlowId AND LineCosts = 1 AND StockIn IS NOT NULL;
END;

CREATE TRIGGER StockFlow_LineMoved AFTER UPDATE OF TranNo, LineCounts, LineDate, LineCosts
ON StockFlow
WHEN (NEW.LineCounts, NEW.LineDate, NEW.LineCosts) IS NOT (%1)
BEGIN
    UPDATE StockFlow SET (LineCounts, LineDate, LineCosts) = (%1) WHERE FlowId = NEW.FlowId;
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
    UPDATE StockFlow SET LineCounts = (NEW.Cancel = 0 AND NEW.invledger = 0),
                         LineDate = NEW.TranDate,
                         LineCosts = (NEW.Cancel = 0 AND NEW.TranType IN (%2))
    WHERE TranNo = NEW.TranNo;
END;

CREATE TRIGGER Transactions_HeaderChanged
AFTER UPDATE OF TranNo, Cancel, invledger, TranDate, TranType ON Transactions
WHEN OLD.TranNo IS NOT NEW.TranNo OR OLD.Cancel IS NOT NEW.Cancel
  OR OLD.invledger IS NOT NEW.invledger OR OLD.TranDate IS NOT NEW.TranDate
  OR OLD.TranType IS NOT NEW.TranType
BEGIN
    UPDATE StockFlow SET LineCounts = 0, LineDate = NULL, LineCosts = 0
    WHERE TranNo = OLD.TranNo AND OLD.TranNo IS NOT NEW.TranNo;
    UPDATE StockFlow SET LineCounts = (NEW.Cancel = 0 AND NEW.invledger = 0),
                         LineDate = NEW.TranDate,
                         LineCosts = (NEW.Cancel = 0 AND NEW.TranType IN (%2))
    WHERE TranNo = NEW.TranNo;
END;

CREATE TRIGGER Transactions_HeaderDeleted AFTER DELETE ON Transactions
BEGIN
    UPDATE StockFlow SET LineCounts = 0, LineDate = NULL, LineCosts = 0
    WHERE TranNo = OLD.TranNo;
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
)sql";

// What a line's derived columns should hold, from its header (one row even without a header).
const char* const HeaderValues =
    "SELECT COALESCE(MAX(t.Cancel = 0 AND t.invledger = 0), 0), MAX(t.TranDate), "
    "COALESCE(MAX(t.Cancel = 0 AND t.TranType IN (%1)), 0) FROM Transactions t "
    "WHERE t.TranNo = NEW.TranNo";

// Gives a file every index, derived table and trigger of this version.
void createDerivedSchema(Database& db)
{
    const QString types = weightedCostTypes();
    db.executeScript(QString::fromUtf8(DerivedSql));
    db.executeScript(
        QString::fromUtf8(TriggersSql).arg(QString::fromUtf8(HeaderValues).arg(types), types));
}

// Version 1 had neither the cost column nor the cost's change record. The column is filled
// before its index and triggers exist; the missing CostRun row makes the next cost update a
// full one.
void upgradeFromVersion1(Database& db)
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
    createDerivedSchema(db);
}

// Version 2 had a ledger index of dates only, which sent every line to the table.
void upgradeFromVersion2(Database& db)
{
    db.execute(QStringLiteral("DROP INDEX IF EXISTS StockFlow_Ledger"));
    createDerivedSchema(db);
}

// Order tracking reads the orders of a kind and the documents delivering against them from
// this index alone (most documents name no order; fetching each header only to find that out
// was most of the tracking's time). The entry number comes before the references so that the
// documents of a kind come in entry order, and their lines are read forward.
const char* const TrackingIndexSql =
    "CREATE INDEX IF NOT EXISTS Transactions_Tracking ON Transactions "
    "(TranType, Cancel, invledger, TranNo, D2, D1, text1, DocNo)";

// Version 3 had no index for order tracking.
void upgradeFromVersion3(Database& db)
{
    db.execute(QString::fromUtf8(TrackingIndexSql));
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
    upgradeFromVersion3(db);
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
        if (version >= 1 && version <= 3) {
            Transaction transaction(db);
            // Another Tarvix may have upgraded the file meanwhile; the write lock settles it.
            const int found = db.scalar(QStringLiteral("PRAGMA user_version")).toInt();
            if (found == 1)
                upgradeFromVersion1(db);
            if (found == 1 || found == 2)
                upgradeFromVersion2(db);
            if (found >= 1 && found <= 3) {
                upgradeFromVersion3(db);
                db.execute(QStringLiteral("PRAGMA user_version = %1").arg(TarvixSchemaVersion));
            }
            transaction.commit();
            return;
        }
        if (version != 0)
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
