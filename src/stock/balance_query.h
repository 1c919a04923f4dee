#pragma once

#include "data/recordset.h"
#include "data/stock_rules.h"

#include <QDate>
#include <QString>
#include <QVariant>

// Stock balances per item for a period, apart from their window. Every figure follows the
// stock rule of data/stock_rules.h.

struct BalanceChoice {
    enum Items { All, Category, SubCategory, Range };
    Items items = All;
    QString catId;
    QString subCatId;
    QString codeFrom;
    QString codeTo;
    bool brand = false;
    QVariant brandId;
    int location = 0; // 0: every line, whatever its location
    QDate from;
    QDate to;
};

// One row per item of the choice whose closing balance is not 0, in code order: ItemCode,
// ItemName, OpBal, QtyIn, QtyOut, ClBal, Unit, ValuationCost2, ItemValues (ClBal × cost).
Recordset loadBalanceRows(const BalanceChoice& choice);
SqlFragment balanceRowsQuery(const BalanceChoice& choice);

// The same rows grouped for printing: categories (Level1, by CatID), their sub-categories
// (level2, by SubCatID) and the items of each sub-category (level3, with CatID and SubCatID).
// Without a brand only items with a BrandID above 0 are printed.
Recordset loadGroupedBalances(const BalanceChoice& choice);

// Total of ItemValues over a balance result, without moving its cursor.
double inventoryValue(const Recordset& balances);
