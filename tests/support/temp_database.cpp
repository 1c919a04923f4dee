/*
 * Builds a fresh database file in a temporary folder with openTarvixDatabase and closes it through
 * the Database singleton on destruction; the QTemporaryDir member then removes the folder.
 * addDocument and addItem write rows with plain SQL through that same singleton.
 */
#include "support/temp_database.h"

#include "data/database.h"
#include "data/schema.h"

#include <stdexcept>

TempDatabase::TempDatabase()
{
    // An invalid temporary folder throws before any path is set or database opened.
    if (!m_dir.isValid())
        throw std::runtime_error("cannot make a temporary folder");
    m_path = m_dir.filePath(QStringLiteral("Tarvix.db"));
    openTarvixDatabase(m_path);
}

TempDatabase::~TempDatabase()
{
    // The close runs in the destructor body, before m_dir is destroyed and deletes the folder, so
    // the file is closed when it goes.
    Database::instance().close();
}

Database& TempDatabase::db()
{
    return Database::instance();
}

qint64 TempDatabase::addDocument(int tranType, const QDate& date,
                                 const std::vector<TestLine>& lines, bool cancel, bool invledger,
                                 int location, int docNo)
{
    Database& d = db();
    // Header and lines are committed together at the end.
    Transaction transaction(d);
    // A docNo of 0 takes one more than the type's highest DocNo: 1 on a type with no documents, 4
    // after numbers 1 to 3.
    if (docNo == 0)
        docNo = d.scalar(QStringLiteral("SELECT COALESCE(MAX(DocNo), 0) + 1 FROM Transactions "
                                        "WHERE TranType = ?"),
                         {tranType})
                    .toInt();
    // The one location is written as both LocationFrom and LocationTo, and UserAdded and
    // UserEdited are fixed at 1.
    d.execute(
        QStringLiteral("INSERT INTO Transactions (DocNo, TranDate, \"Desc\", TranType, "
                       "LocationFrom, LocationTo, UserAdded, UserEdited, Cancel, invledger) "
                       "VALUES (?, ?, '', ?, ?, ?, 1, 1, ?, ?)"),
        {docNo, dbDate(date), tranType, location, location, cancel ? 1 : 0, invledger ? 1 : 0});
    // lastInsertId is read right after the header insert, before any line insert replaces it.
    const qint64 tranNo = d.lastInsertId();
    // Serials count from 1 in the order of lines.
    int serial = 0;
    for (const TestLine& line : lines)
        d.execute(
            QStringLiteral(
                "INSERT INTO StockFlow (TranNo, Serial, ItemCode, Packs, PackPcs, "
                "StockIn, StockOut, ItemValue, LocationID) VALUES (?, ?, ?, 1, 1, ?, ?, ?, ?)"),
            {tranNo, ++serial, line.itemCode, line.stockIn, line.stockOut, line.itemValue,
             line.location != 0 ? line.location : location});
    transaction.commit();
    return tranNo;
}

void TempDatabase::addItem(const QString& itemCode, bool weighted, const QString& catId,
                           double valuationCost)
{
    Database& d = db();
    // OR IGNORE skips a row that conflicts with an existing one, so later items can reuse the
    // category made on first use.
    d.execute(QStringLiteral("INSERT OR IGNORE INTO StockLevel1 (CatID, CatName) VALUES (?, ?)"),
              {catId, catId});
    // The subcategory id is the category id with "01" appended, e.g. TST01 for TST.
    const QString subCat = catId + QStringLiteral("01");
    d.execute(
        QStringLiteral(
            "INSERT OR IGNORE INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES (?, ?, ?)"),
        {subCat, subCat, catId});
    // The name equals the code, both valuation costs get the same value, and ValuationType is 1
    // for weighted and 0 otherwise.
    d.execute(QStringLiteral(
                  "INSERT INTO StockLevel3 (ItemCode, ItemName, BrandID, PackPcs, ReorderLevel, "
                  "ValuationCost1, ValuationCost2, ValuationType, Status, CatID, SubCatID) "
                  "VALUES (?, ?, 1, 1, 0, ?, ?, ?, 0, ?, ?)"),
              {itemCode, itemCode, valuationCost, valuationCost, weighted ? 1 : 0, catId, subCat});
}
