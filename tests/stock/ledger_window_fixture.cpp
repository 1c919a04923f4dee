/*
 * Sets up and clears the shared AppState and WindowRegistry around each ledger window test. It
 * also gives tests an operator refused chosen rights and a reader for grid columns.
 */
#include "ledger_window_fixture.h"

#include "stock/ledger_windows.h"
#include "stock/stock_windows.h"
#include "ui/app_state.h"
#include "ui/data_grid.h"
#include "ui/data_source.h"
#include "ui/window_registry.h"

#include <QMdiArea>

void LedgerWindowFixture::SetUp()
{
    // The firm's rows go in first, so the item list loaded below holds its items.
    LedgerFixture::SetUp();
    AppState& state = AppState::instance();
    state.reset();
    state.NOLMUser = 1;
    state.UName = QStringLiteral("Administrator");
    state.BizName = QStringLiteral("Tarvix Traders");
    state.CurrencySymbol = QStringLiteral("Rs");
    // The ledger window's date edits start at this opening date.
    state.OpenDate = day(1);
    state.InvListRst.load();
    WindowRegistry& registry = WindowRegistry::instance();
    registry.reset();
    registerStockWindows(registry);
    registerLedgerWindows(registry);
}

void LedgerWindowFixture::TearDown()
{
    // Windows close while still registered; the registry and state are then cleared so the next
    // test starts empty.
    WindowRegistry::instance().closeAll();
    WindowRegistry::instance().reset();
    AppState::instance().reset();
}

void LedgerWindowFixture::logInOperatorRefused(std::initializer_list<int> rights)
{
    // OR IGNORE lets a test log the operator in more than once.
    db.execute("INSERT OR IGNORE INTO Users (UserID, UserName, Password, Notes) VALUES (2, "
               "'Clerk', '', '')");
    // A 1 in Operator1 refuses that right to user 2.
    for (int right : rights)
        db.execute("UPDATE userrights SET Operator1 = 1 WHERE RightID = ?", {right});
    AppState::instance().NOLMUser = 2;
}

QStringList LedgerWindowFixture::gridColumn(const DataGrid& grid, int col)
{
    QStringList texts;
    // Reads rows 0 to realRows()-1, so an empty grid gives an empty list.
    for (int row = 0; row < grid.realRows(); ++row)
        texts << grid.displayText(row, col);
    return texts;
}
