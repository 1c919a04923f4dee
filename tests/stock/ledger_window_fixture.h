#pragma once

#include "ledger_fixture.h"
#include "support/message_double.h"

#include <QString>

class DataGrid;

// The ledger windows over the small firm: the administrator logged in, the shared item list
// loaded, the windows of the stock folder registered, and every message recorded.
class LedgerWindowFixture : public LedgerFixture {
protected:
    MessageDouble messages;

    void SetUp() override;
    void TearDown() override;

    // Logs in an operator (user 2) refused the rights given.
    void logInOperatorRefused(std::initializer_list<int> rights);
    // The shown texts of a grid column, row by row.
    static QStringList gridColumn(const DataGrid& grid, int col);
};
