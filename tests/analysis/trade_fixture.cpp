/*
 * Builds the shared test world for the analysis windows. SetUp seeds item categories, three items
 * and two employees. It then resets AppState, fills in a logged-in administrator and the firm
 * details, resets WindowRegistry and registers the analysis windows. addDoc writes one document as
 * a Transactions row plus one StockFlow row per line, and addTradeDocuments feeds it the fixed set
 * the report tests expect. Drill-down tests replace real document windows with DocumentStub
 * through registerStubs, read them back with stub, and switch users with logInOperatorRefused.
 */
#include "trade_fixture.h"

#include "analysis/analysis_windows.h"
#include "data/database.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/window_registry.h"

#include <QMdiArea>

DocumentStub::DocumentStub()
{
    // When the shared LOpen flag is set at construction, the stub records AppState's LedgerRef at
    // once, so a window made for a drill-down holds one entry.
    if (AppState::instance().LOpen)
        LoadDocument();
}

void DocumentStub::LoadDocument()
{
    // Appends rather than replaces: a second call leaves two entries, which the drill-down test
    // would catch as a second load.
    loaded << AppState::instance().LedgerRef;
}

void TradeFixture::SetUp()
{
    // Every item below goes to HW and HW01, so the Electric category and its Cables subcategory
    // stay without items.
    db.execute("INSERT INTO StockLevel1 (CatID, CatName) VALUES ('HW', 'Hardware'), "
               "('EL', 'Electric')");
    db.execute("INSERT INTO StockLevel2 (SubCatID, SubCatName, CatID) VALUES ('HW01', 'Tools', "
               "'HW'), ('EL01', 'Cables', 'EL')");
    // Only A0001 and A0002 appear in addTradeDocuments, so B0001 is never traded.
    const char* const items[][3] = {
        {"A0001", "Widget", "Pcs"}, {"A0002", "Bolt", "Box"}, {"B0001", "Gadget", "Pcs"}};
    for (const auto& item : items)
        db.execute("INSERT INTO StockLevel3 (ItemCode, ItemName, BrandID, PackPcs, Unit, "
                   "ReorderLevel, ValuationType, Status, CatID, SubCatID) "
                   "VALUES (?, ?, 1, 1, ?, 0, 0, 0, 'HW', 'HW01')",
                   {item[0], item[1], item[2]});
    db.execute("INSERT INTO Employees (EmpID, EmpName, Status) VALUES (1, 'Ali', 0), "
               "(2, 'Sara', 0)");
    AppState& state = AppState::instance();
    // The reset comes before the assignments below; done after them, it would wipe the logged-in
    // user and the firm lines.
    state.reset();
    state.NOLMUser = 1;
    state.UName = QStringLiteral("Administrator");
    state.BizName = QStringLiteral("Tarvix Traders");
    state.BizAdd = QStringLiteral("1 Mall Road");
    state.BizGST = QStringLiteral("Sales Tax Regn. No.: 12-34");
    state.BizNTN = QStringLiteral("N.T.N.: 998");
    state.CurrencySymbol = QStringLiteral("Rs");
    // day builds dates in 2024, so only the document dated in 2023 falls before this opening date.
    state.OpenDate = day(1, 1);
    state.InvListRst.load();
    WindowRegistry& registry = WindowRegistry::instance();
    // The registry outlives each test, so it is cleared before the analysis windows are registered
    // again.
    registry.reset();
    registerAnalysisWindows(registry);
}

void TradeFixture::TearDown()
{
    // Windows are closed while still registered, then the registry and AppState are cleared so the
    // next test starts without them.
    WindowRegistry::instance().closeAll();
    WindowRegistry::instance().reset();
    AppState::instance().reset();
}

qint64 TradeFixture::addDoc(const Doc& doc)
{
    // Only these three type codes count as stock coming in: their quantity goes to StockIn, and
    // every other type's goes to StockOut.
    const bool in = doc.type == 21 || doc.type == 22 || doc.type == 35;
    double values = 0;
    for (const Line& line : doc.lines)
        values += line.quantity * line.rate - line.discount;
    const double total = values - doc.discount + doc.carriage + doc.tax;
    // All inserts of one document share this transaction, committed only after the last StockFlow
    // row.
    Transaction transaction(db);
    db.execute("INSERT INTO Transactions (DocNo, TranDate, EmpID, TranType, D1, text1, text2, "
               "text4, Discount, Tax1, Tax2, carriage, tramount, LocationFrom, Cancel, invledger) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, '', ?, ?, 0, ?, ?, 1, ?, ?)",
               {doc.docNo, dbDate(doc.date), doc.empId, doc.type, doc.d1, doc.party, doc.address,
                doc.discount, doc.tax, doc.carriage, total, doc.cancel ? 1 : 0,
                doc.invledger ? 1 : 0});
    // lastInsertId is read straight after the Transactions insert, before any StockFlow insert can
    // change it.
    const qint64 tranNo = db.lastInsertId();
    int serial = 0;
    for (const Line& line : doc.lines) {
        // Name and unit are copied from StockLevel3 by code, so each line's code must be one
        // seeded in SetUp.
        const QString name =
            db.scalar("SELECT ItemName FROM StockLevel3 WHERE ItemCode = ?", {line.code})
                .toString();
        const QString unit =
            db.scalar("SELECT Unit FROM StockLevel3 WHERE ItemCode = ?", {line.code}).toString();
        const double gross = line.quantity * line.rate;
        // Serial counts from 1 within each document; the unused side of StockIn and StockOut gets
        // a null QVariant, and ItemValue is the gross less the line discount.
        db.execute("INSERT INTO StockFlow (TranNo, Serial, ItemCode, ItemName, Packs, PackPcs, "
                   "StockIn, StockOut, Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, "
                   "LocationID) VALUES (?, ?, ?, ?, 1, 1, ?, ?, ?, ?, ?, 0, ?, ?, 1)",
                   {tranNo, ++serial, line.code, name, in ? QVariant(line.quantity) : QVariant(),
                    in ? QVariant() : QVariant(line.quantity), unit, line.rate, gross,
                    line.discount, gross - line.discount});
    }
    transaction.commit();
    return tranNo;
}

