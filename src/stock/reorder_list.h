#pragma once

#include "data/recordset.h"
#include "data/stock_rules.h"

// The active stock items whose stock in hand (every location and date) is at or below their
// re-order level. An item without any counted line has no stock in hand and is never listed.
// The welcome panel's count and the list window run this one query.

enum class ReorderLevels { All, AboveZero };

// ItemCode, TBal, ReorderLevel, Unit, ItemName (and CatID with `withCategory`), in code order.
SqlFragment reorderListQuery(ReorderLevels levels = ReorderLevels::All, bool withCategory = false);
Recordset ReorderList(ReorderLevels levels = ReorderLevels::All, bool withCategory = false);
// The number of rows of the full list (RefreshReorderCount).
int ReorderCount();
