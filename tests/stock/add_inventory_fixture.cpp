/*
 * Sets up the shared starting state for the AddInventory window tests and the helpers that drive
 * that window. SetUp fills a fresh database and the application state. openWindow creates and
 * shows the window over them. The typing helpers feed the grid through keystrokes, so each cell's
 * checks run as they would for a user. TearDown destroys the window before it resets the shared
 * state.
 */
#include "add_inventory_fixture.h"
#include "stock_document_fixture.h"

#include "ui/data_source.h"
#include "ui/data_grid.h"

#include <QApplication>
#include <QTest>

void AddInventoryTest::SetUp()
{
    AppState& s = AppState::instance();
    s.reset();
    s.NOLMUser = 1;
    s.UName = QStringLiteral("Administrator");
    s.CurrencyName = QStringLiteral("Dollars");
    s.CurrencySymbol = QStringLiteral("Rs");
    s.SLocation = 1;
    // Each registered timer's callback only bumps a counter, so a test can read how often the
    // window started that timer, e.g. CostTimer once on opening.
    s.registerTimer(QStringLiteral("CostTimer"), [this] { ++m_costTimer; });
    s.registerTimer(QStringLiteral("TodayTimer"), [this] { ++m_todayTimer; });

    db().execute(QStringLiteral("INSERT INTO StockLocation (LocationID, LocationName) VALUES (2, 'Yard')"));
    // Zed has Status 1, which the employee list leaves out, so his name serves as one the window
    // refuses.
    db().execute(QStringLiteral("INSERT INTO Employees (EmpName, Status) VALUES ('Ali', 0), ('Zed', 1)"));
    db().execute(QStringLiteral("INSERT INTO Users (UserID, UserName, Password) VALUES (2, 'Clerk', '')"));
    m_db.addItem(QStringLiteral("TST0001"), true, QStringLiteral("TST"), 2.5);
    m_db.addItem(QStringLiteral("TST0002"), true, QStringLiteral("TST"), 100);
    m_db.addItem(QStringLiteral("TST0003"));
    db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Bolt', Unit = 'pcs' WHERE ItemCode = 'TST0001'"));
    db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Nut', Unit = 'box' WHERE ItemCode = 'TST0002'"));
    // Status 1 makes TST0003 the inactive item.
    db().execute(QStringLiteral("UPDATE StockLevel3 SET ItemName = 'Old', Status = 1 WHERE ItemCode = 'TST0003'"));
    // Loaded after the updates, so the cached item list holds the names and units set above.
    s.InvListRst.load();
}

void AddInventoryTest::TearDown()
{
    // The window goes first, so it is destroyed while the state it was opened under is still set.
    m_window.reset();
    AppState::instance().reset();
}

AddInventory& AddInventoryTest::openWindow()
{
    m_window = std::make_unique<AddInventory>();
    m_window->show();
    // Both calls make this the active window, so QTest key clicks reach its widgets.
    m_window->activateWindow();
    QApplication::setActiveWindow(m_window.get());
    return *m_window;
}

void AddInventoryTest::closeWindow()
{
    // This only closes the window; m_window keeps the object until the next openWindow or TearDown
    // replaces it.
    m_window->close();
}

bool AddInventoryTest::typeCell(int row, int col, const QString& text)
{
    return typeGridCell(m_window->Grid, row, col, text);
}

void AddInventoryTest::typeLine(int row, const QString& code, const QString& quantity, const QString& rate)
{
    // An ASSERT here returns from this helper only, and the calling test goes on.
    ASSERT_TRUE(typeCell(row, 0, code)) << code.toStdString();
    ASSERT_TRUE(typeCell(row, 3, quantity)) << quantity.toStdString();
    // An empty rate leaves column 5 to the item's own rate, e.g. 2.5 for TST0001.
    if (!rate.isEmpty()) {
        ASSERT_TRUE(typeCell(row, 5, rate)) << rate.toStdString();
    }
}

QString AddInventoryTest::cell(int row, int col) const
{
    // This is display text, so a stored quantity of 2 reads "2.00".
    return m_window->Grid->displayText(row, col);
}

int AddInventoryTest::count(const QString& sql, const QVariantList& params)
{
    // A NULL result reads as 0.
    return db().scalar(sql, params).toInt();
}

qint64 AddInventoryTest::saveDocument(const QString& code, const QString& quantity, const QString& remarks)
{
    typeLine(0, code, quantity);
    m_window->Desc->setText(remarks);
    // A successful save leaves the window on a new document, so this return value is how a test
    // reaches the saved one.
    m_window->SaveBttn_Click();
    return m_window->LastSavedTranNo;
}