qint64 TradeFixture::tranNo(int type, int docNo)
{
    // When no row matches, the null result converts to 0.
    return db
        .scalar("SELECT TranNo FROM Transactions WHERE TranType = ? AND DocNo = ?", {type, docNo})
        .toLongLong();
}

void TradeFixture::addTradeDocuments()
{
    // Fields run type, docNo, date, party, address, d1, employee, lines, then discount, carriage,
    // tax, cancel and invledger; lines give code, quantity, rate and an optional discount. Type 22
    // number 3 and type 32 number 11 are cancelled, one bill is dated in 2023, one sets invledger,
    // one names employee 99, who is not in Employees, and one spells its party in lower case.
    const Doc docs[] = {
        {22,
         1,
         day(1, 5),
         "Alpha Traders",
         "Street 1",
         "9",
         1,
         {{"A0001", 8, 10, 5}, {"A0002", 2, 50}},
         10,
         15},
        {22,
         2,
         day(1, 5),
         "Beta Co",
         "Road 2",
         "10",
         0,
         {{"A0001", 4, 12}},
         0,
         0,
         7,
         false,
         /*invledger*/ true},
        {25, 1, day(1, 20), "Alpha Traders", "Street 1", "9", 1, {{"A0001", 5, 10}}},
        {21, 1, day(2, 1), "Gamma", "", "T1", 1, {{"A0001", 2, 10}}},
        {22,
         3,
         day(1, 10),
         "Alpha Traders",
         "Street 1",
         "11",
         1,
         {{"A0001", 100, 10}},
         0,
         0,
         0,
         /*cancel*/ true},
        {22, 4, QDate(2023, 12, 20), "Alpha Traders", "Street 1", "8", 2, {{"A0001", 1, 10}}},
        {32, 9, day(1, 7), "Cust One", "Lane 3", "", 2, {{"A0001", 3, 20, 6}}, 4, 10},
        {32, 10, day(1, 7), "Cust Two", "Lane 4", "", 1, {{"A0001", 1, 20}, {"A0002", 1, 70}}},
        {35, 1, day(1, 25), "Cust One", "Lane 3", "", 99, {{"A0001", 1, 20}}},
        {31, 1, day(1, 8), "Cust One", "Lane 3", "", 2, {{"A0001", 2, 20}}},
        {32, 11, day(1, 9), "Cust One", "Lane 3", "", 2, {{"A0001", 50, 20}}, 0, 0, 0, true},
        {32, 12, day(3, 1), "cust one", "Lane 3", "", 2, {{"A0001", 1, 25}}},
    };
    for (const Doc& doc : docs)
        addDoc(doc);
}

void TradeFixture::logInOperatorRefused(std::initializer_list<int> rights)
{
    // OR IGNORE lets a test call this more than once without a duplicate key failure.
    db.execute("INSERT OR IGNORE INTO Users (UserID, UserName, Password, Notes) VALUES (2, "
               "'Clerk', '', '')");
    // Each listed right gets Operator1 = 1 in userrights; rows of other rights keep their values.
    for (int right : rights)
        db.execute("UPDATE userrights SET Operator1 = 1 WHERE RightID = ?", {right});
    AppState::instance().NOLMUser = 2;
}

void TradeFixture::registerStubs(std::initializer_list<const char*> names)
{
    // The factory makes a fresh stub on each call.
    for (const char* name : names)
        WindowRegistry::instance().registerWindow(QString::fromLatin1(name),
                                                  [] { return new DocumentStub; });
}

DocumentStub* TradeFixture::stub(const char* name) const
{
    // Tests compare this with nullptr to check that no window of that name was made.
    return WindowRegistry::instance().find<DocumentStub>(QString::fromLatin1(name));
}

QStringList TradeFixture::gridColumn(const DataGrid& grid, int col)
{
    QStringList texts;
    // Rows are read up to realRows, each as the grid displays it.
    for (int row = 0; row < grid.realRows(); ++row)
        texts << grid.displayText(row, col);
    return texts;
}
