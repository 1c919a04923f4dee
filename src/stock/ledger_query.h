#pragma once

#include "data/recordset.h"
#include "data/stock_rules.h"

#include <QDate>
#include <QString>
#include <QStringList>

// The item ledger and the bin cards, apart from their windows. Every figure follows the stock
// rule of data/stock_rules.h.

struct LedgerChoice {
    QString itemCode; // matched as a value (case aside), never as a pattern
    bool period = false;
    QDate from;
    QDate to;
    int location = 0; // 0: every location with an id above 0
};

struct LedgerResult {
    // TranNo, TranType, D1, TranDate, TranRefLong, TranRefShort, Text1, StockIn, StockOut,
    // Unit, Rate, GrossAmt, DiscRate, DiscAmt, ItemValue, Balance (the running balance),
    // LocationName; in date and entry order.
    Recordset bin;
    bool broughtForward = false; // the item has counted lines before the period
    double opening = 0;
    double totalIn = 0;
    double totalOut = 0;
    double closing = 0;
};

// The counted lines of one item, with the running balance after each line.
LedgerResult loadLedgerRows(const LedgerChoice& choice);
// Its two statements: the balance brought forward (no row when the item has no counted line
// before the period) and the lines in ledger order (every field but Balance, which
// loadLedgerRows() works out while it copies them).
SqlFragment broughtForwardQuery(const LedgerChoice& choice);
SqlFragment ledgerLinesQuery(const LedgerChoice& choice);

// Which items get a bin card.
struct BinSelection {
    enum Kind { All, Category, SubCategory, Range };
    Kind kind = All;
    QString value; // CatID or SubCatID
    QString codeFrom;
    QString codeTo;
};

// Rewrites StockFlow.Balance of every counted line: the item's running balance over every
// location in ledger order (date, then entry order). One transaction; lines that do not count
// keep what they hold. Returns the number of lines whose stored balance changed.
int recomputeRunningBalances();
SqlFragment runningBalanceUpdate();

// The bin cards (MultiBinQry): one row per stock item of the selection (ItemCode, ItemName,
// InvName, OpBalance, ClBalance) with the child "ChildCmd" of its counted lines in the period
// (TranNo, TranDate, Text1, TranRefShort, ItemCode, StockIn, StockOut, Unit, Rate, GrossAmt,
// DiscRate, DiscAmt, ItemValue, Balance, LocationName). The brought-forward balance always
// counts the lines before `from`; `period` limits the lines and the closing balance.
Recordset loadBinCards(const BinSelection& selection, bool period, const QDate& from,
                       const QDate& to);
