#include "data/schema.h"

#include "data/database.h"
#include "data/shipped_rows.h"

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

-- LineCounts and LineDate are derived from the line's header by the triggers below and
-- written by nothing else: whether the line counts in balances and ledgers, and its date.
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
    LineDate TEXT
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

const char* const IndexesSql = R"sql(
CREATE INDEX Transactions_TypeDocNo ON Transactions (TranType, DocNo);
CREATE INDEX Transactions_TypeDate ON Transactions (TranType, TranDate);
CREATE INDEX StockFlow_Document ON StockFlow (TranNo, Serial);
CREATE INDEX StockFlow_ItemLocation ON StockFlow (ItemCode, LocationID);
-- Every balance reads only this index: the counted lines of an item, by location and date.
-- Partial, so that a new line enters it once, when its trigger marks it counted.
CREATE INDEX StockFlow_Counted
    ON StockFlow (LineCounts, ItemCode, LocationID, LineDate, StockIn, StockOut)
    WHERE LineCounts = 1;
CREATE INDEX StockLevel2_Category ON StockLevel2 (CatID);
CREATE INDEX StockLevel3_SubCategory ON StockLevel3 (SubCatID);
)sql";

// The derived columns follow their header on every write to either table. A line whose
// header is missing does not count and has no date. (These rely on SQLite's default of
// recursive_triggers off.)
const char* const LineTriggersSql = R"sql(
CREATE TRIGGER StockFlow_LineInserted AFTER INSERT ON StockFlow
BEGIN
    UPDATE StockFlow SET LineCounts = %1, LineDate = %2 WHERE FlowId = NEW.FlowId;
END;

CREATE TRIGGER StockFlow_LineMoved AFTER UPDATE OF TranNo, LineCounts, LineDate ON StockFlow
WHEN NEW.LineCounts IS NOT %1 OR NEW.LineDate IS NOT %2
BEGIN
    UPDATE StockFlow SET LineCounts = %1, LineDate = %2 WHERE FlowId = NEW.FlowId;
END;
)sql";

// What a line's derived columns should hold, from its header.
const char* const HeaderCounts =
    "COALESCE((SELECT t.Cancel = 0 AND t.invledger = 0 FROM Transactions t WHERE t.TranNo = "
    "NEW.TranNo), 0)";
const char* const HeaderDate =
    "(SELECT t.TranDate FROM Transactions t WHERE t.TranNo = NEW.TranNo)";

const char* const HeaderTriggersSql = R"sql(
CREATE TRIGGER Transactions_HeaderInserted AFTER INSERT ON Transactions
BEGIN
    UPDATE StockFlow SET LineCounts = (NEW.Cancel = 0 AND NEW.invledger = 0),
                         LineDate = NEW.TranDate
    WHERE TranNo = NEW.TranNo;
END;

CREATE TRIGGER Transactions_HeaderChanged
AFTER UPDATE OF TranNo, Cancel, invledger, TranDate ON Transactions
WHEN OLD.TranNo IS NOT NEW.TranNo OR OLD.Cancel IS NOT NEW.Cancel
  OR OLD.invledger IS NOT NEW.invledger OR OLD.TranDate IS NOT NEW.TranDate
BEGIN
    UPDATE StockFlow SET LineCounts = 0, LineDate = NULL
    WHERE TranNo = OLD.TranNo AND OLD.TranNo IS NOT NEW.TranNo;
    UPDATE StockFlow SET LineCounts = (NEW.Cancel = 0 AND NEW.invledger = 0),
                         LineDate = NEW.TranDate
    WHERE TranNo = NEW.TranNo;
END;

CREATE TRIGGER Transactions_HeaderDeleted AFTER DELETE ON Transactions
BEGIN
    UPDATE StockFlow SET LineCounts = 0, LineDate = NULL WHERE TranNo = OLD.TranNo;
END;
)sql";

[[noreturn]] void refuse(const QString& path, const QString& reason)
{
    Database::instance().close();
    throw DbError(QStringLiteral("%1: %2").arg(path, reason));
}

}  // namespace

void createTarvixSchema(Database& db)
{
    db.executeScript(QString::fromUtf8(TablesSql));
    db.executeScript(QString::fromUtf8(IndexesSql));
    db.executeScript(QString::fromUtf8(LineTriggersSql)
                         .arg(QLatin1String(HeaderCounts), QLatin1String(HeaderDate)));
    db.executeScript(QString::fromUtf8(HeaderTriggersSql));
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
